// The block's part in the transport lock: its offset, its clock read from the player's time
// reports, the speed nudge of drift control, and the announcements the others follow.
#include "utils/steady_clock.h"
#include "vlc_player/player_messages.h"
#include "widgets/overlay_block.h"
#include "widgets/video_block.h"

#include <QtGlobal>
#include <algorithm>

namespace tesselo {

namespace {

// Enough reports to ride out one that came late, few enough to follow a change of speed soon.
constexpr std::size_t CLOCK_SAMPLES = 4;
// A seek or a change of speed reaches the player a little later: reports from meanwhile may
// still tell the old course.
constexpr qint64 CLOCK_SETTLE_US = 150000;

} // namespace

void VideoBlock::set_sync_locked(bool locked)
{
    m_sync_locked = locked;
    if (!locked)
        set_sync_rate_factor(1.0);
    show_sync_offset();
}

void VideoBlock::set_sync_offset(qint64 ms)
{
    if (!m_video)
        return;
    const qint64 offset = qBound(-MAX_SYNC_OFFSET_MS, ms, MAX_SYNC_OFFSET_MS);
    if (offset == m_video->sync_offset)
        return;
    m_video->sync_offset = offset;
    show_sync_offset();
    Q_EMIT sync_offset_change(offset);
}

void VideoBlock::show_sync_offset()
{
    m_overlay->set_sync_offset(m_sync_locked ? std::optional<qint64>(sync_offset()) : std::nullopt);
    if (m_video && is_video_initialized())
        Q_EMIT time_change(time(), length());
}

void VideoBlock::follow(const std::function<void()> &operation)
{
    ++m_following;
    operation();
    --m_following;
}

bool VideoBlock::is_leading() const
{
    // A hidden block is not what the user acts on: single-video mode pausing the blocks it
    // hides must not pause the one it shows.
    return m_sync_locked && m_following == 0 && !isHidden();
}

// The clock

void VideoBlock::on_clock_sample(qint64 ms, qint64 sampled_us)
{
    if (!m_video || m_video->is_paused || m_is_live)
        return;
    if (sampled_us < m_clock_from_us)
        return;
    m_clock.push_back({ms, sampled_us});
    if (m_clock.size() > CLOCK_SAMPLES)
        m_clock.erase(m_clock.begin());
}

void VideoBlock::restart_clock()
{
    m_clock.clear();
    m_playing_since_us = steady_now_us();
    m_clock_from_us = m_playing_since_us + CLOCK_SETTLE_US;
}

void VideoBlock::note_playback_for_clock(bool is_paused)
{
    if (is_paused) {
        m_paused_clock = clock_ms(steady_now_us());
        m_clock.clear();
    } else {
        m_paused_clock.reset();
        restart_clock();
        // The report of playing comes after the player started: nothing older is to be had.
        m_clock_from_us = m_playing_since_us;
    }
}

std::optional<qint64> VideoBlock::clock_ms(qint64 now_us) const
{
    if (m_clock.empty())
        return std::nullopt;
    // A report the player sent late makes its time look behind, never ahead: the most advanced
    // of the recent reports is the one nearest the truth.
    const double rate = effective_rate();
    double best = -1e300;
    for (const ClockSample &s : m_clock)
        best = std::max(best, double(s.ms) - rate * double(s.sampled_us) / 1000.0);
    return qint64(best + rate * double(now_us) / 1000.0);
}

qint64 VideoBlock::time_now() const
{
    return clock_ms(steady_now_us()).value_or(time());
}

double VideoBlock::effective_rate() const
{
    return (m_video ? m_video->rate : 1.0) * m_sync_rate_factor;
}

void VideoBlock::set_sync_rate_factor(double factor)
{
    if (qFuzzyCompare(factor, m_sync_rate_factor))
        return;
    m_sync_rate_factor = factor;
    if (!is_video_initialized() || m_is_live)
        return;
    m_frame->send(PlayerMessages::set_playback_rate, effective_rate());
    restart_clock();
}

} // namespace tesselo
