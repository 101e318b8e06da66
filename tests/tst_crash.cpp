// Crash handling end to end on the real program, and the crash dialog.
#include "dialogs/exception_dialog.h"
#include "utils/crash.h"

#include "test_main.h"

#include <QClipboard>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace tesselo;

namespace {

struct Run
{
    int exit_code = -1;
    QProcess::ExitStatus status = QProcess::NormalExit;
    QString log;
    QString stderr_text;
};

const QString TIME_PREFIX = QStringLiteral(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3} \(\d+\) \| )");

bool process_alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // A zombie has ended; it only waits for its new parent to reap it.
    const QByteArray s = stat.readAll();
    return !s.contains(") Z ");
}

// Starts the program with its own data directory and the given extra environment. A null
// settings text leaves the data directory to the program.
Run run_program(const QTemporaryDir &data, const QStringList &env, int interrupt_after_ms = -1,
                const QByteArray &settings = "[logging]\nlog_level=20\n",
                const QStringList &args = {})
{
    const QString app_dir = data.filePath(QStringLiteral("korvane/Tesselo"));
    if (!settings.isNull()) {
        QDir().mkpath(app_dir);
        QFile ini(app_dir + QStringLiteral("/settings.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write(settings);
        ini.close();
    }

    QProcess p;
    QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
    pe.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    pe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString &kv : env)
        pe.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(pe);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral(TESSELO_BINARY), args);
    if (!p.waitForStarted())
        return {};
    if (interrupt_after_ms >= 0) {
        QTest::qWait(interrupt_after_ms);
        ::kill(pid_t(p.processId()), SIGINT);
    }
    p.waitForFinished(30000);
    Run r;
    r.exit_code = p.exitCode();
    r.status = p.exitStatus();
    r.stderr_text = QString::fromUtf8(p.readAllStandardError());
    QFile log(app_dir + QStringLiteral("/tesselo.log"));
    log.open(QIODevice::ReadOnly);
    r.log = QString::fromUtf8(log.readAll());
    return r;
}

qint64 test_child_pid(const QString &log)
{
    const QRegularExpression re(QStringLiteral("test child (\\d+)"));
    const auto m = re.match(log);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

[[gnu::noinline]] void throw_from_helper()
{
    throw std::out_of_range("helper failed");
}

[[gnu::noinline]] int at_from_helper()
{
    std::vector<int> empty;
    return empty.at(3);
}

[[gnu::noinline]] void int_from_helper()
{
    throw 42;
}

bool gone_within(qint64 pid, int ms)
{
    QElapsedTimer t;
    t.start();
    while (process_alive(pid)) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}

} // namespace

