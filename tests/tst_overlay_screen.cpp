// What the opaque floating overlay really puts on the screen of an X server without a compositing
// manager, read back from the screen (what a user sees, not what a widget would paint).
#include "main/startup.h"
#include "player/context.h"
#include "utils/settings.h"
#include "widgets/overlay_bars.h"
#include "widgets/overlay_block.h"
#include "widgets/overlay_buttons.h"
#include "widgets/overlay_floating.h"
#include "widgets/video_block.h"
#include "widgets/video_frame_dummy.h"

#include "test_frames.h"
#include "test_main.h"
#include "test_waits.h"

#include <QGridLayout>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

#include <xcb/xcb.h>

using namespace tesselo;
using test_frames::NativeFrame;

namespace {

QColor screen_pixel(const QPoint &global)
{
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage();
    return shot.isNull() ? QColor() : QColor(shot.pixel(0, 0));
}

// The places and sizes the X server gives top-level windows, in the order it gives them, as
// seen from a connection of its own: Qt folds the notices queued for one window into the last.
// A window manager puts a window into a frame of its own, which is what moves on the screen.
class ConfigureRecorder
{
public:
    struct Change
    {
        xcb_window_t window;
        QRect rect; // relative to the parent: the screen, or the frame
    };

    ConfigureRecorder()
        : m_connection(xcb_connect(nullptr, nullptr))
    {}
    ~ConfigureRecorder() { xcb_disconnect(m_connection); }
    ConfigureRecorder(const ConfigureRecorder &) = delete;
    ConfigureRecorder &operator=(const ConfigureRecorder &) = delete;

    // Watches the window and its frame; returns the frame (the window itself without one).
    xcb_window_t watch(WId window)
    {
        const auto id = xcb_window_t(window);
        xcb_window_t frame = id;
        if (xcb_query_tree_reply_t *tree =
                xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, id), nullptr)) {
            if (tree->parent != tree->root)
                frame = tree->parent;
            free(tree);
        }
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        for (const xcb_window_t w : {id, frame})
            // Waited for, so that the server sends what follows.
            free(xcb_request_check(m_connection, xcb_change_window_attributes_checked(
                                                     m_connection, w, XCB_CW_EVENT_MASK, &mask)));
        return frame;
    }

    // Every change so far. The window manager's own notices repeat what the server tells.
    const QList<Change> &read()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            const auto *c = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
            if (event->response_type == XCB_CONFIGURE_NOTIFY && c->window == c->event)
                m_seen.append({c->window, QRect(c->x, c->y, c->width, c->height)});
            free(event);
        }
        return m_seen;
    }

private:
    xcb_connection_t *m_connection;
    QList<Change> m_seen;
};

// What the X server holds, asked on a connection of its own: Qt's own idea of a window's
// geometry is what it asked for, which a window manager may not have done yet, or at all.
class ServerView
{
public:
    ServerView()
        : m_connection(xcb_connect(nullptr, nullptr))
    {}
    ~ServerView() { xcb_disconnect(m_connection); }
    ServerView(const ServerView &) = delete;
    ServerView &operator=(const ServerView &) = delete;

    // The window's place on the screen and its size.
    QRect geometry(WId window) const
    {
        const auto id = xcb_window_t(window);
        xcb_get_geometry_reply_t *g =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, id), nullptr);
        if (!g)
            return {};
        const QSize size(g->width, g->height);
        const xcb_window_t root = g->root;
        free(g);
        xcb_translate_coordinates_reply_t *t = xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, id, root, 0, 0), nullptr);
        if (!t)
            return {};
        const QPoint place(t->dst_x, t->dst_y);
        free(t);
        return QRect(place, size);
    }

private:
    xcb_connection_t *m_connection;
};

