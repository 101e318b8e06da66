/*
 * Carries libVLC events to subscriber lists and lets threads block until a chosen event has
 * happened. An attached event reaches on_vlc_event(), which finds the right list through the slot
 * number stored with the attachment. The waiter's own callbacks sit in such lists: they set flags
 * under a mutex, and a condition variable wakes the waiting threads. An abort travels the same
 * way, by setting all the flags, so a woken thread has to look at m_aborted to tell it from a real
 * event.
 */
#include "vlc_player/events.h"

#include "utils/libvlc.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tesselo {

namespace {

struct EventDef
{
    // A reference is enough because the strings in event_names have static storage and outlive the
    // tables.
    const QString &name;
    libvlc_event_type_t type;
};

const std::vector<EventDef> &media_player_defs()
{
    static const std::vector<EventDef> defs{
        {event_names::buffering, libvlc_MediaPlayerBuffering},
        {event_names::encountered_error, libvlc_MediaPlayerEncounteredError},
        {event_names::end_reached, libvlc_MediaPlayerEndReached},
        {event_names::paused, libvlc_MediaPlayerPaused},
        {event_names::snapshot_taken, libvlc_MediaPlayerSnapshotTaken},
        {event_names::stopped, libvlc_MediaPlayerStopped},
        {event_names::playing, libvlc_MediaPlayerPlaying},
        {event_names::time_changed, libvlc_MediaPlayerTimeChanged},
        {event_names::vout, libvlc_MediaPlayerVout},
    };
    return defs;
}

const std::vector<EventDef> &media_defs()
{
    static const std::vector<EventDef> defs{
        {event_names::media_parsed_changed, libvlc_MediaParsedChanged},
    };
    return defs;
}

// Media player events first, then media events: the index of a name in this list is its slot.
const QStringList &all_names()
{
    // With nine player events and one media event, media_parsed_changed gets slot 9. The
    // constructor sizes m_subscribers from this list, so a slot found here is a valid index there.
    static const QStringList names =
        EventManager::media_player_events() + EventManager::media_events();
    return names;
}

libvlc_event_type_t type_of(const QString &name)
{
    for (const auto *defs : {&media_player_defs(), &media_defs()})
        for (const EventDef &d : *defs)
            if (d.name == name)
                return d.type;
    // attach() does not get here, as its names come from the same two tables.
    return -1;
}

} // namespace

EventManager::EventManager()
    : m_subscribers(all_names().size())
{}

EventManager::~EventManager()
{
    detach_all();
}

const QStringList &EventManager::media_player_events()
{
    static const QStringList names = [] {
        QStringList n;
        for (const EventDef &d : media_player_defs())
            n << d.name;
        return n;
    }();
    return names;
}

const QStringList &EventManager::media_events()
{
    static const QStringList names = [] {
        QStringList n;
        for (const EventDef &d : media_defs())
            n << d.name;
        return n;
    }();
    return names;
}

void EventManager::attach_to_media_player(libvlc_media_player_t *media_player)
{
    attach(vlc().libvlc_media_player_event_manager(media_player), media_player_events());
}

void EventManager::attach_to_media(libvlc_media_t *media)
{
    attach(vlc().libvlc_media_event_manager(media), media_events());
}

void EventManager::detach_from_media_player(libvlc_media_player_t *media_player)
{
    detach(vlc().libvlc_media_player_event_manager(media_player));
}

void EventManager::detach_from_media(libvlc_media_t *media)
{
    detach(vlc().libvlc_media_event_manager(media));
}

void EventManager::subscribe(const QString &event_name, Callback callback)
{
    const int index = all_names().indexOf(event_name);
    if (index < 0)
        throw std::invalid_argument(
            QStringLiteral("Unknown event name: %1").arg(event_name).toStdString());
    m_subscribers[index].push_back(std::move(callback));
}

void EventManager::notify(const QString &event_name, const libvlc_event_t &event) const
{
    // An unknown name is ignored here, whereas subscribe() throws for it.
    const int index = all_names().indexOf(event_name);
    if (index < 0)
        return;
    for (const Callback &callback : m_subscribers[index])
        callback(event);
}

void EventManager::on_vlc_event(const libvlc_event_t *event, void *data)
{
    // The slot was worked out when attaching, which spares a name lookup for each event.
    const auto *attachment = static_cast<const Attachment *>(data);
    const EventManager *self = attachment->owner;
    for (const Callback &callback : self->m_subscribers[attachment->name_index])
        callback(*event);
}

