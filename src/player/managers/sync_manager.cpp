/*
 * Keeps videos at one common moment, shifted by their offsets, while the lock is on. Two paths
 * reach the followers: the sync_lead_* signals of adopted blocks pass a user's pause, seek, speed
 * or loop change on at once, and a timer runs control() to correct what drifts, stalls or loads
 * late. Both work out positions with place_of() and send transport changes through follow(). One
 * tick of control() goes in a fixed order: finish a pending paused alignment, join newcomers, hold
 * for buffering, copy the reference's pause state, then steer. m_held and m_waiting mark videos
 * paused here rather than by the user.
 */
#include "player/managers/sync_manager.h"

#include "dialogs/input_dialogs.h"
#include "utils/qt_helpers.h"
#include "utils/settings.h"
#include "utils/steady_clock.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"

#include <algorithm>
#include <cmath>

namespace tesselo {

namespace {

qint64 us_to_ms(qint64 us)
{
    return us / 1000;
}

// False as soon as a pause is requested, even before the video reports it, and false without a
// record. Code that needs the pause to have taken effect must test is_pause_requested() as well.
bool plays(const VideoBlock *b)
{
    return b->video_params() && !b->video_params()->is_paused && !b->is_pause_requested();
}

// Where a video belongs while `from` plays at from_ms: the same moment, at its own offset.
qint64 place_of(const VideoBlock *b, const VideoBlock *from, qint64 from_ms)
{
    // With `from` at 10000 ms and offset 200, a video with offset 500 belongs at 10300. The result
    // may be negative or past the end; callers deal with that.
    return from_ms - from->sync_offset() + b->sync_offset();
}

} // namespace

SyncManager::SyncManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{
    // Published at once, so readers of the context find a value before the first switch. The timer
    // is set up here but runs only while the lock is on.
    context.set(ctx::is_sync_locked, false);
    m_timer.setInterval(CONTROL_INTERVAL_MS);
    connect(&m_timer, &QTimer::timeout, this, &SyncManager::control);
}

CommandMap SyncManager::commands()
{
    auto run = [](auto fn) {
        return [fn](const QVariantList &) {
            fn();
            return QVariant();
        };
    };
    return {
        {QStringLiteral("toggle_sync_lock"), run([this] { toggle_sync_lock(); })},
        {QStringLiteral("is_sync_locked"),
         [this](const QVariantList &) { return QVariant(is_sync_locked()); }},
        {QStringLiteral("set_offset_here"), run([this] { set_offset_here(); })},
        {QStringLiteral("ask_offset"), run([this] { ask_offset(); })},
        {QStringLiteral("is_sync_possible"),
         [this](const QVariantList &) { return QVariant(participants().size() > 1); }},
    };
}

const VideoBlocks &SyncManager::blocks() const
{
    return *context().value(ctx::video_blocks);
}

QList<VideoBlock *> SyncManager::participants() const
{
    QList<VideoBlock *> result;
    for (VideoBlock *b : blocks())
        if (b->is_lockable())
            result.append(b);
    return result;
}

// Worked out afresh at each call, so the reference moves when another block becomes active.
// Without a usable active block the first participant in grid order leads.
VideoBlock *SyncManager::reference() const
{
    const QList<VideoBlock *> parts = participants();
    VideoBlock *active = context().value(ctx::active_block);
    if (active && parts.contains(active))
        return active;
    return parts.isEmpty() ? nullptr : parts.first();
}

// Switching

void SyncManager::set_sync_lock(bool on)
{
    if (on == m_locked)
        return;
    // The member and the context change before any block is told, because adopt() passes m_locked
    // on to new blocks.
    m_locked = on;
    context().set(ctx::is_sync_locked, on);
    for (VideoBlock *b : blocks())
        b->set_sync_locked(on);
    if (on) {
        // Signals must be connected before the first lead, and marking the present videos as
        // joined keeps control() from joining them a second time.
        adopt_blocks();
        // Every video takes the reference's state: its pause, and its moment at each offset.
        for (const VideoBlock *b : participants())
            m_joined.insert(b);
        if (VideoBlock *ref = reference()) {
            // A reference whose pause is still on its way counts as paused here. lead_pause() then
            // leaves an alignment pending for videos that stop late, while align_paused() already
            // places those standing still.
            const bool paused = !plays(ref);
            lead_pause(ref, paused);
            if (paused)
                align_paused(ref);
            else
                lead_seek(ref, ref->time_now());
        }
        m_timer.start();
    } else {
        m_timer.stop();
        m_joined.clear();
        // Videos paused by this manager play again; one the user paused is in neither set and
        // stays paused.
        release_holds();
        m_align_leader.clear();
    }
    logger().info(QStringLiteral("Sync lock %1").arg(QLatin1String(on ? "on" : "off")));
    Q_EMIT sync_lock_changed(on);
}

void SyncManager::adopt_blocks()
{
    for (VideoBlock *b : blocks())
        if (!m_adopted.contains(b))
            adopt(b);
}

void SyncManager::adopt(VideoBlock *b)
{
    // Guards against connecting a block twice, which would run every lead twice. The connections
    // last as long as the block, across later switches of the lock.
    m_adopted.insert(b);
    b->set_sync_locked(m_locked);
    connect(b, &VideoBlock::sync_lead_pause, this, [this, b](bool p) { lead_pause(b, p); });
    connect(b, &VideoBlock::sync_lead_seek, this, [this, b](qint64 ms) { lead_seek(b, ms); });
    connect(b, &VideoBlock::sync_lead_rate, this, [this, b](double r) { lead_rate(b, r); });
    connect(b, &VideoBlock::sync_lead_loop, this, [this, b] { lead_loop(b); });
    // Only the address is left while the block is destroyed.
    connect(b, &QObject::destroyed, this, [this, b] {
        // A later block may be allocated at the same address. Left in m_adopted, that address
        // would keep the new block from being connected, and old holds or leads would pass to it.
        m_adopted.remove(b);
        m_held.remove(b);
        m_waiting.remove(b);
        m_seek_lead.remove(b);
        m_after_seek.remove(b);
        m_joined.remove(b);
    });
}

// Offsets

void SyncManager::set_offset_here()
{
    VideoBlock *here = context().value(ctx::active_block);
    const QList<VideoBlock *> parts = participants();
    if (!here || !parts.contains(here))
        return;
    // One base serves all. With the active video at 60000 ms and another at 62500, the other gets
    // offset 2500, so place_of() returns the place it already has and nothing needs to seek.
    const qint64 base = here->time_now();
    for (VideoBlock *b : parts)
        b->set_sync_offset(b->time_now() - base);
    logger().info(QStringLiteral("Offsets set against video %1").arg(here->id()));
}

void SyncManager::ask_offset()
{
    VideoBlock *block = context().value(ctx::active_block);
    if (!block || !block->video_params())
        return;
    const qint64 before = block->sync_offset();
    const int ms = QCustomSpinboxInput::get_int(
        qobject_cast<QWidget *>(parent()), translate("Dialog - Set offset", "Set Offset", "Header"),
        std::nullopt, int(before), -int(MAX_SYNC_OFFSET_MS), int(MAX_SYNC_OFFSET_MS), 40,
        translate("Dialog - Set offset", "Offset (ms):"));
    if (ms == before)
        return;
    block->set_sync_offset(ms);
    offset_changed(block);
}

void SyncManager::offset_changed(VideoBlock *block)
{
    // Without the lock the new offset is just stored; it takes effect when the lock goes on.
    if (!m_locked || !participants().contains(block))
        return;
    // If the reference's own offset grows by 100 ms, the places of all others move back by 100 ms,
    // so they are moved and the reference stays.
    VideoBlock *ref = reference();
    if (!ref || ref == block) {
        // The reference moved its own place: the others follow it there.
        if (ref)
            lead_seek(ref, ref->time_now());
        return;
    }
    // A paused video shows its new moment at once; a playing one is steered there.
    if (!plays(block)) {
        if (const auto target = target_ms(block, steady_now_us()))
            block->follow([&] { block->seek(*target); });
    }
}

// What a leader does, the others follow

void SyncManager::lead_pause(VideoBlock *leader, bool paused)
{
    // The user's pause or play ends every hold of this manager.
    m_held.clear();
    // A held video left in the set would be started again by hold_for_buffering() after the user's
    // pause. One still before its start is put back into m_waiting by steer() once the lock plays.
    m_waiting.clear();
    // Hidden videos too: locked, they share one transport with the one shown.
    for (VideoBlock *b : participants())
        if (b != leader)
            b->follow([&] { b->set_pause(paused); });
    if (paused) {
        // Followers stop at slightly different moments, so placing them now would miss those still
        // running. control() aligns them once all have reported the pause or ALIGN_WAIT_MS has
        // passed.
        m_align_leader = leader;
        m_align_clock.start();
    } else {
        m_align_leader.clear();
    }
}

void SyncManager::lead_seek(VideoBlock *leader, qint64 ms)
{
    for (VideoBlock *b : participants()) {
        if (b == leader)
            continue;
        // The old nudge corrected an error from before the jump, so it is dropped.
        b->set_sync_rate_factor(1.0);
        b->follow([&] { b->seek(place_of(b, leader, ms)); });
        // Lets steer() learn from the first usable report how far the restart left this video
        // behind.
        m_after_seek.insert(b);
    }
}

void SyncManager::lead_rate(VideoBlock *leader, double rate)
{
    for (VideoBlock *b : participants())
        if (b != leader)
            b->follow([&] { b->set_rate(rate, true); });
}

void SyncManager::lead_loop(VideoBlock *leader)
{
    // The leader must have a record, since it is read without a check.
    const Video &lead = *leader->video_params();
    for (VideoBlock *b : participants()) {
        if (b == leader)
            continue;
        // With the leader at offset 0 and this video at 500, a loop of 10000 to 20000 becomes
        // 10500 to 20500. At offset -12000 it becomes 0 to 8000, the start being clamped.
        const qint64 shift = b->sync_offset() - leader->sync_offset();
        auto moved = [&](const std::optional<qint64> &point) -> std::optional<qint64> {
            if (!point)
                return std::nullopt;
            // The inner max keeps the upper bound from falling below 0, which std::clamp does not
            // allow.
            return std::clamp(*point + shift, qint64(0), std::max(qint64(0), b->length()));
        };
        b->follow([&] {
            b->reset_loop();
            b->set_loop_start_time(moved(lead.loop_start));
            b->set_loop_end_time(moved(lead.loop_end));
        });
    }
}

void SyncManager::align_paused(VideoBlock *leader)
{
    // The leader is among the participants, so when paused it is sought to this moment too, and
    // all settle on the same value.
    const qint64 at = leader->paused_clock_ms().value_or(leader->time());
    for (VideoBlock *b : participants())
        if (!plays(b))
            b->follow([&] { b->seek(place_of(b, leader, at)); });
}

void SyncManager::release_holds()
{
    // Both sets are emptied before any video is started, so the manager no longer counts them as
    // its own pauses.
    const QSet<VideoBlock *> held = m_held + m_waiting;
    m_held.clear();
    m_waiting.clear();
    for (VideoBlock *b : held)
        if (blocks().contains(b))
            b->follow([&] { b->set_pause(false); });
}

// Drift control

std::optional<qint64> SyncManager::target_ms(const VideoBlock *block, qint64 now_us) const
{
    const VideoBlock *ref = reference();
    return ref ? target_against(block, ref, now_us) : std::nullopt;
}

std::optional<qint64> SyncManager::target_against(const VideoBlock *block, const VideoBlock *ref,
                                                  qint64 now_us)
{
    // There is no target while the reference has no usable clock. Both clocks must be read for the
    // same now_us, or the time between the readings would show up as drift.
    const auto ref_now = ref->clock_ms(now_us);
    return ref_now ? std::optional<qint64>(place_of(block, ref, *ref_now)) : std::nullopt;
}

bool SyncManager::is_stalled(const VideoBlock *b, qint64 now_us) const
{
    if (!plays(b))
        return false;
    // Counting from the later of the last report and the start of play spares a video that was
    // just resumed. If the last report is 5 s old but play began 800 ms ago, it is not stalled.
    const qint64 heard = std::max(b->last_clock_us(), b->playing_since_us());
    return us_to_ms(now_us - heard) > STALL_MS;
}

void SyncManager::control()
{
    const QList<VideoBlock *> parts = participants();
    const qint64 now_us = steady_now_us();
    // A locked pause: once every video reports it (or the wait is over), all show one moment.
    if (m_align_leader) {
        // The second test is needed because plays() is already false while a pause is merely
        // requested.
        const bool all_paused = std::none_of(parts.cbegin(), parts.cend(), [](const VideoBlock *b) {
            return plays(b) || b->is_pause_requested();
        });
        if (all_paused || m_align_clock.elapsed() > ALIGN_WAIT_MS) {
            VideoBlock *leader = m_align_leader;
            // Cleared first, so one locked pause is aligned once, and dropped altogether if its
            // leader no longer takes part.
            m_align_leader.clear();
            if (parts.contains(leader))
                align_paused(leader);
        }
    }
    if (parts.size() < 2)
        return;
    for (VideoBlock *b : parts) {
        // Catches videos that became lockable since the last tick. The mark is set before joining,
        // so a video joins once per lock, even when join() finds nothing to do.
        if (!m_joined.contains(b)) {
            m_joined.insert(b);
            join(b, reference());
        }
    }
    // Read at each tick, so a change of the setting works without switching the lock.
    const bool hold = Settings().get(keys::playlist_sync_hold_buffering);
    if (hold && hold_for_buffering(parts, now_us))
        return;
    VideoBlock *ref = reference();
    // Left out while buffering: the first video that plays on leads instead.
    if (!hold && is_stalled(ref, now_us)) {
        const auto next = std::find_if(parts.cbegin(), parts.cend(), [&](const VideoBlock *b) {
            return !is_stalled(b, now_us) && plays(b);
        });
        // With every video stalled nobody leads, and this tick changes nothing more.
        ref = next == parts.cend() ? nullptr : *next;
    }
    if (!ref || ref->is_pause_requested())
        return;
    // A video that came back playing (single-video mode gives back what it took) or paused
    // takes the reference's state again.
    const bool ref_plays = plays(ref);
    for (VideoBlock *b : parts) {
        // Waiting videos are paused on purpose until their start comes, hidden ones are left as
        // they are, and one with a pause under way is not asked again.
        if (b == ref || b->isHidden() || b->is_pause_requested() || m_waiting.contains(b) ||
            plays(b) == ref_plays)
            continue;
        b->follow([&] { b->set_pause(!ref_plays); });
        if (!ref_plays && !m_align_leader) {
            m_align_leader = ref;
            m_align_clock.start();
        }
    }
    if (!ref_plays) {
        // While an alignment is pending it will place these videos itself; correcting them here
        // too would seek them twice.
        if (!m_align_leader)
            keep_paused_places(parts, ref);
        return;
    }
    // The reference may have been a nudged follower a moment ago; it has to run at its own speed
    // for the others to be measured against it.
    ref->set_sync_rate_factor(1.0);
    for (VideoBlock *b : parts)
        if (b != ref && !is_stalled(b, now_us))
            steer(b, ref, now_us);
}

void SyncManager::keep_paused_places(const QList<VideoBlock *> &parts, VideoBlock *ref)
{
    // A pause that reached a video late, or a time report that came after its seek, leaves it
    // off its moment: it is set there again.
    for (VideoBlock *b : parts) {
        if (b == ref || plays(b) || b->is_pause_requested() || m_waiting.contains(b))
            continue;
        // A place outside the video's loop is left alone instead of being sought at every tick.
        // Inside it, 15 ms off is tolerated and 25 ms off is corrected.
        const qint64 place = place_of(b, ref, ref->time());
        if (place < b->loop_start() || place > b->loop_end())
            continue;
        if (std::llabs(b->time() - place) > PAUSED_TOLERANCE_MS)
            b->follow([&] { b->seek(place); });
    }
}

void SyncManager::join(VideoBlock *b, VideoBlock *ref)
{
    // A hidden video is already marked as joined; when it is shown again, the state check in
    // control() brings it into line.
    if (!ref || ref == b || b->isHidden())
        return;
    if (plays(ref)) {
        // Its place is found by drift control, which seeks across a large gap.
        b->follow([&] { b->set_pause(false); });
        return;
    }
    b->follow([&] { b->set_pause(true); });
    const qint64 at = ref->paused_clock_ms().value_or(ref->time());
    b->follow([&] { b->seek(place_of(b, ref, at)); });
}

// True tells control() to skip steering for this tick. That includes the tick that releases the
// held videos, whose clocks have yet to start again.
bool SyncManager::hold_for_buffering(const QList<VideoBlock *> &parts, qint64 now_us)
{
    // Held videos are paused, so they never look stalled; one that stalls plays on.
    const bool any_stalled = std::any_of(parts.cbegin(), parts.cend(), [&](VideoBlock *b) {
        return !m_held.contains(b) && is_stalled(b, now_us);
    });
    if (any_stalled) {
        for (VideoBlock *b : parts) {
            // Just the videos that were running are held, so the release below cannot start one
            // the user had paused.
            if (plays(b) && !is_stalled(b, now_us) && !m_held.contains(b)) {
                m_held.insert(b);
                b->follow([&] { b->set_pause(true); });
            }
        }
        return true;
    }
    if (m_held.isEmpty())
        return false;
    const QSet<VideoBlock *> held = m_held;
    m_held.clear();
    for (VideoBlock *b : held)
        if (parts.contains(b))
            b->follow([&] { b->set_pause(false); });
    return true;
}

void SyncManager::steer(VideoBlock *b, VideoBlock *ref, qint64 now_us)
{
    const auto found = target_against(b, ref, now_us);
    if (!found)
        return;
    const qint64 target = *found;
    // Before its start a video waits on its first picture until the moment comes.
    if (m_waiting.contains(b)) {
        // With offset -3000 and the reference at 1000 ms the target is -2000, so the video waits
        // on its start until the reference reaches 3000.
        if (target >= 0) {
            m_waiting.remove(b);
            b->follow([&] { b->set_pause(false); });
        }
        return;
    }
    if (!plays(b))
        return;
    if (target < 0) {
        m_waiting.insert(b);
        b->set_sync_rate_factor(1.0);
        b->follow([&] {
            b->seek(0);
            b->set_pause(true);
        });
        return;
    }
    // Past its loop's end a video goes round by itself.
    if (target > b->loop_end())
        return;
    const auto now = b->clock_ms(now_us);
    if (!now)
        return; // no report since its last seek or change of speed
    // Positive means ahead of its place, negative behind.
    const qint64 error = *now - target;
    qint64 &lead = m_seek_lead[b];
    // If a video lands 120 ms behind after a seek, its lead grows by 120 and the next drift seek
    // aims that much further on. Errors of 1200 ms or more are not taken as restart cost, but the
    // mark is used up all the same.
    if (m_after_seek.remove(b) && std::llabs(error) < 4 * SEEK_GAP_MS)
        lead = std::clamp(lead - error, qint64(0), qint64(1000));
    if (std::llabs(error) > SEEK_GAP_MS) {
        logger().debug(
            QStringLiteral("Sync: video %1 is %2 ms off, seeking").arg(b->id()).arg(error));
        b->set_sync_rate_factor(1.0);
        b->follow([&] { b->seek(target + lead); });
        m_after_seek.insert(b);
        return;
    }
    if (std::llabs(error) <= DEADBAND_MS) {
        b->set_sync_rate_factor(1.0);
        return;
    }
    // 20 ms ahead gives a factor of 0.98, which closes the gap in about a second. From 50 ms on
    // the nudge stays at 5 percent, so 250 ms takes about five seconds.
    const double nudge = std::clamp(-double(error) / CORRECTION_MS, -MAX_NUDGE, MAX_NUDGE);
    // Steps smaller than this would only restart the clock without changing the course much.
    if (std::fabs(1.0 + nudge - b->sync_rate_factor()) >= 0.002)
        b->set_sync_rate_factor(1.0 + nudge);
}

} // namespace tesselo
