/*
 * Creates, maps and locks one block of memory that two processes share for a video picture.
 * allocate() makes a descriptor without a lasting name, sizes it, maps it and fills in the header;
 * the other process passes the received descriptor to open(), which examines it and maps the same
 * pages. After that the two sides meet in the header's mutex and notice flag and in the pixels
 * behind them. The mutex guards the pixels, while the flag is atomic and needs no lock.
 */
#include "multiprocess/frame_memory.h"

#include <cerrno>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#ifndef __linux__
#include "utils/random_id.h"
#endif

namespace tesselo {

namespace {
constexpr std::uint32_t MAGIC = 0x54534c46; // "TSLF"
// The picture starts on its own page.
constexpr std::size_t HEADER_SIZE = 4096;
} // namespace

// Sits at offset 0 of the block, so both processes must agree on its layout. open() reads the
// fields in front of notice with one pread, so magic, width and height have to stay ahead of it.
struct SafeSharedMemory::Header
{
    std::uint32_t magic;
    std::uint32_t width;
    std::uint32_t height;
    std::atomic<std::uint32_t> notice;
    pthread_mutex_t mutex;
};
static_assert(sizeof(std::atomic<std::uint32_t>) == 4 &&
                  std::atomic<std::uint32_t>::is_always_lock_free,
              "the notice flag is shared between processes");

// A 1920 × 1080 picture takes 4096 + 1920 * 4 * 1080 = 8298496 bytes.
std::size_t SafeSharedMemory::block_size(int width, int height)
{
    return HEADER_SIZE + std::size_t(width) * 4 * std::size_t(height);
}

// m_base is set only after a successful mmap, so an object whose mapping failed just closes its
// descriptor.
SafeSharedMemory::~SafeSharedMemory()
{
    if (m_base)
        ::munmap(m_base, m_mapped);
    if (m_fd >= 0)
        ::close(m_fd);
}

namespace {
int anonymous_block(std::size_t size)
{
#ifdef __linux__
    // Without MFD_ALLOW_SEALING the F_ADD_SEALS call below would be refused.
    const int fd = ::memfd_create("tesselo-frame", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return -1;
    // Sealed at its size: the worker cannot shrink it under the main process's mapping.
    if (::ftruncate(fd, off_t(size)) != 0 ||
        ::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
#else
    // Created exclusively, private to the user, and its name removed at once.
    const QByteArray name = "/tesselo-" + random_id().toLatin1();
    const int fd = ::shm_open(name.constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return -1;
    ::shm_unlink(name.constData());
    if (::ftruncate(fd, off_t(size)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
#endif
}
} // namespace

// Takes over the descriptor before anything can fail, so the destructor closes it even when mmap
// does not succeed. The mapped length comes from the geometry, not from the size of the file.
bool SafeSharedMemory::map(int fd, int width, int height)
{
    m_fd = fd;
    m_mapped = block_size(width, height);
    void *base = ::mmap(nullptr, m_mapped, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (base == MAP_FAILED)
        return false;
    m_base = base;
    m_header = static_cast<Header *>(base);
    m_pixels = static_cast<uchar *>(base) + HEADER_SIZE;
    m_width = width;
    m_height = height;
    return true;
}

std::unique_ptr<SafeSharedMemory> SafeSharedMemory::allocate(int width, int height)
{
    // Tested before block_size(), where a negative side would turn into a huge unsigned number.
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE)
        return nullptr;
    const int fd = anonymous_block(block_size(width, height));
    if (fd < 0)
        return nullptr;
    std::unique_ptr<SafeSharedMemory> memory(new SafeSharedMemory);
    if (!memory->map(fd, width, height))
        return nullptr;
    Header *h = memory->m_header;
    h->magic = MAGIC;
    h->width = std::uint32_t(width);
    h->height = std::uint32_t(height);
    // Starts the lifetime of the atomic inside the mapped memory. The pixels need no such step:
    // ftruncate fills a new block with zeros, which is black.
    new (&h->notice) std::atomic<std::uint32_t>(0);
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    // By default a mutex works only between threads of one process.
    pthread_mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
#ifndef __APPLE__ // no robust mutexes there
    pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
#endif
    const int made = pthread_mutex_init(&h->mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
    if (made != 0)
        return nullptr;
    return memory;
}

std::unique_ptr<SafeSharedMemory> SafeSharedMemory::open(int fd)
{
    std::unique_ptr<SafeSharedMemory> memory(new SafeSharedMemory);
    memory->m_fd = fd; // closed with the object, whatever happens below
    struct stat st
    {
    };
    if (fd < 0 || ::fstat(fd, &st) != 0 || std::size_t(st.st_size) < HEADER_SIZE ||
        std::size_t(st.st_size) > block_size(MAX_SIDE, MAX_SIDE))
        return nullptr;
#ifdef __linux__
    // Without these seals the worker could cut the block under the mapping.
    const int seals = ::fcntl(fd, F_GET_SEALS);
    if (seals < 0 || (seals & (F_SEAL_SHRINK | F_SEAL_SEAL)) != (F_SEAL_SHRINK | F_SEAL_SEAL))
        return nullptr;
#endif
    // A private copy of the first 12 bytes, three 32-bit fields, taken before the block is mapped.
    // A short read counts as failure.
    Header head{};
    if (::pread(fd, &head, offsetof(Header, notice), 0) != ssize_t(offsetof(Header, notice)))
        return nullptr;
    const int width = int(head.width);
    const int height = int(head.height);
    if (head.magic != MAGIC || head.width < 1 || head.height < 1 || width > MAX_SIDE ||
        height > MAX_SIDE || block_size(width, height) > std::size_t(st.st_size))
        return nullptr;
    // The geometry is read once: what the worker writes into the header later changes nothing.
    if (!memory->map(fd, width, height))
        return nullptr;
    return memory;
}

void SafeSharedMemory::lock()
{
    // EOWNERDEAD still means the lock was taken. Unless the mutex is marked consistent before the
    // unlock, it becomes unusable for both sides.
    const int result = pthread_mutex_lock(&m_header->mutex);
#ifndef __APPLE__
    if (result == EOWNERDEAD)
        pthread_mutex_consistent(&m_header->mutex);
#else
    Q_UNUSED(result)
#endif
}

bool SafeSharedMemory::try_lock_for(std::chrono::milliseconds timeout)
{
#ifdef __linux__
    // pthread_mutex_timedlock wants an absolute CLOCK_REALTIME time, so the timeout is added to
    // the current one and the nanoseconds are carried over. With 250 ms and tv_nsec at 900000000,
    // ns is 1150000000: one more second and 150000000 ns.
    timespec until{};
    clock_gettime(CLOCK_REALTIME, &until);
    const auto ns = std::chrono::nanoseconds(timeout).count() + until.tv_nsec;
    until.tv_sec += time_t(ns / 1000000000);
    until.tv_nsec = long(ns % 1000000000);
    const int result = pthread_mutex_timedlock(&m_header->mutex, &until);
#else
    // Polls every millisecond instead of sleeping on the mutex. The first attempt comes before the
    // clock is looked at, so a zero timeout still tries once.
    const auto end = std::chrono::steady_clock::now() + timeout;
    int result = pthread_mutex_trylock(&m_header->mutex);
    while (result == EBUSY && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        result = pthread_mutex_trylock(&m_header->mutex);
    }
#endif
#ifndef __APPLE__ // no robust mutexes there
    if (result == EOWNERDEAD) {
        // The other side died inside the block: the picture may be torn, the lock is ours.
        pthread_mutex_consistent(&m_header->mutex);
        return true;
    }
#endif
    return result == 0;
}

void SafeSharedMemory::unlock()
{
    pthread_mutex_unlock(&m_header->mutex);
}

// True only for the call that turns the flag from 0 to 1. Further calls return false until
// clear_notice(), which tells the writer that a notice is already pending.
bool SafeSharedMemory::mark_notice_sent()
{
    return m_header->notice.exchange(1) == 0;
}

void SafeSharedMemory::clear_notice()
{
    m_header->notice.store(0);
}

} // namespace tesselo
