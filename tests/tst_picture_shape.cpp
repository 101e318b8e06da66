// Every picture the right shape, played for real by libVLC in a worker process under X: clips
// whose pixels are not square, whose file says "turn me", or that are simply tall, in each
// aspect mode, with and without the user's own quarter turn. Each clip is red with a green
// rectangle of half its width and height in the middle, so the picture's bounding box and the
// rectangle's tell its proportions and its scale on screen. And each picture scaled in one pass
// to its cell, whatever made the cell change size.
#include "main/startup.h"
#include "multiprocess/instance_process.h"
#include "multiprocess/process_manager.h"
#include "player/managers/video_driver_manager.h"
#include "player/player.h"
#include "utils/libvlc.h"
#include "utils/logging.h"
#include "utils/settings.h"
#include "vlc_player/video_driver_threaded.h"
#include "widgets/overlay_block.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"

#include "test_frames.h"
#include "test_main.h"
#include "worker_suite.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <mutex>

using namespace tesselo;

namespace {

struct ClipSpec
{
    const char *name;
    QSize coded;
    const char *sar;    // sample aspect as ffmpeg's setsar takes it
    const char *rotate; // the container's rotation tag, or nullptr
    QSize displayed;    // what a viewer must see (proportions)
    // Encoder options; x264 in MP4 without. Some demuxers describe the picture only once it
    // is decoded (MPEG-2 in MPEG-TS), or by its coded size (Theora's 16-line blocks).
    const char *codec = nullptr;
};

const ClipSpec CLIP_SPECS[] = {
    {"anamorphic_16_9.mp4", {720, 576}, "64/45", nullptr, {1024, 576}},
    {"anamorphic_4_3.mp4", {720, 576}, "16/15", nullptr, {768, 576}},
    {"square_16_9.mp4", {640, 360}, "1/1", nullptr, {640, 360}},
    {"portrait_9_16.mp4", {360, 640}, "1/1", nullptr, {360, 640}},
    {"rotate_90.mp4", {640, 360}, "1/1", "90", {360, 640}},
    {"rotate_270.mp4", {640, 360}, "1/1", "270", {360, 640}},
    {"mpeg2_720x480.ts", {720, 480}, "1/1", nullptr, {720, 480}, "mpeg2video"},
    {"theora_640x360.ogv", {640, 360}, "1/1", nullptr, {640, 360}, "libtheora"},
};

bool run_ffmpeg(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{"-y", "-v", "error"} + args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool make_clip(const QString &dir, const ClipSpec &spec)
{
    const int w = spec.coded.width();
    const int h = spec.coded.height();
    const QString plain = spec.rotate ? dir + QStringLiteral("/plain_") + spec.name
                                      : dir + QLatin1Char('/') + spec.name;
    const QString filter =
        QStringLiteral("drawbox=x=%1:y=%2:w=%3:h=%4:color=green:t=fill,setsar=%5")
            .arg(w / 4)
            .arg(h / 4)
            .arg(w / 2)
            .arg(h / 2)
            .arg(QString::fromLatin1(spec.sar));
    QStringList args{
        "-f",       "lavfi",
        "-i",       QStringLiteral("color=c=red:size=%1x%2:rate=25:duration=30").arg(w).arg(h),
        "-vf",      filter,
        "-pix_fmt", "yuv420p"};
    if (spec.codec)
        args << "-c:v" << QString::fromLatin1(spec.codec) << "-q:v"
             << "4";
    else
        args << "-c:v"
             << "libx264";
    if (!run_ffmpeg(args << plain))
        return false;
    if (!spec.rotate)
        return true;
    // The rotation tag is written when the stream is copied, as a phone's recording has it.
    return run_ffmpeg({"-i", plain, "-c", "copy", "-metadata:s:v:0",
                       QStringLiteral("rotate=%1").arg(QString::fromLatin1(spec.rotate)),
                       dir + QLatin1Char('/') + spec.name});
}

bool is_red(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100;
}
bool is_green(QRgb c)
{
    return qGreen(c) > 80 && qRed(c) < 100 && qBlue(c) < 100;
}

QRect bounding_box(const QImage &image, bool (*match)(QRgb))
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The picture scaled into the cell the way each mode promises.
QSize expected_picture(QSize displayed, QSize cell, VideoAspect aspect)
{
    switch (aspect) {
    case VideoAspect::STRETCH:
    case VideoAspect::FIT:
        return cell;
    case VideoAspect::NONE:
        return displayed.scaled(cell, Qt::KeepAspectRatio);
    }
    return cell;
}

QSize expected_rectangle(QSize displayed, QSize cell, VideoAspect aspect)
{
    const QSize half = displayed / 2;
    switch (aspect) {
    case VideoAspect::STRETCH:
        return cell / 2;
    case VideoAspect::FIT: {
        const QSize scaled = displayed.scaled(cell, Qt::KeepAspectRatioByExpanding);
        return QSize(qMin(scaled.width() / 2, cell.width()),
                     qMin(scaled.height() / 2, cell.height()));
    }
    case VideoAspect::NONE:
        return displayed.scaled(cell, Qt::KeepAspectRatio) / 2;
    }
    return half;
}

// Within two pixels, or 2 % where libVLC rounds a crop to its chroma grid.
bool about(QSize seen, QSize want)
{
    const auto near = [](int a, int b) { return qAbs(a - b) <= qMax(2, b / 50); };
    return near(seen.width(), want.width()) && near(seen.height(), want.height());
}

// The newest converter libVLC built in each worker, as its debug log names it:
// "swscale: 1280x720 (1280x720) chroma: I420 -> 647x364 (647x373) chroma: RV32".
class ConverterLog final : public LogOutput
{
public:
    struct Converter
    {
        QSize in;
        QString in_chroma;
        QSize out;
        QString out_chroma;
    };
    void write(const LogRecord &record) override
    {
        static const QRegularExpression line(QStringLiteral(
            R"(^swscale: (\d+)x(\d+) \(\d+x\d+\) chroma: (\w+) -> (\d+)x(\d+) \(\d+x\d+\) chroma: (\w+))"));
        const QRegularExpressionMatch m = line.match(record.message);
        if (!m.hasMatch())
            return;
        const std::lock_guard lock(m_mutex);
        m_last[record.pid] = {QSize(m.captured(1).toInt(), m.captured(2).toInt()), m.captured(3),
                              QSize(m.captured(4).toInt(), m.captured(5).toInt()), m.captured(6)};
    }
    std::optional<Converter> last(qint64 pid) const
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_last.find(pid);
        return it == m_last.end() ? std::nullopt : std::optional<Converter>(it->second);
    }

private:
    mutable std::mutex m_mutex;
    std::map<qint64, Converter> m_last;
};

} // namespace

