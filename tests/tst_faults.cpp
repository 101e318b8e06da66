// Faults from outside while real videos play in worker processes under X: a worker killed at
// each stage of loading, a worker stopped during a reload, and stream servers that stall, reset
// the connection or answer with garbage. Each ends as designed: only the cell concerned fails or
// plays again, the window keeps answering, and no process is left behind.
#include "multiprocess/process_manager.h"
#include "player/managers/video_driver_manager.h"
#include "utils/stream_proxy/stream_proxy.h"
#include "vlc_player/video_driver_threaded.h"
#include "widgets/status.h"
#include "widgets/video_frame.h"

#include "loop_gaps.h"
#include "raw_http.h"
#include "test_files.h"
#include "test_main.h"
#include "thread_spy.h"
#include "worker_suite.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace tesselo;

namespace {

const QString KILLED =
    QStringLiteral("Player process ended unexpectedly (killed by signal 9 (KILL))");
const QString NOT_ANSWERING = QStringLiteral("Player process ended unexpectedly (not answering)");

bool make_clip(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            {"-y", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=320x180:rate=25:duration=20",
             "-c:v", "libx264", "-pix_fmt", "yuv420p", "-movflags", "+faststart", path});
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

bool alive(pid_t pid)
{
    return pid > 0 && ::kill(pid, 0) == 0;
}

// An HTTP server on 127.0.0.1 that breaks as real ones do: it reads the request and then never
// answers, resets the connection, or answers with bytes that are no HTTP at all.
class BrokenHttpServer
{
public:
    enum class Mode { Stall, Reset, Garbage };

    explicit BrokenHttpServer(Mode mode)
        : m_mode(mode)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
            ::listen(m_fd, 16) == 0 &&
            ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &len) == 0)
            m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] { run(); });
    }
    ~BrokenHttpServer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
    }
    int port() const { return m_port; }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path);
    }
    int connections() const { return m_connections; }

private:
    void run()
    {
        std::vector<int> held;
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const int c = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0)
                continue;
            ++m_connections;
            char request[4096];
            pollfd q{c, POLLIN, 0};
            if (::poll(&q, 1, 2000) > 0)
                (void)::recv(c, request, sizeof request, 0);
            switch (m_mode) {
            case Mode::Stall:
                held.push_back(c);
                break;
            case Mode::Reset: {
                const linger abort_on_close{1, 0};
                ::setsockopt(c, SOL_SOCKET, SO_LINGER, &abort_on_close, sizeof abort_on_close);
                ::close(c);
                break;
            }
            case Mode::Garbage: {
                QByteArray junk(64 * 1024, '\0');
                quint32 x = 2463534242u;
                for (char &ch : junk) {
                    x ^= x << 13;
                    x ^= x >> 17;
                    x ^= x << 5;
                    ch = char(x & 0xff);
                }
                (void)::send(c, junk.constData(), size_t(junk.size()), MSG_NOSIGNAL);
                ::close(c);
                break;
            }
            }
        }
        for (int c : held)
            ::close(c);
    }

    Mode m_mode;
    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};

VideoDriverVLCHW *driver_of(VideoBlock *b)
{
    return qobject_cast<VideoDriverVLCHW *>(b->video_driver()->video_driver());
}

} // namespace

