#pragma once
// The rounding, limits and wrapping of a block's controls, kept apart so their boundaries can be
// tested on their own.

#include <QtGlobal>

namespace tesselo {

// Rounds half to even at the given decimals, as stored values have always been rounded.
double round_to(double value, int decimals);

double step_rate(double rate, double delta);     // 1 decimal, within 0.2 .. 12
double step_scale(double scale, double delta);   // 1 decimal, within 1 .. 10
double step_volume(double volume, double delta); // 2 decimals, within 0 .. 1
double round_volume(double volume);              // 2 decimals

// A loop whose end is not after its start (media shorter than the end margin, a stored loop
// point beyond a shorter file) is no loop at all.
inline bool is_loop_span(qint64 loop_start, qint64 loop_end)
{
    return loop_end > loop_start;
}

// A seek target outside the loop goes to the loop start; without a loop span it is kept
// within the media.
qint64 clamp_seek_target(qint64 target, qint64 loop_start, qint64 loop_end, qint64 length);

// time + delta, wrapping inside the loop in both directions.
qint64 wrap_shift(qint64 time, qint64 delta, qint64 loop_start, qint64 loop_end, qint64 length);

} // namespace tesselo
