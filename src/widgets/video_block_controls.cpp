// The playback controls of a video block. Every operation keeps the block's record current, so
// a saved playlist or snapshot holds the state the user sees.
#include "dialogs/input_dialogs.h"
#include "utils/qt_helpers.h"
#include "widgets/block_arithmetic.h"
#include "widgets/video_block.h"
#include "widgets/video_block_operations.h"

namespace tesselo {

qint64 VideoBlock::length() const
{
    return m_frame ? m_frame->length() : 0;
}

qint64 VideoBlock::time() const
{
    return m_video ? m_video->current_position : 0;
}

double VideoBlock::position() const
{
    // A time of 0 or an unknown length both count as the very start, which also keeps the division
    // away from zero. 30000 ms into a 120000 ms video gives 0.25.
    const qint64 t = time(), len = length();
    return (t == 0 || len <= 0) ? 0.0 : double(t) / double(len);
}

qint64 VideoBlock::loop_start() const
{
    return m_video ? m_video->loop_start.value_or(0) : 0;
}

qint64 VideoBlock::loop_end() const
{
    // A stored loop end wins. Otherwise the loop closes a margin before the end of the video, so
    // that result is of use only once the length is known.
    if (m_video && m_video->loop_end)
        return *m_video->loop_end;
    return length() - VIDEO_END_LOOP_MARGIN_MS;
}

void VideoBlock::set_time_value(qint64 ms)
{
    if (!guard_initialized())
        return;
    // The time of a live stream is not kept in the record, yet the signal below still goes out for
    // it.
    if (!m_is_live)
        m_video->current_position = ms;
    Q_EMIT time_change(ms, length());
}

// Pause and play

void VideoBlock::set_pause(bool paused)
{
    // A failed block has no player to confirm a request; it would stay pending for ever.
    if (!m_video || m_failed || m_pause_requested || m_video->is_paused == paused)
        return;
    // The record's is_paused keeps its old value here; on_playback_status writes it when the
    // player reports back. While the request is pending, further calls are dropped, whichever
    // state they ask for.
    m_pause_requested = true;
    m_in_progress_timer.start();
    m_frame->set_pause(paused);
    if (is_leading())
        Q_EMIT sync_lead_pause(paused);
}

void VideoBlock::play_pause()
{
    if (m_video)
        set_pause(!m_video->is_paused);
}

void VideoBlock::on_playback_status(bool is_paused)
{
    clear_pause_request();
    if (!m_video)
        return;
    // On a pause this freezes the clock at the time estimated from the latest reports; on playing
    // it starts collecting afresh.
    note_playback_for_clock(is_paused);
    m_video->is_paused = is_paused;
    Q_EMIT is_paused_change(is_paused);
}

void VideoBlock::on_time_changed(int ms)
{
    if (!guard_initialized())
        return;
    if (m_is_live)
        update_behind_live(ms); // before the overlay shows the time
    // Must come before the loop check: a seek made there writes its own target, and the reverse
    // order would put the time outside the loop back into the record.
    set_time_value(ms);
    if (m_is_live)
        return;
    const qint64 start = loop_start(), end = loop_end();
    // A loop without span is no loop: nothing to hold the time in.
    if (!is_loop_span(start, end))
        return;
    // Every locked block keeps its own loop at its offset, so going round is not announced.
    if (ms < start - LOOP_START_TOLERANCE_MS)
        follow([&] { seek(start); });
    else if (ms > end)
        follow([&] { end_of_loop_action(); });
}

// Relies on the caller to have checked m_video. An explicit loop end outranks the repeat mode, so
// a video in DIR mode with a loop end goes round instead of moving on.
void VideoBlock::end_of_loop_action()
{
    if (m_video->loop_end || m_video->repeat_mode == VideoRepeat::SINGLE_FILE) {
        if (m_video->is_start_random)
            seek_random();
        else
            seek(loop_start());
    } else if (m_video->repeat_mode == VideoRepeat::DIR) {
        next_video();
    } else {
        shuffle_video();
    }
}

// Seeking

void VideoBlock::seek(qint64 ms)
{
    if (!guard_initialized() || !guard_seekable())
        return;
    // The clamped target, not the requested time, goes to the player, the record and the lead
    // signal, so the three agree.
    const qint64 target = clamp_seek_target(ms, loop_start(), loop_end(), length());
    m_frame->set_time(int(target));
    restart_clock();
    // Time reports are ignored while paused, so the frozen clock has to be moved by hand or it
    // would keep the place before the jump.
    if (m_video->is_paused)
        m_paused_clock = target;
    set_time_value(target);
    if (is_leading())
        Q_EMIT sync_lead_seek(target);
}

void VideoBlock::seek_percent(double fraction)
{
    if (!guard_initialized() || !guard_seekable())
        return;
    // The argument is a share of the whole: 0.25 of 120000 ms seeks to 30000 ms, whereas
    // seek_shift_percent takes 25 for a quarter.
    seek(qint64(fraction * double(length())));
}

void VideoBlock::seek_random()
{
    if (!guard_initialized() || !guard_seekable())
        return;
    const qint64 start = loop_start(), end = loop_end();
    // Without a span there is no range to draw a point from, so the block goes to the loop start
    // instead.
    if (!is_loop_span(start, end)) {
        seek(start);
        return;
    }
    seek(random_loop_point(start, end, length()));
}

void VideoBlock::seek_shift_percent(double percent)
{
    if (!guard_initialized() || !guard_seekable())
        return;
    seek_shift_ms(qint64(percent / 100.0 * double(length())));
}

void VideoBlock::seek_shift_ms(qint64 ms)
{
    if (!guard_initialized() || !guard_seekable())
        return;
    // Counts from the recorded time, which seek updates at once, so quick presses add up before
    // the player reports: well inside the loop, two shifts of 5000 from 60000 end at 70000.
    seek(wrap_shift(time(), ms, loop_start(), loop_end(), length()));
}

void VideoBlock::manual_seek(const QString &operation, const QVariantList &args)
{
    // The name is checked first: a wrong one is a programming error in any state of the block.
    const block_ops::Operation &op = block_ops::get(operation, block_ops::MANUAL_SEEK);
    if (!guard_initialized() || !guard_seekable())
        return;
    // Runs to its end before the signals below. As seek has written the new time by then, they
    // carry where the block landed, not what was asked for.
    op.call(this, args);
    // The lock moves the others already, each at its offset.
    if (m_sync_locked)
        return;
    const bool frame_step = operation.endsWith(QLatin1String("_frame"));
    if (frame_step && guard_with_video_tracks())
        Q_EMIT sync_paused(true);
    Q_EMIT sync_percent(position());
    Q_EMIT sync_time(qint64(double(length()) * position()));
}

void VideoBlock::sync_others_percent()
{
    if (!guard_initialized() || !guard_seekable())
        return;
    Q_EMIT sync_percent_single(position());
}

void VideoBlock::sync_others_time()
{
    if (!guard_initialized() || !guard_seekable())
        return;
    Q_EMIT sync_time_single(qint64(double(length()) * position()));
}

void VideoBlock::seek_timecode()
{
    if (!guard_initialized() || !guard_seekable())
        return;
    const auto ms = QCustomSpinboxTimeInput::get_time_ms_int(
        parentWidget() ? parentWidget()->window() : window(),
        translate("Dialog - Enter timecode", "Enter timecode", "Header"));
    // Tests for the presence of a value, so an entered time of 0 still seeks. Going through
    // manual_seek lets the other blocks hear of it.
    if (ms)
        manual_seek(QStringLiteral("seek"), {qint64(*ms)});
}

void VideoBlock::next_frame()
{
    step_frame(1);
}

void VideoBlock::previous_frame()
{
    step_frame(-1);
}

void VideoBlock::step_frame(int frames)
{
    if (!guard_with_video_tracks() || !guard_seekable())
        return;
    // Reads the confirmed state, so a second press before the player has reported the pause does
    // not step either; set_pause drops it as already pending.
    if (!m_video->is_paused) {
        set_pause(true); // the first press only pauses
        return;
    }
    // The sign gives the direction: at 40 ms per frame, -1 shifts by -40 ms.
    seek_shift_ms(qint64(frames) * m_frame->get_ms_per_frame());
}

// Loop

void VideoBlock::set_loop_start()
{
    set_loop_start_time(time());
}

void VideoBlock::set_loop_end()
{
    set_loop_end_time(time());
}

void VideoBlock::set_loop_start_time(std::optional<qint64> ms)
{
    if (!m_video || !guard_seekable())
        return;
    // The start must lie strictly before a stored end: with an end at 5000, 5000 is refused and
    // 4999 passes. std::nullopt clears the point and skips these checks.
    if (ms && m_video->loop_end && *ms >= *m_video->loop_end)
        return;
    // A present loop point needs the length.
    if (ms && (!guard_initialized() || length() <= 0))
        return;
    m_video->loop_start = ms;
    Q_EMIT loop_start_change(ms ? double(*ms) / double(length()) : 0.0);
    if (is_leading())
        Q_EMIT sync_lead_loop();
}

void VideoBlock::set_loop_end_time(std::optional<qint64> ms)
{
    if (!m_video || !guard_seekable())
        return;
    // Mirrors the check in set_loop_start_time, so two stored points cannot meet or cross
    // whichever is set last.
    if (ms && m_video->loop_start && *ms <= *m_video->loop_start)
        return;
    if (ms && (!guard_initialized() || length() <= 0))
        return;
    m_video->loop_end = ms;
    Q_EMIT loop_end_change(ms ? double(*ms) / double(length()) : 100.0);
    if (is_leading())
        Q_EMIT sync_lead_loop();
}

void VideoBlock::reset_loop()
{
    if (!m_video || !guard_seekable())
        return;
    // Clearing through the setters signals each change, and a leading block announces the loop
    // twice.
    set_loop_start_time(std::nullopt);
    set_loop_end_time(std::nullopt);
}

void VideoBlock::toggle_loop_random()
{
    if (!m_video || !guard_seekable())
        return;
    // Takes effect at the next end of the loop, where end_of_loop_action picks between a random
    // point and the loop start.
    m_video->is_start_random = !m_video->is_start_random;
}

void VideoBlock::set_repeat_mode(VideoRepeat mode)
{
    if (!m_video || !guard_seekable())
        return;
    m_video->repeat_mode = mode;
}

} // namespace tesselo
