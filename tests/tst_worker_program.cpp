// The program with its workers, started as a user starts it: a killed worker, Ctrl+C in the
// terminal, no GL driver in the main process, no stray descriptor in a worker, and the workers'
// log records.
#include "main/startup.h"
#include "multiprocess/process_manager.h"
#include "multiprocess/worker_entry.h"
#include "player/managers/active_block_manager.h"
#include "player/managers/video_driver_manager.h"
#include "player/player.h"
#include "utils/libvlc.h"
#include "utils/logging.h"
#include "utils/settings.h"
#include "vlc_player/player_messages.h"
#include "vlc_player/player_process_hw.h"
#include "vlc_player/video_driver_threaded.h"
#include "vlc_player/vlc_options.h"
#include "widgets/overlay_block.h"
#include "widgets/overlay_buttons.h"
#include "widgets/overlay_widget.h"
#include "widgets/status.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"
#include "widgets/video_frame_dummy.h"

#include "loop_gaps.h"
#include "test_files.h"
#include "test_frames.h"
#include "test_main.h"
#include "thread_spy.h"
#include "worker_fixture.h"
#include "worker_suite.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tesselo;
using namespace worker_fixture;

class tst_WorkerProgram : public QObject
{
    Q_OBJECT
private:
    WorkerClips m_clips;
    QString clip(int i) const { return m_clips.clip(i); }

private Q_SLOTS:
    void initTestCase() { m_clips.init(); }

