// Player events: fan-out by name, waits with time-outs and aborts, and the one-shot timers.
// Events are delivered through the manager's notify path, the same one libVLC's callbacks use.
#include "vlc_player/async_timer.h"
#include "vlc_player/events.h"

#include "test_main.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using namespace tesselo;
using namespace std::chrono_literals;

namespace {

// Drives the event manager, the waiter and the timers with hand-made libVLC event structs, so no
// player or media is needed. A test builds a struct with a helper below, passes it to
// EventManager::notify under an event name, then checks what the subscribers recorded or how an
// EventWaiter's wait ended. A waiter hears of events only after subscribe(manager); the tests that
// skip that call want no event to arrive. A wait that ends by WaitTimeout has timed out, while a
// plain return means the event came or abort() was called. Callbacks run by waits and timers count
// in atomics, as they run on other threads.
libvlc_event_t buffering_event(float fill)
{
    libvlc_event_t e{};
    e.type = libvlc_MediaPlayerBuffering;
    e.u.media_player_buffering.new_cache = fill;
    return e;
}

// libVLC gives this time in milliseconds, so 40 means 40 ms into the media.
libvlc_event_t time_event(libvlc_time_t t)
{
    libvlc_event_t e{};
    e.type = libvlc_MediaPlayerTimeChanged;
    e.u.media_player_time_changed.new_time = t;
    return e;
}

// The payload stays zeroed. The type need not match the name given to notify: one test sends type
// 0 under each player event name.
libvlc_event_t plain_event(libvlc_event_type_t type)
{
    libvlc_event_t e{};
    e.type = type;
    return e;
}

// Sends an event from another thread after a short delay, as libVLC's event thread would.
class LateEvent
{
public:
    // The delay runs from construction, so build this just before the wait it should end. The name
    // and event are copied into the thread, but the manager is held by reference and must outlive
    // this object.
    LateEvent(const EventManager &m, QString name, libvlc_event_t e, std::chrono::milliseconds d)
        : m_thread([&m, name, e, d] {
            std::this_thread::sleep_for(d);
            m.notify(name, e);
        })
    {}
    // Destroying a joinable std::thread would terminate the program. The tests declare this object
    // last, so it is destroyed first and the join ends while the manager and waiter still exist.
    ~LateEvent() { m_thread.join(); }

private:
    std::thread m_thread;
};

struct Counters
{
    std::atomic<int> completed{0};
    std::atomic<int> timed_out{0};
};

} // namespace

