#pragma once
// The worker side of the embedded-window driver: players that draw straight into a native
// window of the main process, hosted several to a worker process.

#include "vlc_player/instance_process_vlc.h"
#include "vlc_player/player_threaded.h"

#include <condition_variable>
#include <functional>
#include <mutex>

namespace tesselo {

// Orders the start of the players of one process (a worker's, or the main process's engine
// threads): on X11 only one player at a time creates its media player and binds it to its
// window, and only one at a time goes from starting its media to the end of its loading
// (decoders, video output, hardware decoder).
class StartPermit
{
public:
    static StartPermit &of_this_process();

    void acquire();
    void release();

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_taken = false;
};

class PlayerProcessSingleVLCHW final : public VlcPlayerThreaded
{
public:
    PlayerProcessSingleVLCHW(QString player_id, std::function<void(const QString &)> release,
                             quint64 win_id, int decoder_threads, StartPermit *permit,
                             libvlc_instance_t *instance, ChannelPair pipe);
    ~PlayerProcessSingleVLCHW() override;

    void init_player() override;
    void cleanup() override;

protected:
    void before_play() override;
    void notify_load_video_done(const Media &media) override;

private:
    // Each hold ends exactly once: after binding the window, at the end of loading or at cleanup.
    void take_permit();
    void give_back_permit();

    QString m_player_id;
    std::function<void(const QString &)> m_release;
    quint64 m_win_id;
    StartPermit *m_permit;
    std::atomic<bool> m_holds_permit{false};
    std::atomic<bool> m_released{false};
};

class InstanceProcessVLCHW final : public InstanceProcessVLC
{
public:
    static constexpr const char *KIND = "InstanceProcessVLCHW";

    using InstanceProcessVLC::InstanceProcessVLC;

protected:
    std::unique_ptr<CommandLoopThreaded> create_player(const QString &player_id,
                                                       const QVariantMap &init_data,
                                                       ChannelPair pipe) override;
};

} // namespace tesselo
