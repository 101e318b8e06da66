#pragma once
// A player on a command-loop thread of its own: the driver's messages call its operations, its
// reports go back to the driver as messages, and its loading stages re-enter it through its own
// queue. All libVLC calls of the player run on that thread.

#include "multiprocess/command_loop.h"
#include "vlc_player/player_base.h"

namespace tesselo {

class VlcPlayerThreaded : public CommandLoopThreaded, public VlcPlayerBase
{
public:
    // `pipe` is the driver's cmd_child_pipe().
    VlcPlayerThreaded(libvlc_instance_t *instance, ChannelPair pipe,
                      const QString &class_name = QStringLiteral("VlcPlayerThreaded"));
    // Stops the loop, then releases what is left.
    ~VlcPlayerThreaded() override;

    // Starts the loop thread, which creates the libVLC objects before taking the first message.
    void start();

    // Answers to every message of PlayerMessages.
    static const CommandTable &commands();

protected:
    const CommandTable &command_table() const override { return commands(); }

    void notify_update_status(const QString &status, int percent) override;
    void notify_error(const QString &error) override;
    void notify_time_changed(qint64 new_time, qint64 sampled_us) override;
    void notify_length_changed(qint64 length) override;
    void notify_video_dimensions_changed(int track_id, const QSize &size) override;
    void notify_playback_status_changed(bool is_paused) override;
    void notify_load_video_done(const Media &media) override;
    void notify_snapshot_taken(const QString &path) override;
    void cmd_message_too_large(const QString &name) const override;
    void loopback_load_video_st2_set_media() override;
    void loopback_load_video_st3_extract_media_track() override;
    void loopback_load_video_st4_loaded() override;
    void loopback_check_video_dimensions() override;
};

} // namespace tesselo
