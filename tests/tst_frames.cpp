// Video frames: the aspect arithmetic, the frame base and the dummy driver's fake timeline.
#include "main/startup.h"
#include "utils/aspect.h"
#include "widgets/video_frame_dummy.h"
#include "widgets/video_frame_sw.h"

#include "test_main.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tesselo;

namespace {
// Leaves the other fields at their defaults, so two inputs differ in the pause flag alone.
MediaInput input_for(bool paused)
{
    MediaInput in;
    in.uri = QStringLiteral("/tmp/x.mp4");
    in.video.is_paused = paused;
    return in;
}
} // namespace

class tst_Frames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once, before the first test function, so the resources and the icon theme
    // name are in place when a frame is built.
    void initTestCase()
    {
        init_resources();
        QIcon::setThemeName(QStringLiteral("dark"));
    }

    // With a 1920 x 1080 video in a 960 x 960 cell the two side ratios are 960 / 1920 = 0.5 and
    // 960 / 1080 = 0.889. The expected factors follow from which of them the mode uses, times the
    // zoom.
    void aspect_arithmetic_data()
    {
        QTest::addColumn<QSize>("video");
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<int>("aspect");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("aspect_pair");
        QTest::addColumn<QSize>("crop_pair");
        const QSize v(1920, 1080), c(960, 960);
        // FIT covers the cell, so the larger ratio counts: 0.889 x 2 = 1.778. The crop pair is the
        // cell, because what sticks out of it is cut.
        QTest::newRow("fit zoom 2")
            << v << c << int(VideoAspect::FIT) << 2.0 << 960.0 / 1080 * 2 << v << c;
        // NONE keeps the whole picture inside, so the smaller ratio counts: 0.5 x 2 = 1.0. Both
        // pairs stay the video's own size, so nothing is cut.
        QTest::newRow("none zoom 2") << v << c << int(VideoAspect::NONE) << 2.0 << 1.0 << v << v;
        QTest::newRow("stretch zoom 2")
            << v << c << int(VideoAspect::STRETCH) << 2.0 << 1.0 << c << c;
        // At zoom 1 the expected factor is 0.0 and not 0.889: zero stands for no explicit scale.
        // The pairs do not depend on the zoom and match the zoom 2 row.
        QTest::newRow("fit zoom 1") << v << c << int(VideoAspect::FIT) << 1.0 << 0.0 << v << c;
        QTest::newRow("none zoom 1") << v << c << int(VideoAspect::NONE) << 1.0 << 0.0 << v << v;
        // A width of 0 would make the ratio a division by zero. The factor must be 0.0 even at
        // zoom 3, while the pairs pass through as they came in.
        QTest::newRow("unknown picture")
            << QSize(0, 1080) << c << int(VideoAspect::FIT) << 3.0 << 0.0 << QSize(0, 1080) << c;
    }
    void aspect_arithmetic()
    {
        QFETCH(QSize, video);
        QFETCH(QSize, cell);
        QFETCH(int, aspect);
        QFETCH(double, scale);
        QFETCH(double, factor);
        QFETCH(QSize, aspect_pair);
        QFETCH(QSize, crop_pair);
        // The mode travels through the table as an int and is turned back into the enum here.
        const auto a = VideoAspect(aspect);
        // QCOMPARE allows doubles a small relative difference, so 960.0 / 1080 * 2 need not match
        // to the last bit. An expected 0.0 is met by an exact zero alone.
        QCOMPARE(calc_resize_scale(video, cell, a, scale), factor);
        const AspectCrop ac = calc_crop(video, cell, a);
        QCOMPARE(ac.aspect, aspect_pair);
        QCOMPARE(ac.crop, crop_pair);
    }

    // Follows one dummy frame from loading through pausing to the wrap at the end. Later steps
    // build on the state the earlier ones leave, so their order matters.
    void dummy_loads_at_once_and_runs_its_timeline()
    {
        VideoFrameDummy frame({});
        // The spies must be connected before the load: its signals are emitted inside load_video,
        // and the counts below are read before an event loop has run.
        QSignalSpy ready(&frame, &VideoFrameVLC::video_ready);
        QSignalSpy status(&frame, &VideoFrameVLC::playback_status_changed);
        QSignalSpy times(&frame, &VideoFrameVLC::time_changed);
        frame.load_video(input_for(false));
        QCOMPARE(ready.count(), 1);
        QVERIFY(frame.is_video_initialized());
        QCOMPARE(frame.length(), 100000);
        QCOMPARE(status.count(), 2); // from the load and from play
        // The signal's argument is the paused flag, so false means playing.
        QCOMPARE(status.at(0).at(0).toBool(), false);
        // Time 0 is reported by the load itself, ahead of the first tick.
        QCOMPARE(times.at(0).at(0).toInt(), 0);
        QCOMPARE(frame.get_ms_per_frame(), 100);
        // Ticks need the event loop, which QTRY_VERIFY runs while it waits. More than three may
        // have arrived by the time it looks, hence >= and the checks by index.
        QTRY_VERIFY(times.count() >= 3);
        QCOMPARE(times.at(1).at(0).toInt(), 100);
        QCOMPARE(times.at(2).at(0).toInt(), 200);

        frame.set_pause(true);
        QVERIFY(!frame.is_running());
        QCOMPARE(status.last().at(0).toBool(), true);

        // Wrapping at the end of the fake video.
        frame.set_time(99900);
        // The jump is made while paused, and the spy is cleared after the restart, so the first
        // entry left is a real tick: 99900 + 100 = 100000. The end itself is still reported, and
        // the tick after it gives 0.
        frame.set_pause(false);
        times.clear();
        QTRY_VERIFY(times.count() >= 2);
        QCOMPARE(times.at(0).at(0).toInt(), 100000);
        QCOMPARE(times.at(1).at(0).toInt(), 0);
        // From 99950 a step would reach 100050, past the end. The timeline restarts at 0 and does
        // not carry the 50 left over. Clearing right after the jump drops whatever report the jump
        // itself made.
        frame.set_time(99950);
        times.clear();
        QTRY_VERIFY(times.count() >= 1);
        QCOMPARE(times.at(0).at(0).toInt(), 0);
    }

    void dummy_paused_start_and_colour()
    {
        VideoFrameDummy a({});
        QSignalSpy status(&a, &VideoFrameVLC::playback_status_changed);
        a.load_video(input_for(true));
        QVERIFY(!a.is_running());
        QCOMPARE(a.fake_time(), 0);
        // One report here against two in the playing case: a paused load has no start of playback
        // to add a second.
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).toBool(), true);
        a.resize(40, 30);
        const QImage img = a.grab().toImage();
        // (20, 15) is the middle of the 40 x 30 frame. grab() renders the widget without it being
        // shown.
        QCOMPARE(QColor(img.pixel(20, 15)), a.color());
    }

    void dummy_colour_is_a_random_named_colour()
    {
        // rgb() gives an opaque value whatever the colour's alpha, so "transparent" enters this
        // set as plain black. Membership alone can't rule it out; the alpha loop at the end does.
        QSet<QRgb> named;
        for (const QString &name : QColor::colorNames())
            named << QColor(name).rgb();
        QSet<QRgb> seen;
        for (int i = 0; i < 20; ++i) {
            VideoFrameDummy frame({});
            const QColor colour = frame.color();
            QVERIFY2(named.contains(colour.rgb()), qPrintable(colour.name()));
            frame.load_video(input_for(true)); // fixed for the frame's life
            QCOMPARE(frame.color(), colour);
            seen << colour.rgb();
        }
        // 20 draws from about 140 colours: all equal only by a chance of about 1e-40.
        QVERIFY(seen.size() > 1);
        // A cell always shows its colour. With "transparent" among the names (one in about
        // 140), 3,000 draws would miss it in about one run of 650 million.
        for (int i = 0; i < 3000; ++i)
            QVERIFY(VideoFrameDummy({}).color().alpha() == 255);
    }

    void cleanup_once_and_crop_keeps_the_aspect()
    {
        VideoFrameDummy frame({});
        MediaInput in = input_for(true);
        in.video.aspect_mode = VideoAspect::STRETCH;
        in.video.crop = VideoCrop{1, 0, 0, 0};
        // The qualified call below switches off virtual dispatch, so the base class's load_video
        // runs although the object is a dummy.
        VideoFrameVLC &base = frame;
        base.VideoFrameVLC::load_video(in); // the base takes the view over; the dummy does not
        // A crop on one side must not change the stretch mode that came with the same input.
        QCOMPARE(frame.aspect_mode(), VideoAspect::STRETCH);
        QCOMPARE(frame.crop(), (VideoCrop{1, 0, 0, 0}));
        frame.load_video(in);
        // The first cleanup reports true and clears the initialized state; a second one finds
        // nothing left to do and reports false.
        QVERIFY(frame.cleanup());
        QVERIFY(!frame.is_video_initialized());
        QVERIFY(!frame.cleanup());
        QVERIFY(!frame.is_running());
    }

    // The signals are emitted straight on the driver, with no video loaded, so this checks the
    // frame's forwarding by itself.
    void reports_after_an_error_reach_nobody()
    {
        VideoFrameDummy frame({});
        QSignalSpy errors(&frame, &VideoFrameVLC::error);
        QSignalSpy statuses(&frame, &VideoFrameVLC::update_status);
        QSignalSpy times(&frame, &VideoFrameVLC::time_changed);
        Q_EMIT frame.video_driver()->update_status(QStringLiteral("Buffering"), 10);
        // Shows that reports do get through before the error. Without it, the unchanged counts
        // below would also pass on a frame that forwards nothing.
        QCOMPARE(statuses.count(), 1);
        Q_EMIT frame.video_driver()->error(QStringLiteral("Video stopped unexpectedly"));
        Q_EMIT frame.video_driver()->update_status(QStringLiteral("Buffering"), 20);
        Q_EMIT frame.video_driver()->time_changed(500);
        Q_EMIT frame.video_driver()->error(QStringLiteral("Player error"));
        // The first error is passed on and closes the path: the second error, the status with 20
        // and the time 500 are dropped.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Video stopped unexpectedly"));
        QCOMPARE(statuses.count(), 1);
        QCOMPARE(times.count(), 0);
    }

    void disabled_video_track_shows_the_placeholder()
    {
        VideoFrameDummy frame({});
        // isVisible() is false for a child of a hidden parent, so the frame must be shown before
        // the checks below mean something.
        frame.show();
        frame.load_video(input_for(true));
        frame.set_video_track(-1);
        QVERIFY(frame.audio_only_placeholder()->isVisible());
        QVERIFY(!frame.video_surface()->isVisible());
        // Track -1 is kept as a chosen value, distinct from an empty optional.
        QCOMPARE(frame.cur_video_track_id(), std::optional(-1));
        frame.set_video_track(0);
        QVERIFY(!frame.audio_only_placeholder()->isVisible());
        QVERIFY(frame.video_surface()->isVisible());
    }

    // The software driver's frame places the picture itself: the part the crop leaves is put by
    // the aspect mode and zoom, centred; `shown` is what is painted of it.
    void picture_placement_data()
    {
        QTest::addColumn<QSize>("image");
        // An empty size here means the picture is displayed at its image size; it differs when
        // pixels are not square.
        QTest::addColumn<QSize>("displayed");
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<int>("aspect");
        QTest::addColumn<double>("zoom");
        // A default QRect reads as 0, 0 with width 0 and height 0, which is no crop on the four
        // sides.
        QTest::addColumn<QRect>("crop"); // left, top, right, bottom in the rectangle's fields
        QTest::addColumn<QRectF>("picture");
        QTest::addColumn<QRectF>("shown");
        const int fit = int(VideoAspect::FIT);
        const int none = int(VideoAspect::NONE);
        const int stretch = int(VideoAspect::STRETCH);
        QTest::newRow("same size") << QSize(640, 360) << QSize() << QSize(640, 360) << fit << 1.0
                                   << QRect() << QRectF(0, 0, 640, 360) << QRectF(0, 0, 640, 360);
        // The scale is the larger of 360 / 640 and 360 / 360, so 1. The 640 wide picture is
        // centred at (360 - 640) / 2 = -140, and the cell cuts 140 off both sides.
        QTest::newRow("fit fills, cut at the sides")
            << QSize(640, 360) << QSize() << QSize(360, 360) << fit << 1.0 << QRect()
            << QRectF(-140, 0, 640, 360) << QRectF(0, 0, 360, 360);
        // The scale is 360 / 640 = 0.5625, the height 360 x 0.5625 = 202.5, and the top (360 -
        // 202.5) / 2 = 78.75. Halves are kept, not rounded.
        QTest::newRow("none shows it whole")
            << QSize(640, 360) << QSize() << QSize(360, 360) << none << 1.0 << QRect()
            << QRectF(0, 78.75, 360, 202.5) << QRectF(0, 78.75, 360, 202.5);
        QTest::newRow("stretch") << QSize(640, 360) << QSize() << QSize(320, 320) << stretch << 1.0
                                 << QRect() << QRectF(0, 0, 320, 320) << QRectF(0, 0, 320, 320);
        // The displayed 1024 x 576 sets the shape, not the stored 720 x 576: 512 / 1024 = 0.5
        // gives 512 x 288, with its top at (576 - 288) / 2 = 144.
        QTest::newRow("non-square pixels")
            << QSize(720, 576) << QSize(1024, 576) << QSize(512, 576) << none << 1.0 << QRect()
            << QRectF(0, 144, 512, 288) << QRectF(0, 144, 512, 288);
        QTest::newRow("zoom 2 in none")
            << QSize(640, 360) << QSize() << QSize(640, 360) << none << 2.0 << QRect()
            << QRectF(-320, -180, 1280, 720) << QRectF(0, 0, 640, 360);
        // Left 10: what is shown runs from the picture's x = 10 to its right edge.
        QTest::newRow("crop left 10, none")
            << QSize(640, 360) << QSize() << QSize(630, 360) << none << 1.0 << QRect(10, 0, 0, 0)
            << QRectF(-10, 0, 640, 360) << QRectF(0, 0, 630, 360);
        // The crop leaves 640 x 240, which still fits at scale 1. Centred, it starts at (360 -
        // 240) / 2 = 60, so the uncropped picture starts at 60 - 60 = 0.
        QTest::newRow("crop top and bottom, none")
            << QSize(640, 360) << QSize() << QSize(640, 360) << none << 1.0 << QRect(0, 60, 0, 60)
            << QRectF(0, 0, 640, 360) << QRectF(0, 60, 640, 240);
        // 40 + 40 exceeds the width of 64. Nothing is left to place, so both rectangles are null.
        QTest::newRow("crop everything") << QSize(64, 36) << QSize() << QSize(64, 36) << fit << 1.0
                                         << QRect(40, 0, 40, 0) << QRectF() << QRectF();
    }
    void picture_placement()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, displayed);
        QFETCH(QSize, cell);
        QFETCH(int, aspect);
        QFETCH(double, zoom);
        QFETCH(QRect, crop);
        QFETCH(QRectF, picture);
        QFETCH(QRectF, shown);
        // The namespace is spelled out because this test slot has the same name and would hide the
        // free function.
        const PicturePlacement p =
            tesselo::picture_placement(image, displayed, cell, VideoAspect(aspect), zoom,
                                       VideoCrop{crop.x(), crop.y(), crop.width(), crop.height()});
        QCOMPARE(p.picture, picture);
        QCOMPARE(p.shown, shown);
    }

    // A driver whose videos are native windows cannot show them on Qt's wayland platform: the
    // start switches to XWayland where there is an X server.
    void platform_for_driver_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("driver");
        QTest::addColumn<bool>("x_server");
        QTest::addColumn<QString>("chosen");
        const int hw = int(VideoDriver::VLC_HW);
        // An expected name is the platform to switch to; an empty one means the platform is left
        // as it is.
        QTest::newRow("wayland, embedded") << "wayland" << hw << true << "xcb";
        QTest::newRow("wayland-egl, embedded") << "wayland-egl" << hw << true << "xcb";
        QTest::newRow("wayland, in-process embedded")
            << "wayland" << int(VideoDriver::VLC_HW_SP) << true << "xcb";
        // Without an X server xcb could not start, so the answer stays empty.
        QTest::newRow("wayland, no X server") << "wayland" << hw << false << "";
        QTest::newRow("wayland, software") << "wayland" << int(VideoDriver::VLC_SW) << true << "";
        QTest::newRow("xcb") << "xcb" << hw << true << "";
        QTest::newRow("unset") << "" << hw << true << "";
    }
    void platform_for_driver()
    {
        QFETCH(QString, platform);
        QFETCH(int, driver);
        QFETCH(bool, x_server);
        QFETCH(QString, chosen);
        QCOMPARE(tesselo::platform_for_driver(platform, VideoDriver(driver), x_server), chosen);
    }
};

// The moc output included after this holds the code for the Q_OBJECT class above, so it must come
// after the full class definition.
TESSELO_TEST_MAIN(tst_Frames)
#include "tst_frames.moc"
