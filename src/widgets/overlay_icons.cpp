/*
 * Draws the button icons and the waiting ring from pixel offsets, with the right and lower edges
 * derived from the size. Each helper saves and restores the painter, so pens, brushes and
 * antialiasing do not leak from one shape into the next or back to the caller.
 */
#include "widgets/overlay_icons.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>

namespace tesselo {

namespace {

void fill_polygon(QPainter &p, const QPolygon &polygon, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(polygon);
    p.restore();
}

void fill_rect(QPainter &p, const QRect &r, const QColor &color)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRect(r);
    p.restore();
}

// For a height of 23 the middle is 12: the box spans y 9 to 15 and the horn opens to y 4 and 19.
QPolygon speaker(int h)
{
    const int m = qRound(h / 2.0);
    return QPolygon({QPoint(5, m - 3), QPoint(8, m - 3), QPoint(11, 4), QPoint(11, h - 4),
                     QPoint(8, m + 3), QPoint(5, m + 3)});
}

} // namespace

void draw_overlay_icon(QPainter &p, OverlayIcon icon, const QSize &size, const QColor &color)
{
    const int w = size.width();
    const int h = size.height();
    switch (icon) {
    case OverlayIcon::NONE:
        break;
    case OverlayIcon::SPEAKER:
        fill_polygon(p, speaker(h), color);
        break;
    case OverlayIcon::SPEAKER_SOUND:
        fill_polygon(p, speaker(h), color);
        fill_rect(p, QRect(14, 6, 4, h - 12), color);
        break;
    case OverlayIcon::PLAY:
        fill_polygon(p, QPolygon({QPoint(5, 4), QPoint(w - 5, qRound(h / 2.0)), QPoint(5, h - 4)}),
                     color);
        break;
    case OverlayIcon::PAUSE:
        fill_rect(p, QRect(5, 4, 5, h - 8), color);
        // At width 23 the bars cover x 5 to 9 and 13 to 17, leaving 5 pixels on either side.
        fill_rect(p, QRect(w - 10, 4, 5, h - 8), color);
        break;
    case OverlayIcon::CROSS: {
        // At width 23 this gives 18, the same as w - 5. Height is not consulted, so the cross
        // expects a square button.
        const int l = static_cast<int>(std::lround(std::sqrt(2.0) * (w - 10)));
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(color, 4));
        p.drawLine(5, 5, l, l);
        p.drawLine(l, 5, 5, l);
        p.restore();
        break;
    }
    }
}

void draw_overlay_spinner(QPainter &p, const QSize &size, const QColor &color,
                          const QColor &background, int angle)
{
    const QRect r = QRect(QPoint(0, 0), size).adjusted(5, 5, -5, -5);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, 4));
    p.drawEllipse(r);
    // The gap's pen is 2 wide on a ring of 4, so a thin line of the ring shows on both sides of
    // it. drawArc counts sixteenths of a degree, counter-clockwise when positive, hence the minus
    // sign: 90 becomes -1440.
    p.setPen(QPen(background, 2));
    p.drawArc(r, -angle * 16, 90 * 16);
    p.restore();
}

} // namespace tesselo