class tst_Crash : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void error_in_an_event_handler_ends_with_the_dialog_and_code_1()
    {
        QTemporaryDir data;
        const Run r = run_program(
            data, {"TESSELO_TEST_CRASH=event", "TESSELO_TEST_AUTOCLOSE=1", "TESSELO_TEST_CHILD=1"});
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exit_code, 1);
        QVERIFY2(
            r.log.contains(QStringLiteral(
                "| UNHANDLED | CRITICAL | std::runtime_error: test failure in an event handler\n"
                "Call trace where the error was raised (most recent call first):\n")),
            qPrintable(r.log));
        // The trace names the code that raised the error, not only the event loop that caught it.
        QVERIFY2(QRegularExpression(
                     QStringLiteral(
                         R"(\n  #0 [^\n]*operator\(\)[^\n]* at \S*tests/test_program\.cpp:\d+\n)"))
                     .match(r.log)
                     .hasMatch(),
                 qPrintable(r.log));
        QVERIFY(r.log.contains(QStringLiteral("run_test_crash()")));
        QVERIFY(r.log.contains(
            QStringLiteral("tesselo::TesseloApplication::notify(QObject*, QEvent*) at ")));
        // The dialog was shown, and it was the crash dialog.
        QVERIFY2(r.log.contains(QStringLiteral(
                     "| test | WARNING | Auto-closing dialog \"Unhandled Exception\"")),
                 qPrintable(r.log));
        const qint64 child = test_child_pid(r.log);
        QVERIFY(child > 0);
        QVERIFY(gone_within(child, 3000));
    }

    void error_before_the_application_exists()
    {
        QTemporaryDir data;
        const Run r = run_program(data, {"TESSELO_TEST_CRASH=early"});
        QCOMPARE(r.exit_code, 1);
        QVERIFY(r.log.contains(QStringLiteral("| UNHANDLED | CRITICAL | std::runtime_error: test "
                                              "failure before the application exists")));
        QVERIFY(r.log.contains(QStringLiteral("src/main/startup.cpp:")));
        QVERIFY(!r.log.contains(QStringLiteral("Auto-closing dialog")));
    }

    void fatal_signal_is_logged_and_children_end()
    {
        QTemporaryDir data;
        const Run r = run_program(data, {"TESSELO_TEST_CRASH=segv", "TESSELO_TEST_CHILD=1"});
        QCOMPARE(r.status, QProcess::CrashExit);
        // The line has the usual layout, with the local time of the crash.
        const auto m = QRegularExpression(
                           QStringLiteral("^(%1)UNHANDLED \\| CRITICAL \\| Fatal signal 11: SEGV$")
                               .arg(TIME_PREFIX),
                           QRegularExpression::MultilineOption)
                           .match(r.log);
        QVERIFY2(m.hasMatch(), qPrintable(r.log));
        const QDateTime at = QDateTime::fromString(m.captured(1).left(23),
                                                   QStringLiteral("yyyy-MM-dd HH:mm:ss,zzz"));
        QVERIFY(qAbs(at.secsTo(QDateTime::currentDateTime())) < 120);
        const qint64 child = test_child_pid(r.log);
        QVERIFY(child > 0);
        QVERIFY(gone_within(child, 3000));
    }

    void interrupt_ends_quietly()
    {
        QTemporaryDir data;
        const Run r = run_program(data, {"TESSELO_TEST_CHILD=1"}, 1500);
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exit_code, 0);
        QVERIFY(r.log.contains(QStringLiteral("| UNHANDLED | INFO | KeyboardInterrupt")));
        QVERIFY(!r.log.contains(QStringLiteral("CRITICAL")));
        QVERIFY(gone_within(test_child_pid(r.log), 3000));
    }

    void interrupt_before_the_application_exists()
    {
        QTemporaryDir data;
        const Run r = run_program(data, {"TESSELO_TEST_CRASH=interrupt"});
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exit_code, 0);
        QVERIFY2(
            QRegularExpression(
                QStringLiteral("^%1UNHANDLED \\| INFO \\| KeyboardInterrupt$").arg(TIME_PREFIX),
                QRegularExpression::MultilineOption)
                .match(r.log)
                .hasMatch(),
            qPrintable(r.log));
        QVERIFY(!r.log.contains(QStringLiteral("CRITICAL")));
    }

    void missing_libvlc_is_reported()
    {
        QTemporaryDir data;
        const Run r = run_program(
            data, {"TESSELO_TEST_LIBVLC=libvlc-absent.so.99", "TESSELO_TEST_AUTOCLOSE=1"});
        QCOMPARE(r.exit_code, 1);
        QVERIFY2(
            r.log.contains(QStringLiteral("| test | WARNING | Auto-closing dialog \"Error\": ")),
            qPrintable(r.log));
        QVERIFY(r.log.contains(QStringLiteral("libVLC not found")));
        QVERIFY(
            r.log.contains(QStringLiteral("No embedded vlc path, will try to find system VLC...")));
    }

    void normal_start_creates_settings_and_log()
    {
        QTemporaryDir data;
        const QString app_dir = data.filePath(QStringLiteral("korvane/Tesselo"));
        const QString ini = app_dir + QStringLiteral("/settings.ini");
        QVERIFY(!QFile::exists(app_dir));
        Run r = run_program(data, {}, 1500, QByteArray());
        QCOMPARE(r.exit_code, 0);
        QVERIFY(QFileInfo(ini).isFile());
        QVERIFY(QFileInfo(app_dir + QStringLiteral("/tesselo.log")).isFile());
        QVERIFY(!r.log.contains(QStringLiteral("starting"))); // the default level is warning

        // At debug level, in the file the program made, the start lines and where the settings
        // live; the command line is written with the passwords of URLs masked.
        QFile f(ini);
        QVERIFY(f.open(QIODevice::Append));
        f.write("[logging]\nlog_level=10\n[player]\nvideo_driver=dummy\n");
        f.close();
        r = run_program(data, {}, 1500, QByteArray(),
                        {QStringLiteral("rtsp://bob:hunter2@127.0.0.1:9/cam")});
        QCOMPARE(r.exit_code, 0);
        QVERIFY(r.log.contains(QStringLiteral("| ENV | INFO | Tesselo v.0.5.4 starting")));
        QVERIFY(r.log.contains(QStringLiteral("| vlc_loader | DEBUG | VLC 3.")));
        QVERIFY2(
            r.log.contains(QStringLiteral("| Settings | DEBUG | Settings path: %1\n").arg(ini)),
            qPrintable(r.log));
        QVERIFY(r.log.contains(QStringLiteral("| ENV | DEBUG | Command line: ")));
        QVERIFY(r.log.contains(QStringLiteral("rtsp://bob:******@127.0.0.1:9/cam")));
        QVERIFY2(!r.log.contains(QStringLiteral("hunter2")), qPrintable(r.log));
    }

    void unwritable_data_directory_is_reported_once()
    {
        QTemporaryDir data;
        // A file where the data directory should be: nothing can be written there, even by root.
        QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("korvane"))));
        QVERIFY(QFile(data.filePath(QStringLiteral("korvane/Tesselo"))).open(QIODevice::WriteOnly));
        const Run r = run_program(data, {"TESSELO_TEST_AUTOCLOSE=1"}, 1500, QByteArray());
        QCOMPARE(r.exit_code, 0);
        const QString message =
            QStringLiteral("| main | WARNING | Data directory %1 cannot be written")
                .arg(data.filePath(QStringLiteral("korvane/Tesselo")));
        QCOMPARE(r.stderr_text.count(message), 1);
        QVERIFY2(r.stderr_text.contains(QStringLiteral("| test | WARNING | Auto-closing dialog "
                                                       "\"Warning\": The data folder %1 cannot be "
                                                       "written")
                                            .arg(data.filePath(QStringLiteral("korvane/Tesselo")))),
                 qPrintable(r.stderr_text));
    }

    void arguments_that_cannot_be_opened_are_reported()
    {
        QTemporaryDir data;
        QTemporaryDir media;
        const QString clip = media.filePath(QStringLiteral("clip.mp4"));
        QVERIFY(QFile(clip).open(QIODevice::WriteOnly));
        const QString typo = media.filePath(QStringLiteral("typo.mp4"));
        const Run r =
            run_program(data, {"TESSELO_TEST_AUTOCLOSE=1"}, 1500, "[player]\nvideo_driver=dummy\n",
                        {typo, clip, QStringLiteral("ftp://example.org/a.mp4"),
                         QStringLiteral("ftp://bob:pw@example.org/b.mp4?token=t0ken")});
        QCOMPARE(r.exit_code, 0);
        QVERIFY2(r.log.contains(
                     QStringLiteral("| PlaylistManager | WARNING | Skipped argument, neither an "
                                    "existing file nor a supported URL: %1\n")
                         .arg(typo)),
                 qPrintable(r.log));
        QVERIFY(r.log.contains(QStringLiteral("supported URL: ftp://example.org/a.mp4\n")));
        // The log names an address without its password and tokens; the user's box names it
        // as it was given.
        QVERIFY2(r.log.contains(QStringLiteral(
                     "supported URL: ftp://bob:******@example.org/b.mp4?token=***\n")),
                 qPrintable(r.log));
        QVERIFY(!r.log.contains(QStringLiteral("supported URL: ftp://bob:pw")));
        // One box for both, listing them; the clip that exists was opened.
        QCOMPARE(r.log.count(QStringLiteral("Auto-closing dialog")), 1);
        QVERIFY2(
            r.log.contains(QStringLiteral("| test | WARNING | Auto-closing dialog \"Warning\": "
                                          "These files or URLs could not be opened:\n%1\n"
                                          "ftp://example.org/a.mp4\n")
                               .arg(typo)),
            qPrintable(r.log));
        QVERIFY(!r.log.contains(QStringLiteral("URL: %1\n").arg(clip)));
    }

    void dialog_copies_the_report()
    {
        const QString report = QStringLiteral("std::runtime_error: boom\nCall trace:\n  frame");
        ExceptionDialog dialog(report);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Unhandled Exception"));
        QCOMPARE(dialog.copy_button()->text(), QStringLiteral("Copy to Clipboard"));
        QApplication::clipboard()->clear();
        dialog.copy_button()->click();
        QCOMPARE(QApplication::clipboard()->text(), report);
    }

    void player_exception_report()
    {
        const QString report = build_report(
            std::make_exception_ptr(PlayerException(QStringLiteral("worker 1 died: signal 9"))));
        QVERIFY(report.startsWith(QStringLiteral("PlayerException: worker 1 died: signal 9\n"
                                                 "Call trace where the error was raised")));
        // Taken when the error was made, here, with function, file and line.
        QVERIFY2(
            QRegularExpression(
                QStringLiteral(
                    R"(\n  #\d+ tst_Crash::player_exception_report\(\)[^\n]* at \S*tests/tst_crash\.cpp:\d+\n)"))
                .match(report)
                .hasMatch(),
            qPrintable(report));
    }

    void errors_keep_the_trace_of_where_they_were_raised_data()
    {
        QTest::addColumn<int>("helper");
        QTest::addColumn<QString>("report_start");
        QTest::addColumn<QString>("frame"); // the first frame of the program's own code
        QTest::newRow("thrown here")
            << 0 << "std::out_of_range: helper failed\n"
            << R"(\n  #0 [^\n]*throw_from_helper[^\n]* at \S*tests/tst_crash\.cpp:\d+\n)";
        // Raised inside the C++ library: its frames come first, then the caller's line.
        QTest::newRow("thrown by the library")
            << 1 << "std::out_of_range: vector::_M_range_check"
            << R"(\n  #\d+ [^\n]*at_from_helper[^\n]* at \S*tests/tst_crash\.cpp:\d+\n)";
        // Not derived from std::exception: the newest throw of the thread.
        QTest::newRow("not an exception class")
            << 2 << "UnknownError: an error of an unknown type\n"
            << R"(\n  #0 [^\n]*int_from_helper[^\n]* at \S*tests/tst_crash\.cpp:\d+\n)";
    }
    void errors_keep_the_trace_of_where_they_were_raised()
    {
        QFETCH(int, helper);
        QFETCH(QString, report_start);
        QFETCH(QString, frame);
        // Thrown deep in a helper, caught further up: the trace still starts in the helper.
        std::exception_ptr error;
        try {
            if (helper == 0)
                throw_from_helper();
            else if (helper == 1)
                at_from_helper();
            else
                int_from_helper();
        } catch (...) {
            error = std::current_exception();
        }
        const QString report = build_report(error);
        QVERIFY2(report.startsWith(report_start), qPrintable(report));
        QVERIFY2(QRegularExpression(frame).match(report).hasMatch(), qPrintable(report));
    }
};

TESSELO_TEST_MAIN(tst_Crash)
#include "tst_crash.moc"
