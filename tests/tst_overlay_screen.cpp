// What the opaque floating overlay really puts on the screen of an X server without a compositing
// manager, read back from the screen (what a user sees, not what a widget would paint).
#include "main/startup.h"
#include "player/context.h"
#include "utils/settings.h"
#include "widgets/overlay_bars.h"
#include "widgets/overlay_block.h"
#include "widgets/overlay_floating.h"
#include "widgets/video_block.h"
#include "widgets/video_frame_dummy.h"

#include "test_frames.h"

#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

using namespace tesselo;
using test_frames::NativeFrame;

namespace {

QColor screen_pixel(const QPoint &global)
{
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage();
    return shot.isNull() ? QColor() : QColor(shot.pixel(0, 0));
}

} // namespace

class tst_OverlayScreen : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // A block with a native frame (so a floating overlay) filling a 480x320 window.
    static VideoBlock *native_block(QWidget &window)
    {
        window.setGeometry(50, 50, 480, 320);
        auto *block =
            new VideoBlock([](const QStringList &o,
                              QWidget *p) -> VideoFrameVLC * { return new NativeFrame(o, p); },
                           &window);
        block->setGeometry(0, 0, 480, 320);
        return block;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        init_resources();
        Settings().set(keys::misc_overlay_hide, false);
        QFile(m_dir.filePath(QStringLiteral("a.mp4"))).open(QIODevice::WriteOnly);
    }

    // Unmuting shows the volume bar with its level at once, not a blank strip until the pointer
    // crosses it.
    void volume_bar_paints_when_shown_again()
    {
        QWidget window;
        VideoBlock *block = native_block(window);
        Video v = Video::create(m_dir.filePath(QStringLiteral("a.mp4"))).value();
        v.is_muted = false;
        v.volume = 1.0;
        block->set_video(v);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *overlay = qobject_cast<OverlayBlockFloating *>(block->overlay());
        QVERIFY(overlay);
        QVERIFY(overlay->is_opaque());
        QTRY_VERIFY(overlay->isVisible());
        OverlayVolumeBar *bar = overlay->volume_bar();
        QTRY_VERIFY(bar->isVisible());
        const QPoint centre = bar->mapToGlobal(bar->rect().center());
        const QColor level = bar->progress_color();
        QTRY_COMPARE(screen_pixel(centre), level);

        block->set_muted(true);
        QTRY_VERIFY(!bar->isVisible());
        QTest::qWait(200);
        QVERIFY(screen_pixel(centre) != level);
        block->set_muted(false);
        QVERIFY(bar->isVisible());
        // The pointer stays away; the level must come by itself.
        QTRY_COMPARE_WITH_TIMEOUT(screen_pixel(centre), level, 2000);
    }

    // Speed, zoom and crop keys pressed without moving the mouse still show what they did; and
    // a minimised main window takes its floating overlays with it, and shows none while it is
    // minimised (they would be drawn on the desktop).
    void overlay_shows_feedback_but_never_over_a_minimised_window()
    {
        Settings().set(keys::misc_overlay_hide, true);
        Settings().set(keys::misc_overlay_timeout, 1);
        const auto restore = qScopeGuard([] { Settings().set(keys::misc_overlay_hide, false); });
        QWidget window;
        VideoBlock *block = native_block(window);
        block->set_video(Video::create(m_dir.filePath(QStringLiteral("a.mp4"))).value());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        OverlayBlock *overlay = block->overlay();
        QTRY_VERIFY_WITH_TIMEOUT(!overlay->isVisible(), 3000);

        block->set_rate(1.5);
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->info_label()->text(), QStringLiteral("Speed: 1.5"));
        QTRY_VERIFY_WITH_TIMEOUT(!overlay->isVisible(), 3000);
        block->crop(1, 0, 0, 0);
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->info_label()->text(), QStringLiteral("Crop: L1 T0 R0 B0"));

        window.showMinimized();
        QTRY_VERIFY(!overlay->isVisible());
        block->set_scale(1.5);
        QEvent activity(static_cast<QEvent::Type>(OVERLAY_ACTIVITY_EVENT));
        QApplication::sendEvent(block, &activity);
        QVERIFY(!overlay->isVisible());
        window.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        block->set_scale(1.0);
        QVERIFY(overlay->isVisible());
    }
};

TESSELO_X11_TEST_MAIN(tst_OverlayScreen)
#include "tst_overlay_screen.moc"