    // The same by hand: the program keeps running without a dialog when a worker is killed.
    void killing_a_worker_keeps_the_program_running()
    {
        QTemporaryDir data;
        const QString app_dir = prepare_data_dir(data);
        write_file(app_dir + QStringLiteral("/settings.ini"),
                   "[misc]\nvlc_options=\"--no-xlib --aout=adummy\"\n[logging]\nlog_level=10\n");
        const QString log_path = app_dir + QStringLiteral("/tesselo.log");
        GroupLeaderProcess program;
        program.setProcessEnvironment(program_environment(data));
        program.start(QStringLiteral(TESSELO_BINARY),
                      {clip(0), clip(1), clip(2), clip(3), clip(4)});
        QVERIFY(program.waitForStarted());
        const pid_t main_pid = pid_t(program.processId());
        QList<pid_t> workers;
        QTRY_VERIFY_WITH_TIMEOUT((workers = children_of(main_pid)).size() == 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(
            read_file(log_path).count(QStringLiteral("| DEBUG | Load finished")), 5, 30000);
        ::kill(workers.first(), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(read_file(log_path).contains(
                                     QStringLiteral("| ProcessManager | ERROR | Worker process")),
                                 5000);
        // A dialog would be asked for by the handler that logged, through a queued signal.
        QTest::qWait(test_waits::SETTLED_MS);
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY(alive(workers.last()));
        const QString text = read_file(log_path);
        QCOMPARE(text.count(QStringLiteral("| ProcessManager | ERROR | Worker process")), 1);
        QVERIFY2(!text.contains(QStringLiteral("Auto-closing dialog")),
                 qPrintable(text.right(2000)));
        QCOMPARE(::kill(-main_pid, SIGINT), 0);
        QVERIFY(program.waitForFinished(15000));
        QCOMPARE(program.exitCode(), 0);
    }

    // The videos are drawn by the workers; the window's own widgets draw without OpenGL, so no
    // GL driver is loaded into the main process (Mesa's brings ~25 MiB of LLVM with it).
    void the_main_process_loads_no_gl_driver()
    {
        QTemporaryDir data;
        const QString app_dir = prepare_data_dir(data);
        write_file(app_dir + QStringLiteral("/settings.ini"),
                   "[misc]\nvlc_options=\"--no-xlib --aout=adummy\"\n[logging]\nlog_level=10\n");
        GroupLeaderProcess program;
        program.setProcessEnvironment(program_environment(data));
        program.start(QStringLiteral(TESSELO_BINARY), {clip(0), clip(1)});
        QVERIFY(program.waitForStarted());
        const pid_t main_pid = pid_t(program.processId());
        // Once both videos are loaded, the window and its cells have been drawn.
        QTRY_COMPARE_WITH_TIMEOUT(read_file(app_dir + QStringLiteral("/tesselo.log"))
                                      .count(QStringLiteral("| DEBUG | Load finished")),
                                  2, 20000);
        QTest::qWait(test_waits::SETTLED_MS); // the paint the loads asked for
        const QString mapped = read_file(QStringLiteral("/proc/%1/maps").arg(main_pid));
        QVERIFY(mapped.contains(QStringLiteral("libQt5Widgets")));
        for (const char *driver : {"_dri.so", "libGLX_", "libLLVM"})
            QVERIFY2(!mapped.contains(QLatin1String(driver)), driver);
        QCOMPARE(::kill(-main_pid, SIGINT), 0);
        QVERIFY(program.waitForFinished(15000));
    }

    // Ctrl+C in the terminal sends SIGINT to every process of the group, workers included, at
    // any moment of the start: the main process ends them and the exit stays clean.
    void ctrl_c_in_the_terminal_ends_the_program_cleanly_data()
    {
        QTest::addColumn<int>("delay_ms");
        QTest::newRow("as the workers start") << 0;
        QTest::newRow("as they start loading") << 100;
        QTest::newRow("while they load") << 300;
        QTest::newRow("while they play") << 1500;
    }

    void ctrl_c_in_the_terminal_ends_the_program_cleanly()
    {
        QFETCH(int, delay_ms);
        QTemporaryDir data;
        const QString app_dir = prepare_data_dir(data);
        GroupLeaderProcess program;
        program.setProcessEnvironment(program_environment(data));
        program.start(QStringLiteral(TESSELO_BINARY),
                      {clip(0), clip(1), clip(2), clip(3), clip(4), clip(0), clip(1), clip(2)});
        QVERIFY(program.waitForStarted());
        const pid_t main_pid = pid_t(program.processId());
        QList<pid_t> workers;
        QElapsedTimer waited;
        waited.start();
        // Polled without the event loop: the first worker is caught as it appears.
        while ((workers = children_of(main_pid)).isEmpty() && waited.elapsed() < 10000)
            ::usleep(2000);
        QVERIFY(!workers.isEmpty());
        QTest::qWait(delay_ms);
        QCOMPARE(::kill(-main_pid, SIGINT), 0);
        QVERIFY(program.waitForFinished(15000));
        const QString text = read_file(app_dir + QStringLiteral("/tesselo.log"));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, qPrintable(text.right(2000)));
        QVERIFY2(!text.contains(QStringLiteral("killed by signal")), qPrintable(text.right(2000)));
        QVERIFY2(!text.contains(QStringLiteral("| UNHANDLED | CRITICAL")),
                 qPrintable(text.right(2000)));
        for (pid_t w : workers)
            QTRY_VERIFY_WITH_TIMEOUT(!alive(w), 3000);
    }

    // Descriptors the program inherited without close-on-exec stay out of its workers.
    void workers_inherit_no_stray_descriptor()
    {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("inherited")));
        const int fd = ::open(path.constData(), O_CREAT | O_RDWR, 0600); // no O_CLOEXEC
        QVERIFY(fd > CHILD_CHANNEL_FD);
        ProcessManagerVLC pm(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        const PlayerInstance player = pm.init_player({{player_init::win_id, 0}}, idle_pipe(), {});
        const pid_t pid = pm.worker_pid(player.worker_id);
        QVERIFY(wait_worker_running(pid)); // past its exec
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        QStringList targets;
        for (const QFileInfo &entry : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
            targets << entry.symLinkTarget();
        ::close(fd);
        QVERIFY(!targets.isEmpty());
        QVERIFY2(!targets.contains(QFile::decodeName(path)), qPrintable(targets.join(' ')));
        pm.cleanup();
    }

    void worker_records_follow_the_main_level()
    {
        set_root_level(LogLevel::WARNING);
        ProcessManagerVLC pm(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        pm.init_player({{player_init::win_id, 0}}, idle_pipe(), {});
        const QString worker = QString::number(pm.worker_pids().at(0));
        // Its player's thread runs, so the player's "New player" record would have been sent.
        QVERIFY(wait_worker_running(pm.worker_pids().at(0)));
        QTest::qWait(test_waits::SETTLED_MS);
        QVERIFY(!read_log().contains(QStringLiteral("(%1) | InstanceProcess | DEBUG").arg(worker)));
        // Lowered at run time, without restarting the worker.
        set_root_level(LogLevel::DEBUG);
        pm.set_log_level(LogLevel::DEBUG);
        pm.init_player({{player_init::win_id, 0}}, idle_pipe(), {});
        QTRY_VERIFY_WITH_TIMEOUT(
            read_log().contains(
                QStringLiteral("(%1) | InstanceProcess | DEBUG | New player").arg(worker)),
            5000);
        set_root_level(LogLevel::WARNING);
        pm.cleanup();
    }
};

TESSELO_X11_TEST_MAIN(tst_WorkerProgram)
#include "tst_worker_program.moc"
