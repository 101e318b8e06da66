#pragma once
// The button icons of the overlay, drawn with a painter from fixed coordinates so that they take
// any overlay colour and stay sharp at the buttons' 23 px.

#include <QColor>
#include <QSize>

class QPainter;

namespace tesselo {

enum class OverlayIcon { NONE, SPEAKER, SPEAKER_SOUND, PLAY, PAUSE, CROSS };

// Draws `icon` for a button of `size` at the origin, in `color`.
void draw_overlay_icon(QPainter &painter, OverlayIcon icon, const QSize &size, const QColor &color);

// The turning ring of a button waiting for an answer: a full circle in `color` with a quarter
// gap in `background` that starts at -`angle` degrees, so it turns clockwise as the angle grows.
void draw_overlay_spinner(QPainter &painter, const QSize &size, const QColor &color,
                          const QColor &background, int angle);

} // namespace tesselo
