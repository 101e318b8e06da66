#include "vlc_player/video_driver_threaded.h"

#include "vlc_player/player_messages.h"

namespace tesselo {

VLCVideoDriverThreaded::VLCVideoDriverThreaded(const QString &class_name, QObject *parent)
    : VLCVideoDriver(parent)
    , CommandLoopThreaded(class_name)
{
    qRegisterMetaType<Media>("tesselo::Media");
    set_crash_function([this](const QString &text) { Q_EMIT crash(text); });
    cmd_loop_start_thread();
}

VLCVideoDriverThreaded::~VLCVideoDriverThreaded()
{
    cleanup();
}

const CommandTable &VLCVideoDriverThreaded::commands()
{
    static const CommandTable table = [] {
        CommandTable t;
        using D = VLCVideoDriverThreaded;
        using M = DriverMessages;
        TESSELO_COMMAND(t, D, M, time_changed_emit);
        TESSELO_COMMAND(t, D, M, playback_status_changed_emit);
        TESSELO_COMMAND(t, D, M, load_video_done);
        TESSELO_COMMAND(t, D, M, snapshot_taken_emit);
        TESSELO_COMMAND(t, D, M, error_state);
        TESSELO_COMMAND(t, D, M, update_status_emit);
        t.check_handles<M>();
        return t;
    }();
    return table;
}

void VLCVideoDriverThreaded::cleanup()
{
    if (m_cleaned_up)
        return;
    m_cleaned_up = true;
    cmd_send(PlayerMessages::cleanup);
    cmd_loop_terminate(); // waits for our own loop thread
    m_player.hold.reset();
}

void VLCVideoDriverThreaded::load_video(const MediaInput &input)
{
    cmd_send(PlayerMessages::load_video, input);
}

void VLCVideoDriverThreaded::snapshot()
{
    cmd_send(PlayerMessages::snapshot);
}

void VLCVideoDriverThreaded::play()
{
    cmd_send(PlayerMessages::play);
}

void VLCVideoDriverThreaded::set_pause(bool is_paused)
{
    cmd_send(PlayerMessages::set_pause, is_paused);
}

void VLCVideoDriverThreaded::set_time(int seek_ms)
{
    cmd_send(PlayerMessages::set_time, seek_ms);
}

void VLCVideoDriverThreaded::set_playback_rate(double rate)
{
    cmd_send(PlayerMessages::set_playback_rate, rate);
}

void VLCVideoDriverThreaded::audio_set_mute(bool is_muted)
{
    cmd_send(PlayerMessages::audio_set_mute, is_muted);
}

void VLCVideoDriverThreaded::audio_set_volume(double volume)
{
    cmd_send(PlayerMessages::audio_set_volume, volume);
}

void VLCVideoDriverThreaded::set_audio_track(int track_id)
{
    cmd_send(PlayerMessages::set_audio_track, track_id);
}

void VLCVideoDriverThreaded::set_video_track(int track_id)
{
    cmd_send(PlayerMessages::set_video_track, track_id);
}

void VLCVideoDriverThreaded::set_audio_channel_mode(AudioChannelMode mode)
{
    cmd_send(PlayerMessages::set_audio_channel_mode, mode);
}

VideoDriverVLCHW::VideoDriverVLCHW(ProcessManager *process_manager, const QStringList &vlc_options,
                                   QObject *parent)
    : VLCVideoDriverThreaded(QStringLiteral("VideoDriverVLCHW"), parent)
    , m_process_manager(process_manager)
    , m_vlc_options(vlc_options)
    , m_reservation(process_manager->reserve())
{}

void VideoDriverVLCHW::start(quint64 win_id)
{
    if (m_started || !m_reservation)
        return;
    m_started = true;
    QVariantMap init_data;
    init_data.insert(player_init::win_id, win_id);
    m_player = m_process_manager->init_player(init_data, cmd_child_pipe(), m_vlc_options);
    m_reservation.reset();
}

void VideoDriverVLCHW::cleanup()
{
    VLCVideoDriverThreaded::cleanup();
    m_reservation.reset();
}

void VideoDriverVLCHW::adjust_view(QSize size, VideoAspect aspect, double scale,
                                   const VideoCrop &crop)
{
    cmd_send(PlayerMessages::adjust_view, size, aspect, scale, crop);
}

} // namespace tesselo
