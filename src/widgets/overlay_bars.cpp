/*
 * Draws two bars and turns mouse positions on them into fractions from 0 to 1. Moves, presses and
 * double clicks clamp the coordinate, convert it and emit position_changed; the bars do not change
 * their own level, which moves only when set_position is called. Hovering stores the mouse
 * coordinate, and painting uses it to preview the level a click would pick.
 */
#include "widgets/overlay_bars.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tesselo {

OverlayBar::OverlayBar(QWidget *parent)
    : OverlayWidget(parent)
{}

QColor OverlayBar::progress_color() const
{
    // A hue of 30 gives green and one of 120 gives red; greys report -1, fail both ranges and get
    // red.
    const int hue = color().hslHue(); // -1 for colours without a hue
    const bool reddish = (hue >= 0 && hue <= 50) || (hue >= 310 && hue <= 360);
    return reddish ? QColor(Qt::green) : QColor(Qt::red);
}

// ---------------------------------------------------------------------------------------------

OverlayProgressBar::OverlayProgressBar(QWidget *parent)
    : OverlayBar(parent)
{
    setMinimumWidth(minimumHeight());
    // Without tracking, move events come only while a button is held, and the hover preview would
    // not follow the mouse.
    setMouseTracking(true);
}

void OverlayProgressBar::set_position(qreal position)
{
    m_position = position;
    update();
}

void OverlayProgressBar::set_loop_start(qreal fraction)
{
    m_loop_start = fraction;
    update();
}

void OverlayProgressBar::set_loop_end(qreal fraction)
{
    m_loop_end = fraction;
    update();
}

// During a drag the mouse can leave the bar, giving coordinates below 0 or beyond the width. The
// width itself is allowed, so dragging past the right edge reaches exactly 1.0.
int OverlayProgressBar::clamp_x(int x) const
{
    return std::clamp(x, 0, width());
}

qreal OverlayProgressBar::fraction_at(int x) const
{
    return width() > 0 ? qreal(x) / width() : 0.0;
}

void OverlayProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    p.fillRect(rect(), color());
    // Rounding up keeps a small position visible: at width 200, a position of 0.001 still fills
    // one pixel.
    const QRect progress(0, 0, static_cast<int>(std::ceil(w * m_position)), h);
    p.fillRect(progress, progress_color());
    // The stored coordinate is not cleared when the mouse leaves, so underMouse is what ends the
    // preview.
    if (m_selection_x && underMouse()) {
        const QRect selection(QPoint(0, 0), QPoint(*m_selection_x - 1, h - 1));
        // At width 200 and position 0.25, progress covers pixels 0 to 49. With the mouse at 30,
        // the selection colour covers 0 to 29 and the progress colour remains from 30. With the
        // mouse at 120, the contrast colour runs to 119 and the selection colour is then painted
        // over 0 to 49, so the order of the two fills matters.
        if (selection.right() <= progress.right()) {
            p.fillRect(selection, selection_color());
        } else {
            p.fillRect(selection, mid_contrast_color());
            p.fillRect(progress, selection_color());
        }
    }
    auto mark = [&](qreal fraction) {
        p.fillRect(QRect(static_cast<int>(std::ceil(w * fraction)), 0, 1, h), loop_mark_color());
    };
    if (m_loop_start > 0)
        mark(m_loop_start);
    if (m_loop_end < 100)
        mark(m_loop_end);
}

void OverlayProgressBar::mouseMoveEvent(QMouseEvent *event)
{
    const int x = clamp_x(event->pos().x());
    m_selection_x = x;
    update();
    // mapTo needs a widget that is an ancestor of the bar, so the overlay must be set before the
    // mouse can reach it.
    Q_EMIT mouse_over(mapTo(overlay(), QPoint(x, 0)), fraction_at(x));
    // Comparing for equality means that a drag with a second button also held does not seek.
    if (event->buttons() == Qt::LeftButton) {
        Q_EMIT position_changed(fraction_at(x));
        event->accept();
        send_activity();
    } else {
        event->ignore();
    }
}

// The press seeks and is still passed on to the parent, even for the left button.
void OverlayProgressBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT position_changed(fraction_at(clamp_x(event->pos().x())));
    event->ignore();
}

// Accepting the left release keeps the block below from taking the seek as a pause toggle.
void OverlayProgressBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        event->ignore();
}

// Qt delivers the second press of a fast pair as a double click, so it has to seek here too or
// that click would be lost.
void OverlayProgressBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT position_changed(fraction_at(clamp_x(event->pos().x())));
    event->accept();
}

void OverlayProgressBar::leaveEvent(QEvent *event)
{
    update();
    Q_EMIT mouse_left();
    OverlayBar::leaveEvent(event);
}

// ---------------------------------------------------------------------------------------------

OverlayVolumeBar::OverlayVolumeBar(QWidget *parent)
    : OverlayBar(parent)
{
    // The order counts: width and maximum height derive from the minimum height before it is
    // lowered. Starting from 40, the bar is 40 wide and at most 160 high; after the change to 10
    // they would come out as 10 and 40.
    setMinimumWidth(minimumHeight());
    setMaximumHeight(4 * minimumHeight());
    setMinimumHeight(10);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setMouseTracking(true);
}

QSize OverlayVolumeBar::sizeHint() const
{
    return QSize(minimumWidth(), maximumHeight());
}

void OverlayVolumeBar::set_position(qreal position)
{
    m_position = position;
    update();
}

int OverlayVolumeBar::clamp_y(int y) const
{
    return std::clamp(y, 0, height());
}

// Widget coordinates grow downwards while the volume grows upwards: at height 100, y 25 gives
// 0.75, and the top edge gives 1.0.
qreal OverlayVolumeBar::value_at(int y) const
{
    return height() > 0 ? 1.0 - qreal(y) / height() : 0.0;
}

void OverlayVolumeBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    p.fillRect(rect(), color());
    const int level_h = static_cast<int>(std::ceil(h * m_position));
    const QRect level(0, h - level_h, w, level_h);
    p.fillRect(level, progress_color());
    if (m_selection_y && underMouse()) {
        const QRect selection(0, *m_selection_y, w, h - *m_selection_y);
        // At height 100 and position 0.3 the level starts at y 70. The mouse at 80 lies inside it,
        // so only 80 and below changes colour. At 40 the contrast colour fills from 40 down and
        // the selection colour then covers the level again.
        if (selection.top() >= level.top()) {
            p.fillRect(selection, selection_color());
        } else {
            p.fillRect(selection, mid_contrast_color());
            p.fillRect(level, selection_color());
        }
    }
}

void OverlayVolumeBar::mouseMoveEvent(QMouseEvent *event)
{
    const int y = clamp_y(event->pos().y());
    m_selection_y = y;
    update();
    if (event->buttons() == Qt::LeftButton) {
        Q_EMIT position_changed(value_at(y));
        event->accept();
        send_activity();
    } else {
        event->ignore();
    }
}

void OverlayVolumeBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        Q_EMIT position_changed(value_at(clamp_y(event->pos().y())));
        event->accept();
    } else {
        event->ignore();
    }
}

void OverlayVolumeBar::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void OverlayVolumeBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT position_changed(value_at(clamp_y(event->pos().y())));
    event->accept();
}

void OverlayVolumeBar::leaveEvent(QEvent *event)
{
    update();
    OverlayBar::leaveEvent(event);
}

} // namespace tesselo
