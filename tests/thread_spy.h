#pragma once
// A signal spy for signals emitted on another thread (a worker manager's loop, a driver's
// thread). It records on the emitting thread, as QSignalSpy does, but under a lock, so that the
// test may read while that thread emits; QSignalSpy's list is not safe for that.

#include <QObject>
#include <QVariant>

#include <memory>
#include <mutex>

class ThreadSpy
{
public:
    template <typename Sender, typename Class, typename... Args>
    ThreadSpy(const Sender *sender, void (Class::*signal)(Args...))
        : m_state(std::make_shared<State>())
    {
        // The slot keeps the state alive: an emission under way when the spy goes may finish.
        QObject::connect(
            sender, signal, &m_context,
            [state = m_state](Args... args) {
                std::lock_guard lock(state->mutex);
                state->calls.append(QVariantList{QVariant::fromValue(args)...});
            },
            Qt::DirectConnection);
    }
    ThreadSpy(const ThreadSpy &) = delete;
    ThreadSpy &operator=(const ThreadSpy &) = delete;

    int count() const
    {
        std::lock_guard lock(m_state->mutex);
        return m_state->calls.size();
    }
    int size() const { return count(); }
    bool isEmpty() const { return count() == 0; }
    QVariantList at(int i) const
    {
        std::lock_guard lock(m_state->mutex);
        return m_state->calls.at(i);
    }
    QVariantList last() const
    {
        std::lock_guard lock(m_state->mutex);
        return m_state->calls.last();
    }

private:
    struct State
    {
        mutable std::mutex mutex;
        QList<QVariantList> calls;
    };
    std::shared_ptr<State> m_state;
    QObject m_context; // its end disconnects the slot
};
