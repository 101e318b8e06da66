// The software-rendered driver, played for real by libVLC in worker processes under X: pictures
// come through shared memory and are painted by the window. Clips of known colours in several
// containers, a clip whose every picture is one colour (a torn copy would show two), a turned
// clip, a letterboxed clip stepped while paused, an audio file, and what is left behind.
#include "multiprocess/process_manager.h"
#include "player/managers/video_driver_manager.h"
#include "player/player.h"
#include "utils/settings.h"
#include "vlc_player/video_driver_sw.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"
#include "widgets/video_frame_sw.h"

#include "test_files.h"
#include "test_main.h"
#include "worker_suite.h"

#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace tesselo;

namespace {

bool run_ffmpeg(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{"-y", "-v", "error"} + args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

struct Clip
{
    const char *name;
    QColor colour;
    QStringList codec;
};

// One colour each, in five containers and four codecs; sides of whole 16-pixel blocks.
const Clip CLIPS[] = {
    {"red.mp4", Qt::red, {"-c:v", "libx264"}},
    {"green.mkv", QColor(0, 255, 0), {"-c:v", "libx264"}},
    {"blue.webm", Qt::blue, {"-c:v", "libvpx", "-b:v", "200k"}},
    {"yellow.mov", Qt::yellow, {"-c:v", "mpeg4", "-q:v", "2"}},
    {"magenta.ogv", Qt::magenta, {"-c:v", "libtheora", "-q:v", "8"}},
    {"white.ts", Qt::white, {"-c:v", "mpeg2video", "-q:v", "2"}},
};

bool near(QRgb a, const QColor &b, int tolerance = 40)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance &&
           qAbs(qBlue(a) - b.blue()) <= tolerance;
}

QStringList frame_memory_fds()
{
    QStringList found;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        if (target.contains(QStringLiteral("memfd:tesselo-frame")))
            found << target;
    }
    return found;
}

QStringList shm_names()
{
    return QDir(QStringLiteral("/dev/shm")).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

VideoFrameVLCSW *frame_of(VideoBlock *block)
{
    return qobject_cast<VideoFrameVLCSW *>(block->video_driver());
}

} // namespace

