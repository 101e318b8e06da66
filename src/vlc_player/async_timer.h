#pragma once
// One-shot timers that call back on a thread of their own, for the player's retries and
// fail-safes, which must fire whether or not any event loop runs on the caller's thread.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace tesselo {

class AsyncTimer final
{
public:
    AsyncTimer(double seconds, std::function<void()> callback);
    // Cancels and, unless called from the timer's own callback, waits for its thread.
    ~AsyncTimer();
    AsyncTimer(const AsyncTimer &) = delete;
    AsyncTimer &operator=(const AsyncTimer &) = delete;

    // Starts the countdown once; later calls do nothing.
    void start();
    // The callback will not be called unless it is already running.
    void cancel();
    bool is_started() const { return m_thread.joinable(); }

private:
    struct State
    {
        std::mutex mutex;
        std::condition_variable cv;
        bool cancelled = false;
    };
    double m_seconds;
    std::function<void()> m_callback;
    // Shared with the thread, so the thread never touches the timer object itself: the callback
    // may destroy its own timer.
    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::thread m_thread;
};

// A timer that is not started yet.
std::unique_ptr<AsyncTimer> async_timer(double seconds, std::function<void()> callback);
// A timer already started; keep it to be able to cancel it.
std::unique_ptr<AsyncTimer> async_wait(double seconds, std::function<void()> callback);

} // namespace tesselo
