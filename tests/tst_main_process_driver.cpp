// The embedded-window driver with its engines in the main process, played for real by libVLC
// under X: each video's libVLC instance on an engine thread of this process, no worker process,
// a window that stays responsive while they start, and nothing left behind when cells or the
// window close while videos load.
#include "multiprocess/process_manager.h"
#include "multiprocess/worker_entry.h"
#include "player/managers/video_driver_manager.h"
#include "player/player.h"
#include "utils/logging.h"
#include "utils/settings.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"
#include "widgets/video_frame_hw.h"

#include "loop_gaps.h"
#include "test_files.h"
#include "test_main.h"
#include "worker_fixture.h"
#include "worker_suite.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include <unistd.h>

using namespace tesselo;
using namespace worker_fixture;

namespace {

// Threads of this process by name: the engine threads are named "engine".
int threads_named(const QByteArray &name)
{
    int n = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid) + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++n;
    }
    return n;
}

// Child processes that run as workers (a sanitizer's symbolizer may be a child too).
QList<pid_t> worker_children()
{
    QList<pid_t> workers;
    for (pid_t child : children_of(::getpid())) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(child));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(WORKER_MARKER))
            workers << child;
    }
    return workers;
}

int thread_count()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

} // namespace

class tst_MainProcessDriver : public QObject
{
    Q_OBJECT
    WorkerClips m_clips;
    std::unique_ptr<Player> m_player;
    int m_threads_before = 0;

    QString clip(int i) const { return m_clips.clip(i % 5); }
    VideoBlocks *blocks() const { return m_player->context().value(ctx::video_blocks); }
    VideoDriverManager *driver() const
    {
        return m_player->manager<VideoDriverManager>(QStringLiteral("video_driver"));
    }

