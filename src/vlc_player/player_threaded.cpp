/*
 * Joins VlcPlayerBase to a command loop. Driver messages reach the player's operations through the
 * command table, and the notify hooks turn the player's reports into DriverMessages sent back. The
 * loopback hooks queue the next loading stage as a message to the player itself, so a stage starts
 * from the loop and not inside the one before it.
 */
#include "vlc_player/player_threaded.h"

#include "vlc_player/player_messages.h"
#include "vlc_player/tracks.h"

namespace tesselo {

VlcPlayerThreaded::VlcPlayerThreaded(libvlc_instance_t *instance, ChannelPair pipe,
                                     const QString &class_name)
    : CommandLoopThreaded(class_name, std::move(pipe))
    , VlcPlayerBase(instance, class_name)
{}

VlcPlayerThreaded::~VlcPlayerThreaded()
{
    // The loop stops first, so no command can use the media player while cleanup releases it.
    // PlayerProcessSingleVLCSW makes both calls in its own destructor, so they must bear being
    // repeated here.
    cmd_loop_terminate();
    // Before the hooks of this class go: a late callback must find the player released.
    VlcPlayerBase::cleanup();
}

void VlcPlayerThreaded::start()
{
    // Kept apart from the constructor because init_player is virtual and runs on the new thread:
    // the most derived object must be complete before that.
    cmd_loop_start_thread([this] { init_player(); });
}

const CommandTable &VlcPlayerThreaded::commands()
{
    // Built once, on the first call, and then shared by the players of the process.
    static const CommandTable table = [] {
        CommandTable t;
        using P = VlcPlayerThreaded;
        using M = PlayerMessages;
        // Every message of the protocol is received by the operation of its name.
#define TESSELO_PLAYER_ROW(name, args) TESSELO_COMMAND(t, P, M, name);
        TESSELO_PLAYER_MESSAGES(TESSELO_PLAYER_ROW)
#undef TESSELO_PLAYER_ROW
        t.check_handles<M>();
        return t;
    }();
    return table;
}

void VlcPlayerThreaded::notify_update_status(const QString &status, int percent)
{
    cmd_send(DriverMessages::update_status_emit, status, percent);
}

void VlcPlayerThreaded::notify_error(const QString &error)
{
    cmd_send(DriverMessages::error_state, error);
}

void VlcPlayerThreaded::notify_time_changed(qint64 new_time, qint64 sampled_us)
{
    // A sampled_us of 0 still delivers the time, but the driver then emits no clock_sample.
    cmd_send(DriverMessages::time_changed_emit, new_time, sampled_us);
}

void VlcPlayerThreaded::notify_length_changed(qint64 length)
{
    cmd_send(DriverMessages::length_changed_emit, length);
}

void VlcPlayerThreaded::notify_video_dimensions_changed(int track_id, const QSize &size)
{
    cmd_send(DriverMessages::video_dimensions_changed_emit, track_id, size);
}

void VlcPlayerThreaded::notify_playback_status_changed(bool is_paused)
{
    cmd_send(DriverMessages::playback_status_changed_emit, is_paused);
}

void VlcPlayerThreaded::notify_load_video_done(const Media &media)
{
    // Trimming bounds the length of the texts, not the number of tracks.
    cmd_send(DriverMessages::load_video_done, trim_track_texts(media));
}

void VlcPlayerThreaded::cmd_message_too_large(const QString &name) const
{
    // The text is only marked for translation here and crosses the channel untranslated.
    Q_UNUSED(name)
    // Only this video fails; the error text itself is short.
    cmd_send(DriverMessages::error_state,
             QStringLiteral(QT_TRANSLATE_NOOP("Video Error",
                                              "The media's description is too large to pass on")));
}

void VlcPlayerThreaded::notify_snapshot_taken(const QString &path)
{
    cmd_send(DriverMessages::snapshot_taken_emit, path);
}

void VlcPlayerThreaded::loopback_load_video_st2_set_media()
{
    cmd_send_self(PlayerMessages::load_video_st2_set_media);
}

void VlcPlayerThreaded::loopback_load_video_st3_extract_media_track()
{
    cmd_send_self(PlayerMessages::load_video_st3_extract_media_track);
}

void VlcPlayerThreaded::loopback_load_video_st4_loaded()
{
    cmd_send_self(PlayerMessages::load_video_st4_loaded);
}

void VlcPlayerThreaded::loopback_check_video_dimensions()
{
    cmd_send_self(PlayerMessages::check_video_dimensions);
}

} // namespace tesselo
