// Solo audio with real players in worker processes under X: libVLC's own mute and volume of each
// player, read back from its "Audio:" debug line (ALSA's null device keeps them, as a sound card
// would; the dummy output keeps none), as the pointer moves, single-video mode steps, cells reload
// and come, and solo audio ends; the records and a saved playlist keep each cell's own mute.
#include "models/playlist.h"
#include "player/managers/solo_audio_manager.h"
#include "player/managers/video_driver_manager.h"
#include "vlc_player/video_driver_threaded.h"
#include "widgets/overlay_block.h"
#include "widgets/overlay_buttons.h"

#include "test_main.h"
#include "worker_fixture.h"
#include "worker_suite.h"

#include <QRegularExpression>
#include <QtTest>

#include <map>
#include <mutex>
#include <set>

using namespace tesselo;

namespace {

struct Heard
{
    bool muted = true;
    int volume = 0; // libVLC's percent
    bool operator==(const Heard &o) const { return muted == o.muted && volume == o.volume; }
};

QString text(const Heard &h)
{
    return QStringLiteral("muted=%1 volume=%2")
        .arg(QLatin1String(h.muted ? "true" : "false"))
        .arg(h.volume);
}

// The newest audio state each worker's player reported, by worker: the suite plays one player
// per worker.
class AudioLog final : public LogOutput
{
public:
    void write(const LogRecord &record) override
    {
        static const QRegularExpression line(QStringLiteral(
            R"(^Audio: muted=(?:true|false) volume=-?\d+ \(libVLC reads muted=(-?\d+) volume=(-?\d+)\))"));
        const QRegularExpressionMatch m = line.match(record.message);
        if (!m.hasMatch())
            return;
        const std::lock_guard lock(m_mutex);
        m_last[record.pid] = {m.captured(1) != QLatin1String("0"), m.captured(2).toInt()};
        ++m_count[record.pid];
        if (!m_last[record.pid].muted)
            m_ever_heard.insert(record.pid);
    }
    // Whether the worker's player was ever told to play aloud.
    bool ever_heard(qint64 pid) const
    {
        const std::lock_guard lock(m_mutex);
        return m_ever_heard.count(pid) > 0;
    }
    std::optional<Heard> last(qint64 pid) const
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_last.find(pid);
        return it == m_last.end() ? std::nullopt : std::optional<Heard>(it->second);
    }
    int count(qint64 pid) const
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_count.find(pid);
        return it == m_count.end() ? 0 : it->second;
    }

private:
    mutable std::mutex m_mutex;
    std::map<qint64, Heard> m_last;
    std::map<qint64, int> m_count;
    std::set<qint64> m_ever_heard;
};

bool make_audio_clip(const QString &path, const char *colour, int frequency)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            {"-y", "-v", "error", "-f", "lavfi", "-i",
             QStringLiteral("color=c=%1:size=320x240:rate=25:duration=60").arg(colour), "-f",
             "lavfi", "-i", QStringLiteral("sine=frequency=%1:duration=60").arg(frequency), "-c:v",
             "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path});
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

} // namespace

