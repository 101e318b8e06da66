#include "vlc_player/image_decoder.h"

#include "utils/libvlc.h"
#include "utils/logging.h"
#include "vlc_player/tracks.h"

#include <QHash>
#include <cstring>

namespace tesselo {

namespace {
const Logger &decoder_logger()
{
    static const Logger logger(QStringLiteral("ImageDecoder"));
    return logger;
}
// The first video track's picture as the media describes it (its visible part, turned as its
// file says), or empty while unknown.
QSize described_picture(libvlc_media_player_t *media_player)
{
    const auto track = first_video_track(media_player);
    if (!track)
        return {};
    return track->is_turned ? track->size.transposed() : track->size;
}

// libVLC offers the size of its decoder's buffers, which may be padded (to whole 16-line
// blocks, and more when it opens the output again), and would scale the picture to fill them.
// The picture's own size is taken instead where the media describes one that fits: each
// picture is then converted, not scaled.
QSize frame_size(QSize offered, QSize described)
{
    // A turn made by a filter (the user's rotation) is not in the description.
    if ((described.width() > described.height()) != (offered.width() > offered.height()))
        described.transpose();
    const auto fits = [](int own, int buffer) { return own <= buffer && own > buffer - 64; };
    if (!described.isEmpty() && fits(described.width(), offered.width()) &&
        fits(described.height(), offered.height()))
        return described;
    return offered;
}

} // namespace

ImageDecoder::ImageDecoder(FrameInit init, FrameReady ready)
    : m_init(std::move(init))
    , m_ready(std::move(ready))
{}

ImageDecoder::~ImageDecoder()
{
    stop();
}

void ImageDecoder::attach_media_player(libvlc_media_player_t *media_player)
{
    m_media_player = media_player;
    vlc().libvlc_video_set_callbacks(media_player, lock_cb, unlock_cb, nullptr, this);
    vlc().libvlc_video_set_format_callbacks(media_player, format_cb, cleanup_cb);
}

void ImageDecoder::stop()
{
    if (m_stopped.exchange(true))
        return;
    decoder_logger().debug(QStringLiteral("Stopping image decoder"));
    m_memory.reset();
}

unsigned ImageDecoder::format_cb(void **opaque, char *chroma, unsigned *width, unsigned *height,
                                 unsigned *pitches, unsigned *lines)
{
    auto *self = static_cast<ImageDecoder *>(*opaque);
    self->m_memory.reset();
    self->m_reported_hash.reset();
    if (self->m_stopped)
        return 0;
    const QSize size =
        frame_size(QSize(int(*width), int(*height)), described_picture(self->m_media_player));
    const int w = size.width();
    const int h = size.height();
    *width = unsigned(w);
    *height = unsigned(h);
    decoder_logger().debug(
        QStringLiteral("Allocating shared memory for %1x%2 frame").arg(w).arg(h));
    self->m_memory = SafeSharedMemory::allocate(w, h);
    if (!self->m_memory) {
        decoder_logger().error(QStringLiteral("No shared memory for a %1x%2 frame").arg(w).arg(h));
        return 0; // libVLC gives up this video output
    }
    std::memcpy(chroma, "RV32", 4);
    pitches[0] = unsigned(self->m_memory->row_size());
    lines[0] = unsigned(h);
    self->m_init(w, h, self->m_memory->fd());
    return 1;
}

void ImageDecoder::cleanup_cb(void *opaque)
{
    auto *self = static_cast<ImageDecoder *>(opaque);
    self->m_memory.reset();
}

void *ImageDecoder::lock_cb(void *opaque, void **planes)
{
    auto *self = static_cast<ImageDecoder *>(opaque);
    self->m_memory->lock();
    planes[0] = self->m_memory->pixels();
    return nullptr;
}

void ImageDecoder::unlock_cb(void *opaque, void *picture, void *const *planes)
{
    Q_UNUSED(picture)
    Q_UNUSED(planes)
    auto *self = static_cast<ImageDecoder *>(opaque);
    SafeSharedMemory &memory = *self->m_memory;
    bool changed = true;
    if (self->m_is_paused) {
        // A paused video output shows its picture again now and then; only a new one (a frame
        // step, a seek) is worth a repaint. The whole picture counts: a letterboxed video's
        // first rows are black in every picture.
        const uint hash = qHashBits(memory.pixels(), memory.frame_size());
        changed = self->m_reported_hash != hash;
        self->m_reported_hash = hash;
    } else {
        self->m_reported_hash.reset();
    }
    memory.unlock();
    // Sent after the lock is released, and only when no notice is on its way: the reader takes
    // the newest picture whenever it gets to it.
    if (changed && !self->m_stopped && memory.mark_notice_sent())
        self->m_ready();
}

} // namespace tesselo
