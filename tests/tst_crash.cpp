// Crash handling end to end on the real program, and the crash dialog.
#include "dialogs/exception_dialog.h"
#include "utils/crash.h"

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
};

bool process_alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // A zombie has ended; it only waits for its new parent to reap it.
    const QByteArray s = stat.readAll();
    return !s.contains(") Z ");
}

// Starts the program with its own data directory and the given extra environment.
Run run_program(const QTemporaryDir &data, const QStringList &env, int interrupt_after_ms = -1,
                const QByteArray &settings = "[logging]\nlog_level=20\n")
{
    const QString app_dir = data.filePath(QStringLiteral("korvane/Tesselo"));
    QDir().mkpath(app_dir);
    QFile ini(app_dir + QStringLiteral("/settings.ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write(settings);
    ini.close();

    QProcess p;
    QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
    pe.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    pe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString &kv : env)
        pe.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(pe);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(TESSELO_BINARY), QStringList());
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
        const Run r = run_program(data, {"TESSELO_TEST_CRASH=event", "TESSELO_TEST_AUTOCLOSE=1",
                                         "TESSELO_TEST_CHILD=1"});
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exit_code, 1);
        QVERIFY2(r.log.contains(QStringLiteral(
                     "| UNHANDLED | CRITICAL | std::runtime_error: test failure in an event handler")),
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
    }

    void fatal_signal_is_logged_and_children_end()
    {
        QTemporaryDir data;
        const Run r = run_program(data, {"TESSELO_TEST_CRASH=segv", "TESSELO_TEST_CHILD=1"});
        QCOMPARE(r.status, QProcess::CrashExit);
        QVERIFY2(r.log.contains(QStringLiteral("| UNHANDLED | CRITICAL | Fatal signal 11: SEGV")),
                 qPrintable(r.log));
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

    void missing_libvlc_is_reported()
    {
        QTemporaryDir data;
        const Run r = run_program(data, {"TESSELO_TEST_LIBVLC=libvlc-absent.so.99",
                                         "TESSELO_TEST_AUTOCLOSE=1"});
        QCOMPARE(r.exit_code, 1);
        QVERIFY(r.log.contains(QStringLiteral("libVLC not found")));
        QVERIFY(r.log.contains(QStringLiteral("No embedded vlc path, will try to find system VLC...")));
    }

    void normal_start_creates_settings_and_log()
    {
        QTemporaryDir data;
        const Run r = run_program(data, {}, 1500, "[logging]\nlog_level=10\n");
        QCOMPARE(r.exit_code, 0);
        QVERIFY(r.log.contains(QStringLiteral("| ENV | INFO | Tesselo v.0.5.4 starting")));
        QVERIFY(r.log.contains(QStringLiteral("| vlc_loader | DEBUG | VLC 3.")));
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
        const QString report = build_report(std::make_exception_ptr(
            PlayerException(QStringLiteral("worker 1 died: signal 9"))));
        QVERIFY(report.startsWith(QStringLiteral("PlayerException: worker 1 died: signal 9\n")));
    }
};

QTEST_MAIN(tst_Crash)
#include "tst_crash.moc"