void EventManager::attach(libvlc_event_manager_t *event_manager, const QStringList &names)
{
    // Nothing is recorded for a null manager, so a later detach() with null matches no entry.
    if (!event_manager)
        return;
    std::lock_guard lock(m_attach_mutex);
    for (const QString &name : names) {
        // libVLC keeps the raw pointer as its user data. Each record has its own allocation, so
        // its address stays the same when m_attachments grows or is partitioned.
        auto attachment = std::make_unique<Attachment>(
            Attachment{this, event_manager, type_of(name), int(all_names().indexOf(name))});
        // A return of 0 means success; a refused attachment is freed at the end of this pass and
        // is never detached.
        if (vlc().libvlc_event_attach(event_manager, attachment->type, &on_vlc_event,
                                      attachment.get()) == 0)
            m_attachments.push_back(std::move(attachment));
    }
}

void EventManager::detach(libvlc_event_manager_t *event_manager)
{
    std::vector<std::unique_ptr<Attachment>> gone;
    {
        std::lock_guard lock(m_attach_mutex);
        // Entries of other event managers move to the front in their old order; the tail belongs
        // to this one and goes to the local list.
        auto keep =
            std::stable_partition(m_attachments.begin(), m_attachments.end(),
                                  [&](const auto &a) { return a->event_manager != event_manager; });
        std::move(keep, m_attachments.end(), std::back_inserter(gone));
        m_attachments.erase(keep, m_attachments.end());
    }
    // Runs after the mutex is released, because the call can wait for a callback in progress. The
    // records must live until their detach has returned, as libVLC may pass their addresses until
    // then.
    for (const auto &a : gone)
        vlc().libvlc_event_detach(a->event_manager, a->type, &on_vlc_event, a.get());
}

void EventManager::detach_all()
{
    std::vector<std::unique_ptr<Attachment>> gone;
    {
        std::lock_guard lock(m_attach_mutex);
        // The swap leaves the member empty, so a second call, such as the destructor's, detaches
        // nothing twice.
        gone.swap(m_attachments);
    }
    for (const auto &a : gone)
        vlc().libvlc_event_detach(a->event_manager, a->type, &on_vlc_event, a.get());
}

// ---------------------------------------------------------------------------------------------

const QStringList &EventWaiter::events()
{
    // A name's position here is its index into m_flags, so this list and the array's size of 6
    // must change together.
    static const QStringList names{event_names::buffering,      event_names::paused,
                                   event_names::snapshot_taken, event_names::stopped,
                                   event_names::time_changed,   event_names::vout};
    return names;
}

const QStringList &EventWaiter::oneshot_events()
{
    static const QStringList names{event_names::vout};
    return names;
}

EventWaiter::EventWaiter() = default;

EventWaiter::~EventWaiter()
{
    abort();
}

int EventWaiter::index_of(const QString &event) const
{
    const int index = events().indexOf(event);
    if (index < 0)
        throw std::invalid_argument(
            QStringLiteral("Event type not supported: %1").arg(event).toStdString());
    return index;
}

void EventWaiter::subscribe(EventManager &event_manager)
{
    // The callbacks capture this waiter, so it must outlive their attachment to libVLC.
    for (const QString &name : events()) {
        const int index = events().indexOf(name);
        if (name == event_names::buffering) {
            event_manager.subscribe(name, [this, index](const libvlc_event_t &e) {
                // A fill of 99.9 % is not a full buffer: truncate before comparing.
                if (int(e.u.media_player_buffering.new_cache) == 100 && !is_set(events()[index])) {
                    m_logger.debug(QStringLiteral("Buffered 100%"));
                    set_flag(index);
                }
            });
        } else if (name == event_names::time_changed) {
            event_manager.subscribe(name, [this, index](const libvlc_event_t &e) {
                // A report of time 0 does not count as started; the first one above 0 sets the
                // flag, and later ones are skipped until it is cleared.
                if (e.u.media_player_time_changed.new_time > 0 && !is_set(events()[index])) {
                    m_logger.debug(QStringLiteral("Time started"));
                    set_flag(index);
                }
            });
        } else {
            event_manager.subscribe(name,
                                    [this, index](const libvlc_event_t &) { on_generic(index); });
        }
    }
}