    bool all_loaded() const
    {
        for (VideoBlock *b : blocks()->list())
            if (!b->is_video_initialized())
                return false;
        return true;
    }
    // Every engine ended: the process is back to the threads it had without videos.
    bool engines_gone() const
    {
        return threads_named("engine") == 0 &&
               (!driver()->process_manager() || driver()->process_manager()->worker_count() == 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_clips.init();
        Settings().set(keys::player_video_driver, VideoDriver::VLC_HW_SP);
        Settings().sync();
        m_threads_before = thread_count();
    }
    void init()
    {
        // The program's own window takes the keys there: no window of this suite's.
        if (QByteArray(QTest::currentTestFunction()).startsWith("quitting_the_program"))
            return;
        m_player = std::make_unique<Player>();
        QVERIFY(worker_suite::show_window(*m_player));
    }
    void cleanup()
    {
        if (!m_player)
            return;
        for (VideoBlock *b : QList<VideoBlock *>(blocks()->list()))
            b->close();
        QTRY_VERIFY_WITH_TIMEOUT(engines_gone(), 15000);
        m_player.reset();
    }

    // Five clips of known colours, each drawn by libVLC into its cell from a thread of this
    // process: no worker process is started.
    void five_clips_play_in_engine_threads()
    {
        QStringList args;
        for (int i = 0; i < 5; ++i)
            args << clip(i);
        QVERIFY(worker_suite::play(*m_player, args));
        for (VideoBlock *b : blocks()->list()) {
            QVERIFY(qobject_cast<VideoFrameVLCHWSP *>(b->video_driver()));
            const qint64 at = b->time();
            QTRY_VERIFY_WITH_TIMEOUT(b->time() > at, 5000);
        }
        QVERIFY(worker_children().isEmpty());
        QCOMPARE(threads_named("engine"), 5);
        QCursor::setPos(m_player->mapToGlobal(QPoint(-50, -50)));
        for (int i = 0; i < 5; ++i) {
            QColor seen;
            QVERIFY2(shows_colour(m_player.get(), blocks()->at(i), CLIPS[i].color, &seen),
                     qPrintable(QStringLiteral("%1 shows %2")
                                    .arg(QString::fromLatin1(CLIPS[i].name), seen.name())));
        }
    }

    // Starting an engine (a libVLC instance) takes hundreds of milliseconds; nine of them opened
    // at once never hold up the window: opening returns at once, and from the moment the cells
    // are laid out and hand their windows over (the first layout of nine cells is the window's
    // own work, whatever the driver) until every video has loaded, the event loop is never away
    // for 100 ms.
    void nine_videos_opened_at_once_leave_the_window_responsive()
    {
        QStringList args;
        for (int i = 0; i < 9; ++i)
            args << clip(i);
        QElapsedTimer opening;
        opening.start();
        m_player->process_arguments(args);
        const qint64 opened = opening.elapsed();
        QVERIFY2(opened < 100, qPrintable(QStringLiteral("opening took %1 ms").arg(opened)));
        const auto handed_out = [&] {
            for (VideoBlock *b : blocks()->list())
                if (!static_cast<VideoFrameVLCHW *>(b->video_driver())->is_surface_handed_out())
                    return false;
            return blocks()->size() == 9;
        };
        QVERIFY(QTest::qWaitFor(handed_out, 10000));
        LoopGaps gaps;
        QTRY_VERIFY_WITH_TIMEOUT(all_loaded(), 60000);
        const qint64 longest = gaps.stop();
        qInfo("opening %lld ms, then a longest event-loop gap of %lld ms", opened, longest);
        QVERIFY2(longest < 100, qPrintable(QStringLiteral("longest gap %1 ms").arg(longest)));
    }

    // Cells closed while they load, and cells reloaded twice in quick succession, end cleanly:
    // the others load, and every engine ends with its cell.
    void closing_and_reloading_while_loading_end_cleanly()
    {
        const int log_start = read_file(log_file_path()).size();
        m_player->process_arguments({clip(0), clip(1), clip(2), clip(3), clip(4)});
        QTRY_COMPARE(blocks()->size(), 5);
        blocks()->at(4)->close();
        blocks()->at(3)->close();
        QTRY_COMPARE(blocks()->size(), 3);
        for (int round = 0; round < 3; ++round)
            for (VideoBlock *b : blocks()->list())
                b->reload();
        QTRY_VERIFY_WITH_TIMEOUT(blocks()->size() == 3 && all_loaded(), 60000);
        for (VideoBlock *b : blocks()->list()) {
            const qint64 at = b->time();
            QTRY_VERIFY_WITH_TIMEOUT(b->time() > at, 5000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(threads_named("engine"), 3, 15000);
        for (VideoBlock *b : QList<VideoBlock *>(blocks()->list()))
            b->close();
        QTRY_VERIFY_WITH_TIMEOUT(engines_gone(), 15000);
        const QString log = read_file(log_file_path()).mid(log_start);
        QVERIFY2(!log.contains(QStringLiteral("| ERROR |")), qPrintable(log.right(2000)));
    }

    // A new libVLC log level reaches the players that already play, without a new video.
    void a_new_libvlc_log_level_reaches_playing_videos_at_once()
    {
        QVERIFY(worker_suite::play(*m_player, {clip(0)}));
        const QString vlc_line = QStringLiteral("(%1) | VLC | DEBUG").arg(::getpid());
        const int start = read_file(log_file_path()).size();
        // libVLC's records pass the program's own level as well.
        set_root_level(LogLevel::DEBUG);
        driver()->set_log_level_vlc(LogLevel::DEBUG);
        QTRY_VERIFY_WITH_TIMEOUT(read_file(log_file_path()).mid(start).contains(vlc_line), 5000);
        driver()->set_log_level_vlc(LogLevel::DISABLED);
        QTest::qWait(test_waits::SETTLED_MS); // the level on its way to the engine
        const int quiet = read_file(log_file_path()).size();
        QTest::qWait(test_waits::SETTLED_MS); // what libVLC would log meanwhile
        QVERIFY(!read_file(log_file_path()).mid(quiet).contains(vlc_line));
        set_root_level(LogLevel::WARNING);
    }

    // The playlist closed while nine videos load, as closing the window does before the window
    // goes: every engine ends and releases its instance, and the process is left with the
    // threads it had before.
    void closing_the_playlist_while_videos_load_ends_cleanly()
    {
        const int log_start = read_file(log_file_path()).size();
        Settings().set(keys::playlist_track_changes, false);
        QStringList args;
        for (int i = 0; i < 9; ++i)
            args << clip(i);
        m_player->process_arguments(args);
        QTRY_VERIFY(threads_named("engine") > 0);
        QVERIFY(m_player->commands().run(QStringLiteral("close_playlist")).toBool());
        m_player.reset();
        QTRY_COMPARE_WITH_TIMEOUT(threads_named("engine"), 0, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(thread_count() <= m_threads_before + 2, 10000);
        const QString log = read_file(log_file_path()).mid(log_start);
        QVERIFY(!log.contains(QStringLiteral("did not end")));
        QVERIFY(!log.contains(QStringLiteral("Force terminating")));
    }

    // The window destroyed with videos still playing in it (no playlist closed first, as at a
    // crash or in a host that deletes it): its engines end with it rather than after the
    // teardown's wait, and none is left running into the end of the process.
    void destroying_the_window_with_playing_cells_ends_every_engine()
    {
        const int log_start = read_file(log_file_path()).size();
        QVERIFY(worker_suite::play(*m_player, {clip(0), clip(1), clip(2)}));
        QElapsedTimer teardown;
        teardown.start();
        m_player.reset();
        QVERIFY2(teardown.elapsed() < 3000, qPrintable(QString::number(teardown.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(threads_named("engine"), 0, 5000);
        const QString log = read_file(log_file_path()).mid(log_start);
        QVERIFY(!log.contains(QStringLiteral("did not end")));
        QVERIFY(!log.contains(QStringLiteral("Force terminating")));
    }

    // The program as a user runs it, quit with its key while nine videos still load: a clean
    // exit within 3 s of the key, with nothing left waiting for an engine.
    void quitting_the_program_while_videos_load_ends_cleanly()
    {
        QTemporaryDir data;
        const QString app_dir = prepare_data_dir(data);
        QFile settings(app_dir + QStringLiteral("/settings.ini"));
        QVERIFY(settings.open(QIODevice::Append));
        settings.write("[player]\nvideo_driver=vlc_hw_sp\n[playlist]\ntrack_changes=false\n"
                       "[logging]\nlog_level=20\n");
        settings.close();
        QProcess program;
        program.setProcessEnvironment(program_environment(data));
        QStringList args;
        for (int i = 0; i < 9; ++i)
            args << clip(i);
        program.start(QStringLiteral(TESSELO_BINARY), args);
        QVERIFY(program.waitForStarted());
        const QString log_path = app_dir + QStringLiteral("/tesselo.log");
        // Quit once the first engine loads, while the others still start.
        QTRY_VERIFY_WITH_TIMEOUT(read_file(log_path).contains(QStringLiteral("| INFO | Loading")),
                                 15000);
        // The main window is the visible one with the program's title; without a window manager
        // it takes the key only once it has the focus, which a window just mapped may not have
        // yet: the key is pressed again until the program goes. The key goes through the
        // server's test extension, pressed and released, so it is never left down for the
        // windows of later suites.
        const auto xdotool = [](const QStringList &words) {
            QProcess p;
            p.start(QStringLiteral("xdotool"), words);
            return p.waitForFinished(10000) && p.exitCode() == 0;
        };
        bool quit = false;
        for (int attempt = 0; attempt < 5 && !quit; ++attempt) {
            xdotool({"search", "--sync", "--onlyvisible", "--pid",
                     QString::number(program.processId()), "--name", "^Tesselo$", "windowfocus",
                     "--sync"});
            QVERIFY(xdotool({"key", "q"}));
            quit = program.waitForFinished(3000);
        }
        xdotool({"keyup", "q"});
        QVERIFY2(quit, qPrintable(read_file(log_path).right(3000)));
        const QString text = read_file(log_path);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, qPrintable(text.right(2000)));
        QVERIFY2(!text.contains(QStringLiteral("did not end")), qPrintable(text.right(2000)));
        QVERIFY2(!text.contains(QStringLiteral("| CRITICAL |")), qPrintable(text.right(2000)));
    }
};

TESSELO_TEST_MAIN(tst_MainProcessDriver)
#include "tst_main_process_driver.moc"
