#pragma once
// libVLC events of one player, fanned out by short names (EventManager), and waits on them with
// time-outs (EventWaiter), on which the loading stages, snapshots and the initial state rest.

#include "utils/logging.h"

#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>
#include <vlc/vlc.h>

namespace tesselo {

namespace event_names {
inline const QString buffering = QStringLiteral("buffering");
inline const QString encountered_error = QStringLiteral("encountered_error");
inline const QString end_reached = QStringLiteral("end_reached");
inline const QString paused = QStringLiteral("paused");
inline const QString snapshot_taken = QStringLiteral("snapshot_taken");
inline const QString stopped = QStringLiteral("stopped");
inline const QString playing = QStringLiteral("playing");
inline const QString time_changed = QStringLiteral("time_changed");
inline const QString vout = QStringLiteral("vout");
inline const QString media_parsed_changed = QStringLiteral("media_parsed_changed");
} // namespace event_names

// Attaches to the event managers of a media player and of its media and calls, for each event,
// the subscribers of its name in subscription order, on libVLC's event thread.
//
// Subscriptions are made before the first attachment and never change afterwards, so the event
// threads read the lists without a lock. detach_all() returns only once no callback of this
// manager is running (libVLC dispatches and detaches under one lock per event manager), so a
// callback may not detach or release anything itself.
class EventManager final
{
public:
    using Callback = std::function<void(const libvlc_event_t &)>;

    EventManager();
    ~EventManager(); // detaches everything still attached
    EventManager(const EventManager &) = delete;
    EventManager &operator=(const EventManager &) = delete;

    static const QStringList &media_player_events();
    static const QStringList &media_events();

    void attach_to_media_player(libvlc_media_player_t *media_player);
    void attach_to_media(libvlc_media_t *media);
    // Fails with "Unknown event name: {event_name}" and changes nothing for an unknown name.
    void subscribe(const QString &event_name, Callback callback);

    // Detaches the callbacks on one media player's or media's event manager; call it before the
    // object is released.
    void detach_from_media_player(libvlc_media_player_t *media_player);
    void detach_from_media(libvlc_media_t *media);
    void detach_all();

    // Calls the name's subscribers; what the attached libVLC callbacks do.
    void notify(const QString &event_name, const libvlc_event_t &event) const;

private:
    struct Attachment
    {
        EventManager *owner;
        libvlc_event_manager_t *event_manager;
        libvlc_event_type_t type;
        int name_index;
    };
    static void on_vlc_event(const libvlc_event_t *event, void *data);
    void attach(libvlc_event_manager_t *event_manager, const QStringList &names);
    void detach(libvlc_event_manager_t *event_manager);

    std::vector<std::vector<Callback>> m_subscribers; // by index into all_names()
    std::vector<std::unique_ptr<Attachment>> m_attachments;
    std::mutex m_attach_mutex; // guards m_attachments only
};

// Raised by a wait whose event did not happen within its time-out.
class WaitTimeout : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Waits for a waitable event with a time-out, synchronously or on a thread of its own. Each
// waitable event has a flag that is set when the event happens and cleared when a wait is
// armed; the vout flag is never cleared, because a player creates its video output once.
class EventWaiter final
{
public:
    static constexpr double default_timeout = 5.0;
    static const QStringList &events();
    static const QStringList &oneshot_events();

    EventWaiter();
    ~EventWaiter(); // aborts
    EventWaiter(const EventWaiter &) = delete;
    EventWaiter &operator=(const EventWaiter &) = delete;

    // Subscribe before the player's own callbacks, so the flags are set before they run.
    void subscribe(EventManager &event_manager);

    // Clears the flags, runs the action, then waits: an event raised while the action still
    // runs is not missed. A time-out of 0 waits default_timeout. Throws WaitTimeout, and
    // std::invalid_argument "Event type not supported: {event}" for a name that is not waitable.
    void waiting_for(const QString &event, double timeout, const std::function<void()> &action);
    void wait_for(const QString &event, double timeout);
    // Waits on a new thread, which then calls exactly one of the callbacks, or none after
    // abort(). Does nothing once aborted.
    void async_wait_for(const QString &event, std::function<void()> on_completed,
                        std::function<void()> on_timeout, double timeout);
    // Ends every wait at once and joins the asynchronous waits. Not from an asynchronous wait's
    // own callback.
    void abort();

    bool is_set(const QString &event) const;
    bool is_aborted() const { return m_aborted.load(); }

private:
    int index_of(const QString &event) const; // throws for a name that is not waitable
    void clear_flags();
    void set_flag(int index);
    bool wait_flag(int index, double timeout);
    void on_generic(int index);

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::array<bool, 6> m_flags{};
    std::atomic<int> m_awaited{-1};
    std::atomic<bool> m_aborted{false};
    std::mutex m_threads_mutex;
    std::vector<std::thread> m_threads;
    Logger m_logger{QStringLiteral("EventWaiter")};
};

} // namespace tesselo