class tst_Events : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void subscribers_are_called_in_order()
    {
        EventManager m;
        QStringList calls;
        m.subscribe(event_names::paused, [&](const libvlc_event_t &) { calls << "first"; });
        m.subscribe(event_names::paused, [&](const libvlc_event_t &) { calls << "second"; });
        // Must stay silent: it shows that notify reaches only the subscribers of the name it is
        // given.
        m.subscribe(event_names::stopped, [&](const libvlc_event_t &) { calls << "other"; });
        m.notify(event_names::paused, plain_event(libvlc_MediaPlayerPaused));
        // Compared as soon as notify returns, so subscribers have to be called before that, on the
        // calling thread.
        QCOMPARE(calls, (QStringList{"first", "second"}));
    }

    void unknown_event_name_is_refused()
    {
        EventManager m;
        int calls = 0;
        try {
            m.subscribe(QStringLiteral("seeking"), [&](const libvlc_event_t &) { ++calls; });
            QFAIL("no failure");
        } catch (const std::invalid_argument &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Unknown event name: seeking"));
        }
        // Fires each player event name to show that the refused subscription left no callback
        // behind under any of them.
        for (const QString &name : EventManager::media_player_events())
            m.notify(name, plain_event(0));
        QCOMPARE(calls, 0);
        // A name added to or taken from the list has to be counted here too.
        QCOMPARE(EventManager::media_player_events().size(), 9);
        QCOMPARE(EventManager::media_events(), QStringList{event_names::media_parsed_changed});
    }

    void only_waitable_events_can_be_awaited()
    {
        EventWaiter w;
        try {
            w.wait_for(event_names::playing, 1);
            QFAIL("no failure");
        } catch (const std::invalid_argument &e) {
            // The text is compared as well, so an invalid_argument thrown for some other reason
            // does not pass.
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Event type not supported: playing"));
        }
    }

    // The "type" column is read only for plain events and "value" only for buffering and
    // time_changed, hence the zeros in the column a row does not use.
    void wait_completes_on_its_event_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("completes");
        // As an integer 99.9 becomes 99, short of 100; rounding to nearest would end the wait too
        // early.
        QTest::newRow("buffering 99.9% is not full")
            << event_names::buffering << 0 << 99.9 << false;
        QTest::newRow("buffering 100%") << event_names::buffering << 0 << 100.0 << true;
        // Comparing the float for equality with 100 would miss this value.
        QTest::newRow("buffering 100.4% truncates to 100")
            << event_names::buffering << 0 << 100.4 << true;
        QTest::newRow("time 0 is no start") << event_names::time_changed << 0 << 0.0 << false;
        QTest::newRow("time 40") << event_names::time_changed << 0 << 40.0 << true;
        QTest::newRow("paused") << event_names::paused << int(libvlc_MediaPlayerPaused) << 0.0
                                << true;
        QTest::newRow("snapshot") << event_names::snapshot_taken
                                  << int(libvlc_MediaPlayerSnapshotTaken) << 0.0 << true;
    }
    void wait_completes_on_its_event()
    {
        QFETCH(QString, event);
        QFETCH(int, type);
        QFETCH(double, value);
        QFETCH(bool, completes);
        EventManager m;
        EventWaiter w;
        w.subscribe(m);
        libvlc_event_t e = event == event_names::buffering      ? buffering_event(float(value))
                           : event == event_names::time_changed ? time_event(libvlc_time_t(value))
                                                                : plain_event(type);
        bool timed_out = false;
        try {
            // The event arrives while the action runs, before the wait starts: not missed.
            w.waiting_for(event, 0.3, [&] { m.notify(event, e); });
        } catch (const WaitTimeout &) {
            timed_out = true;
        }
        QCOMPARE(!timed_out, completes);
    }

    void wait_ends_when_the_event_arrives_later()
    {
        EventManager m;
        EventWaiter w;
        w.subscribe(m);
        LateEvent late(m, event_names::stopped, plain_event(libvlc_MediaPlayerStopped), 100ms);
        w.wait_for(event_names::stopped, 10);
        // The wait does not use up the flag: it is still set after wait_for has returned.
        QVERIFY(w.is_set(event_names::stopped));
    }

    void zero_timeout_means_the_default()
    {
        // An event 1.5 s late still completes a wait whose time-out argument is 0 (5 s).
        EventManager m;
        EventWaiter w;
        w.subscribe(m);
        LateEvent late(m, event_names::paused, plain_event(libvlc_MediaPlayerPaused), 1500ms);
        bool timed_out = false;
        try {
            w.wait_for(event_names::paused, 0);
        } catch (const WaitTimeout &) {
            timed_out = true;
        }
        QVERIFY2(!timed_out, "a wait with time-out 0 gave up before the default 5 s");
        // An abort would also return without a time-out; the flag shows that the event ended this
        // wait.
        QVERIFY(w.is_set(event_names::paused));
    }

    void zero_timeout_still_times_out()
    {
        // Without its event a wait with time-out 0 ends after the default 5 s, not never. The
        // abort only ends a wait that would otherwise go on: it returns without a time-out.
        EventWaiter w;
        // Works as a sleep that can be cut short: the aborter waits on the future for up to 12 s,
        // and set_value() wakes it at once.
        std::promise<void> ended;
        std::thread aborter([&w, over = ended.get_future()] {
            if (over.wait_for(12s) == std::future_status::timeout)
                w.abort();
        });
        const auto start = std::chrono::steady_clock::now();
        bool timed_out = false;
        try {
            w.wait_for(event_names::stopped, 0);
        } catch (const WaitTimeout &) {
            timed_out = true;
        }
        const auto waited = std::chrono::steady_clock::now() - start;
        // Must come before the join, which would otherwise last until the aborter's 12 s are over.
        ended.set_value();
        aborter.join();
        QVERIFY2(timed_out, "the wait went on until the abort");
        // Leaves 100 ms of slack below 5 s. A 0 taken literally would time out almost at once and
        // fail here.
        QVERIFY(waited >= 4900ms);
    }

    void vout_stays_set_after_clearing()
    {
        EventManager m;
        EventWaiter w;
        w.subscribe(m);
        m.notify(event_names::vout, plain_event(libvlc_MediaPlayerVout));
        m.notify(event_names::paused, plain_event(libvlc_MediaPlayerPaused));
        w.wait_for(event_names::vout, 0.1);
        // Arming clears the flags and the empty action sends no new event, so only a vout flag
        // that survives the clearing can end this wait before its 0.1 s are up.
        w.waiting_for(event_names::vout, 0.1, [] {});
        QVERIFY(w.is_set(event_names::vout));
        QVERIFY(!w.is_set(event_names::paused)); // cleared by the arming
    }

    void async_wait_calls_completed_once()
    {
        EventManager m;
        EventWaiter w;
        w.subscribe(m);
        Counters c;
        w.async_wait_for(
            event_names::buffering, [&] { ++c.completed; }, [&] { ++c.timed_out; }, 10);
        // Half full must not complete the wait. The first 100 does, and the second must not call
        // the callback again.
        m.notify(event_names::buffering, buffering_event(50));
        m.notify(event_names::buffering, buffering_event(100));
        m.notify(event_names::buffering, buffering_event(100));
        QTRY_COMPARE(c.completed.load(), 1);
        w.abort();
        // The abort has joined the wait thread, so a second call would be counted by now.
        QCOMPARE(c.completed.load(), 1);
        QCOMPARE(c.timed_out.load(), 0);
    }

    void async_wait_times_out_once()
    {
        EventWaiter w;
        Counters c;
        w.async_wait_for(
            event_names::stopped, [&] { ++c.completed; }, [&] { ++c.timed_out; }, 0.2);
        QTRY_COMPARE(c.timed_out.load(), 1);
        w.abort(); // after the time-out: still no completion
        QCOMPARE(c.completed.load(), 0);
        QCOMPARE(c.timed_out.load(), 1);
    }

    void abort_ends_an_async_wait_silently()
    {
        EventWaiter w;
        Counters c;
        w.async_wait_for(
            event_names::vout, [&] { ++c.completed; }, [&] { ++c.timed_out; }, 30);
        const auto start = std::chrono::steady_clock::now();
        w.abort(); // joins the wait thread
        // An abort that sat out the wait's own time-out would take 30 s.
        QVERIFY(std::chrono::steady_clock::now() - start < 10s);
        QCOMPARE(c.completed.load(), 0);
        QCOMPARE(c.timed_out.load(), 0);
        // A wait armed after the abort starts nothing, not even its time-out.
        constexpr auto armed = 100ms;
        w.async_wait_for(
            event_names::vout, [&] { ++c.completed; }, [&] { ++c.timed_out; },
            std::chrono::duration<double>(armed).count());
        // Sleeps 300 ms, well past the 100 ms time-out, so a wait that had started would have
        // counted by now.
        std::this_thread::sleep_for(3 * armed);
        QCOMPARE(c.completed.load() + c.timed_out.load(), 0);
    }

    void abort_ends_a_synchronous_wait()
    {
        EventWaiter w;
        std::thread aborter([&] {
            // Gives the main thread time to be inside wait_for, so that the abort has to wake a
            // wait already under way.
            std::this_thread::sleep_for(100ms);
            w.abort();
        });
        const auto start = std::chrono::steady_clock::now();
        bool timed_out = false;
        try {
            w.wait_for(event_names::snapshot_taken, 30);
        } catch (const WaitTimeout &) {
            timed_out = true;
        }
        const auto waited = std::chrono::steady_clock::now() - start;
        // Joined before the checks: a failing QVERIFY returns from the function, and destroying an
        // unjoined thread would terminate the program.
        aborter.join();
        // It returns at the abort, not after 30 s, and an abort is not a time-out.
        QVERIFY(waited < 10s);
        QVERIFY(!timed_out);
    }

    void timer_fires_only_when_started()
    {
        std::atomic<int> calls{0};
        // async_timer only creates the timer, while async_wait also starts it. So the running one
        // brings the count to 1, and the idle one makes it 2 only after start().
        auto idle = async_timer(0.05, [&] { ++calls; });
        auto running = async_wait(0.05, [&] { ++calls; });
        QVERIFY(!idle->is_started());
        QTRY_COMPARE(calls.load(), 1);
        idle->start();
        QTRY_COMPARE(calls.load(), 2);
    }

    void cancelled_timer_never_fires()
    {
        std::atomic<int> calls{0};
        constexpr auto delay = 200ms;
        // The delay is passed in seconds, so 200 ms becomes 0.2.
        auto timer = async_wait(std::chrono::duration<double>(delay).count(), [&] { ++calls; });
        timer->cancel();
        std::this_thread::sleep_for(2 * delay); // past the time it would have fired
        QCOMPARE(calls.load(), 0);
    }

    void timer_may_drop_itself_from_its_callback()
    {
        std::atomic<bool> done{false};
        std::unique_ptr<AsyncTimer> timer;
        std::mutex mutex;
        {
            // Held until the new timer is stored. The callback takes the same mutex, so even if it
            // fires at once it cannot find the pointer still empty.
            std::lock_guard lock(mutex);
            timer = async_wait(0.05, [&] {
                std::unique_ptr<AsyncTimer> gone;
                {
                    std::lock_guard relock(mutex);
                    gone = std::move(timer);
                }
                // The destructor runs on the thread it would normally wait for, so it must not
                // join it. The lock is already released here.
                gone.reset(); // destroyed on its own thread
                // Uses the lambda's captures after the AsyncTimer is gone, so the callable has to
                // stay alive until it returns, whatever happens to the timer object.
                done = true;
            });
        }
        QTRY_VERIFY(done.load());
    }
};

TESSELO_TEST_GUILESS_MAIN(tst_Events)
#include "tst_events.moc"
