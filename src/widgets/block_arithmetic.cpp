/*
 * Computes new control values and playback positions from plain numbers, keeping no state. Steps
 * are rounded before they are limited; positions follow the loop if it has a span, and the media's
 * length otherwise.
 */
#include "widgets/block_arithmetic.h"

#include <algorithm>
#include <cmath>

namespace tesselo {

double round_to(double value, int decimals)
{
    const double f = std::pow(10.0, decimals);
    // With one decimal, 0.25 becomes 2.5, then 2, and returns as 0.2.
    return std::nearbyint(value * f) / f; // the default rounding mode rounds half to even
}

double step_rate(double rate, double delta)
{
    return std::clamp(round_to(rate + delta, 1), 0.2, 12.0);
}

double step_scale(double scale, double delta)
{
    return std::clamp(round_to(scale + delta, 1), 1.0, 10.0);
}

double step_volume(double volume, double delta)
{
    return std::clamp(round_to(volume + delta, 2), 0.0, 1.0);
}

double round_volume(double volume)
{
    return round_to(volume, 2);
}

qint64 clamp_seek_target(qint64 target, qint64 loop_start, qint64 loop_end, qint64 length)
{
    // A negative length counts as 0, since std::clamp needs its upper bound not below the lower.
    // Both ends of a loop belong to it.
    if (!is_loop_span(loop_start, loop_end))
        return std::clamp<qint64>(target, 0, std::max<qint64>(length, 0));
    return (target < loop_start || target > loop_end) ? loop_start : target;
}

namespace {
// The remainder of a division rounded down: always in 0 .. span - 1.
qint64 floor_mod(qint64 value, qint64 span)
{
    const qint64 r = value % span;
    return r < 0 ? r + span : r;
}
} // namespace

qint64 wrap_shift(qint64 time, qint64 delta, qint64 loop_start, qint64 loop_end, qint64 length)
{
    if (!is_loop_span(loop_start, loop_end))
        return std::clamp<qint64>(time + delta, 0, std::max<qint64>(length, 0));
    const qint64 span = loop_end - loop_start;
    // In a loop of 1000 to 5000, 4500 plus 1000 overshoots by 500 and lands on 1500. Landing
    // exactly on the end does not wrap.
    if (delta > 0 && time + delta > loop_end)
        return loop_start + floor_mod(delta - (loop_end - time), span);
    // The mirror case counts back from the end: 1500 minus 1000 falls 500 short of the start and
    // lands on 4500.
    if (delta < 0 && time + delta < loop_start)
        return loop_end - floor_mod(-delta - (time - loop_start), span);
    return time + delta;
}

} // namespace tesselo
