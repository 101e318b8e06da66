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
        window.setGeometry(50, 50, 480, 320);
        auto *block =
            new VideoBlock([](const QStringList &o,
                              QWidget *p) -> VideoFrameVLC * { return new NativeFrame(o, p); },
                           &window);
        block->setGeometry(0, 0, 480, 320);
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
};

TESSELO_X11_TEST_MAIN(tst_OverlayScreen)
#include "tst_overlay_screen.moc"
