#include "vlc_player/player_process_hw.h"

#include "utils/libvlc.h"
#include "vlc_player/player_messages.h"
#include "vlc_player/vlc_options.h"

#include <algorithm>

namespace tesselo {

StartPermit &StartPermit::of_this_process()
{
    static StartPermit permit;
    return permit;
}

void StartPermit::acquire()
{
    std::unique_lock lock(m_mutex);
    m_cv.wait(lock, [this] { return !m_taken; });
    m_taken = true;
}

void StartPermit::release()
{
    {
        std::lock_guard lock(m_mutex);
        m_taken = false;
    }
    m_cv.notify_one();
}

PlayerProcessSingleVLCHW::PlayerProcessSingleVLCHW(QString player_id,
                                                   std::function<void(const QString &)> release,
                                                   quint64 win_id, int decoder_threads,
                                                   StartPermit *permit, libvlc_instance_t *instance,
                                                   ChannelPair pipe)
    : VlcPlayerThreaded(instance, std::move(pipe), QStringLiteral("PlayerProcessSingleVLCHW"))
    , m_player_id(std::move(player_id))
    , m_release(std::move(release))
    , m_win_id(win_id)
    , m_permit(permit)
{
    if (decoder_threads > 0) {
        logger().debug(QStringLiteral("Decoder threads: %1").arg(decoder_threads));
        m_media_options << QStringLiteral(":avcodec-threads=%1").arg(decoder_threads);
    }
}

PlayerProcessSingleVLCHW::~PlayerProcessSingleVLCHW()
{
    cmd_loop_terminate();
    // While this class's overrides still exist: a libVLC event arriving during the base
    // destructors would call into a half-destroyed player (a worker torn down with players
    // that still play).
    VlcPlayerBase::cleanup();
    give_back_permit();
}

void PlayerProcessSingleVLCHW::init_player()
{
    take_permit();
    VlcPlayerThreaded::init_player();
#if defined(Q_OS_LINUX)
    vlc().libvlc_media_player_set_xwindow(media_player(), uint32_t(m_win_id));
#elif defined(Q_OS_WIN)
    vlc().libvlc_media_player_set_hwnd(media_player(), reinterpret_cast<void *>(m_win_id));
#elif defined(Q_OS_MACOS)
    // A widget's native id there is its NSView.
    vlc().libvlc_media_player_set_nsobject(media_player(), reinterpret_cast<void *>(m_win_id));
#endif
    // Between here and its media's start a player may wait long (a web address being resolved,
    // a stream being parsed): it holds up no other player of the worker meanwhile.
    give_back_permit();
}

void PlayerProcessSingleVLCHW::before_play()
{
    // From here to the end of loading libVLC opens the decoders and the video output: the X11
    // connection and window, the display and any hardware decoder.
    take_permit();
}

void PlayerProcessSingleVLCHW::take_permit()
{
#ifdef Q_OS_LINUX
    if (m_holds_permit)
        return;
    m_permit->acquire();
    m_holds_permit = true;
    logger().debug(QStringLiteral("Semaphore acquired"));
#endif
}

void PlayerProcessSingleVLCHW::give_back_permit()
{
    if (m_holds_permit.exchange(false)) {
        // Logged first, so the log shows the permit's hand-overs in their real order.
        logger().debug(QStringLiteral("Semaphore released"));
        m_permit->release();
    }
}

void PlayerProcessSingleVLCHW::notify_load_video_done(const Media &media)
{
    give_back_permit();
    VlcPlayerThreaded::notify_load_video_done(media);
}

void PlayerProcessSingleVLCHW::cleanup()
{
    if (m_released.exchange(true))
        return;
    give_back_permit();
    VlcPlayerThreaded::cleanup();
    // The loop ends after this message; the worker destroys the object on its own thread.
    CommandLoopThreaded::cmd_loop_terminate();
    m_release(m_player_id);
}

std::unique_ptr<CommandLoopThreaded>
InstanceProcessVLCHW::create_player(const QString &player_id, const QVariantMap &init_data,
                                    ChannelPair pipe)
{
    auto player = std::make_unique<PlayerProcessSingleVLCHW>(
        player_id, [this](const QString &id) { release_player(id); },
        init_data.value(player_init::win_id).toULongLong(),
        std::clamp(init_data.value(player_init::decoder_threads).toInt(), 0, MAX_DECODER_THREADS),
        &StartPermit::of_this_process(), vlc_instance(), std::move(pipe));
    player->set_crash_function([this](const QString &text) { crash(text); });
    player->start();
    return player;
}

} // namespace tesselo
