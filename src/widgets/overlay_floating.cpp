#include "widgets/overlay_floating.h"

#include "utils/settings.h"
#include "widgets/overlay_widget.h"
#include "widgets/window_event_filters.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMoveEvent>
#include <QPalette>
#include <QTimer>
#include <QX11Info>

#include <utility>
#include <xcb/xcb.h>

namespace tesselo {

namespace {
// How long the X server's word on the main window's place holds against Qt's.
constexpr int top_origin_ms = 2000;

bool is_translucency_available()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    return QX11Info::isCompositingManagerRunning();
}
} // namespace

OverlayBlockFloating::OverlayBlockFloating(QWidget *block)
    : OverlayBlock(block)
{
    // Window managers grey out the text of unfocused windows; this one never has the focus.
    QPalette pal = palette();
    pal.setColor(QPalette::Inactive, QPalette::Text,
                 pal.color(QPalette::Active, QPalette::ButtonText));
    setPalette(pal);

    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11NetWmWindowTypeDesktop);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setAcceptDrops(true);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                   Qt::NoDropShadowWindowHint);
    // A window of its own takes the language's direction; the controls keep the cell's.
    setLayoutDirection(block->layoutDirection());
    hover_time_label()->setLayoutDirection(block->layoutDirection());

    // Some compositors show translucent windows over a native video as black: the opaque mode
    // draws at full strength and cuts the window down to its elements instead. Without any
    // compositing manager an X11 window cannot be translucent at all: a full-cell window would
    // hide the video (libVLC stops drawing into a fully covered window), so the same holds.
    m_opaque = Settings().get(keys::internal_opaque_hw_overlay) || !is_translucency_available();
    if (m_opaque) {
        setAttribute(Qt::WA_NoSystemBackground, false);
        setAttribute(Qt::WA_TranslucentBackground, false);
        remove_opacity_effect();
        hover_time_label()->set_opaque(true);
        for (OverlayWidget *element : findChildren<OverlayWidget *>())
            element->installEventFilter(this);
    }

    // The overlay takes its block's size, however small: its own layout sets no minimum.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);

    // Hiding, moving and resizing the block must move this separate window along.
    if (block)
        block->installEventFilter(this);
    watch_top_level();
}

void OverlayBlockFloating::watch_top_level()
{
    QWidget *top = block() ? block()->window() : nullptr;
    if (top == m_top_level || top == this)
        return;
    if (m_top_level)
        m_top_level->removeEventFilter(this);
    m_top_level = top;
    if (top)
        top->installEventFilter(this);
}

QPoint OverlayBlockFloating::block_position() const
{
    if (!block())
        return pos();
    if (m_top_level && m_top_origin && !m_top_origin->expiry.hasExpired() &&
        m_top_level->mapToGlobal(QPoint(0, 0)) == m_top_origin->believed)
        return m_top_origin->actual + block()->mapTo(m_top_level, QPoint(0, 0));
    return block()->mapToGlobal(QPoint(0, 0));
}

void OverlayBlockFloating::ask_where_the_top_level_is()
{
    m_top_origin.reset();
    const WId id = m_top_level ? m_top_level->internalWinId() : 0;
    if (!id || !QX11Info::isPlatformX11())
        return;
    // Qt learns where a window manager put the window's frame from a notice that can come long
    // after the new size; the X server knows already.
    xcb_connection_t *connection = QX11Info::connection();
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, xcb_window_t(id),
                                  xcb_window_t(QX11Info::appRootWindow()), 0, 0),
        nullptr);
    if (!reply)
        return;
    const QPoint actual(reply->dst_x, reply->dst_y);
    free(reply);
    const QPoint believed = m_top_level->mapToGlobal(QPoint(0, 0));
    if (actual == believed)
        return;
    // Until Qt hears of the move; should it never (the window went back), not for long.
    m_top_origin = TopOrigin{believed, actual, QDeadlineTimer(top_origin_ms)};
    QTimer::singleShot(top_origin_ms, this, [this] {
        if (m_top_origin && m_top_origin->expiry.hasExpired()) {
            m_top_origin.reset();
            follow();
        }
    });
}

QPoint OverlayBlockFloating::place(const QSize &) const
{
    return block_position();
}

void OverlayBlockFloating::follow()
{
    follow_geometry(QRect(QPoint(0, 0), block() ? block()->size() : size()));
}

void OverlayBlockFloating::follow_geometry(const QRect &rect)
{
    // Place and size go to the window system in one request: resized where it was and moved
    // afterwards, the window would lie over the neighbouring cells in between, for as long as
    // the window manager takes to answer each request.
    const QRect target(place(rect.size()), rect.size());
    if (geometry() != target)
        setGeometry(target);
}

