#pragma once
// The main-process side of a player that decodes into shared frame memory: the driver's loop
// thread copies each new picture out of the block into an image of its own, and the frame paints
// the newest one on the main thread. Three images take turns, so a picture costs one copy and no
// allocation, and a busy main thread skips pictures instead of falling behind.

#include "multiprocess/frame_memory.h"
#include "vlc_player/video_driver_threaded.h"

#include <QImage>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

namespace tesselo {

class VideoDriverVLCSW final : public VLCVideoDriverThreaded
{
    Q_OBJECT
public:
    // A worker that holds the frame lock this long is stopped or stuck: the picture is skipped,
    // and the process manager's watchdog deals with the worker.
    static constexpr std::chrono::milliseconds LOCK_TIMEOUT{500};

    VideoDriverVLCSW(ProcessManager *process_manager, const QStringList &vlc_options,
                     QObject *parent = nullptr);
    ~VideoDriverVLCSW() override;
    void cleanup() override;

    // Messages of FrameMessages, on the loop thread.
    void init_frame(int width, int height, const ChannelEnd &memory);
    void process_image();

    // Main thread: takes the newest picture copied since the last call, if any, and returns the
    // picture to show (null before the first).
    const QImage &take_picture();
    // Main thread. While no picture is wanted (the cell is out of sight) none is copied, and
    // the player, whose notice stays unanswered, sends no more; wanted again, the newest one in
    // the block is copied at once (a paused video sends no other).
    void set_pictures_wanted(bool wanted);

    // Answers to FrameMessages as well as to every message of the threaded drivers.
    static const CommandTable &commands();

Q_SIGNALS:
    // Emitted on the loop thread. A new frame memory: pictures of this size follow.
    void frame_size_changed(const QSize &size);
    // At most one on its way: the receiver takes the newest picture.
    void image_ready();

protected:
    const CommandTable &command_table() const override { return commands(); }

private:
    // Loop thread only.
    std::unique_ptr<SafeSharedMemory> m_memory;
    QImage m_back;
    bool m_lock_timed_out = false;

    std::mutex m_pictures_mutex;
    QImage m_ready; // the newest copy, not yet taken
    bool m_has_ready = false;
    std::atomic<bool> m_signal_pending{false};
    std::atomic<bool> m_pictures_wanted{true};

    QImage m_front; // main thread: the picture shown
};

} // namespace tesselo
