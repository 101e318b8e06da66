#include "widgets/overlay_floating.h"

#include "utils/settings.h"
#include "widgets/overlay_widget.h"
#include "widgets/window_event_filters.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QPalette>
#include <QX11Info>

namespace tesselo {

namespace {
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
    return block() ? block()->mapToGlobal(QPoint(0, 0)) : pos();
}

void OverlayBlockFloating::follow()
{
    const QPoint target = block_position();
    if (pos() != target)
        move(target);
}

void OverlayBlockFloating::follow_geometry(const QRect &rect)
{
    setFixedSize(rect.size());
    follow();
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
        } else if (event->type() == QEvent::Move) {
            QMoveEvent moved(pos(), pos());
            QCoreApplication::sendEvent(this, &moved);
        }
    } else if (watched == block()) {
        switch (event->type()) {
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Resize:
            follow_geometry(QRect(QPoint(0, 0), block()->size()));
            break;
        case QEvent::Move:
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

void OverlayFakeInvisible::follow()
{
    if (m_visible) {
        OverlayBlockFloating::follow();
        return;
    }
    const QPoint away(-width(), -height());
    if (pos() != away)
        move(away);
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
