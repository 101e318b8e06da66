/*
 * Receives the software player's pictures through shared memory and hands them to the painting
 * side. init_frame must deliver a valid block before process_image has anything to copy. A picture
 * then moves through three images: the loop thread fills m_back and swaps it with m_ready, and
 * take_picture swaps m_ready with m_front. The frame lock and the pictures mutex are never held
 * together.
 */
#include "vlc_player/video_driver_sw.h"

#include "vlc_player/player_messages.h"

#include <cstring>
#include <fcntl.h>

namespace tesselo {

VideoDriverVLCSW::VideoDriverVLCSW(ProcessManager *process_manager, const QStringList &vlc_options,
                                   QObject *parent)
    : VLCVideoDriverThreaded(QStringLiteral("VideoDriverVLCSW"), process_manager, vlc_options,
                             parent)
{
    // Nothing to wait for: the picture comes through memory, not a window.
    start_player({});
}

VideoDriverVLCSW::~VideoDriverVLCSW()
{
    // The loop thread must end while this class's members still exist; its commands use them.
    cleanup();
}

const CommandTable &VideoDriverVLCSW::commands()
{
    static const CommandTable table = [] {
        // Extends a copy, so the base driver's shared table stays as it is.
        CommandTable t = VLCVideoDriverThreaded::commands();
        TESSELO_COMMAND(t, VideoDriverVLCSW, FrameMessages, init_frame);
        TESSELO_COMMAND(t, VideoDriverVLCSW, FrameMessages, process_image);
        t.check_handles<FrameMessages>();
        return t;
    }();
    return table;
}

void VideoDriverVLCSW::cleanup()
{
    // The loop thread has ended when the base returns: nobody reads the block any more.
    VLCVideoDriverThreaded::cleanup();
    m_memory.reset();
}

void VideoDriverVLCSW::init_frame(int width, int height, const ChannelEnd &memory)
{
    // The message's ChannelEnd keeps its own descriptor, so the mapping gets a duplicate; -1 also
    // stands for a failed fcntl.
    const int fd = memory.is_valid() ? ::fcntl(memory.fd(), F_DUPFD_CLOEXEC, 0) : -1;
    m_memory = SafeSharedMemory::open(fd);
    if (!m_memory || m_memory->width() != width || m_memory->height() != height) {
        m_memory.reset();
        logger().warning(QStringLiteral("The player sent frame memory that does not hold a "
                                        "%1x%2 picture")
                             .arg(width)
                             .arg(height));
        error_state(QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Video output failed")));
        return;
    }
    logger().debug(QStringLiteral("Frame memory for %1x%2 pictures").arg(width).arg(height));
    m_lock_timed_out = false;
    Q_EMIT frame_size_changed(QSize(width, height));
}

void VideoDriverVLCSW::process_image()
{
    // Returning before the notice is cleared is made up for by set_pictures_wanted, which queues
    // this command itself when pictures are wanted again.
    if (!m_memory || !m_pictures_wanted)
        return;
    SafeSharedMemory &memory = *m_memory;
    // Cleared before the copy: a picture written from now on gets a notice of its own.
    memory.clear_notice();
    const QSize size(memory.width(), memory.height());
    // Swapped images keep their buffers; one is made only for a new size.
    if (m_back.size() != size)
        m_back = QImage(size, QImage::Format_RGB32);
    if (!memory.try_lock_for(LOCK_TIMEOUT)) {
        if (!std::exchange(m_lock_timed_out, true))
            logger().warning(QStringLiteral("The player held its frame for %1 ms; picture skipped")
                                 .arg(LOCK_TIMEOUT.count()));
        return;
    }
    {
        FrameLockGuard unlock(memory);
        // RGB32 rows have no padding, so one copy fits: 1920x1080 takes 8294400 bytes.
        std::memcpy(m_back.bits(), memory.pixels(), memory.frame_size());
    }
    m_lock_timed_out = false;
    {
        // Held for the swap only, so the painter never waits for the copy. A ready picture not yet
        // taken is replaced by the newer one.
        std::lock_guard lock(m_pictures_mutex);
        std::swap(m_back, m_ready);
        m_has_ready = true;
    }
    // Three pictures before the next take_picture raise one signal, not three.
    if (!m_signal_pending.exchange(true))
        Q_EMIT image_ready();
}

void VideoDriverVLCSW::set_pictures_wanted(bool wanted)
{
    // Only the change from false to true fetches the picture already in memory.
    if (m_pictures_wanted.exchange(wanted) != wanted && wanted)
        cmd_send_self(FrameMessages::process_image);
}

const QImage &VideoDriverVLCSW::take_picture()
{
    // Cleared before the swap: in the other order, a picture arriving between the two steps would
    // raise no signal. Without a new picture, the previous one is returned again.
    m_signal_pending = false;
    std::lock_guard lock(m_pictures_mutex);
    if (m_has_ready) {
        std::swap(m_front, m_ready);
        m_has_ready = false;
    }
    return m_front;
}

} // namespace tesselo