class tst_SoftwareDriver : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<Player> m_player;

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    VideoBlocks *blocks() const { return m_player->context().value(ctx::video_blocks); }

    void close_all()
    {
        for (VideoBlock *b : QList<VideoBlock *>(blocks()->list()))
            b->close();
        QTRY_COMPARE_WITH_TIMEOUT(blocks()->size(), 0, 5000);
    }

    // What the X server shows at the middle of the block's cell.
    QRgb shown_at_centre(VideoBlock *block) const
    {
        const QPoint centre = block->mapTo(m_player.get(), block->rect().center());
        return m_player->screen()
            ->grabWindow(m_player->winId(), centre.x(), centre.y(), 1, 1)
            .toImage()
            .pixel(0, 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server (the test command starts Xvfb)");
        worker_suite::init();
        Settings().set(keys::player_video_driver, VideoDriver::VLC_SW);
        Settings().set(keys::misc_overlay_hide, true);
        Settings().set(keys::misc_overlay_timeout, 1);
        Settings().set(keys::video_defaults_paused, false);
        Settings().sync();
        for (const Clip &c : CLIPS)
            QVERIFY2(run_ffmpeg(QStringList{"-f", "lavfi", "-i",
                                            QStringLiteral("color=c=%1:size=256x144:rate=25:"
                                                           "duration=20")
                                                .arg(c.colour.name()),
                                            "-pix_fmt", "yuv420p"} +
                                c.codec + QStringList{path(c.name)}),
                     c.name);
        // Every picture one colour, red and blue by turns: a copy taken while the next picture
        // is being written would show both.
        QVERIFY(run_ffmpeg({"-f", "lavfi", "-i", "color=c=black:size=256x144:rate=25:duration=20",
                            "-vf", "geq=r='if(mod(N,2),0,255)':g=0:b='if(mod(N,2),255,0)'",
                            "-pix_fmt", "yuv420p", "-c:v", "libx264", "-g", "1", "-qp", "10",
                            path("flicker.mp4")}));
        // Black bands above and below, and a grey that brightens with every picture between.
        QVERIFY(run_ffmpeg(
            {"-f", "lavfi", "-i", "color=c=black:size=256x192:rate=25:duration=20", "-vf",
             "format=yuv420p,geq=lum='if(between(Y,32,159),40+mod(N,150),16)':cb=128:cr=128",
             "-c:v", "libx264", "-g", "25", path("letterbox.mp4")}));
        // The turn is kept when the stream is copied, as a phone's recording has it.
        QVERIFY(run_ffmpeg({"-i", path("red.mp4"), "-c", "copy", "-metadata:s:v:0", "rotate=90",
                            path("turned.mp4")}));
        QVERIFY(run_ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=20", "-c:a", "aac",
                            path("tone.m4a")}));
        // 256x144 for two seconds, then 320x240, in one transport stream.
        for (const auto &[size, seconds, part] :
             {std::tuple("256x144", 2, "a.ts"), std::tuple("320x240", 10, "b.ts")})
            QVERIFY(run_ffmpeg({"-f", "lavfi", "-i",
                                QStringLiteral("color=c=red:size=%1:rate=25:duration=%2")
                                    .arg(QLatin1String(size))
                                    .arg(seconds),
                                "-pix_fmt", "yuv420p", "-c:v", "libx264", path(part)}));
        QVERIFY(run_ffmpeg({"-i", QStringLiteral("concat:%1|%2").arg(path("a.ts"), path("b.ts")),
                            "-c", "copy", path("resized.ts")}));
        m_player = std::make_unique<Player>();
        QVERIFY(worker_suite::show_window(*m_player));
    }
    void cleanupTestCase() { m_player.reset(); }
    void cleanup()
    {
        if (m_player)
            close_all();
    }

    // Each clip's own colour, painted by the window over an ordinary widget: no native window.
    void clips_of_five_containers_paint_their_colours()
    {
        QStringList args;
        for (const Clip &c : CLIPS)
            args << path(c.name);
        QVERIFY(worker_suite::play(*m_player, args));
        QCursor::setPos(m_player->mapToGlobal(QPoint(-50, -50)));
        for (int i = 0; i < blocks()->size(); ++i) {
            VideoBlock *block = blocks()->at(i);
            const Clip &clip = CLIPS[i];
            VideoFrameVLCSW *frame = frame_of(block);
            QVERIFY(frame);
            QVERIFY(!frame->is_opengl());
            QVERIFY(!frame->video_surface()->internalWinId());
            QTRY_VERIFY2_WITH_TIMEOUT(near(shown_at_centre(block), clip.colour),
                                      qPrintable(QStringLiteral("%1 shows %2")
                                                     .arg(QString::fromLatin1(clip.name),
                                                          QColor(shown_at_centre(block)).name())),
                                      5000);
            // Scaled by the frame to fill its cell: the picture's edge is at the cell's.
            QVERIFY(frame->placement().picture.contains(QRectF(frame->rect())));
            QCOMPARE(frame->placement().shown, QRectF(frame->rect()));
        }
    }

    // Every picture the window paints was copied whole: all of it red or all of it blue.
    void painted_pictures_are_never_torn()
    {
        QVERIFY(worker_suite::play(*m_player, {path("flicker.mp4")}));
        VideoFrameVLCSW *frame = frame_of(blocks()->at(0));
        auto *driver = static_cast<VideoDriverVLCSW *>(frame->video_driver());
        int pictures = 0;
        int torn = 0;
        QString first_torn;
        // After the frame's own handler: the picture it has just taken.
        const auto check = connect(driver, &VideoDriverVLCSW::image_ready, this, [&] {
            const QImage &p = frame->picture();
            if (p.isNull())
                return;
            ++pictures;
            const bool red = near(p.pixel(0, 0), Qt::red, 60);
            for (int y = 0; y < p.height(); y += 3)
                for (int x = 0; x < p.width(); x += 7)
                    if (near(p.pixel(x, y), Qt::red, 60) != red) {
                        if (!torn++)
                            first_torn = QStringLiteral("row %1").arg(y);
                        return;
                    }
        });
        QTest::qWait(3000);
        disconnect(check);
        QVERIFY2(pictures > 20, qPrintable(QString::number(pictures)));
        QVERIFY2(torn == 0, qPrintable(QStringLiteral("%1 of %2 torn, first at %3")
                                           .arg(torn)
                                           .arg(pictures)
                                           .arg(first_torn)));
    }

    // A frame memory as the viewer sees the picture: a clip turned by its file is taller than
    // wide, and painted so.
    void a_turned_clip_gets_turned_frame_memory()
    {
        QVERIFY(worker_suite::play(*m_player, {path("turned.mp4")}));
        VideoFrameVLCSW *frame = frame_of(blocks()->at(0));
        QTRY_COMPARE_WITH_TIMEOUT(frame->picture().size(), QSize(144, 256), 5000);
        QVERIFY(blocks()->at(0)->video_params()->aspect_mode == VideoAspect::FIT);
        blocks()->at(0)->set_aspect(VideoAspect::NONE);
        QTRY_VERIFY(frame->placement().shown.height() > frame->placement().shown.width());
    }

    // Paused, a step or a seek shows the new picture, although its first rows are as black as
    // the last one's.
    void a_step_while_paused_repaints_a_letterboxed_picture()
    {
        QVERIFY(worker_suite::play(*m_player, {path("letterbox.mp4")}));
        VideoBlock *block = blocks()->at(0);
        VideoFrameVLCSW *frame = frame_of(block);
        QTRY_VERIFY_WITH_TIMEOUT(block->time() > 1000, 5000);
        block->set_pause(true);
        QTRY_VERIFY_WITH_TIMEOUT(block->video_params()->is_paused, 5000);
        const auto grey = [&] {
            const QImage &p = frame->picture();
            return p.isNull() ? -1 : qGreen(p.pixel(p.width() / 2, p.height() / 2));
        };
        QTest::qWait(300); // the pause's own last picture
        const int paused = grey();
        QVERIFY(paused > 20);
        // A step seeks by one picture's time; libVLC may land on the same picture once.
        for (int i = 0; i < 5 && grey() == paused; ++i) {
            block->next_frame();
            (void)QTest::qWaitFor([&] { return grey() != paused; }, 1500);
        }
        QVERIFY2(grey() != paused, qPrintable(QString::number(paused)));
        const int stepped = grey();
        block->seek(block->time() + 3000);
        QTRY_VERIFY2_WITH_TIMEOUT(qAbs(grey() - stepped) > 30,
                                  qPrintable(QStringLiteral("%1 then %2").arg(stepped).arg(grey())),
                                  5000);
        QVERIFY(block->video_params()->is_paused);
    }

    // A stream that changes its picture size makes libVLC open its output again, with new
    // frame memory: the cell goes on showing the last picture until the first new one, never
    // black.
    void a_reopened_output_keeps_the_last_picture()
    {
        QVERIFY(worker_suite::play(*m_player, {path("resized.ts")}));
        VideoFrameVLCSW *frame = frame_of(blocks()->at(0));
        auto *driver = static_cast<VideoDriverVLCSW *>(frame->video_driver());
        QTRY_VERIFY_WITH_TIMEOUT(near(frame->picture().pixel(0, 0), Qt::red), 5000);
        QCOMPARE(frame->picture().width(), 256);
        int reopened = 0;
        int black = 0;
        // After the frame's own handler: what it shows once told of the new memory.
        const auto check = connect(driver, &VideoDriverVLCSW::frame_size_changed, this, [&] {
            ++reopened;
            black += near(frame->picture().pixel(0, 0), Qt::black);
        });
        QTRY_COMPARE_WITH_TIMEOUT(frame->picture().width(), 320, 8000);
        disconnect(check);
        QVERIFY(reopened > 0);
        QCOMPARE(black, 0);
        QVERIFY(near(frame->picture().pixel(0, 0), Qt::red));
    }

    // An audio file has no picture to wait for: it loads at once and shows the placeholder.
    void audio_only_media_loads_without_a_picture()
    {
        Settings().set(keys::player_video_init_timeout, 30);
        m_player->process_arguments({path("tone.m4a")});
        QTRY_COMPARE_WITH_TIMEOUT(blocks()->size(), 1, 5000);
        VideoBlock *block = blocks()->at(0);
        QTRY_VERIFY_WITH_TIMEOUT(block->is_video_initialized(), 8000);
        QVERIFY(frame_of(block)->audio_only_placeholder()->isVisible());
        const qint64 at = block->time();
        QTRY_VERIFY_WITH_TIMEOUT(block->time() > at, 5000);
    }

    // Frame memory is anonymous and goes with its players: nothing in /dev/shm at any time,
    // and none held by this process once the cells are closed.
    void closed_cells_leave_no_frame_memory()
    {
        const QStringList shm_before = shm_names();
        QVERIFY(worker_suite::play(*m_player, {path("red.mp4"), path("flicker.mp4")}));
        QTRY_COMPARE_WITH_TIMEOUT(frame_memory_fds().size(), 2, 5000);
        QCOMPARE(shm_names(), shm_before);
        close_all();
        QTRY_COMPARE_WITH_TIMEOUT(frame_memory_fds(), QStringList(), 5000);
        QCOMPARE(shm_names(), shm_before);
    }
};

TESSELO_TEST_MAIN(tst_SoftwareDriver)
#include "tst_software_driver.moc"
