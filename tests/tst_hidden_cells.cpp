// Cells nobody can see, with real videos in worker processes under a real X server: hidden by
// single-video mode or in a minimised window while they play on, they keep their time but stop
// drawing (the embedded window's libVLC scales its pictures to a small surface, the software
// driver copies none), with player/hidden_stop_decoding their video track is off while the
// record keeps its own, and seen again their picture is back within a second. The suite runs
// with each driver, and its minimising case again under a real window manager.
#include "player/managers/video_driver_manager.h"
#include "widgets/video_frame_hw.h"
#include "widgets/video_frame_sw.h"

#include "test_main.h"
#include "worker_fixture.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <mutex>

using namespace tesselo;
using namespace worker_fixture;

namespace {

struct SoundClip
{
    const char *name;
    QColor color;
};
// With a sound: a video track can go off only while another track plays.
const SoundClip SOUND_CLIPS[] = {{"red.mp4", QColor(255, 0, 0)},
                                 {"green.mp4", QColor(0, 255, 0)},
                                 {"blue.mp4", QColor(0, 0, 255)}};
constexpr QSize CLIP_SIZE(320, 240);
const QColor HD_EDGE(255, 0, 255);

// `edge`: the colour of the picture's right third, where a picture drawn at its own size into
// a smaller cell does not reach.
bool make_sound_clip(const QString &path, const QColor &color, QSize size = CLIP_SIZE,
                     const QColor &edge = QColor())
{
    QProcess p;
    const QColor right = edge.isValid() ? edge : color;
    p.start(QStringLiteral("ffmpeg"),
            {"-y",
             "-v",
             "error",
             "-f",
             "lavfi",
             "-i",
             QStringLiteral("color=c=0x%1:size=%2x%3:rate=25:duration=20")
                 .arg(color.name().mid(1))
                 .arg(size.width())
                 .arg(size.height()),
             "-f",
             "lavfi",
             "-i",
             "sine=frequency=440:duration=20",
             "-vf",
             QStringLiteral("drawbox=x=iw*2/3:y=0:w=iw/3:h=ih:color=0x%1@1:t=fill")
                 .arg(right.name().mid(1)),
             "-c:v",
             "libx264",
             "-g",
             "25",
             "-pix_fmt",
             "yuv420p",
             "-c:a",
             "aac",
             "-shortest",
             "-movflags",
             "+faststart",
             path});
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

// Every record of the program and its workers, and the newest converter libVLC built in each
// worker ("swscale: 320x240 (320x240) chroma: I420 -> 32x24 (32x24) chroma: RV32 …").
class WorkerLog final : public LogOutput
{
public:
    void write(const LogRecord &record) override
    {
        static const QRegularExpression converter(
            QStringLiteral(R"(^swscale: \d+x\d+ \(\d+x\d+\) chroma: \w+ -> (\d+)x(\d+) )"));
        const std::lock_guard lock(m_mutex);
        m_lines.push_back({record.pid, record.message});
        const QRegularExpressionMatch m = converter.match(record.message);
        if (m.hasMatch())
            m_converter[record.pid] = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    // How many records of the worker `pid` begin with `text`.
    int count(qint64 pid, const QString &text) const
    {
        const std::lock_guard lock(m_mutex);
        return int(std::count_if(m_lines.begin(), m_lines.end(), [&](const auto &line) {
            return line.first == pid && line.second.startsWith(text);
        }));
    }
    QSize converter(qint64 pid) const
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_converter.find(pid);
        return it == m_converter.end() ? QSize() : it->second;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<qint64, QString>> m_lines;
    std::map<qint64, QSize> m_converter;
};

} // namespace

class tst_HiddenCells : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::shared_ptr<WorkerLog> m_log;
    std::unique_ptr<Player> m_player;

    QString clip(int i) const { return m_dir.filePath(QString::fromLatin1(SOUND_CLIPS[i].name)); }
    QString hd_clip() const { return m_dir.filePath(QStringLiteral("green-hd.mp4")); }
    VideoBlocks *blocks() const { return m_player->context().value(ctx::video_blocks); }
    static bool is_software() { return worker_suite::test_driver() == VideoDriver::VLC_SW; }

    qint64 worker_of(VideoBlock *block) const
    {
        auto *d = qobject_cast<VLCVideoDriverThreaded *>(block->video_driver()->video_driver());
        return m_player->manager<VideoDriverManager>(QStringLiteral("video_driver"))
            ->process_manager()
            ->worker_pid(d->worker_id());
    }
    // The software frame's newest picture; a new one is a new image.
    static qint64 picture_key(VideoBlock *block)
    {
        return static_cast<VideoFrameVLCSW *>(block->video_driver())->picture().cacheKey();
    }

    // The block's time goes on for a second of playing while none of its pictures is drawn:
    // libVLC scales them to a surface no larger than the smallest out of sight, or the frame
    // takes none.
    QString plays_without_drawing(VideoBlock *block) const
    {
        if (!block->video_driver()->is_out_of_sight())
            return QStringLiteral("the frame is in sight");
        const qint64 start = block->time();
        const qint64 key = is_software() ? picture_key(block) : 0;
        if (!QTest::qWaitFor([&] { return block->time() >= start + 1000; }, 5000))
            return QStringLiteral("its time stayed at %1").arg(block->time());
        if (is_software())
            return picture_key(block) == key ? QString()
                                             : QStringLiteral("a picture was taken out of sight");
        const int most = VideoFrameVLCHW::HIDDEN_SURFACE_MIN;
        const QSize out = m_log->converter(worker_of(block));
        return out.width() <= most && out.height() <= most
                   ? QString()
                   : QStringLiteral("pictures scaled to %1x%2").arg(out.width()).arg(out.height());
    }

    // Back in sight, the cell shows its clip within a second (a bound of the behaviour, not a
    // measure of speed), drawn again at its size: at its middle, and near its far corner in the
    // picture's right third (`edge`, the clip's colour there), where a picture drawn at another
    // size does not show it.
    QString draws_again(VideoBlock *block, const QColor &colour, QColor edge = QColor()) const
    {
        const std::pair<QPoint, QColor> probes[] = {
            {block->rect().center(), colour},
            {block->rect().bottomRight() - QPoint(12, 12), edge.isValid() ? edge : colour}};
        QColor seen;
        const bool shown = QTest::qWaitFor(
            [&] {
                for (const auto &[probe, expected] : probes) {
                    const QPoint at = block->mapTo(m_player.get(), probe);
                    seen = m_player->screen()
                               ->grabWindow(m_player->winId(), at.x(), at.y(), 1, 1)
                               .toImage()
                               .pixelColor(0, 0);
                    if (!close_to(seen, expected))
                        return false;
                }
                return true;
            },
            1000);
        if (!shown)
            return QStringLiteral("the cell shows %1").arg(seen.name());
        if (is_software())
            return QString();
        const QSize out = m_log->converter(worker_of(block));
        return out.width() >= block->width() && out.height() >= block->height()
                   ? QString()
                   : QStringLiteral("pictures scaled to %1x%2 for a %3x%4 cell")
                         .arg(out.width())
                         .arg(out.height())
                         .arg(block->width())
                         .arg(block->height());
    }

    // Three clips playing in a shown window, one player per worker so that a worker's log is
    // one cell's; the second in high definition when asked.
    void play_three(bool hd = false)
    {
        m_player = std::make_unique<Player>();
        QVERIFY(worker_suite::show_window(*m_player));
        QVERIFY(worker_suite::play(*m_player, {clip(0), hd ? hd_clip() : clip(1), clip(2)}));
        for (int i = 0; i < 3; ++i) {
            QColor seen;
            QVERIFY2(shows_colour(m_player.get(), blocks()->at(i), SOUND_CLIPS[i].color, &seen),
                     qPrintable(seen.name()));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_log = std::make_shared<WorkerLog>();
        QVERIFY(m_dir.isValid());
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server (the test command starts Xvfb)");
        worker_suite::init();
        Settings().set(keys::player_video_driver_players, 1);
        Settings().set(keys::logging_log_level_vlc, int(LogLevel::DEBUG));
        Settings().set(keys::player_pause_background_videos, false);
        Settings().set(keys::player_pause_minimized, false);
        Settings().set(keys::misc_overlay_hide, true);
        Settings().set(keys::misc_overlay_timeout, 1);
        Settings().set(keys::video_defaults_paused, false);
        Settings().sync();
        for (int i = 0; i < 3; ++i)
            QVERIFY(make_sound_clip(clip(i), SOUND_CLIPS[i].color));
        QVERIFY(make_sound_clip(hd_clip(), SOUND_CLIPS[1].color, QSize(1280, 720), HD_EDGE));
        // Workers start at the main level: their players' debug lines and libVLC's.
        set_root_outputs({m_log}, LogLevel::DEBUG);
    }
    void cleanupTestCase() { set_root_outputs({}, LogLevel::WARNING); }
    void init() { Settings().set(keys::player_hidden_stop_decoding, false); }
    void cleanup()
    {
        if (!m_player)
            return;
        for (VideoBlock *b : blocks()->list())
            b->close();
        QTRY_COMPARE_WITH_TIMEOUT(blocks()->size(), 0, 5000);
        m_player.reset();
    }

    // Single-video mode with the hidden cells playing on: the shown one draws, the others do
    // not, and leaving the mode brings every picture back.
    void cells_hidden_by_single_mode_play_on_without_drawing()
    {
        play_three();
        m_player->commands().run(QStringLiteral("toggle_single_video"));
        QVERIFY(!blocks()->at(0)->video_driver()->is_out_of_sight());
        for (int i = 1; i < 3; ++i) {
            QVERIFY(blocks()->at(i)->isHidden());
            const QString fault = plays_without_drawing(blocks()->at(i));
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("cell %1: %2").arg(i).arg(fault)));
        }
        m_player->commands().run(QStringLiteral("toggle_single_video"));
        for (int i = 1; i < 3; ++i) {
            const QString fault = draws_again(blocks()->at(i), SOUND_CLIPS[i].color);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("cell %1: %2").arg(i).arg(fault)));
        }
    }

    // Minimised while playing goes on: every cell is out of sight, restored every cell draws.
    void cells_of_a_minimised_window_play_on_without_drawing()
    {
        play_three();
        m_player->showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(m_player->isMinimized(), 5000);
        for (int i = 0; i < 3; ++i) {
            const QString fault = plays_without_drawing(blocks()->at(i));
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("cell %1: %2").arg(i).arg(fault)));
        }
        m_player->showNormal();
        m_player->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!m_player->isMinimized(), 5000);
        QVERIFY(QTest::qWaitForWindowExposed(m_player.get()));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!blocks()->at(i)->video_driver()->is_out_of_sight());
            const QString fault = draws_again(blocks()->at(i), SOUND_CLIPS[i].color);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("cell %1: %2").arg(i).arg(fault)));
        }
    }

    // With the setting, a hidden cell's video track goes off and its decoder with it while its
    // time goes on; shown, the track comes back and so does the picture. The records keep their
    // tracks, and a cell whose user switched its video off keeps it off.
    void stop_decoding_switches_the_video_track_off_and_back()
    {
        Settings().set(keys::player_hidden_stop_decoding, true);
        play_three();
        VideoBlock *hidden = blocks()->at(1);
        VideoBlock *user_off = blocks()->at(2);
        const std::optional<int> track = hidden->video_params()->video_track_id;
        QVERIFY(track && *track != DISABLED_TRACK);
        user_off->set_video_track(DISABLED_TRACK);
        const qint64 worker = worker_of(hidden);
        const qint64 user_worker = worker_of(user_off);
        const QString give_back = QStringLiteral("Set video track %1").arg(*track);
        QTRY_COMPARE(m_log->count(user_worker, QStringLiteral("Set video track -1")), 1);
        const int user_gives = m_log->count(user_worker, give_back);
        const QString killed = QStringLiteral("main: killing decoder fourcc `h264'");
        const int decoders = m_log->count(worker, killed);

        m_player->commands().run(QStringLiteral("toggle_single_video"));
        for (VideoBlock *b : {hidden, user_off})
            QVERIFY(b->video_driver()->is_video_suspended());
        QTRY_COMPARE(m_log->count(worker, QStringLiteral("Video suspended")), 1);
        QTRY_COMPARE(m_log->count(worker, killed), decoders + 1);
        const qint64 start = hidden->time();
        QTRY_VERIFY_WITH_TIMEOUT(hidden->time() >= start + 1000, 5000);
        QCOMPARE(hidden->video_params()->video_track_id, track);
        QCOMPARE(hidden->video_driver()->cur_video_track_id(), track);

        m_player->commands().run(QStringLiteral("toggle_single_video"));
        QVERIFY(!hidden->video_driver()->is_video_suspended());
        QColor seen;
        QVERIFY2(shows_colour(m_player.get(), hidden, SOUND_CLIPS[1].color, &seen, 1000),
                 qPrintable(seen.name()));
        QCOMPARE(m_log->count(worker, QStringLiteral("Video resumed")), 1);
        QCOMPARE(hidden->video_params()->video_track_id, track);

        // The user's own choice was never touched: no suspension, no track given back.
        QCOMPARE(user_off->video_params()->video_track_id, std::optional<int>(DISABLED_TRACK));
        QCOMPARE(m_log->count(user_worker, QStringLiteral("Video suspended")), 0);
        QCOMPARE(m_log->count(user_worker, give_back), user_gives);
        QVERIFY(user_off->video_driver()->audio_only_placeholder()->isVisible());
    }

    // Paused while out of sight with its video off, a cell shown again shows its picture,
    // still paused, at its size.
    void a_cell_paused_out_of_sight_shows_its_picture()
    {
        Settings().set(keys::player_hidden_stop_decoding, true);
        play_three(true);
        VideoBlock *hidden = blocks()->at(1);
        m_player->commands().run(QStringLiteral("toggle_single_video"));
        QTRY_COMPARE(m_log->count(worker_of(hidden), QStringLiteral("Video suspended")), 1);
        hidden->set_pause(true);
        QTRY_VERIFY(hidden->video_params()->is_paused);
        m_player->commands().run(QStringLiteral("toggle_single_video"));
        const QString fault = draws_again(hidden, SOUND_CLIPS[1].color, HD_EDGE);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(hidden->video_params()->is_paused);
    }
};

TESSELO_X11_TEST_MAIN(tst_HiddenCells)
#include "tst_hidden_cells.moc"
