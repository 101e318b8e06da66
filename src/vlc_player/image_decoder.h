#pragma once
// Connects a media player's picture callbacks to shared frame memory: libVLC converts each
// picture straight into the block, under the block's lock, and the owner hears of each new
// picture. The block is made when libVLC knows the picture's size, and made again when the size
// changes. Runs in the worker, on libVLC's video threads.

#include "multiprocess/frame_memory.h"

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vlc/vlc.h>

namespace tesselo {

class ImageDecoder
{
public:
    // A new block for pictures of this size; `fd` stays the decoder's.
    using FrameInit = std::function<void(int width, int height, int fd)>;
    // A new picture is in the block. Called after the lock was released, never while it is held.
    using FrameReady = std::function<void()>;

    ImageDecoder(FrameInit init, FrameReady ready);
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder &) = delete;
    ImageDecoder &operator=(const ImageDecoder &) = delete;

    // Installs the callbacks, with RV32 pictures at the size libVLC decodes.
    void attach_media_player(libvlc_media_player_t *media_player);
    // While paused, a picture equal to the last one reported is not reported again.
    void set_paused(bool is_paused) { m_is_paused = is_paused; }
    // After the media player is released: nothing is reported any more, the block is closed.
    void stop();

private:
    static unsigned format_cb(void **opaque, char *chroma, unsigned *width, unsigned *height,
                              unsigned *pitches, unsigned *lines);
    static void cleanup_cb(void *opaque);
    static void *lock_cb(void *opaque, void **planes);
    static void unlock_cb(void *opaque, void *picture, void *const *planes);

    libvlc_media_player_t *m_media_player = nullptr;
    FrameInit m_init;
    FrameReady m_ready;
    std::atomic<bool> m_is_paused{false};
    std::atomic<bool> m_stopped{false};
    // The video thread's alone while the media player lives.
    std::unique_ptr<SafeSharedMemory> m_memory;
    std::optional<uint> m_reported_hash;
};

} // namespace tesselo
