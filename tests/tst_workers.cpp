// Real videos in worker processes, drawn by libVLC into native windows under a real X server:
// playback in the grid, worker allocation, crash paths, hanging workers and the log relay.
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

#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "loop_gaps.h"
#include "test_files.h"
#include "test_frames.h"
#include "thread_spy.h"
#include "worker_suite.h"

#include "test_main.h"
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tesselo;

namespace {

struct Clip
{
    const char *name;
    const char *codec;
    QColor color;
};

const Clip CLIPS[] = {
    {"red.mp4", "libx264", QColor(255, 0, 0)},       {"green.mkv", "libx264", QColor(0, 255, 0)},
    {"blue.webm", "libvpx", QColor(0, 0, 255)},      {"yellow.mov", "libx264", QColor(255, 255, 0)},
    {"magenta.mp4", "libx264", QColor(255, 0, 255)},
};

bool make_clip(const QString &path, const QColor &color, const char *codec)
{
    QProcess p;
    p.start(
        QStringLiteral("ffmpeg"),
        {"-y", "-v", "error", "-f", "lavfi", "-i",
         QStringLiteral("color=c=0x%1:size=320x240:rate=25:duration=20").arg(color.name().mid(1)),
         "-c:v", codec, "-pix_fmt", "yuv420p", "-movflags", "+faststart", path});
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

bool close_to(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 60 && qAbs(a.green() - b.green()) < 60 &&
           qAbs(a.blue() - b.blue()) < 60;
}

bool alive(pid_t pid)
{
    return ::kill(pid, 0) == 0;
}

QList<pid_t> children_of(pid_t parent)
{
    QList<pid_t> out;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(parent));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(tid) + QStringLiteral("/children"));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &p : f.readAll().split(' '))
                if (p.trimmed().toInt() > 0)
                    out << pid_t(p.trimmed().toInt());
    }
    return out;
}

QString read_log()
{
    return read_file(log_file_path());
}

// The program in a process group of its own, as a shell starts a command: a terminal's Ctrl+C
// reaches the whole group.
class GroupLeaderProcess : public QProcess
{
protected:
    void setupChildProcess() override { ::setpgid(0, 0); }
};

// A data folder whose settings play under Xvfb; the program writes its log there.
QString prepare_data_dir(const QTemporaryDir &data)
{
    const QString app_dir = data.filePath(QStringLiteral("korvane/Tesselo"));
    QDir().mkpath(app_dir);
    write_file(app_dir + QStringLiteral("/settings.ini"),
               "[misc]\nvlc_options=\"--no-xlib --aout=adummy\"\n");
    return app_dir;
}

QProcessEnvironment program_environment(const QTemporaryDir &data)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    env.insert(QStringLiteral("TESSELO_TEST_AUTOCLOSE"), QStringLiteral("1"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

// Calls `fn` for every event of the application while it lives; never filters one out.
class EventWatch : public QObject
{
public:
    explicit EventWatch(std::function<void(QObject *, QEvent *)> fn)
        : m_fn(std::move(fn))
    {
        qApp->installEventFilter(this);
    }
    ~EventWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        m_fn(o, e);
        return false;
    }

private:
    std::function<void(QObject *, QEvent *)> m_fn;
};

// The driver's side of one player: the pair handed to the process manager, and what the
// process manager says about the player on it.
struct Owner
{
    ChannelPair channel = make_channel();
    ChannelPair pipe() const { return {channel.second, channel.first}; }
    // The text of player_lost, once it has come (every other message is skipped).
    std::optional<QString> lost()
    {
        for (;;) {
            auto message = MessageReader::parse(channel.first.receive());
            if (!message)
                return std::nullopt;
            std::tuple<QString> text;
            if (message->name() == OwnerMessages::player_lost.name() &&
                decode_arguments(*message, text))
                return std::get<0>(text);
        }
    }
    // Waits up to `ms` for player_lost.
    std::optional<QString> wait_lost(int ms)
    {
        QElapsedTimer t;
        t.start();
        std::optional<QString> text;
        while (!(text = lost()) && t.elapsed() < ms)
            QTest::qWait(10);
        return text;
    }
};

// The blocks whose players live in the worker `worker_id`.
QList<VideoBlock *> blocks_of_worker(VideoBlocks *blocks, const QString &worker_id)
{
    QList<VideoBlock *> out;
    for (VideoBlock *b : blocks->list())
        if (auto *d = qobject_cast<VideoDriverVLCHW *>(b->video_driver()->video_driver());
            d && d->worker_id() == worker_id)
            out << b;
    return out;
}

// Started as a worker by the load test: answers pings like a live worker, takes every player
// and never loads anything, as a worker whose players hang inside libVLC.
int run_silent_worker()
{
    const ChannelEnd loop = ChannelEnd::adopt(CHILD_CHANNEL_FD);
    ChannelEnd callback;
    QString id;
    std::vector<ChannelEnd> players; // kept open, never read
    for (;;) {
        loop.wait_readable();
        ChannelEnd::Received received = loop.receive();
        if (received.status == ChannelEnd::Received::Status::Closed)
            return 0;
        std::optional<MessageReader> message = MessageReader::parse(std::move(received));
        if (!message)
            continue;
        if (message->name() == WorkerStartMessages::init_worker.name()) {
            std::tuple<WorkerStart> start;
            if (!decode_arguments(*message, start))
                return 2;
            callback = std::get<0>(start).callback;
            id = std::get<0>(start).id;
        } else if (message->name() == WorkerMessages::ping.name()) {
            send_message(callback, ManagerMessages::pong, id);
        } else if (message->name() == WorkerMessages::new_player.name()) {
            for (int i = 0; i < 2; ++i)
                players.push_back(message->take_end(i));
        }
    }
}

// A channel pair for a player nobody drives: enough for the worker to create the player.
ChannelPair idle_pipe()
{
    static std::vector<ChannelPair> keep; // the driver side stays open for the test's life
    keep.push_back(make_channel());
    return {keep.back().second, keep.back().first};
}

} // namespace

