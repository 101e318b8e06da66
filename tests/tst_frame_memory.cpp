// Shared frame memory between a writer process and this one: what a block holds and refuses, that
// it leaves no name behind, that a picture is never read half written, and that a writer that
// dies or stops while it holds the lock never blocks the reader for good.
#include "multiprocess/frame_memory.h"

#include "test_main.h"

#include <QDir>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tesselo;
using namespace std::chrono_literals;

namespace {

QStringList shm_names()
{
    return QDir(QStringLiteral("/dev/shm")).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A child process running `body` on the block, then ending without running this process's
// exit handlers.
template <class F> pid_t child(F body)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    return pid;
}

void reap(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
}

// The block as the main process sees it: opened from a copy of the writer's descriptor.
std::unique_ptr<SafeSharedMemory> reader_of(const SafeSharedMemory &writer)
{
    return SafeSharedMemory::open(::fcntl(writer.fd(), F_DUPFD_CLOEXEC, 0));
}

} // namespace

class tst_FrameMemory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void block_holds_one_picture_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("frame_bytes");
        QTest::newRow("1080p") << QSize(1920, 1080) << qint64(8294400);
        QTest::newRow("360p") << QSize(640, 360) << qint64(921600);
        QTest::newRow("one pixel") << QSize(1, 1) << qint64(4);
    }
    // Written by one side, seen by the other: the picture, its geometry, black at first.
    void block_holds_one_picture()
    {
        QFETCH(QSize, size);
        QFETCH(qint64, frame_bytes);
        const QStringList before = shm_names();
        auto writer = SafeSharedMemory::allocate(size.width(), size.height());
        QVERIFY(writer);
        QCOMPARE(qint64(writer->frame_size()), frame_bytes);
        QCOMPARE(writer->row_size(), size.width() * 4);
        QVERIFY(std::all_of(writer->pixels(), writer->pixels() + frame_bytes,
                            [](uchar b) { return b == 0; }));
        auto reader = reader_of(*writer);
        QVERIFY(reader);
        QCOMPARE(QSize(reader->width(), reader->height()), size);
        std::memset(writer->pixels(), 0x5a, writer->frame_size());
        QCOMPARE(reader->pixels()[frame_bytes - 1], uchar(0x5a));
        // Anonymous: no name another process could open, none left behind.
        QCOMPARE(shm_names(), before);
    }

    void sizes_out_of_bounds_are_refused()
    {
        QVERIFY(!SafeSharedMemory::allocate(0, 10));
        QVERIFY(!SafeSharedMemory::allocate(10, -1));
        QVERIFY(!SafeSharedMemory::allocate(SafeSharedMemory::MAX_SIDE + 1, 10));
    }

    // What a worker hands over is checked before it is mapped: a block that could be cut under
    // the mapping, or whose header claims more than it holds, is not taken.
    void foreign_blocks_are_refused()
    {
        QVERIFY(!SafeSharedMemory::open(-1));

        // Not sealed: its owner could shrink it while this process reads.
        const int unsealed = ::memfd_create("unsealed", MFD_CLOEXEC);
        QVERIFY(unsealed >= 0);
        auto real = SafeSharedMemory::allocate(64, 64);
        QVERIFY(real);
        const std::size_t size = SafeSharedMemory::block_size(64, 64);
        QCOMPARE(::ftruncate(unsealed, off_t(size)), 0);
        std::vector<char> header(4096);
        QCOMPARE(::pread(real->fd(), header.data(), header.size(), 0), ssize_t(header.size()));
        QCOMPARE(::pwrite(unsealed, header.data(), header.size(), 0), ssize_t(header.size()));
        QVERIFY(!SafeSharedMemory::open(unsealed));

        // Sealed, but its header claims a larger picture than the block holds.
        const auto sealed_with = [&](std::uint32_t width, std::uint32_t height, std::size_t bytes) {
            const int fd = ::memfd_create("claims", MFD_CLOEXEC | MFD_ALLOW_SEALING);
            std::vector<char> h = header;
            std::memcpy(h.data() + 4, &width, 4);
            std::memcpy(h.data() + 8, &height, 4);
            if (::ftruncate(fd, off_t(bytes)) != 0 ||
                ::pwrite(fd, h.data(), h.size(), 0) != ssize_t(h.size()) ||
                ::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0)
                return -1;
            return fd;
        };
        QVERIFY(SafeSharedMemory::open(sealed_with(64, 64, size)));
        QVERIFY(!SafeSharedMemory::open(sealed_with(65, 64, size)));
        QVERIFY(!SafeSharedMemory::open(sealed_with(0, 64, size)));
        QVERIFY(!SafeSharedMemory::open(sealed_with(1u << 31, 1, size)));

        // Not a block at all.
        const int file = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
        QVERIFY(!SafeSharedMemory::open(file));
    }

    // At most one notice on its way: the writer sends one only when none is pending.
    void one_notice_on_its_way()
    {
        auto writer = SafeSharedMemory::allocate(8, 8);
        auto reader = reader_of(*writer);
        QVERIFY(writer->mark_notice_sent());
        QVERIFY(!writer->mark_notice_sent());
        reader->clear_notice();
        QVERIFY(writer->mark_notice_sent());
    }

    // A writer process fills whole pictures of one value, as fast as it can; every copy the
    // reader takes under the lock is of one value.
    void pictures_are_never_read_half_written()
    {
        auto writer = SafeSharedMemory::allocate(640, 360);
        QVERIFY(writer);
        auto reader = reader_of(*writer);
        const pid_t pid = child([&] {
            for (int i = 0;; ++i) {
                writer->lock();
                std::memset(writer->pixels(), i & 0xff, writer->frame_size());
                writer->unlock();
            }
        });
        std::vector<uchar> copy(reader->frame_size());
        int distinct = 0;
        uchar last = 0;
        for (int n = 0; n < 2000; ++n) {
            QVERIFY(reader->try_lock_for(1s));
            std::memcpy(copy.data(), reader->pixels(), copy.size());
            reader->unlock();
            const uchar first = copy.front();
            const auto odd =
                std::find_if(copy.begin(), copy.end(), [first](uchar b) { return b != first; });
            if (odd != copy.end()) {
                ::kill(pid, SIGKILL);
                reap(pid);
                QFAIL(qPrintable(QStringLiteral("copy %1 torn at byte %2: %3 then %4")
                                     .arg(n)
                                     .arg(odd - copy.begin())
                                     .arg(first)
                                     .arg(*odd)));
            }
            distinct += first != last;
            last = first;
        }
        ::kill(pid, SIGKILL);
        reap(pid);
        QVERIFY2(distinct > 10, "the writer wrote while the reader read");
    }

    // A writer killed while it holds the lock: the reader gets the lock at once (the picture
    // may be torn; the cell fails with its worker anyway). One that is stopped while holding
    // it: the reader gives up after its time-out instead of waiting for good.
    void a_dead_or_stopped_writer_never_blocks_the_reader()
    {
        auto writer = SafeSharedMemory::allocate(64, 64);
        auto reader = reader_of(*writer);
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const auto holder = [&] {
            return child([&] {
                writer->lock();
                const char c = 1;
                (void)!::write(ready[1], &c, 1);
                ::pause();
            });
        };
        const auto wait_held = [&] {
            char c = 0;
            return ::read(ready[0], &c, 1) == 1;
        };

        pid_t pid = holder();
        QVERIFY(wait_held());
        ::kill(pid, SIGKILL);
        reap(pid);
        QElapsedTimer t;
        t.start();
        QVERIFY(reader->try_lock_for(5s));
        QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
        reader->unlock();

        pid = holder();
        QVERIFY(wait_held());
        ::kill(pid, SIGSTOP);
        t.restart();
        QVERIFY(!reader->try_lock_for(300ms));
        QVERIFY(t.elapsed() >= 290);
        ::kill(pid, SIGKILL);
        reap(pid);
        QVERIFY(reader->try_lock_for(1s));
        reader->unlock();
        ::close(ready[0]);
        ::close(ready[1]);
    }
};

TESSELO_TEST_MAIN(tst_FrameMemory)
#include "tst_frame_memory.moc"
