#pragma once
// Memory for one video picture shared by a worker, which decodes into it, and the main process,
// which copies the picture out to paint it. The block is anonymous: the worker makes it and
// hands its descriptor over the player's channel, so no name exists that another user (or a
// later run) could open, and the memory is gone when the last side closes it, even after a kill.
//
// The block starts with a header holding the cross-process lock (a robust mutex: a side that
// dies holding it does not block the other), the picture's geometry and a flag that says a
// notice of a new picture is on its way. The picture follows: rows of width × 4 bytes in
// libVLC's "RV32" layout, which Qt reads as RGB32.

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tesselo {

class SafeSharedMemory
{
public:
    // The largest side a picture may have; a bound on what a worker can make the main process map.
    static constexpr int MAX_SIDE = 16384;

    ~SafeSharedMemory();
    SafeSharedMemory(const SafeSharedMemory &) = delete;
    SafeSharedMemory &operator=(const SafeSharedMemory &) = delete;

    // The worker's side: a new block for pictures of this size, black. Null when the system
    // refuses, or the size is out of bounds.
    static std::unique_ptr<SafeSharedMemory> allocate(int width, int height);
    // The main process's side: maps a block received from a worker. Takes the descriptor. Null
    // when it is not such a block (wrong size, geometry or seals): a worker cannot make this
    // process read outside what it maps.
    static std::unique_ptr<SafeSharedMemory> open(int fd);

    static std::size_t block_size(int width, int height);

    int fd() const { return m_fd; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int row_size() const { return m_width * 4; }
    std::size_t frame_size() const { return std::size_t(row_size()) * std::size_t(m_height); }
    uchar *pixels() const { return m_pixels; }

    // Takes the lock, waiting as long as needed (the writer: the reader holds it for one copy).
    void lock();
    // Takes the lock unless it stays held for `timeout` (a stopped or stuck peer).
    bool try_lock_for(std::chrono::milliseconds timeout);
    void unlock();

    // Set by the writer when it sends a notice, cleared by the reader when it takes the
    // picture: at most one notice per player is on its way.
    bool mark_notice_sent();
    void clear_notice();

private:
    SafeSharedMemory() = default;
    bool map(int fd, int width, int height);

    int m_fd = -1;
    void *m_base = nullptr;
    std::size_t m_mapped = 0;
    int m_width = 0;
    int m_height = 0;
    uchar *m_pixels = nullptr;
    struct Header;
    Header *m_header = nullptr;
};

// Releases the lock when the scope ends.
class FrameLockGuard
{
public:
    explicit FrameLockGuard(SafeSharedMemory &memory)
        : m_memory(memory)
    {}
    ~FrameLockGuard() { m_memory.unlock(); }
    FrameLockGuard(const FrameLockGuard &) = delete;
    FrameLockGuard &operator=(const FrameLockGuard &) = delete;

private:
    SafeSharedMemory &m_memory;
};

} // namespace tesselo
