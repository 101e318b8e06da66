/*
 * Runs a callback once on a separate thread after a delay, unless it is cancelled first. The
 * thread sleeps on a condition variable in a shared state block, through which cancel() and the
 * destructor end the wait early.
 */
#include "vlc_player/async_timer.h"

#include <chrono>

namespace tesselo {

AsyncTimer::AsyncTimer(double seconds, std::function<void()> callback)
    : m_seconds(seconds)
    , m_callback(std::move(callback))
{}

AsyncTimer::~AsyncTimer()
{
    cancel();
    if (!m_thread.joinable())
        return;
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach(); // destroyed by its own callback; the thread ends right after it
    else
        m_thread.join();
}

void AsyncTimer::start()
{
    if (m_thread.joinable())
        return;
    m_thread = std::thread([state = m_state, seconds = m_seconds, callback = m_callback] {
        {
            std::unique_lock lock(state->mutex);
            const auto delay = std::chrono::duration<double>(seconds);
            // The predicate is tested before the first sleep, so a timer cancelled before start()
            // ends without calling back.
            if (state->cv.wait_for(lock, delay, [&] { return state->cancelled; }))
                return;
        }
        // The mutex is already released here, so the callback can call cancel() without a
        // deadlock.
        if (callback)
            callback();
    });
}

void AsyncTimer::cancel()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->cancelled = true;
    }
    m_state->cv.notify_all();
}

std::unique_ptr<AsyncTimer> async_timer(double seconds, std::function<void()> callback)
{
    return std::make_unique<AsyncTimer>(seconds, std::move(callback));
}

std::unique_ptr<AsyncTimer> async_wait(double seconds, std::function<void()> callback)
{
    auto timer = async_timer(seconds, std::move(callback));
    timer->start();
    return timer;
}

} // namespace tesselo