class tst_Workers : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString clip(int i) const { return m_dir.filePath(QString::fromLatin1(CLIPS[i].name)); }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server (the test command starts Xvfb)");
        worker_suite::init();
        Settings().set(keys::player_video_driver_players, 4);
        Settings().set(keys::misc_overlay_hide, true);
        Settings().set(keys::misc_overlay_timeout, 1);
        Settings().sync();
        for (int i = 0; i < 5; ++i)
            QVERIFY(make_clip(clip(i), CLIPS[i].color, CLIPS[i].codec));
    }

    // Reading the driver entry only hands out the factory: the process manager comes with the
    // first frame, and a changed driver takes effect at the next reload.
    void reading_the_driver_entry_has_no_effect()
    {
        Player player;
        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        for (int i = 0; i < 2; ++i)
            QVERIFY(player.context().value(ctx::video_driver));
        QVERIFY(!manager->process_manager());
        QCOMPARE(Settings().get(keys::player_video_driver), VideoDriver::VLC_HW);

        Settings().set(keys::player_video_driver, VideoDriver::DUMMY);
        manager->cleanup(); // what a reload does once its blocks are closed
        std::unique_ptr<VideoFrameVLC> frame(
            player.context().value(ctx::video_driver)({}, nullptr));
        Settings().set(keys::player_video_driver, VideoDriver::VLC_HW);
        QVERIFY(qobject_cast<VideoFrameDummy *>(frame.get()));
        QVERIFY(!manager->process_manager());
    }

    void five_clips_play_in_the_grid()
    {
        set_root_level(LogLevel::DEBUG); // workers start at the main level: their permit lines
        Player player;
        QVERIFY(worker_suite::show_window(player));
        QStringList args;
        for (int i = 0; i < 5; ++i)
            args << clip(i);
        player.process_arguments(args);
        auto *blocks = player.context().value(ctx::video_blocks);
        QCOMPARE(blocks->size(), 5);
        for (VideoBlock *b : blocks->list())
            QTRY_VERIFY_WITH_TIMEOUT(b->is_video_initialized(), 30000);
        const qint64 before = blocks->at(0)->time();
        QTRY_VERIFY_WITH_TIMEOUT(blocks->at(0)->time() > before, 10000);

        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        QCOMPARE(manager->process_manager()->worker_count(), 2); // 4 + 1 with equal options
        set_root_level(LogLevel::WARNING);

        // Within one worker the players start one at a time: the permit alternates, held once to
        // create and bind each player and once from the start of its media to its end of loading.
        const pid_t first = manager->process_manager()->worker_pids().at(0);
        QStringList permits;
        for (const QString &line : read_log().split(QLatin1Char('\n')))
            if (line.contains(QStringLiteral("(%1) | PlayerProcessSingleVLCHW | DEBUG | Semaphore")
                                  .arg(first)))
                permits << line.section(QStringLiteral(" | "), 3);
        QCOMPARE(permits.size(), 16);
        for (int i = 0; i < permits.size(); ++i)
            QCOMPARE(permits.at(i), i % 2 ? QStringLiteral("Semaphore released")
                                          : QStringLiteral("Semaphore acquired"));

        QTest::qWait(1500); // overlays hide, pictures settle
        for (int i = 0; i < 5; ++i) {
            VideoBlock *b = blocks->at(i);
            const QPoint centre = b->mapTo(&player, b->rect().center());
            const QImage shot =
                player.screen()
                    ->grabWindow(player.winId(), centre.x() - 2, centre.y() - 2, 5, 5)
                    .toImage();
            const QColor seen = shot.pixelColor(2, 2);
            QVERIFY2(close_to(seen, CLIPS[i].color),
                     qPrintable(QStringLiteral("%1 shows %2")
                                    .arg(QString::fromLatin1(CLIPS[i].name), seen.name())));
        }

        // Closing every block releases the players, and the workers end.
        const std::vector<pid_t> pids = manager->process_manager()->worker_pids();
        for (VideoBlock *b : blocks->list())
            b->close();
        QTRY_COMPARE_WITH_TIMEOUT(manager->process_manager()->worker_count(), 0, 15000);
        for (pid_t pid : pids)
            QVERIFY(!alive(pid));

        // The next video starts a fresh worker rather than reviving an ending one.
        player.process_arguments({clip(0)});
        QTRY_COMPARE_WITH_TIMEOUT(blocks->size(), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(blocks->at(0)->is_video_initialized(), 30000);
        const std::vector<pid_t> fresh = manager->process_manager()->worker_pids();
        QCOMPARE(int(fresh.size()), 1);
        QVERIFY(std::find(pids.begin(), pids.end(), fresh.at(0)) == pids.end());
        blocks->at(0)->close();
        QTRY_COMPARE_WITH_TIMEOUT(manager->process_manager()->worker_count(), 0, 15000);
    }

    // The workers started while the window is built are the ones the videos then play in. One
    // that gets no video ends by itself after its idle time, and a driver reload ends idle ones
    // at once, asked like the others rather than killed after the wait for them.
    void workers_started_ahead_take_the_videos()
    {
        Player player;
        QVERIFY(worker_suite::show_window(player));
        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        player.commands().run(QStringLiteral("prestart_players"), {5});
        ProcessManager *pm = manager->process_manager();
        QVERIFY(pm);
        QCOMPARE(pm->worker_count(), 2); // 4 + 1
        const std::vector<pid_t> ahead = pm->worker_pids();
        player.commands().run(QStringLiteral("prestart_players"), {5}); // room enough already
        QCOMPARE(pm->worker_count(), 2);
        QStringList args;
        for (int i = 0; i < 5; ++i)
            args << clip(i);
        QVERIFY(worker_suite::play(player, args));
        QCOMPARE(pm->worker_pids(), ahead);
        auto *blocks = player.context().value(ctx::video_blocks);
        for (VideoBlock *b : blocks->list())
            b->close();
        QTRY_COMPARE_WITH_TIMEOUT(pm->worker_count(), 0, 15000);

        const int log_start = read_log().size();
        pm->set_prestart_idle(std::chrono::seconds(1));
        player.commands().run(QStringLiteral("prestart_players"), {1});
        QCOMPARE(pm->worker_count(), 1);
        const pid_t idle = pm->worker_pids().at(0);
        QTRY_COMPARE_WITH_TIMEOUT(pm->worker_count(), 0, 5000);
        QVERIFY(!alive(idle));

        player.commands().run(QStringLiteral("prestart_players"), {1});
        const pid_t retired = pm->worker_pids().at(0);
        manager->cleanup();
        // Well within the 5 s after which the workers left are killed.
        QTRY_COMPARE_WITH_TIMEOUT(manager->retiring_count(), 0, 3000);
        QVERIFY(!alive(retired));
        const QString log = read_log().mid(log_start);
        QVERIFY2(!log.contains(QStringLiteral("Force terminating")) &&
                     !log.contains(QStringLiteral("after releasing its players")),
                 qPrintable(log));
    }

    // A video added while a reload closes the old blocks gets its player from the process
    // manager of those blocks. Retiring that manager must neither wait on the main thread nor
    // take the new video's worker down.
    void reload_while_a_video_is_added_keeps_it_playing()
    {
        Player player;
        QVERIFY(worker_suite::show_window(player));
        auto *blocks = player.context().value(ctx::video_blocks);
        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        QVERIFY(worker_suite::play(player, {clip(0)}));
        const int log_start = read_log().size();

        LoopGaps gaps; // the longest time the event loop was away, measured from here on

        player.commands().run(QStringLiteral("reload_all"));
        player.process_arguments({clip(1)});
        QTRY_VERIFY_WITH_TIMEOUT(blocks->size() == 2, 10000);
        VideoBlock *added = nullptr;
        for (VideoBlock *b : blocks->list())
            if (b->video_params()->uri.text() == clip(1))
                added = b;
        QVERIFY(added);
        QPointer<VideoBlock> guard(added);
        for (VideoBlock *b : blocks->list())
            QTRY_VERIFY_WITH_TIMEOUT(b->is_video_initialized(), 30000);
        // Workers left once the old block's player is gone: every one serves an open block.
        QTest::qWait(500);
        QList<pid_t> serving = children_of(::getpid());
        serving.erase(
            std::remove_if(serving.begin(), serving.end(), [](pid_t p) { return !alive(p); }),
            serving.end());
        QVERIFY(!serving.isEmpty());

        // Longer than the old manager's orderly wait: the added video keeps playing throughout.
        QTest::qWait(6000);
        QVERIFY(guard && added->is_video_initialized());
        const qint64 before = added->time();
        QTRY_VERIFY_WITH_TIMEOUT(added->time() > before, 3000);
        for (pid_t pid : serving)
            QVERIFY2(alive(pid), "the worker of an open block was terminated");
        const qint64 longest_gap = gaps.stop();
        QVERIFY2(longest_gap < 3000,
                 qPrintable(QStringLiteral("the event loop stopped for %1 ms").arg(longest_gap)));

        // Closing the added video lets the old manager end, off the main thread, and go away.
        QCOMPARE(manager->retiring_count(), 1);
        added->close();
        QTRY_COMPARE_WITH_TIMEOUT(manager->retiring_count(), 0, 10000);
        QVERIFY(!read_log().mid(log_start).contains(QStringLiteral("Force terminating")));
        for (VideoBlock *b : blocks->list())
            b->close();
        QTRY_COMPARE_WITH_TIMEOUT(manager->process_manager()->worker_count(), 0, 15000);
    }

    // Every cell's native surface gets its place in the grid before its window is made, shown
    // and handed to libVLC; the added videos are laid out while the window is already shown,
    // as with paths on the command line.
    void surfaces_are_placed_before_they_are_shown_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("16 clips, a full grid") << 16;
        QTest::newRow("18 clips, an incomplete last row") << 18;
    }
    void surfaces_are_placed_before_they_are_shown()
    {
        QFETCH(int, count);
        QStringList args;
        QHash<QString, QColor> colour_of;
        for (int i = 0; i < count; ++i) {
            const int hue = i % 16;
            const QString path = m_dir.filePath(QStringLiteral("hue%1.mp4").arg(hue));
            const QColor colour = QColor::fromHsv(hue * 360 / 16, 255, 255);
            if (!QFile::exists(path))
                QVERIFY(make_clip(path, colour, "libx264"));
            colour_of[path] = colour;
            args << path;
        }

        Player player;
        // Where each surface was, in window coordinates, when its window was made and when it
        // was first shown.
        QHash<QObject *, QRect> at_creation, at_show;
        QHash<QObject *, VideoBlock *> block_of;
        auto in_window = [&](QWidget *w) {
            return QRect(w->mapTo(&player, QPoint(0, 0)), w->size());
        };
        EventWatch watch([&](QObject *o, QEvent *e) {
            if (e->type() != QEvent::WinIdChange && e->type() != QEvent::Show)
                return;
            auto *frame = qobject_cast<VideoFrameVLC *>(o->parent());
            if (!frame || frame->video_surface() != o)
                return;
            block_of[o] = qobject_cast<VideoBlock *>(frame->parent());
            auto &seen = e->type() == QEvent::WinIdChange ? at_creation : at_show;
            if (!seen.contains(o))
                seen[o] = in_window(static_cast<QWidget *>(o));
        });
        player.show();
        player.process_arguments(args);
        auto *blocks = player.context().value(ctx::video_blocks);
        QCOMPARE(blocks->size(), count);
        for (VideoBlock *b : blocks->list())
            QTRY_VERIFY_WITH_TIMEOUT(b->is_video_initialized(), 60000);
        QTest::qWait(500);

        QCOMPARE(at_creation.size(), count);
        QCOMPARE(at_show.size(), count);
        for (auto *seen : {&at_creation, &at_show}) {
            for (auto it = seen->begin(); it != seen->end(); ++it) {
                // The surface overhangs its cell by 2 pixels on every side.
                const QRect cell = in_window(block_of[it.key()]).adjusted(-2, -2, 2, 2);
                QVERIFY2(cell.contains(it.value()),
                         qPrintable(QStringLiteral(
                                        "a surface at %1,%2 %3x%4 %5, its cell is at %6,%7 %8x%9")
                                        .arg(it->x())
                                        .arg(it->y())
                                        .arg(it->width())
                                        .arg(it->height())
                                        .arg(seen == &at_creation ? "when made" : "when shown")
                                        .arg(cell.x() + 2)
                                        .arg(cell.y() + 2)
                                        .arg(cell.width() - 4)
                                        .arg(cell.height() - 4)));
            }
        }
        const QImage shot = player.screen()->grabWindow(player.winId()).toImage();
        for (VideoBlock *b : blocks->list()) {
            const QColor seen = shot.pixelColor(b->mapTo(&player, b->rect().center()));
            const QColor expected = colour_of[b->video_params()->uri.text()];
            QVERIFY2(
                close_to(seen, expected),
                qPrintable(
                    QStringLiteral("%1 shows %2").arg(b->video_params()->uri.text(), seen.name())));
        }
        for (VideoBlock *b : blocks->list())
            b->close();
        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        QTRY_COMPARE_WITH_TIMEOUT(manager->process_manager()->worker_count(), 0, 15000);
    }

    // A block hidden in single-video mode that gets a new frame (a transform) still loads, and
    // shows its picture in its own cell when it is shown again.
    void a_block_hidden_in_single_mode_still_loads()
    {
        Player player;
        QVERIFY(worker_suite::show_window(player));
        auto *blocks = player.context().value(ctx::video_blocks);
        QVERIFY(worker_suite::play(player, {clip(0), clip(1)}));
        player.commands().run(QStringLiteral("toggle_single_video"));
        VideoBlock *hidden = blocks->at(0)->isHidden() ? blocks->at(0) : blocks->at(1);
        QVERIFY(hidden->isHidden());
        player.commands().run(QStringLiteral("all"),
                              {QStringLiteral("set_transform"), QStringLiteral("hflip")});
        QVERIFY(!hidden->is_video_initialized());
        QTRY_VERIFY_WITH_TIMEOUT(hidden->is_video_initialized(), 30000);
        QVERIFY(hidden->isHidden());

        player.commands().run(QStringLiteral("toggle_single_video"));
        QVERIFY(!hidden->isHidden());
        const QColor expected = hidden == blocks->at(0) ? CLIPS[0].color : CLIPS[1].color;
        auto centre_colour = [&] {
            const QPoint c = hidden->mapTo(&player, hidden->rect().center());
            return player.screen()
                ->grabWindow(player.winId(), c.x(), c.y(), 1, 1)
                .toImage()
                .pixelColor(0, 0);
        };
        QTRY_VERIFY_WITH_TIMEOUT(close_to(centre_colour(), expected), 10000);
        for (VideoBlock *b : blocks->list())
            b->close();
        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        QTRY_COMPARE_WITH_TIMEOUT(manager->process_manager()->worker_count(), 0, 15000);
    }

    // The last picture of a stopped live stream stays in the cell: the snapshot shows over the
    // native surface, which keeps its overhang while siblings come and go.
    void the_pause_snapshot_shows_over_the_native_surface()
    {
        Player player;
        QVERIFY(worker_suite::show_window(player));
        auto *blocks = player.context().value(ctx::video_blocks);
        QVERIFY(worker_suite::play(player, {clip(0)}));
        VideoBlock *block = blocks->at(0);
        VideoFrameVLC *frame = block->video_driver();
        auto centre_colour = [&] {
            const QPoint c = block->mapTo(&player, block->rect().center());
            return player.screen()
                ->grabWindow(player.winId(), c.x(), c.y(), 1, 1)
                .toImage()
                .pixelColor(0, 0);
        };
        QTRY_VERIFY_WITH_TIMEOUT(close_to(centre_colour(), CLIPS[0].color), 10000);
        // The surface overhangs the cell by 2 pixels on every side and, as the picture fills
        // the cell, keeps the picture's proportions (320x240), overflowing the longer way.
        const QRect overhang = frame->rect().adjusted(-2, -2, 2, 2);
        const QSize cover = QSize(320, 240).scaled(overhang.size(), Qt::KeepAspectRatioByExpanding);
        const QRect placed(
            QPoint((frame->width() - cover.width()) / 2, (frame->height() - cover.height()) / 2),
            cover);
        QVERIFY(placed.contains(overhang));
        QCOMPARE(frame->video_surface()->geometry(), placed);

        // What the player's snapshot would leave: a picture in a folder of its own.
        QTemporaryDir shots;
        QDir(shots.path()).mkdir(QStringLiteral("shot"));
        const QString path = shots.filePath(QStringLiteral("shot/still.png"));
        QImage still(320, 240, QImage::Format_RGB32);
        still.fill(QColor(0, 255, 0));
        QVERIFY(still.save(path));
        Q_EMIT frame->video_driver()->snapshot_taken(path);
        QVERIFY(frame->pause_snapshot()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(close_to(centre_colour(), QColor(0, 255, 0)), 3000);
        QCOMPARE(frame->video_surface()->geometry(), placed);

        // A sibling shown and hidden again leaves the surface where it was.
        frame->audio_only_placeholder()->show();
        frame->audio_only_placeholder()->hide();
        QCOMPARE(frame->video_surface()->geometry(), placed);
        block->close();
        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        QTRY_COMPARE_WITH_TIMEOUT(manager->process_manager()->worker_count(), 0, 15000);
    }

    // A worker that answers pings but whose player never answers a load is hung all the same:
    // after the load's time-out it is ended and the cell fails.
    void a_load_without_answer_ends_its_worker()
    {
        Settings().set(keys::player_video_init_timeout, 1);
        Settings().set(keys::player_video_driver_players, 1);
        ProcessManagerVLC pm(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        Settings().set(keys::player_video_init_timeout, 120);
        Settings().set(keys::player_video_driver_players, 4);
        QCOMPARE(pm.load_timeout(), std::chrono::milliseconds(6000));
        InstanceProcess::set_worker_program(QCoreApplication::applicationFilePath());
        VideoDriverVLCHW driver(&pm, {});
        ThreadSpy errors(&driver, &VLCVideoDriver::error);
        driver.start(0);
        InstanceProcess::set_worker_program(QStringLiteral(TESSELO_BINARY));
        MediaInput input;
        input.uri = clip(0);
        input.video = Video(VideoURI::trusted(clip(0)));
        driver.load_video(input);
        QTest::qWait(4000); // longer than the answer time-out: the pings are answered
        QCOMPARE(errors.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 8000);
        QCOMPARE(errors.at(0).at(0).toString(),
                 QStringLiteral("Player process ended unexpectedly (not answering)"));
        QVERIFY(read_log().contains(QStringLiteral("stopped answering (a load got no answer")));
        driver.cleanup();
    }

    // A player that waits for its video (its block still resolving a web address) holds up no
    // other player of its worker: the permit is held only while a player binds its window and
    // while its media starts.
    void a_player_waiting_for_its_video_holds_up_no_other()
    {
        set_root_level(LogLevel::DEBUG);
        const int log_start = read_log().size();
        ProcessManagerVLC pm(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        VideoDriverVLCHW waiting(&pm, {});
        VideoDriverVLCHW loading(&pm, {});
        ThreadSpy loaded(&loading, &VLCVideoDriver::load_finished);
        waiting.start(0);
        loading.start(0);
        QCOMPARE(pm.worker_count(), 1);
        MediaInput input;
        input.uri = clip(1);
        input.video = Video(VideoURI::trusted(clip(1)));
        input.size = QSize(320, 180);
        loading.load_video(input);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 20000);
        set_root_level(LogLevel::WARNING);
        // Two players in one worker, so both sized their decoders for two videos.
        const int threads = decoder_threads(2, QThread::idealThreadCount());
        QCOMPARE(
            read_log().mid(log_start).count(QStringLiteral("Decoder threads: %1").arg(threads)), 2);
        waiting.cleanup();
        loading.cleanup();
        pm.cleanup();
    }

    void workers_are_shared_by_equal_options_only()
    {
        ProcessManagerVLC pm(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        const QStringList plain;
        const QStringList rotated = {QStringLiteral("--video-filter=transform"),
                                     QStringLiteral("--transform-type=90")};
        for (int i = 0; i < 5; ++i)
            pm.init_player({{player_init::win_id, 0}}, idle_pipe(), plain);
        QCOMPARE(pm.worker_count(), 2);
        pm.init_player({{player_init::win_id, 0}}, idle_pipe(), rotated);
        QCOMPARE(pm.worker_count(), 3);
        pm.cleanup(); // the players never end here: the workers are terminated after 5 s
        QCOMPARE(pm.worker_count(), 0);
    }

    // A worker that ends without being asked takes only its own players: each owner hears why,
    // once, and nothing else is torn down. Three such ends within ten seconds are no longer one
    // video's trouble and take the crash path, naming each.
    void worker_deaths_fail_only_their_players()
    {
        ProcessManagerVLC pm(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        ThreadSpy crash(&pm, &ProcessManager::crash);
        Owner owners[3];
        QStringList workers;
        for (int i = 0; i < 3; ++i)
            workers << pm.init_player({{player_init::win_id, 0}}, owners[i].pipe(),
                                      {QStringLiteral("--sub-margin=%1").arg(i)})
                           .worker_id;
        QCOMPARE(pm.worker_count(), 3);
        QTest::qWait(500);
        const pid_t first = pm.worker_pid(workers.at(0));
        ::kill(first, SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(pm.worker_count(), 2, 1000);
        const std::optional<QString> lost = owners[0].wait_lost(1000);
        QVERIFY(lost);
        QCOMPARE(*lost,
                 QStringLiteral("Player process ended unexpectedly (killed by signal 9 (KILL))"));
        QVERIFY(!owners[1].lost() && !owners[2].lost());
        QTest::qWait(300);
        QCOMPARE(crash.count(), 0);
        QVERIFY(alive(pm.worker_pid(workers.at(1))) && alive(pm.worker_pid(workers.at(2))));
        const QString log = read_log();
        QCOMPARE(log.count(QStringLiteral("| ProcessManager | ERROR | Worker process "
                                          "InstanceProcessVLCHW_%1 (id %1) killed by signal 9")
                               .arg(workers.at(0))),
                 1);

        // A fresh player with the dead worker's options gets a new worker.
        Owner again;
        const PlayerInstance fresh = pm.init_player({{player_init::win_id, 0}}, again.pipe(),
                                                    {QStringLiteral("--sub-margin=0")});
        QVERIFY(fresh.worker_id != workers.at(0));

        ::kill(pm.worker_pid(workers.at(1)), SIGKILL);
        QVERIFY(owners[1].wait_lost(1000));
        QCOMPARE(crash.count(), 0);
        ::kill(pm.worker_pid(workers.at(2)), SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(crash.count(), 1, 2000);
        const QString text = crash.at(0).at(0).toString();
        for (const QString &id : workers)
            QVERIFY2(text.contains(
                         QStringLiteral("InstanceProcessVLCHW_%1: killed by signal 9").arg(id)),
                     qPrintable(text));
    }

    // The main process asked the worker to end once its last player was released: whatever
    // its libVLC teardown does then is logged, and no video is affected.
    void a_worker_ending_after_releasing_its_players_is_only_logged()
    {
        ProcessManagerVLC pm(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        ThreadSpy crash(&pm, &ProcessManager::crash);
        Owner owner;
        const PlayerInstance player = pm.init_player({{player_init::win_id, 0}}, owner.pipe(), {});
        const pid_t pid = pm.worker_pid(player.worker_id);
        QTest::qWait(500);
        // Stopped, the worker cannot end by itself: the release reaches the manager as the
        // worker would send it, and the worker then ends badly in its teardown.
        ::kill(pid, SIGSTOP);
        QVERIFY(send_message(pm.cmd_child_pipe().first, ManagerMessages::release_player,
                             player.worker_id, player.player_id));
        QTRY_VERIFY_WITH_TIMEOUT(pm.active_instances().empty(), 2000);
        ::kill(pid, SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(pm.worker_count(), 0, 2000);
        QTest::qWait(300);
        QCOMPARE(crash.count(), 0);
        QVERIFY(!owner.lost());
        QVERIFY(read_log().contains(
            QStringLiteral("| ProcessManager | WARNING | Worker process InstanceProcessVLCHW_%1 "
                           "killed by signal 9 (KILL) after releasing its players")
                .arg(player.worker_id)));
    }

    // A failure report ends only the worker that sent it: one that names a worker without that
    // worker's key (what another, misbehaving worker could send) ends nothing.
    void a_failure_report_without_the_workers_key_ends_nothing()
    {
        ProcessManagerVLC pm(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        ThreadSpy crash(&pm, &ProcessManager::crash);
        Owner owner;
        const PlayerInstance player = pm.init_player({{player_init::win_id, 0}}, owner.pipe(), {});
        const pid_t pid = pm.worker_pid(player.worker_id);
        QTest::qWait(500);
        QVERIFY(send_message(pm.cmd_child_pipe().first, ManagerMessages::worker_failed,
                             player.worker_id, QStringLiteral("0123456789abcdef"),
                             QStringLiteral("a forged report")));
        QTRY_VERIFY_WITH_TIMEOUT(
            read_log().contains(QStringLiteral("| ProcessManager | WARNING | A failure report for "
                                               "worker process InstanceProcessVLCHW_%1 that it "
                                               "did not send; ignored")
                                    .arg(player.worker_id)),
            2000);
        QTest::qWait(300);
        QVERIFY(alive(pid));
        QVERIFY(!owner.lost());
        QCOMPARE(crash.count(), 0);
        QCOMPARE(pm.worker_count(), 1);
    }

    // Nine clips in three workers; one worker is killed as a codec crash or the out-of-memory
    // killer would: its cells show why within a second, the others play on without a pause,
    // and a failed cell reloads on a live worker.
    void killing_one_worker_of_nine_clips_fails_only_its_cells()
    {
        Player player;
        QVERIFY(worker_suite::show_window(player));
        QStringList args;
        for (int i = 0; i < 9; ++i)
            args << clip(i % 5);
        player.process_arguments(args);
        auto *blocks = player.context().value(ctx::video_blocks);
        QCOMPARE(blocks->size(), 9);
        for (VideoBlock *b : blocks->list())
            QTRY_VERIFY_WITH_TIMEOUT(b->is_video_initialized(), 60000);
        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        ProcessManager *pm = manager->process_manager();
        ThreadSpy crash(pm, &ProcessManager::crash);
        QCOMPARE(pm->worker_count(), 3);
        const QString victim = pm->active_instances().front();
        const QList<VideoBlock *> doomed = blocks_of_worker(blocks, victim);
        QCOMPARE(doomed.size(), 4);
        QList<VideoBlock *> others;
        for (VideoBlock *b : blocks->list())
            if (!doomed.contains(b))
                others << b;

        ::kill(pm->worker_pid(victim), SIGKILL);
        for (VideoBlock *b : doomed)
            QTRY_COMPARE_WITH_TIMEOUT(
                b->video_status()->status_text(),
                QStringLiteral("Player process ended unexpectedly (killed by signal 9 (KILL))"),
                1000);
        QHash<VideoBlock *, qint64> before;
        for (VideoBlock *b : others)
            before[b] = b->time();
        for (VideoBlock *b : others) {
            QTRY_VERIFY_WITH_TIMEOUT(b->time() > before[b], 3000);
            QVERIFY(b->is_video_initialized());
        }
        QCOMPARE(crash.count(), 0);
        QCOMPARE(pm->worker_count(), 2);

        // The pointer over a failed cell shows its title and exit button.
        Settings().set(keys::misc_overlay_hide, false);
        QCursor::setPos(doomed.front()->mapToGlobal(doomed.front()->rect().center()));
        QTRY_VERIFY(doomed.front()->is_under_cursor());
        player.manager<ActiveBlockManager>(QStringLiteral("active_block"))
            ->update_active_under_mouse();
        Settings().set(keys::misc_overlay_hide, true);
        OverlayBlock *overlay = doomed.front()->overlay();
        QVERIFY(overlay->isVisible());
        QVERIFY(overlay->title_label()->isVisible() && overlay->exit_button()->isVisible());
        QVERIFY(!overlay->play_pause_button()->isVisible());

        doomed.front()->reload();
        QTRY_VERIFY_WITH_TIMEOUT(doomed.front()->is_video_initialized(), 30000);
        const auto *driver =
            qobject_cast<VideoDriverVLCHW *>(doomed.front()->video_driver()->video_driver());
        QVERIFY(driver->worker_id() != victim);
        const qint64 reloaded_at = doomed.front()->time();
        QTRY_VERIFY_WITH_TIMEOUT(doomed.front()->time() > reloaded_at, 5000);
        for (VideoBlock *b : blocks->list())
            b->close();
        QTRY_COMPARE_WITH_TIMEOUT(pm->worker_count(), 0, 15000);
    }

    // A stopped worker reads nothing. Every resize still sends the view to its players, and the
    // main thread must go on at once; the worker is found hung and its cells fail.
    void a_stopped_worker_never_stops_the_main_thread()
    {
        // The time-out a worker has to answer derives from the loading time-out.
        Settings().set(keys::player_video_init_timeout, 4);
        Settings().sync();
        Player player;
        QVERIFY(worker_suite::show_window(player));
        QStringList args;
        for (int i = 0; i < 5; ++i)
            args << clip(i);
        player.process_arguments(args);
        auto *blocks = player.context().value(ctx::video_blocks);
        for (VideoBlock *b : blocks->list())
            QTRY_VERIFY_WITH_TIMEOUT(b->is_video_initialized(), 30000);
        ProcessManager *pm =
            player.manager<VideoDriverManager>(QStringLiteral("video_driver"))->process_manager();
        ThreadSpy crash(pm, &ProcessManager::crash);
        const QString victim = pm->active_instances().front();
        const QList<VideoBlock *> doomed = blocks_of_worker(blocks, victim);
        QCOMPARE(doomed.size(), 4);
        const pid_t pid = pm->worker_pid(victim);
        // The channels get a stock system's socket buffer (this machine may allow far more),
        // which a few hundred resizes fill.
        for (VideoBlock *b : doomed) {
            const int size = 212992;
            auto *driver = qobject_cast<VideoDriverVLCHW *>(b->video_driver()->video_driver());
            QCOMPARE(::setsockopt(driver->cmd_child_pipe().second.fd(), SOL_SOCKET, SO_SNDBUF,
                                  &size, sizeof(size)),
                     0);
        }
        ::kill(pid, SIGSTOP);

        LoopGaps gaps;
        QElapsedTimer resizing;
        resizing.start();
        for (int i = 0; i < 2000; ++i) {
            for (VideoBlock *b : doomed)
                b->video_driver()->resize(300 + i % 40, 200 + i % 30);
            QCoreApplication::processEvents();
        }
        QVERIFY2(resizing.elapsed() < 20000, qPrintable(QString::number(resizing.elapsed())));
        for (VideoBlock *b : doomed)
            QTRY_COMPARE_WITH_TIMEOUT(
                b->video_status()->status_text(),
                QStringLiteral("Player process ended unexpectedly (not answering)"), 10000);
        const qint64 longest_gap = gaps.stop();
        QVERIFY2(longest_gap < 1000,
                 qPrintable(QStringLiteral("the event loop stopped for %1 ms").arg(longest_gap)));
        QTRY_VERIFY_WITH_TIMEOUT(!alive(pid), 3000);
        QCOMPARE(crash.count(), 0);
        VideoBlock *survivor = nullptr;
        for (VideoBlock *b : blocks->list())
            if (!doomed.contains(b))
                survivor = b;
        const qint64 before = survivor->time();
        QTRY_VERIFY_WITH_TIMEOUT(survivor->time() > before, 3000);
        QVERIFY(read_log().contains(
            QStringLiteral("| ProcessManager | ERROR | Worker process InstanceProcessVLCHW_%1 "
                           "stopped answering")
                .arg(victim)));
        for (VideoBlock *b : blocks->list())
            b->close();
        QTRY_COMPARE_WITH_TIMEOUT(pm->worker_count(), 0, 15000);
        Settings().set(keys::player_video_init_timeout, 120);
        Settings().sync();
    }

    // The same by hand: the program keeps running without a dialog when a worker is killed.
    void killing_a_worker_keeps_the_program_running()
    {
        QTemporaryDir data;
        const QString app_dir = prepare_data_dir(data);
        GroupLeaderProcess program;
        program.setProcessEnvironment(program_environment(data));
        program.start(QStringLiteral(TESSELO_BINARY),
                      {clip(0), clip(1), clip(2), clip(3), clip(4)});
        QVERIFY(program.waitForStarted());
        const pid_t main_pid = pid_t(program.processId());
        QList<pid_t> workers;
        QTRY_VERIFY_WITH_TIMEOUT((workers = children_of(main_pid)).size() == 2, 10000);
        QTest::qWait(3000);
        ::kill(workers.first(), SIGKILL);
        QTest::qWait(2000);
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY(alive(workers.last()));
        const QString text = read_file(app_dir + QStringLiteral("/tesselo.log"));
        QCOMPARE(text.count(QStringLiteral("| ProcessManager | ERROR | Worker process")), 1);
        QVERIFY2(!text.contains(QStringLiteral("Auto-closing dialog")),
                 qPrintable(text.right(2000)));
        QCOMPARE(::kill(-main_pid, SIGINT), 0);
        QVERIFY(program.waitForFinished(15000));
        QCOMPARE(program.exitCode(), 0);
    }

    // Ctrl+C in the terminal sends SIGINT to every process of the group, workers included, at
    // any moment of the start: the main process ends them and the exit stays clean.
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
        QTest::qWait(300);
        const QString mapped = read_file(QStringLiteral("/proc/%1/maps").arg(main_pid));
        QVERIFY(mapped.contains(QStringLiteral("libQt5Widgets")));
        for (const char *driver : {"_dri.so", "libGLX_", "libLLVM"})
            QVERIFY2(!mapped.contains(QLatin1String(driver)), driver);
        QCOMPARE(::kill(-main_pid, SIGINT), 0);
        QVERIFY(program.waitForFinished(15000));
    }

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

    // Options libVLC refuses are the user's to fix: the cells say VLC failed, one warning names
    // the options and where they come from, and the program goes on.
    void refused_engine_options_fail_the_cells_and_warn_once()
    {
        QTemporaryDir data;
        const QString app_dir = data.filePath(QStringLiteral("korvane/Tesselo"));
        QDir().mkpath(app_dir);
        QVERIFY(write_file(app_dir + QStringLiteral("/settings.ini"),
                           "[misc]\nvlc_options=\"--no-xlib --no-such-option-at-all\"\n"));
        GroupLeaderProcess program;
        program.setProcessEnvironment(program_environment(data));
        program.start(QStringLiteral(TESSELO_BINARY),
                      {clip(0), clip(1), clip(2), clip(3), clip(4)});
        QVERIFY(program.waitForStarted());
        const pid_t main_pid = pid_t(program.processId());
        const QString log_path = app_dir + QStringLiteral("/tesselo.log");
        QTRY_VERIFY_WITH_TIMEOUT(
            read_file(log_path).contains(QStringLiteral("Auto-closing dialog")), 15000);
        QTest::qWait(2000);
        QCOMPARE(program.state(), QProcess::Running);
        const QString text = read_file(log_path);
        QCOMPARE(text.count(QStringLiteral("Auto-closing dialog")), 1);
        QVERIFY2(
            text.contains(QStringLiteral(
                "Auto-closing dialog \"Warning\": VLC failed to initialize with the options "
                "\"--no-xlib --no-such-option-at-all\", which come from misc/vlc_options in ")),
            qPrintable(text.right(3000)));
        QVERIFY(!text.contains(QStringLiteral("UNHANDLED")));
        QCOMPARE(::kill(-main_pid, SIGINT), 0);
        QVERIFY(program.waitForFinished(15000));
        QCOMPARE(program.exitCode(), 0);
    }

    void refused_engine_options_show_in_every_cell()
    {
        Settings().set(keys::misc_vlc_options, QStringLiteral("--no-xlib --no-such-option-at-all"));
        Settings().sync();
        Player player;
        QVERIFY(worker_suite::show_window(player));
        auto *manager = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        QSignalSpy warning(manager, &VideoDriverManager::warning);
        player.process_arguments({clip(0), clip(1)});
        auto *blocks = player.context().value(ctx::video_blocks);
        for (VideoBlock *b : blocks->list())
            QTRY_COMPARE_WITH_TIMEOUT(b->video_status()->status_text(),
                                      QStringLiteral("VLC failed to initialize"), 15000);
        // A later video with the same options fails at once, without another worker.
        player.process_arguments({clip(2)});
        QTRY_COMPARE_WITH_TIMEOUT(blocks->size(), 3, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(blocks->at(2)->video_status()->status_text(),
                                  QStringLiteral("VLC failed to initialize"), 5000);
        QCOMPARE(warning.count(), 1);
        QCOMPARE(manager->process_manager()->worker_count(), 0);
        Settings().set(keys::misc_vlc_options, QStringLiteral("--no-xlib --aout=adummy"));
        Settings().sync();
        for (VideoBlock *b : blocks->list())
            b->close();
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
        QTest::qWait(500);
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        QStringList targets;
        for (const QFileInfo &entry : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
            targets << entry.symLinkTarget();
        ::close(fd);
        QVERIFY(!targets.isEmpty());
        QVERIFY2(!targets.contains(QFile::decodeName(path)), qPrintable(targets.join(' ')));
        pm.cleanup();
    }

    void a_hanging_worker_is_terminated_after_five_seconds()
    {
        ProcessManagerVLC pm(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        ThreadSpy crash(&pm, &ProcessManager::crash);
        // The player is told to end, so a worker that still runs would end at once; a stopped
        // one never reads that and is what the cleanup has to terminate.
        const int log_before = read_log().size();
        const ChannelPair channel = make_channel();
        pm.init_player({{player_init::win_id, 0}}, {channel.second, channel.first}, {});
        const pid_t pid = pm.worker_pids().at(0);
        QTest::qWait(1000);
        ::kill(pid, SIGSTOP);
        QVERIFY(send_message(channel.first, PlayerMessages::cleanup));
        QElapsedTimer t;
        t.start();
        pm.cleanup();
        QVERIFY2(t.elapsed() >= 4500 && t.elapsed() < 15000,
                 qPrintable(QString::number(t.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(!alive(pid), 3000);
        QCOMPARE(crash.count(), 0);
        QVERIFY(read_log()
                    .mid(log_before)
                    .contains(QStringLiteral(
                        "| ProcessManager | WARNING | Force terminating child processes...")));
    }

    void worker_records_follow_the_main_level()
    {
        set_root_level(LogLevel::WARNING);
        ProcessManagerVLC pm(QString::fromLatin1(InstanceProcessVLCHW::KIND));
        pm.init_player({{player_init::win_id, 0}}, idle_pipe(), {});
        const QString worker = QString::number(pm.worker_pids().at(0));
        QTest::qWait(1000);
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

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], WORKER_MARKER) == 0)
        return run_silent_worker();
    test_main::Isolation isolation;
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tst_Workers suite;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&suite, argc, argv);
}
#include "tst_workers.moc"
