#pragma once
// Owns every video block: creates one per record, closes them one by one or all at once, reloads
// them, broadcasts "all videos" commands and repeats manual seeks when seek sync is on.

#include "models/video.h"
#include "player/manager_base.h"
#include "widgets/video_blocks.h"

#include <QSet>

namespace tesselo {

class VideoBlock;

class VideoBlocksManager final : public ManagerBase
{
    Q_OBJECT
public:
    VideoBlocksManager(Context &context, QWidget *parent);

    CommandMap commands() override;
    const VideoBlocks &video_blocks() const { return m_blocks; }
    int live_blocks() const { return m_live_blocks; }
    bool is_reloading() const { return m_reloading; }

    // Commands
    void all(const QVariantList &args);
    void cmd_all_play();
    void cmd_all_play_pause();
    void cmd_all_seek_timecode();
    void cmd_all_set_auto_reload_timer();
    bool is_videos() const { return !m_blocks.isEmpty(); }
    bool is_any_videos_initialized() const;
    bool is_any_videos_seekable() const;
    bool is_any_videos_local_file() const;
    bool is_any_videos_live() const;
    bool is_any_videos_have_audio() const;
    bool is_any_videos_have_video() const;
    bool is_seek_sync_mode_set_to(const QVariant &mode) const;
    void shuffle_video_blocks();
    bool is_shuffle_on_load() const { return flag(ctx::is_shuffle_on_load); }
    bool is_disable_click_pause() const { return flag(ctx::is_disable_click_pause); }
    bool is_disable_wheel_seek() const { return flag(ctx::is_disable_wheel_seek); }

public Q_SLOTS:
    void add_videos(const tesselo::VideoList &videos);
    void close_all();
    void reload_videos();
    void cmd_all_pause();
    void set_seek_sync_mode(tesselo::SeekSyncMode mode);
    void set_shuffle_on_load(bool on);
    void set_disable_click_pause(bool on);
    void set_disable_wheel_seek(bool on);
    // Every block looks again whether anybody can see it.
    void update_sight();

Q_SIGNALS:
    void video_count_changed(int count);
    void video_order_changed();
    void playings_videos_count_changed(int count);
    void reload_all_closed();
    // The blocks of a reload are gone (0) or back (their count). It stands in for
    // video_count_changed during a reload, since the same videos return: the grid, the active
    // block and single-video mode follow it, the snapshots stay valid.
    void videos_reloaded(int count);
    // Broadcasts the rest of the window may follow; every block has already acted when they
    // are emitted.
    void set_pause(bool paused);
    void close_all_signal();
    void all_seek_percent(double fraction);
    void all_seek(qint64 ms);
    void all_set_auto_reload_timer(int minutes);

private:
    // Creates, wires and appends a block per record (shuffled when shuffle on load is on).
    // The videos that fit under the limits; the rest are named in one warning.
    VideoList within_limits(const VideoList &videos);
    void add_blocks(const VideoList &videos);
    void wire(VideoBlock *block);
    // Runs a block operation on every block in collection order, then emits its broadcast
    // signal when it has one.
    void broadcast(const QString &operation, const QVariantList &args = {});
    void close_single(const QString &id);
    void close_blocks();
    void on_block_destroyed(QObject *block);
    void finish_reload();
    void emit_playing_count();
    void sync_percent(double fraction);
    void sync_time(qint64 ms);
    bool flag(const ContextKey<bool> &key) const;
    void set_flag(const ContextKey<bool> &key, bool on);
    SeekSyncMode seek_sync_mode() const;
    template <class Pred> bool any_initialized(Pred pred) const;

    VideoBlocks m_blocks;
    int m_live_blocks = 0;
    bool m_reloading = false;
    VideoList m_reload_videos;
    // Blocks closed by the running reload that are not destroyed yet; the reload goes on when
    // the last of them is gone, whatever else is added meanwhile.
    QSet<QObject *> m_reload_closing;
};

} // namespace tesselo