class tst_PictureShape : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<Player> m_player;

    VideoBlocks *blocks() const { return m_player->context().value(ctx::video_blocks); }

    // The clip alone in a window of the cell's size, in this aspect mode, loaded.
    void play_alone(const ClipSpec &spec, QSize cell, VideoAspect mode, VideoBlock **block)
    {
        m_player->resize(cell);
        QTRY_COMPARE(m_player->size(), cell);
        Settings().set(keys::video_defaults_aspect, mode);
        m_player->process_arguments({m_dir.filePath(QString::fromLatin1(spec.name))});
        QTRY_COMPARE_WITH_TIMEOUT(blocks()->size(), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(blocks()->at(0)->is_video_initialized(), 30000);
        *block = blocks()->at(0);
    }

    // The cell's picture (red or green) and its green rectangle, once the picture has stopped
    // changing (libVLC draws a little after it reports a view applied).
    void measure_cell(VideoBlock *block, QImage *shot, QRect *picture, QRect *rectangle) const
    {
        const QPoint origin = block->mapTo(m_player.get(), QPoint(0, 0));
        *picture = *rectangle = QRect();
        for (int stable = 0, tries = 0; stable < 5 && tries < 80; ++tries) {
            QTest::qWait(100);
            *shot = m_player->screen()
                        ->grabWindow(m_player->winId(), origin.x(), origin.y(), block->width(),
                                     block->height())
                        .toImage();
            const QRect p = bounding_box(*shot, [](QRgb c) { return is_red(c) || is_green(c); });
            const QRect r = bounding_box(*shot, is_green);
            stable = p == *picture && r == *rectangle ? stable + 1 : 0;
            *picture = p;
            *rectangle = r;
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server (the test command starts Xvfb)");
        worker_suite::init(qEnvironmentVariableIsSet("TESSELO_TEST_SHOTS") ? LogLevel::DEBUG
                                                                           : LogLevel::WARNING);
        Settings().set(keys::misc_overlay_hide, true);
        Settings().set(keys::misc_overlay_timeout, 1);
        Settings().set(keys::video_defaults_paused, false);
        Settings().sync();
        for (const ClipSpec &spec : CLIP_SPECS)
            QVERIFY2(make_clip(m_dir.path(), spec), spec.name);
        m_player = std::make_unique<Player>();
        m_player->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_player.get()));
    }
    void cleanupTestCase() { m_player.reset(); }

    void picture_has_its_displayed_shape_data()
    {
        QTest::addColumn<int>("clip");
        QTest::addColumn<int>("aspect");
        QTest::addColumn<bool>("user_turn");
        QTest::addColumn<QSize>("cell");
        const std::pair<VideoAspect, const char *> modes[] = {{VideoAspect::FIT, "fit"},
                                                              {VideoAspect::STRETCH, "stretch"},
                                                              {VideoAspect::NONE, "none"}};
        for (int c = 0; c < int(std::size(CLIP_SPECS)); ++c)
            for (const auto &[aspect, mode] : modes)
                for (bool turn : {false, true}) {
                    // Those clips are about the size the demuxer reports, not about turns.
                    if (CLIP_SPECS[c].codec && (turn || aspect == VideoAspect::STRETCH))
                        continue;
                    // libVLC 3 applies a forced aspect ratio behind a transform filter (the
                    // user's own rotation) only now and then: not a promise this table makes.
                    if (aspect == VideoAspect::STRETCH && turn)
                        continue;
                    QTest::addRow("%s %s%s", CLIP_SPECS[c].name, mode, turn ? " turned" : "")
                        << c << int(aspect) << turn << QSize(800, 500);
                }
        // A tall cell: a turned picture must neither be cut to a band nor drawn twice.
        for (int c : {4, 5})
            for (const auto &[aspect, mode] : modes)
                QTest::addRow("%s %s tall cell", CLIP_SPECS[c].name, mode)
                    << c << int(aspect) << false << QSize(640, 900);
    }
    void picture_has_its_displayed_shape()
    {
        QFETCH(int, clip);
        QFETCH(int, aspect);
        QFETCH(bool, user_turn);
        QFETCH(QSize, cell);
        const ClipSpec &spec = CLIP_SPECS[clip];
        const auto mode = VideoAspect(aspect);

        VideoBlock *block = nullptr;
        play_alone(spec, cell, mode, &block);
        QVERIFY(block);
        if (user_turn) {
            block->set_transform(VideoTransform::ROTATE_90);
            QTRY_VERIFY_WITH_TIMEOUT(!block->is_video_initialized(), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(block->is_video_initialized(), 30000);
        }
        QCOMPARE(block->size(), cell);
        const QSize displayed = user_turn ? spec.displayed.transposed() : spec.displayed;

        // The overlay (its progress fill is green over a red picture) hides after a second
        // without activity; libVLC draws a little after it reports the view applied: the
        // measure waits until the picture stops changing.
        QCursor::setPos(m_player->mapToGlobal(QPoint(cell.width() + 200, cell.height() + 200)));
        QTRY_VERIFY_WITH_TIMEOUT(!block->overlay()->isVisible(), 5000);
        QImage shot;
        QRect picture;
        QRect rectangle;
        const auto measure = [&] { measure_cell(block, &shot, &picture, &rectangle); };
        measure();
        const QSize want_picture = expected_picture(displayed, cell, mode);
        const QSize want_rectangle = expected_rectangle(displayed, cell, mode);
        // Now and then libVLC 3 does not apply the first forced aspect ratio of a new video
        // output; the view given once more is applied.
        if (mode == VideoAspect::STRETCH && !about(picture.size(), want_picture)) {
            qWarning("stretch was applied only when given again");
            block->set_aspect(VideoAspect::NONE);
            block->set_aspect(VideoAspect::STRETCH);
            measure();
        }
        const QString seen = QStringLiteral("picture %1x%2 at %3,%4, rectangle %5x%6 at %7,%8")
                                 .arg(picture.width())
                                 .arg(picture.height())
                                 .arg(picture.x())
                                 .arg(picture.y())
                                 .arg(rectangle.width())
                                 .arg(rectangle.height())
                                 .arg(rectangle.x())
                                 .arg(rectangle.y());
        if (qEnvironmentVariableIsSet("TESSELO_TEST_SHOTS"))
            shot.save(qEnvironmentVariable("TESSELO_TEST_SHOTS") + QLatin1Char('/') +
                      QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));
        block->close();
        QTRY_COMPARE_WITH_TIMEOUT(blocks()->size(), 0, 5000);

        QVERIFY2(about(picture.size(), want_picture) && about(rectangle.size(), want_rectangle),
                 qPrintable(seen + QStringLiteral("; want picture %1x%2, rectangle %3x%4")
                                       .arg(want_picture.width())
                                       .arg(want_picture.height())
                                       .arg(want_rectangle.width())
                                       .arg(want_rectangle.height())));
        // Centred, and drawn once: the rectangle sits in the middle of the cell.
        QVERIFY2(qAbs(rectangle.center().x() - cell.width() / 2) <= 3 &&
                     qAbs(rectangle.center().y() - cell.height() / 2) <= 3,
                 qPrintable(seen));
    }

    // A crop cuts the picture's edges and nothing else: in Fit the rest still fills the cell
    // (no black strip where the cut edge was), in None it is shown whole at its own proportions.
    void cropped_picture_data()
    {
        QTest::addColumn<int>("aspect");
        QTest::addColumn<QRect>("cut"); // left, top, right, bottom in the rectangle's four fields
        const QRect edges[] = {{14, 2, 2, 0}, {0, 60, 0, 60}, {100, 0, 20, 0}};
        for (const QRect &e : edges) {
            QTest::addRow("fit L%d T%d R%d B%d", e.x(), e.y(), e.width(), e.height())
                << int(VideoAspect::FIT) << e;
            QTest::addRow("none L%d T%d R%d B%d", e.x(), e.y(), e.width(), e.height())
                << int(VideoAspect::NONE) << e;
        }
    }
    void cropped_picture()
    {
        QFETCH(int, aspect);
        QFETCH(QRect, cut);
        const auto mode = VideoAspect(aspect);
        const ClipSpec &spec = CLIP_SPECS[2]; // 640x360, square pixels
        const QSize cell(800, 500);
        VideoBlock *block = nullptr;
        play_alone(spec, cell, mode, &block);
        QVERIFY(block);
        // Closed also when a check fails, so that the next row starts with an empty grid.
        const auto close = qScopeGuard([&] {
            for (VideoBlock *b : QList<VideoBlock *>(blocks()->list()))
                b->close();
            QTRY_COMPARE_WITH_TIMEOUT(blocks()->size(), 0, 5000);
        });
        block->set_crop(VideoCrop{cut.x(), cut.y(), cut.width(), cut.height()});
        QCOMPARE(block->video_params()->aspect_mode, mode);
        QCursor::setPos(m_player->mapToGlobal(QPoint(cell.width() + 200, cell.height() + 200)));
        QTRY_VERIFY_WITH_TIMEOUT(!block->overlay()->isVisible(), 5000);
        QImage shot;
        QRect picture;
        QRect rectangle;
        measure_cell(block, &shot, &picture, &rectangle);
        if (qEnvironmentVariableIsSet("TESSELO_TEST_SHOTS"))
            shot.save(qEnvironmentVariable("TESSELO_TEST_SHOTS") + QStringLiteral("/crop ") +
                      QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));

        // What is left of the picture, and of its green rectangle, in the picture's pixels.
        const QSize d = spec.displayed;
        const QRectF window(cut.x(), cut.y(), d.width() - cut.x() - cut.width(),
                            d.height() - cut.y() - cut.height());
        const QRectF green =
            QRectF(d.width() / 4.0, d.height() / 4.0, d.width() / 2.0, d.height() / 2.0)
                .intersected(window);
        const double sx = cell.width() / window.width();
        const double sy = cell.height() / window.height();
        const double s = mode == VideoAspect::FIT ? qMax(sx, sy) : qMin(sx, sy);
        // The window's centre lies at the cell's centre.
        const QPointF shift = QPointF(cell.width(), cell.height()) / 2.0 - window.center() * s;
        const QRectF want_picture_f = QRectF(window.topLeft() * s + shift, window.size() * s)
                                          .intersected(QRectF(0, 0, cell.width(), cell.height()));
        const QRectF want_green_f = QRectF(green.topLeft() * s + shift, green.size() * s)
                                        .intersected(QRectF(0, 0, cell.width(), cell.height()));
        const QRect want_picture = want_picture_f.toRect();
        const QRect want_green = want_green_f.toRect();
        const auto near = [](const QRect &a, const QRect &b) {
            const auto within = [](int x, int y) { return qAbs(x - y) <= 3; };
            return within(a.left(), b.left()) && within(a.top(), b.top()) &&
                   within(a.right(), b.right()) && within(a.bottom(), b.bottom());
        };
        const auto text = [](const QRect &r) {
            return QStringLiteral("%1x%2 at %3,%4")
                .arg(r.width())
                .arg(r.height())
                .arg(r.x())
                .arg(r.y());
        };
        QVERIFY2(near(picture, want_picture) && near(rectangle, want_green),
                 qPrintable(QStringLiteral("picture %1, rectangle %2; want picture %3, "
                                           "rectangle %4")
                                .arg(text(picture), text(rectangle), text(want_picture),
                                     text(want_green))));
    }

    // libVLC converts the decoder's pictures to the window's format and scales them to the
    // surface in one converter; a chain of two (convert at the video's size, then scale) costs
    // a second pass over every picture. Whatever changes a cell's size, each player's newest
    // converter must still be the one pass, to the new size.
    void picture_scaled_once_to_its_cell()
    {
        const QString clip = m_dir.filePath(QStringLiteral("hd.mp4"));
        QVERIFY(run_ffmpeg({"-f", "lavfi", "-i", "color=c=red:size=1280x720:rate=25:duration=30",
                            "-c:v", "libx264", "-pix_fmt", "yuv420p", clip}));
        auto *driver = m_player->manager<VideoDriverManager>(QStringLiteral("video_driver"));
        // One player per worker, so that a worker's log is one picture's; a new process manager
        // takes the settings.
        Settings().set(keys::player_video_driver_players, 1);
        Settings().set(keys::logging_log_level_vlc, int(LogLevel::DEBUG));
        Settings().set(keys::video_defaults_aspect, VideoAspect::FIT);
        driver->cleanup();
        auto log = std::make_shared<ConverterLog>();
        set_root_outputs({log}, LogLevel::DEBUG);
        const auto restore = qScopeGuard([&] {
            set_root_outputs({}, LogLevel::WARNING);
            Settings().set(keys::player_video_driver_players, 4);
            Settings().set(keys::logging_log_level_vlc, int(LogLevel::WARNING));
            driver->set_log_level_vlc(LogLevel::WARNING);
        });

        m_player->resize(640, 360);
        QTRY_COMPARE(m_player->size(), QSize(640, 360));
        QVERIFY(worker_suite::play(*m_player, {clip, clip, clip, clip}));
        // Empty when `block`'s newest converter takes the decoder's I420 at the video's size
        // to the window's RV32 at the size of its surface, which covers the cell by a few pixels.
        const auto one_pass = [&](VideoBlock *block) -> QString {
            auto *d = qobject_cast<VideoDriverVLCHW *>(block->video_driver()->video_driver());
            const pid_t pid = driver->process_manager()->worker_pid(d->worker_id());
            const auto c = log->last(pid);
            const QSize cell = block->video_driver()->size();
            const auto covers = [](int out, int side) { return out >= side && out <= side + 8; };
            if (c && c->in == QSize(1280, 720) && c->in_chroma == QLatin1String("I420") &&
                c->out_chroma == QLatin1String("RV32") && covers(c->out.width(), cell.width()) &&
                covers(c->out.height(), cell.height()))
                return QString();
            return !c ? QStringLiteral("worker %1: no converter for a %2x%3 cell")
                            .arg(pid)
                            .arg(cell.width())
                            .arg(cell.height())
                      : QStringLiteral("worker %1: %2x%3 %4 -> %5x%6 %7 for a %8x%9 cell")
                            .arg(pid)
                            .arg(c->in.width())
                            .arg(c->in.height())
                            .arg(c->in_chroma)
                            .arg(c->out.width())
                            .arg(c->out.height())
                            .arg(c->out_chroma)
                            .arg(cell.width())
                            .arg(cell.height());
        };
        const auto all_one_pass = [&](const QList<VideoBlock *> &list) {
            QStringList faults;
            const bool ok = QTest::qWaitFor(
                [&] {
                    faults.clear();
                    for (VideoBlock *b : list)
                        if (const QString f = one_pass(b); !f.isEmpty())
                            faults << f;
                    return faults.isEmpty();
                },
                10000);
            return ok ? QString() : faults.join(QStringLiteral("; "));
        };
        const QList<VideoBlock *> all = blocks()->list();
        QString faults = all_one_pass(all);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("at start: ") + faults));

        // Maximised, as a user does after start.
        m_player->resize(1600, 900);
        QTRY_COMPARE(m_player->size(), QSize(1600, 900));
        faults = all_one_pass(all);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("after the resize: ") + faults));

        // One video fills the window, and the grid comes back.
        const QSize grid_cell = all.at(0)->size();
        // Moved from elsewhere: a pointer already there makes no motion.
        QCursor::setPos(all.at(3)->mapToGlobal(all.at(3)->rect().center()));
        QCursor::setPos(all.at(0)->mapToGlobal(all.at(0)->rect().center()));
        QTRY_VERIFY(m_player->context().value(ctx::active_block) == all.at(0));
        m_player->commands().run(QStringLiteral("toggle_single_video"));
        QTRY_COMPARE(all.at(0)->size(), m_player->size());
        faults = all_one_pass({all.at(0)});
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("in single-video mode: ") + faults));
        m_player->commands().run(QStringLiteral("toggle_single_video"));
        QTRY_COMPARE(all.at(0)->size(), grid_cell);
        faults = all_one_pass({all.at(0)});
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("back in the grid: ") + faults));

        for (VideoBlock *b : all)
            b->close();
        QTRY_COMPARE_WITH_TIMEOUT(blocks()->size(), 0, 5000);
    }
};

TESSELO_X11_TEST_MAIN(tst_PictureShape)
#include "tst_picture_shape.moc"
