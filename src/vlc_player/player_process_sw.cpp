#include "vlc_player/player_process_sw.h"

#include "utils/libvlc.h"
#include "vlc_player/player_messages.h"
#include "vlc_player/vlc_options.h"

#include <algorithm>
#include <fcntl.h>

namespace tesselo {

PlayerProcessSingleVLCSW::PlayerProcessSingleVLCSW(QString player_id,
                                                   std::function<void(const QString &)> release,
                                                   int decoder_threads, libvlc_instance_t *instance,
                                                   ChannelPair pipe)
    : VlcPlayerThreaded(instance, std::move(pipe), QStringLiteral("PlayerProcessSingleVLCSW"))
    , m_player_id(std::move(player_id))
    , m_release(std::move(release))
{
    // Pictures are read back from memory: a hardware decoder would only add a copy.
    m_media_options << QStringLiteral(":avcodec-hw=none");
    if (decoder_threads > 0) {
        logger().debug(QStringLiteral("Decoder threads: %1").arg(decoder_threads));
        m_media_options << QStringLiteral(":avcodec-threads=%1").arg(decoder_threads);
    }
}

PlayerProcessSingleVLCSW::~PlayerProcessSingleVLCSW()
{
    cmd_loop_terminate();
    VlcPlayerBase::cleanup();
    if (m_decoder)
        m_decoder->stop();
}

void PlayerProcessSingleVLCSW::init_player()
{
    VlcPlayerThreaded::init_player();
    // Both run on libVLC's video thread; sending never happens under the frame lock.
    m_decoder = std::make_unique<ImageDecoder>(
        [this](int width, int height, int fd) {
            // Owned at once, so that it is closed also when the player was released meanwhile.
            const ChannelEnd memory = ChannelEnd::adopt(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
            if (memory.is_valid())
                unless_released(
                    [&] { cmd_send(FrameMessages::init_frame, width, height, memory); });
        },
        [this] { unless_released([&] { cmd_send(FrameMessages::process_image); }); });
    m_decoder->attach_media_player(media_player());
}

void PlayerProcessSingleVLCSW::notify_playback_status_changed(bool is_paused)
{
    if (m_decoder)
        m_decoder->set_paused(is_paused);
    VlcPlayerThreaded::notify_playback_status_changed(is_paused);
}

void PlayerProcessSingleVLCSW::adjust_view(const QSize &size, VideoAspect aspect, double scale,
                                           const VideoCrop &crop)
{
    Q_UNUSED(size)
    Q_UNUSED(aspect)
    Q_UNUSED(scale)
    Q_UNUSED(crop)
}

void PlayerProcessSingleVLCSW::cleanup()
{
    if (m_released.exchange(true))
        return;
    // The media player goes first: no picture callback runs once it is released.
    VlcPlayerThreaded::cleanup();
    if (m_decoder)
        m_decoder->stop();
    // The loop ends after this message; the worker destroys the object on its own thread.
    CommandLoopThreaded::cmd_loop_terminate();
    m_release(m_player_id);
}

std::unique_ptr<CommandLoopThreaded>
InstanceProcessVLCSW::create_player(const QString &player_id, const QVariantMap &init_data,
                                    ChannelPair pipe)
{
    auto player = std::make_unique<PlayerProcessSingleVLCSW>(
        player_id, [this](const QString &id) { release_player(id); },
        std::clamp(init_data.value(player_init::decoder_threads).toInt(), 0, MAX_DECODER_THREADS),
        vlc_instance(), std::move(pipe));
    player->set_crash_function([this](const QString &text) { crash(text); });
    player->start();
    return player;
}

} // namespace tesselo
