#pragma once
// The transport lock: while it is on, a pause, seek, frame step, speed or loop change made on
// one video reaches every other at its offset, and drift control keeps each within a frame of
// its place against the reference (the active video, or the first one).

#include "player/manager_base.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace tesselo {

class VideoBlock;
class VideoBlocks;

class SyncManager final : public ManagerBase
{
    Q_OBJECT
public:
    // Drift control: how often it looks, the error it leaves alone, how fast a nudge closes a
    // gap, the largest nudge of the speed, and the gap that a seek closes instead.
    static constexpr int CONTROL_INTERVAL_MS = 100;
    static constexpr qint64 DEADBAND_MS = 5;
    static constexpr double CORRECTION_MS = 1000.0;
    static constexpr double MAX_NUDGE = 0.05;
    static constexpr qint64 SEEK_GAP_MS = 300;
    // A playing video without a time report for this long is buffering (or stalled).
    static constexpr qint64 STALL_MS = 1500;
    // How long a locked pause waits for every video before they are set on one moment.
    static constexpr qint64 ALIGN_WAIT_MS = 1500;
    // Paused videos further than this from their moment are set on it again.
    static constexpr qint64 PAUSED_TOLERANCE_MS = 20;

    SyncManager(Context &context, QWidget *parent);

    CommandMap commands() override;

    bool is_sync_locked() const { return m_locked; }
    // Every video's offset becomes the difference between its time and the active video's.
    void set_offset_here();
    // Asks for the active video's offset in milliseconds.
    void ask_offset();
    // The videos the lock moves: loaded, not failed, not live.
    QList<VideoBlock *> participants() const;
    // The video the others follow now; null when none plays a part.
    VideoBlock *reference() const;
    // Where a video belongs at the reference's time now; none when it cannot be told.
    std::optional<qint64> target_ms(const VideoBlock *block, qint64 now_us) const;

public Q_SLOTS:
    void set_sync_lock(bool on);
    void toggle_sync_lock() { set_sync_lock(!m_locked); }
    // Takes in blocks that were added (or came back from a reload).
    void adopt_blocks();
    // A block's offset was changed from outside (a script): it moves to its new place.
    void offset_changed(VideoBlock *block);

Q_SIGNALS:
    void sync_lock_changed(bool on);

private:
    const VideoBlocks &blocks() const;
    void adopt(VideoBlock *block);
    void lead_pause(VideoBlock *leader, bool paused);
    void lead_seek(VideoBlock *leader, qint64 ms);
    void lead_rate(VideoBlock *leader, double rate);
    void lead_loop(VideoBlock *leader);
    // Sets every video on the moment the reference (or leader) shows, for a paused lock.
    void align_paused(VideoBlock *leader);
    void release_holds();
    void control();
    static std::optional<qint64> target_against(const VideoBlock *block, const VideoBlock *ref,
                                                qint64 now_us);
    // Holds the others while one buffers (under the setting), true while any is held.
    bool hold_for_buffering(const QList<VideoBlock *> &parts, qint64 now_us);
    void steer(VideoBlock *block, VideoBlock *ref, qint64 now_us);
    // A video that finished loading under the lock takes the reference's state.
    void join(VideoBlock *block, VideoBlock *ref);
    void keep_paused_places(const QList<VideoBlock *> &parts, VideoBlock *ref);
    bool is_stalled(const VideoBlock *block, qint64 now_us) const;

    bool m_locked = false;
    QSet<VideoBlock *> m_adopted;
    QTimer m_timer;
    // A locked pause waiting for every video to report it.
    QPointer<VideoBlock> m_align_leader;
    QElapsedTimer m_align_clock;
    // Videos this manager paused: held for one that buffers, or waiting for their start.
    QSet<VideoBlock *> m_held;
    QSet<VideoBlock *> m_waiting;
    // Per video: the lead its seeks give it (what starting again after a seek costs), and
    // whether its first report after a seek is still to be learnt from.
    QHash<const VideoBlock *, qint64> m_seek_lead;
    QSet<const VideoBlock *> m_after_seek;
    QSet<const VideoBlock *> m_joined;
};

} // namespace tesselo