class tst_SoloAudio : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QStringList m_clips;
    std::shared_ptr<AudioLog> m_log;
    std::unique_ptr<Player> m_player;

    VideoBlocks &blocks() const { return *m_player->context().value(ctx::video_blocks); }
    VideoBlock *block(int i) const { return blocks().at(i); }
    QVariant run(const QString &command, const QVariantList &args = {}) const
    {
        return m_player->commands().run(command, args);
    }
    SoloAudioManager *solo() const
    {
        return m_player->manager<SoloAudioManager>(QStringLiteral("solo_audio"));
    }
    // The switch as a user flips it: its action, whose check mark follows it.
    void flip_solo_audio() const
    {
        QDynamicAction *action = m_player->context().value(ctx::actions)->at("Solo Audio");
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("A")));
        action->trigger();
    }
    qint64 worker_of(VideoBlock *b) const
    {
        auto *driver = qobject_cast<VLCVideoDriverThreaded *>(b->video_driver()->video_driver());
        return m_player->manager<VideoDriverManager>(QStringLiteral("video_driver"))
            ->process_manager()
            ->worker_pid(driver->worker_id());
    }
    std::optional<Heard> heard(VideoBlock *b) const { return m_log->last(worker_of(b)); }
    void hover(VideoBlock *b) const
    {
        const QPoint at = b->mapTo(m_player.get(), b->rect().center());
        QCursor::setPos(m_player->mapToGlobal(at));
        QMouseEvent move(QEvent::MouseMove, at, m_player->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_player.get(), &move);
    }
    // The pointer off the window (beyond its far corner, on the desktop) and on its frame.
    void leave_cells() const
    {
        QCursor::setPos(
            m_player->mapToGlobal(QPoint(m_player->width(), m_player->height()) + QPoint(30, 30)));
        QMouseEvent frame(QEvent::NonClientAreaMouseMove, QPointF(), QPointF(), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_player.get(), &frame);
    }
    // Waits until every cell's player has given libVLC what `expected` says, cell by cell, and
    // each cell's mute button shows what is heard.
    bool players_hear(const QList<Heard> &expected) const
    {
        const bool ok = QTest::qWaitFor(
            [&] {
                for (int i = 0; i < expected.size(); ++i)
                    if (!(heard(block(i)) == expected.at(i)) ||
                        block(i)->overlay()->volume_button()->is_off() != expected.at(i).muted)
                        return false;
                return true;
            },
            15000);
        if (!ok)
            for (int i = 0; i < expected.size(); ++i)
                qWarning("cell %d: player %s, want %s, button %s", i,
                         qPrintable(heard(block(i)) ? text(*heard(block(i))) : QStringLiteral("-")),
                         qPrintable(text(expected.at(i))),
                         block(i)->overlay()->volume_button()->is_off() ? "off" : "on");
        return ok;
    }
    bool all_loaded(int count) const
    {
        if (blocks().size() != count)
            return false;
        for (const VideoBlock *b : blocks().list())
            if (!b->is_video_initialized())
                return false;
        return true;
    }
    QList<bool> own_mutes() const
    {
        QList<bool> out;
        for (const VideoBlock *b : blocks().list())
            out << b->video_params()->is_muted;
        return out;
    }
    // Each cell's own state: muted or not, at its own volume.
    void set_own(const QList<Heard> &own) const
    {
        for (int i = 0; i < own.size(); ++i) {
            block(i)->set_volume(own.at(i).volume / 100.0);
            block(i)->set_muted(own.at(i).muted);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server (the test command starts Xvfb)");
        worker_suite::init();
        Settings().set(keys::misc_vlc_options,
                       QStringLiteral("--no-xlib --aout=alsa --alsa-audio-device=null"));
        // One player per worker, so that a worker's audio lines are one cell's.
        Settings().set(keys::player_video_driver_players, 1);
        Settings().set(keys::player_pause_background_videos, true);
        Settings().set(keys::playlist_save_state, true);
        Settings().sync();
        const char *colours[] = {"red", "green", "blue", "yellow", "magenta"};
        for (int i = 0; i < 5; ++i) {
            m_clips << m_dir.filePath(QStringLiteral("tone%1.mp4").arg(i));
            QVERIFY(make_audio_clip(m_clips.last(), colours[i], 300 + 100 * i));
        }
        // Workers take the main process's level when they start.
        m_log = std::make_shared<AudioLog>();
        set_root_outputs({m_log}, LogLevel::DEBUG);
    }
    void cleanupTestCase() { set_root_outputs({}, LogLevel::WARNING); }

    void init()
    {
        m_player = std::make_unique<Player>();
        QVERIFY(worker_suite::show_window(*m_player));
        QVERIFY(worker_suite::play(*m_player, m_clips.mid(0, 4))); // a 2 x 2 grid
        set_own({{true, 50}, {false, 30}, {true, 80}, {false, 60}});
        QVERIFY(players_hear({{true, 50}, {false, 30}, {true, 80}, {false, 60}}));
    }
    void cleanup()
    {
        m_player.reset();
        QTest::qWait(0); // deferred deletions of the closed blocks
    }

    void solo_audio_follows_the_active_cell()
    {
        hover(block(1));
        flip_solo_audio();
        QVERIFY(run(QStringLiteral("is_solo_audio")).toBool());
        QDynamicAction *action = m_player->context().value(ctx::actions)->at("Solo Audio");
        action->adapt(); // as the menu does when it opens
        QVERIFY(action->isChecked());
        QVERIFY(players_hear({{true, 50}, {false, 30}, {true, 80}, {true, 60}}));

        // The sound moves with the pointer; the heard cell plays at its own volume, muted or not.
        hover(block(2));
        QVERIFY(players_hear({{true, 50}, {true, 30}, {false, 80}, {true, 60}}));
        hover(block(0));
        QVERIFY(players_hear({{false, 50}, {true, 30}, {true, 80}, {true, 60}}));

        // Off the cells, the cell heard last stays heard.
        hover(block(2));
        leave_cells();
        QVERIFY(!m_player->context().value(ctx::active_block));
        QCOMPARE(solo()->heard_block(), block(2));
        QVERIFY(players_hear({{true, 50}, {true, 30}, {false, 80}, {true, 60}}));

        // Mute and unmute change the cell's own state while the switch decides what is heard.
        hover(block(2));
        const int lines = m_log->count(worker_of(block(2)));
        run(QStringLiteral("active"), {QStringLiteral("mute_unmute")});
        QVERIFY(!block(2)->video_params()->is_muted);
        QTRY_VERIFY(m_log->count(worker_of(block(2))) > lines);
        QVERIFY(players_hear({{true, 50}, {true, 30}, {false, 80}, {true, 60}}));
        run(QStringLiteral("active"), {QStringLiteral("mute_unmute")});
        QVERIFY(block(2)->video_params()->is_muted);

        // None of it touched the records; the end of the switch gives each cell its own state.
        QCOMPARE(own_mutes(), (QList<bool>{true, false, true, false}));
        flip_solo_audio();
        QVERIFY(!run(QStringLiteral("is_solo_audio")).toBool());
        action->adapt();
        QVERIFY(!action->isChecked());
        QVERIFY(players_hear({{true, 50}, {false, 30}, {true, 80}, {false, 60}}));
        for (VideoBlock *b : blocks().list())
            QVERIFY(!b->audio_override());
    }

    // The cell shown alone is heard, whatever the active block does meanwhile; leaving the mode
    // keeps it heard until the pointer moves to another cell.
    void single_video_mode_makes_its_cell_heard()
    {
        hover(block(3));
        flip_solo_audio();
        QVERIFY(players_hear({{true, 50}, {true, 30}, {true, 80}, {false, 60}}));
        run(QStringLiteral("toggle_single_video"));
        QVERIFY(run(QStringLiteral("is_single_mode")).toBool());
        run(QStringLiteral("next_single_video")); // wraps to the first cell
        QVERIFY(block(0)->isVisible());
        QVERIFY(players_hear({{false, 50}, {true, 30}, {true, 80}, {true, 60}}));
        run(QStringLiteral("next_active"));
        run(QStringLiteral("next_single_video"));
        QVERIFY(players_hear({{true, 50}, {false, 30}, {true, 80}, {true, 60}}));

        run(QStringLiteral("toggle_single_video"));
        QVERIFY(!run(QStringLiteral("is_single_mode")).toBool());
        QCOMPARE(solo()->heard_block(), block(1));
        QVERIFY(players_hear({{true, 50}, {false, 30}, {true, 80}, {true, 60}}));
        hover(block(2));
        QVERIFY(players_hear({{true, 50}, {true, 30}, {false, 80}, {true, 60}}));
    }

    // A reloaded cell and a new one (unmuted records) follow the rule once loaded; a reload of
    // every cell keeps the heard record; a saved playlist holds every cell's own mute.
    void reloaded_and_new_cells_follow_and_the_playlist_keeps_own_mutes()
    {
        hover(block(1));
        flip_solo_audio();
        QVERIFY(players_hear({{true, 50}, {false, 30}, {true, 80}, {true, 60}}));

        const qint64 old_worker = worker_of(block(3));
        block(3)->reload();
        QTRY_VERIFY_WITH_TIMEOUT(block(3)->is_video_initialized(), 30000);
        QVERIFY(worker_of(block(3)) != old_worker);
        QVERIFY(players_hear({{true, 50}, {false, 30}, {true, 80}, {true, 60}}));

        Settings().set(keys::video_defaults_muted, false);
        const auto restore = qScopeGuard([] { Settings().set(keys::video_defaults_muted, true); });
        QVERIFY(worker_suite::play(*m_player, {m_clips.at(4)}));
        hover(block(1)); // the grid was laid out again under the pointer
        QVERIFY(!block(4)->video_params()->is_muted);
        QVERIFY(players_hear({{true, 50}, {false, 30}, {true, 80}, {true, 60}, {true, 100}}));
        QVERIFY(!m_log->ever_heard(worker_of(block(3))));
        QVERIFY(!m_log->ever_heard(worker_of(block(4))));

        // Off the window during a reload of every cell: the same record is heard again.
        leave_cells();
        run(QStringLiteral("reload_all"));
        QTRY_VERIFY_WITH_TIMEOUT(all_loaded(5), 30000);
        QVERIFY(!m_player->context().value(ctx::active_block));
        QVERIFY(players_hear({{true, 50}, {false, 30}, {true, 80}, {true, 60}, {true, 100}}));

        const QString path = m_dir.filePath(QStringLiteral("solo.tsls"));
        QCOMPARE(run(QStringLiteral("save_playlist_to"), {path}).toString(), QString());
        const PlaylistResult<Playlist> saved = Playlist::read(path);
        QVERIFY(saved.ok() && saved->videos);
        QList<bool> saved_mutes;
        for (const Video &v : *saved->videos)
            saved_mutes << v.is_muted;
        QCOMPARE(saved_mutes, (QList<bool>{true, false, true, false, false}));
        QCOMPARE(own_mutes(), saved_mutes);

        flip_solo_audio();
        QVERIFY(players_hear({{true, 50}, {false, 30}, {true, 80}, {false, 60}, {false, 100}}));
    }
};

TESSELO_X11_TEST_MAIN(tst_SoloAudio)
#include "tst_solo_audio.moc"