void EventWaiter::on_generic(int index)
{
    if (is_set(events()[index]))
        return;
    // The awaited index only decides whether a line is logged; the flag is set either way.
    if (m_awaited.load() == index)
        m_logger.debug(QStringLiteral("Waiter event set: %1").arg(events()[index]));
    set_flag(index);
}

bool EventWaiter::is_set(const QString &event) const
{
    const int index = events().indexOf(event);
    if (index < 0)
        return false;
    std::lock_guard lock(m_mutex);
    return m_flags[index];
}

void EventWaiter::clear_flags()
{
    // abort() sets m_aborted before it takes this mutex to fill the flags. Either the check below
    // sees the abort, or the fill comes afterwards and overrides the clearing.
    std::lock_guard lock(m_mutex);
    if (m_aborted.load())
        return; // every flag stays set, so no wait can start after an abort
    for (int i = 0; i < int(m_flags.size()); ++i)
        if (!oneshot_events().contains(events()[i]))
            m_flags[i] = false;
}

void EventWaiter::set_flag(int index)
{
    {
        // Writing under the mutex keeps a waiter from testing the flag, missing the change and
        // then sleeping through the notification.
        std::lock_guard lock(m_mutex);
        m_flags[index] = true;
    }
    m_cv.notify_all();
}

bool EventWaiter::wait_flag(int index, double timeout)
{
    if (timeout <= 0)
        timeout = default_timeout;
    const QString &event = events()[index];
    m_logger.debug(QStringLiteral("Waiting for %1").arg(event));
    std::unique_lock lock(m_mutex);
    // Returns at once if the flag is already set, as with vout once the output exists. On a
    // time-out the result is the flag's last value.
    const bool done =
        m_cv.wait_for(lock, std::chrono::duration<double>(timeout), [&] { return m_flags[index]; });
    lock.unlock();
    if (!done)
        m_logger.error(QStringLiteral("Waiting for %1 timed out after %2 seconds")
                           .arg(event, QString::number(timeout)));
    return done;
}

void EventWaiter::waiting_for(const QString &event, double timeout,
                              const std::function<void()> &action)
{
    // Looked up first, so an unsupported name throws before flags are cleared or the action runs.
    const int index = index_of(event);
    clear_flags();
    m_awaited = index;
    if (action)
        action();
    // An abort also ends the wait without a throw, so a normal return does not prove that the
    // event happened; is_aborted() tells the two apart.
    if (!wait_flag(index, timeout))
        throw WaitTimeout(QStringLiteral("Timed out waiting for %1").arg(event).toStdString());
}

void EventWaiter::wait_for(const QString &event, double timeout)
{
    // The flags are cleared here too, so apart from vout an event from before the call does not
    // count.
    waiting_for(event, timeout, {});
}

void EventWaiter::async_wait_for(const QString &event, std::function<void()> on_completed,
                                 std::function<void()> on_timeout, double timeout)
{
    const int index = index_of(event);
    // Held until the thread is stored: abort() either finds it in m_threads and joins it, or has
    // already set m_aborted and no thread starts.
    std::lock_guard threads_lock(m_threads_mutex);
    if (m_aborted.load())
        return;
    // Cleared on the caller's thread, so an event raised right after this method returns is caught
    // even if the new thread has not run yet.
    clear_flags();
    m_awaited = index;
    m_threads.emplace_back([this, index, timeout, on_completed = std::move(on_completed),
                            on_timeout = std::move(on_timeout)] {
        if (!wait_flag(index, timeout)) {
            if (on_timeout)
                on_timeout();
            return;
        }
        // abort() sets the flags, which makes wait_flag() return true; without this check it would
        // pass for a completed wait.
        if (m_aborted.load())
            return;
        if (on_completed)
            on_completed();
    });
}

void EventWaiter::abort()
{
    if (!m_aborted.load())
        m_logger.debug(QStringLiteral("Aborting waiter"));
    std::vector<std::thread> threads;
    {
        std::lock_guard threads_lock(m_threads_mutex);
        m_aborted = true;
        {
            std::lock_guard lock(m_mutex);
            m_flags.fill(true);
        }
        m_cv.notify_all();
        threads.swap(m_threads);
    }
    // Joined without m_threads_mutex, so a callback still running can call async_wait_for(), see
    // the abort and return instead of blocking the join.
    for (std::thread &t : threads)
        if (t.joinable())
            t.join();
}

} // namespace tesselo