void OverlayBlockFloating::follow_block_later(bool ask_server)
{
    m_ask_server = m_ask_server || ask_server;
    if (m_follow_posted)
        return;
    m_follow_posted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_follow_posted = false;
            if (std::exchange(m_ask_server, false))
                ask_where_the_top_level_is();
            follow();
        },
        Qt::QueuedConnection);
}

QRegion OverlayBlockFloating::elements_mask() const
{
    const QRegion corner(0, 0, 1, 1);
    QRegion region = corner;
    for (OverlayWidget *element : findChildren<OverlayWidget *>()) {
        if (!element->isVisibleTo(this))
            continue;
        const QPoint offset = element->mapTo(this, QPoint(0, 0));
        if (!element->mask().isEmpty())
            region += element->mask().translated(offset);
        else
            region += QRect(offset, element->size());
    }
    if (!border()->isVisibleTo(this))
        region -= corner;
    return region;
}

void OverlayBlockFloating::refresh_mask()
{
    if (m_opaque)
        setMask(elements_mask());
}

bool OverlayBlockFloating::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_top_level && watched != block()) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            refresh_mask(); // one of the elements
            break;
        default:
            break;
        }
    } else if (watched == m_top_level && watched != block()) {
        if (event->type() == QEvent::LayoutRequest) {
            follow();
        } else if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Hide) {
            // The main window went to the task bar or away: its overlays go with it.
            if (m_top_level->isMinimized() || !m_top_level->isVisible())
                hide();
        } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            // The window's new place and size come one after the other (a window manager
            // moves its frame after resizing the window, Qt tells of a move before the resize
            // it causes): the overlay follows its cell once the events already queued are
            // taken, rather than lying for a while where the cell is not. A change the window
            // manager made may have a move behind it that Qt has not heard of yet.
            follow_block_later(event->spontaneous());
        }
    } else if (watched == block()) {
        switch (event->type()) {
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Resize:
        case QEvent::Move:
            // A block moved and resized at once has its new size already when it hears of the
            // move.
            if (!m_follow_posted)
                follow();
            break;
        case QEvent::ParentChange:
            watch_top_level();
            follow();
            break;
        default:
            break;
        }
    }
    return OverlayBlock::eventFilter(watched, event);
}

bool OverlayBlockFloating::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
        // The overlay lies exactly over the block, so the positions hold for the block too.
        if (block())
            QCoreApplication::sendEvent(block(), event);
        break;
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        // Sent to the block these would come back here; the window's filters take them.
        if (auto *window =
                dynamic_cast<WindowEventFilters *>(block() ? block()->window() : nullptr))
            window->filter_event(event);
        break;
    default:
        break;
    }
    return OverlayBlock::event(event);
}

void OverlayBlockFloating::moveEvent(QMoveEvent *event)
{
    OverlayBlock::moveEvent(event);
    follow();
}

void OverlayBlockFloating::resizeEvent(QResizeEvent *event)
{
    OverlayBlock::resizeEvent(event);
    // A window manager's late answer to an earlier request can undo a newer one: ask again.
    if (event->spontaneous() && block() && size() != block()->size())
        follow_block_later();
}

void OverlayBlockFloating::showEvent(QShowEvent *event)
{
    OverlayBlock::showEvent(event);
    watch_top_level();
    follow();
}

void OverlayBlockFloating::paintEvent(QPaintEvent *event)
{
    refresh_mask();
    OverlayBlock::paintEvent(event);
}

// ---------------------------------------------------------------------------------------------

OverlayFakeInvisible::OverlayFakeInvisible(QWidget *block)
    : OverlayBlockFloating(block)
{}

void OverlayFakeInvisible::setVisible(bool visible)
{
    if (!isVisible())
        OverlayBlockFloating::setVisible(true);
    m_visible = visible;
    setAttribute(Qt::WA_TransparentForMouseEvents, !visible);
    // Back over the block at once; otherwise it would wait off-screen for the next move.
    // Hiding leaves the move to the next paint, which also turns the window transparent.
    if (visible)
        follow();
    update();
}

QPoint OverlayFakeInvisible::place(const QSize &size) const
{
    return m_visible ? OverlayBlockFloating::place(size) : QPoint(-size.width(), -size.height());
}

void OverlayFakeInvisible::refresh_mask()
{
    if (m_visible)
        OverlayBlockFloating::refresh_mask();
}

void OverlayFakeInvisible::paintEvent(QPaintEvent *event)
{
    if (!m_visible) {
        if (windowOpacity() != 0) {
            move(-width(), -height());
            setMask(QRegion(0, 0, 1, 1));
            setWindowOpacity(0);
        }
        return;
    }
    if (windowOpacity() == 0) {
        clearMask();
        setWindowOpacity(1);
    }
    OverlayBlockFloating::paintEvent(event);
}

} // namespace tesselo