QString text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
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
        QTRY_VERIFY(screen_pixel(centre) != level);
        block->set_muted(false);
        QVERIFY(bar->isVisible());
        // The pointer stays away; the level must come by itself.
        QTRY_COMPARE_WITH_TIMEOUT(screen_pixel(centre), level, 2000);
    }

    // When the grid lays itself out again (the window maximised), each shown overlay goes to its
    // cell's new place and size in one step, as the X server holds both, laid out for that
    // size: never the new size at the old place, over the neighbouring cells, nor the old size.
    // Under a window manager, which moves the window's frame after resizing it.
    void overlays_follow_a_relaid_grid()
    {
        QWidget window;
        window.setGeometry(600, 350, 667, 376);
        auto *grid = new QGridLayout(&window);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        QList<VideoBlock *> blocks;
        for (int i = 0; i < 4; ++i) {
            auto *block =
                new VideoBlock([](const QStringList &o,
                                  QWidget *p) -> VideoFrameVLC * { return new NativeFrame(o, p); },
                               &window);
            grid->addWidget(block, i / 2, i % 2);
            block->set_video(Video::create(m_dir.filePath(QStringLiteral("a.mp4"))).value());
            blocks << block;
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QList<OverlayBlockFloating *> overlays;
        for (VideoBlock *block : blocks) {
            overlays << qobject_cast<OverlayBlockFloating *>(block->overlay());
            QVERIFY(overlays.last());
            QTRY_VERIFY(overlays.last()->isVisible());
        }
        const ServerView server;
        auto cell = [&](int i) {
            return QRect(server.geometry(window.winId()).topLeft() +
                             blocks[i]->mapTo(&window, QPoint(0, 0)),
                         blocks[i]->size());
        };
        auto mismatch = [&] {
            QStringList out;
            for (int i = 0; i < blocks.size(); ++i) {
                const QRect shown = server.geometry(overlays[i]->winId());
                QWidget *exit = overlays[i]->exit_button();
                const int right = exit->mapTo(overlays[i], QPoint(exit->width(), 0)).x();
                if (shown != cell(i) || right < shown.width() - 20)
                    out << QStringLiteral("%1 over %2, exit button ends at %3")
                               .arg(text(shown), text(cell(i)))
                               .arg(right);
            }
            return out.join(QStringLiteral("; "));
        };
        QTRY_COMPARE(mismatch(), QString());
        // A window manager may still be answering the first requests.
        QTest::qWait(test_waits::SETTLED_MS);
        QTRY_COMPARE(mismatch(), QString());
        // Each overlay as the server has it, against its cell at the main window's place at
        // that moment: the window manager resizes the window first and moves it afterwards.
        ConfigureRecorder recorder;
        const xcb_window_t main_window = xcb_window_t(window.winId());
        const xcb_window_t main_frame = recorder.watch(window.winId());
        QList<xcb_window_t> frames;
        for (OverlayBlockFloating *overlay : overlays)
            frames << recorder.watch(overlay->winId());
        QPoint frame_place = server.geometry(main_frame).topLeft();
        QPoint inside_frame = server.geometry(window.winId()).topLeft() - frame_place;
        // The window manager takes an overlay's request after its own moves: an overlay may
        // still go to where the window was a moment ago, never to where it never was.
        QList<QPoint> origins{frame_place + inside_frame};
        QList<QRect> before;
        for (VideoBlock *block : blocks)
            before << QRect(block->mapTo(&window, QPoint(0, 0)), block->size());

        if (qEnvironmentVariableIsSet("TESSELO_TEST_WM"))
            window.showMaximized();
        else
            window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        QTRY_VERIFY(window.width() > 1000);
        QTRY_COMPARE_WITH_TIMEOUT(mismatch(), QString(), 3000);
        QTest::qWait(test_waits::SETTLED_MS); // the last configure events on their way
        for (const ConfigureRecorder::Change &change : recorder.read()) {
            if (change.window == main_frame || change.window == main_window) {
                if (change.window == main_frame)
                    frame_place = change.rect.topLeft();
                else
                    inside_frame = change.rect.topLeft();
                origins << (main_frame == main_window ? frame_place : frame_place + inside_frame);
            } else if (frames.contains(change.window)) {
                const int i = int(frames.indexOf(change.window));
                const QRect after(blocks[i]->mapTo(&window, QPoint(0, 0)), blocks[i]->size());
                // An overlay window never lies where its cell is not, nor reaches past it.
                const bool over_its_cell =
                    std::any_of(origins.begin(), origins.end(), [&](const QPoint &origin) {
                        return change.rect == before[i].translated(origin) ||
                               change.rect == after.translated(origin);
                    });
                QVERIFY2(
                    over_its_cell,
                    qPrintable(QStringLiteral("cell %1 at %2 from %3 to %4")
                                   .arg(i)
                                   .arg(text(change.rect), text(before[i].translated(origins[0])),
                                        text(after.translated(origins.last())))));
            }
        }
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
