#pragma once
// The worker side of the software-rendered driver: players that decode in software into shared
// frame memory, which the main process paints; hosted several to a worker process.

#include "vlc_player/image_decoder.h"
#include "vlc_player/instance_process_vlc.h"
#include "vlc_player/player_threaded.h"

#include <functional>
#include <memory>

namespace tesselo {

class PlayerProcessSingleVLCSW final : public VlcPlayerThreaded
{
public:
    PlayerProcessSingleVLCSW(QString player_id, std::function<void(const QString &)> release,
                             int decoder_threads, libvlc_instance_t *instance, ChannelPair pipe);
    ~PlayerProcessSingleVLCSW() override;

    void init_player() override;
    void cleanup() override;
    // The main process scales the picture: libVLC's view stays as it is.
    void adjust_view(const QSize &size, VideoAspect aspect, double scale,
                     const VideoCrop &crop) override;

protected:
    void notify_playback_status_changed(bool is_paused) override;

private:
    QString m_player_id;
    std::function<void(const QString &)> m_release;
    std::unique_ptr<ImageDecoder> m_decoder;
    std::atomic<bool> m_released{false};
};

class InstanceProcessVLCSW final : public InstanceProcessVLC
{
public:
    static constexpr const char *KIND = "InstanceProcessVLCSW";

    using InstanceProcessVLC::InstanceProcessVLC;

protected:
    std::unique_ptr<CommandLoopThreaded> create_player(const QString &player_id,
                                                       const QVariantMap &init_data,
                                                       ChannelPair pipe) override;
};

} // namespace tesselo