class tst_Faults : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString clip(int i) const { return m_dir.filePath(QStringLiteral("clip%1.mp4").arg(i)); }

    static ProcessManager *process_manager(Player &player)
    {
        return player.manager<VideoDriverManager>(QStringLiteral("video_driver"))
            ->process_manager();
    }
    static pid_t worker_of(Player &player, VideoBlock *b)
    {
        const VideoDriverVLCHW *driver = driver_of(b);
        return driver ? process_manager(player)->worker_pid(driver->worker_id()) : 0;
    }
    // Whether `b` plays: loaded, and its time moves on.
    static bool plays_on(VideoBlock *b)
    {
        if (!b->is_video_initialized())
            return false;
        const qint64 before = b->time();
        return QTest::qWaitFor([&] { return b->time() != before; }, 5000);
    }
    // Closes every block; the workers end and no child process is left.
    static void close_all(Player &player)
    {
        auto *blocks = player.context().value(ctx::video_blocks);
        for (VideoBlock *b : blocks->list())
            b->close();
        QTRY_COMPARE_WITH_TIMEOUT(process_manager(player)->worker_count(), 0, 15000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server (the test command starts Xvfb)");
        worker_suite::init();
        // One cell per worker: what happens to one worker happens to one cell.
        Settings().set(keys::player_video_driver_players, 1);
        Settings().set(keys::misc_overlay_hide, true);
        Settings().sync();
        for (int i = 0; i < 2; ++i)
            QVERIFY(make_clip(clip(i)));
    }
    void cleanup()
    {
        Settings().set(keys::player_video_init_timeout, 120);
        Settings().set(keys::streaming_resolver_priority, URLResolver::LIVE_EXTRACTOR);
        Settings().sync();
    }

    // The loading stages a cell goes through, as its worker reports them; the worker is killed
    // in each. The cell fails with the reason and loads again on a reload, the other cell plays
    // on, and the program takes no crash path.
    void a_worker_killed_while_loading_fails_only_its_cell_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::newRow("as its process starts") << "start";
        QTest::newRow("while buffering") << "Buffering";
        QTest::newRow("while preparing the video output") << "Preparing video output";
        QTest::newRow("as loading finishes") << "loaded";
        QTest::newRow("while playing") << "playing";
    }
    void a_worker_killed_while_loading_fails_only_its_cell()
    {
        QFETCH(QString, stage);
        Player player;
        QVERIFY(worker_suite::show_window(player));
        auto *blocks = player.context().value(ctx::video_blocks);
        QVERIFY(worker_suite::play(player, {clip(0)}));
        VideoBlock *survivor = blocks->at(0);
        ProcessManager *pm = process_manager(player);
        ThreadSpy crash(pm, &ProcessManager::crash);
        const pid_t survivor_worker = worker_of(player, survivor);

        player.process_arguments({clip(1)});
        QCOMPARE(blocks->size(), 2);
        VideoBlock *victim = blocks->at(1) == survivor ? blocks->at(0) : blocks->at(1);
        pid_t killed = 0;
        auto kill_victim = [&] {
            if (killed)
                return;
            killed = worker_of(player, victim);
            QVERIFY(killed > 0 && killed != survivor_worker);
            ::kill(killed, SIGKILL);
        };
        // A status reaches the frame one message at a time: the worker is killed as the cell
        // enters the stage.
        const QMetaObject::Connection on_status =
            connect(victim->video_driver(), &VideoFrameVLC::update_status, this,
                    [&](const QString &text, int) {
                        if (text == stage)
                            kill_victim();
                    });
        QElapsedTimer waited;
        waited.start();
        while (!killed && waited.elapsed() < 30000) {
            QCoreApplication::processEvents();
            if (stage == QLatin1String("start") && pm->worker_count() == 2)
                kill_victim();
            else if (stage == QLatin1String("loaded") && victim->is_video_initialized())
                kill_victim();
            else if (stage == QLatin1String("playing") && victim->is_video_initialized() &&
                     victim->time() > 500)
                kill_victim();
        }
        disconnect(on_status);
        QVERIFY2(killed, "the cell never reached the stage");

        QTRY_COMPARE_WITH_TIMEOUT(victim->video_status()->status_text(), KILLED, 5000);
        QVERIFY(!victim->is_video_initialized());
        QTRY_VERIFY_WITH_TIMEOUT(!alive(killed), 3000);
        QVERIFY(plays_on(survivor));
        QCOMPARE(crash.count(), 0);

        victim->reload();
        QTRY_VERIFY_WITH_TIMEOUT(victim->is_video_initialized(), 30000);
        QVERIFY(plays_on(victim));
        QVERIFY(worker_of(player, victim) != killed);
        close_all(player);
        QCOMPARE(crash.count(), 0);
    }

    // A reload lets the cell's worker go and loads the cell in another one. A worker stopped at
    // any point of that is found by the watchdog and ended; the cell plays, or fails with the
    // reason and plays on the next reload, and the stopped process does not stay.
    void a_worker_stopped_during_a_reload_is_ended_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("before it lets go of the cell") << "before";
        QTest::newRow("as it ends, having let go") << "ending";
        QTest::newRow("as the next one loads the cell") << "loading";
    }
    void a_worker_stopped_during_a_reload_is_ended()
    {
        QFETCH(QString, when);
        // The time a worker has to answer derives from it: 4 s.
        Settings().set(keys::player_video_init_timeout, 4);
        Settings().sync();
        Player player;
        QVERIFY(worker_suite::show_window(player));
        auto *blocks = player.context().value(ctx::video_blocks);
        QVERIFY(worker_suite::play(player, {clip(0), clip(1)}));
        VideoBlock *survivor = blocks->at(0);
        VideoBlock *victim = blocks->at(1);
        ProcessManager *pm = process_manager(player);
        ThreadSpy crash(pm, &ProcessManager::crash);
        const QString old_id = driver_of(victim)->worker_id();
        const pid_t old_pid = pm->worker_pid(old_id);
        QVERIFY(old_pid > 0);
        pid_t stopped = 0;

        if (when == QLatin1String("before")) {
            QCOMPARE(::kill(old_pid, SIGSTOP), 0);
            stopped = old_pid;
            victim->reload();
        } else if (when == QLatin1String("ending")) {
            victim->reload();
            // The manager counts it out when it has let go of its last player; it is stopped
            // in the teardown that follows.
            QElapsedTimer spin;
            spin.start();
            auto listed = [&] {
                const auto ids = pm->active_instances();
                return std::find(ids.begin(), ids.end(), old_id) != ids.end();
            };
            while (listed() && spin.elapsed() < 10000)
                ::usleep(100);
            QVERIFY(!listed());
            if (::kill(old_pid, SIGSTOP) != 0)
                QSKIP("the worker ended before it could be stopped");
            stopped = old_pid;
        } else {
            victim->reload();
            QElapsedTimer spin;
            spin.start();
            pid_t fresh = 0;
            while (spin.elapsed() < 20000) {
                QCoreApplication::processEvents();
                fresh = worker_of(player, victim);
                if (fresh > 0 && fresh != old_pid)
                    break;
            }
            QVERIFY(fresh > 0 && fresh != old_pid);
            QCOMPARE(::kill(fresh, SIGSTOP), 0);
            stopped = fresh;
        }

        LoopGaps gaps;
        // Within the answer time-out and a watchdog round or two.
        QTRY_VERIFY_WITH_TIMEOUT(!alive(stopped), 12000);
        if (when == QLatin1String("loading")) {
            QTRY_COMPARE_WITH_TIMEOUT(victim->video_status()->status_text(), NOT_ANSWERING, 5000);
            victim->reload();
        }
        QTRY_VERIFY_WITH_TIMEOUT(victim->is_video_initialized(), 30000);
        QVERIFY(plays_on(victim));
        QVERIFY(plays_on(survivor));
        const qint64 longest_gap = gaps.stop();
        QVERIFY2(longest_gap < 1000,
                 qPrintable(QStringLiteral("the event loop stopped for %1 ms").arg(longest_gap)));
        QCOMPARE(crash.count(), 0);
        close_all(player);
    }

    // A web address played as it is, from a server that breaks: the cell ends with an error it
    // shows, the window keeps answering, the other cell plays on, and closing the cell ends its
    // worker.
    void a_broken_stream_server_fails_only_its_cell_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("stalls") << int(BrokenHttpServer::Mode::Stall);
        QTest::newRow("resets the connection") << int(BrokenHttpServer::Mode::Reset);
        QTest::newRow("answers garbage") << int(BrokenHttpServer::Mode::Garbage);
    }
    void a_broken_stream_server_fails_only_its_cell()
    {
        QFETCH(int, mode);
        BrokenHttpServer server{BrokenHttpServer::Mode(mode)};
        QVERIFY(server.port() > 0);
        Settings().set(keys::streaming_resolver_priority, URLResolver::DIRECT);
        Settings().set(keys::player_video_init_timeout, 4);
        Settings().sync();
        Player player;
        QVERIFY(worker_suite::show_window(player));
        auto *blocks = player.context().value(ctx::video_blocks);
        QVERIFY(worker_suite::play(player, {clip(0)}));
        VideoBlock *survivor = blocks->at(0);
        LoopGaps gaps;
        player.process_arguments({server.url(QStringLiteral("live.ts"))});
        QTRY_COMPARE_WITH_TIMEOUT(blocks->size(), 2, 5000);
        VideoBlock *broken = blocks->at(1) == survivor ? blocks->at(0) : blocks->at(1);
        QTRY_COMPARE_WITH_TIMEOUT(broken->video_status()->icon(), QStringLiteral("network-error"),
                                  30000);
        QVERIFY(server.connections() > 0);
        QVERIFY(!broken->video_status()->status_text().isEmpty());
        QVERIFY(!broken->is_video_initialized());
        QVERIFY(plays_on(survivor));
        const qint64 longest_gap = gaps.stop();
        QVERIFY2(longest_gap < 1000,
                 qPrintable(QStringLiteral("the event loop stopped for %1 ms").arg(longest_gap)));
        close_all(player);
    }

    // The same servers behind the stream proxy: every request gets an answer that is an error,
    // within the proxy's own time limits, and the proxy serves the next request.
    void the_proxy_answers_a_broken_upstream_with_an_error_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("resets the connection") << int(BrokenHttpServer::Mode::Reset);
        QTest::newRow("answers garbage") << int(BrokenHttpServer::Mode::Garbage);
    }
    void the_proxy_answers_a_broken_upstream_with_an_error()
    {
        QFETCH(int, mode);
        BrokenHttpServer server{BrokenHttpServer::Mode(mode)};
        StreamProxy proxy;
        proxy.start();
        Stream stream{server.url(QStringLiteral("clip.mp4")), stream_protocol::HTTP, false,
                      StreamSessionOpts{QStringLiteral("-"), std::nullopt}, nullptr};
        const QByteArray target = test_net::target_of(proxy.add_stream(stream));
        for (int attempt = 0; attempt < 2; ++attempt) {
            QElapsedTimer clock;
            clock.start();
            test_net::RawConnection c(proxy.server().port());
            c.set_host_port(proxy.server().port());
            const test_net::RawResponse r = c.get(target);
            QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
            // An answer of its own, or a closed connection: never a success with broken bytes.
            if (r.ok)
                QVERIFY2(r.status >= 400, qPrintable(QString::number(r.status)));
        }
        proxy.cleanup();
    }
};

int main(int argc, char **argv)
{
    test_main::Isolation isolation;
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tst_Faults suite;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&suite, argc, argv);
}
#include "tst_faults.moc"
