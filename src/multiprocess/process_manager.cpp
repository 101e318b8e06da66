/*
 * Places video players on workers, which are child processes or, when a factory is given, engine
 * threads, and follows each worker until it ends. init_player picks or starts a worker under
 * m_mutex and hands it the player's channel; what workers and watcher threads report comes back as
 * commands such as release_player, pong and worker_exited. A watchdog thread pings the workers and
 * ends those that stop answering. A failure is first noted on the worker's entry, and for a
 * process the players' owners are told once its exit is seen. Shutdown goes through cleanup,
 * either directly or from retire once no player is held.
 */
#include "multiprocess/process_manager.h"

#include "utils/crash.h"
#include "utils/random_id.h"
#include "utils/settings.h"

#include <algorithm>
#include <csignal>
#include <sys/socket.h>
#include <sys/wait.h>

namespace tesselo {

namespace {
const Logger &logger()
{
    static const Logger l(QStringLiteral("ProcessManager"));
    return l;
}

QString describe_status(int status)
{
    // A wait status holds either a signal or an exit code, so the macros must be asked first. A
    // worker ended by signal 11 reads "killed by signal 11 (SEGV)"; sigabbrev_np gives null for a
    // number it does not know, hence the "?".
    if (WIFSIGNALED(status))
        return QStringLiteral("killed by signal %1 (%2)")
            .arg(WTERMSIG(status))
            .arg(QString::fromLatin1(sigabbrev_np(WTERMSIG(status)) ? sigabbrev_np(WTERMSIG(status))
                                                                    : "?"));
    if (WIFEXITED(status))
        return QStringLiteral("exited with status %1").arg(WEXITSTATUS(status));
    return QStringLiteral("ended with wait status %1").arg(status);
}

bool is_clean_exit(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The text a cell shows when its player's worker went away. The cell translates the text before
// the parentheses and shows the technical detail in them as it is.
QString lost_text(const QString &how)
{
    return QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Player process ended unexpectedly")) +
           QStringLiteral(" (%1)").arg(how);
}

void tell_owner(const ChannelEnd &owner, const QString &text)
{
    const MessageWriter w = encode_message<QString>(OwnerMessages::player_lost.name(), text);
    // The owner's loop reads its end all the time; a full one means it is already gone.
    owner.try_send(w.data(), w.fds());
}

std::chrono::milliseconds answer_timeout_setting()
{
    // A worker's own loop never waits for a video: the loading time-out is a generous bound.
    const int seconds = Settings().get(keys::player_video_init_timeout);
    // A setting of 30 gives 30 s, 1 is raised to 2 s, and 0 or less falls back to 120 s, so the
    // watchdog has a finite limit even when the loading time-out is switched off.
    return std::chrono::seconds(std::max(2, seconds > 0 ? seconds : 120));
}
// Zero here stands for a time-out that is switched off. Otherwise the time grows with the number
// of players that may share a worker: 4 players at 10 s each give 4 * 10 + 5 = 45 s.
std::chrono::milliseconds load_timeout_setting(int player_limit)
{
    const int seconds = Settings().get(keys::player_video_init_timeout);
    if (seconds <= 0)
        return std::chrono::milliseconds(0);
    return std::chrono::seconds(std::max(1, player_limit) * seconds + 5);
}
} // namespace

// Counts one open player for as long as the hold lives. The counter is shared by pointer, so a
// hold may outlive the manager that handed it out.
PlayerHold::PlayerHold(std::shared_ptr<OpenPlayers> open)
    : m_open(std::move(open))
{
    std::lock_guard lock(m_open->mutex);
    ++m_open->count;
}

PlayerHold::~PlayerHold()
{
    std::lock_guard lock(m_open->mutex);
    --m_open->count;
    // Wakes the thread started by retire(), which waits for the count to reach zero.
    m_open->changed.notify_all();
}

// Starts the log listener but neither the command loop nor the watchdog; a derived class does that
// with start_threads(). Members are initialised in the order the class declares them, so
// m_player_limit has to be declared before m_load_timeout, which is worked out from it.
ProcessManager::ProcessManager(QString kind, WorkerFactory in_process, QObject *parent)
    : QObject(parent)
    , CommandLoopThreaded(QStringLiteral("ProcessManager"))
    , m_kind(std::move(kind))
    , m_in_process(std::move(in_process))
    // An engine thread holds one libVLC instance for one video.
    , m_player_limit(m_in_process ? 1 : Settings().get(keys::player_video_driver_players))
    , m_answer_timeout(answer_timeout_setting())
    , m_load_timeout(load_timeout_setting(m_player_limit))
{
    set_crash_function([this](const QString &text) { crash_all(text); });
    // Workers are fresh processes: their records come back over one socket, one datagram each.
    int fds[2];
    // SOCK_SEQPACKET keeps the border between records, and SOCK_CLOEXEC keeps both ends from
    // leaking into programs started later. If no pair can be made, the listener stays null and the
    // manager runs without it; cleanup checks for that.
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds) == 0) {
        m_log_listener = std::make_unique<QueueListenerRoot>(fds[0]);
        m_log_write = ChannelEnd::adopt(fds[1]);
        m_log_listener->start();
    }
}

// Called at the end of a derived constructor, when the members its overrides use are set.
void ProcessManager::start_threads()
{
    cmd_loop_start_thread();
    m_watchdog = std::thread([this] { watchdog_body(); });
}

ProcessManager::~ProcessManager()
{
    // Has nothing left to do when a derived destructor has already called it: the retirement
    // thread is joined and cleanup returns at its flag.
    stop_threads();
}

void ProcessManager::stop_threads()
{
    // A retirement thread may be waiting for players that are still open. Setting abandoned under
    // the mutex lets it stop waiting and run cleanup itself; the join then waits for that to
    // finish, and the cleanup call below returns at once.
    if (m_retirement.joinable()) {
        {
            std::lock_guard lock(m_open->mutex);
            m_open->abandoned = true;
            m_open->changed.notify_all();
        }
        m_retirement.join();
    }
    cleanup();
}

const CommandTable &ProcessManager::commands()
{
    // Built on the first call and shared by all managers from then on. A message added to
    // ManagerMessages needs its line here too, as check_handles compares the table with the
    // protocol.
    static const CommandTable table = [] {
        CommandTable t;
        using P = ProcessManager;
        using M = ManagerMessages;
        TESSELO_COMMAND(t, P, M, release_player);
        TESSELO_COMMAND(t, P, M, worker_failed);
        TESSELO_COMMAND(t, P, M, instance_failed);
        TESSELO_COMMAND(t, P, M, pong);
        TESSELO_COMMAND(t, P, M, worker_exited);
        t.check_handles<M>();
        return t;
    }();
    return table;
}

WorkerStart ProcessManager::create_instance(const QStringList &options)
{
    WorkerStart start;
    start.kind = m_kind;
    start.options = options;
    start.players_per_instance = m_player_limit;
    start.log_level = root_level();
    start.callback = cmd_child_pipe().first; // our self end: what the worker sends reaches our loop
    start.log = m_log_write;
    return start;
}

// The caller holds m_mutex. Options must match exactly, in the same order, since they belong to
// the whole worker. With a limit of 4 and workers holding 3, 1 and 1 players, the second is
// chosen: the strict comparison keeps the earlier of two equals. Returns null when none has room.
InstanceProcess *ProcessManager::get_available_instance(const QStringList &options)
{
    // A worker whose last player left is dead already; one with none yet was started ahead.
    // The least busy one: a worker's players open their outputs one at a time, so the videos
    // of a start spread over the workers started for them show their pictures sooner.
    InstanceProcess *best = nullptr;
    for (const auto &w : m_instances)
        if (!w->is_dead && w->failure == InstanceProcess::Failure::None &&
            w->options() == options && w->player_count < m_player_limit &&
            (!best || w->player_count < best->player_count))
            best = w.get();
    return best;
}

// The caller holds m_mutex and must be ready for the ChannelError that starting a worker can
// raise.
InstanceProcess *ProcessManager::get_instance(const QStringList &options)
{
    if (InstanceProcess *w = get_available_instance(options))
        return w;
    return start_instance(options);
}

void ProcessManager::prestart(int players, const QStringList &options)
{
    std::lock_guard lock(m_mutex);
    if (m_cleaning_up || m_crashed || m_retiring || m_refused.count(options))
        return;
    // Counts the free places in running workers with these options, then starts workers until they
    // suffice. With a limit of 4, one worker holding 3 players and 6 players expected, room goes
    // from 1 to 5 to 9, so two are started.
    int room = 0;
    for (const auto &w : m_instances)
        if (!w->is_dead && w->failure == InstanceProcess::Failure::None && w->options() == options)
            room += std::max(0, m_player_limit - w->player_count);
    try {
        for (; room < players; room += m_player_limit)
            start_instance(options);
    } catch (const ChannelError &e) {
        // The players' own requests meet the same failure and report it.
        logger().warning(QStringLiteral("Could not start a process ahead of its players: %1")
                             .arg(QString::fromUtf8(e.what())));
    }
}

InstanceProcess *ProcessManager::start_instance(const QStringList &options)
{
    auto worker = std::make_unique<InstanceProcess>(create_instance(options), m_in_process);
    logger().debug(
        QStringLiteral("Launching %1 %2")
            .arg(m_in_process ? QStringLiteral("engine thread") : QStringLiteral("process"),
                 worker->id()));
    // Started before it joins the list: if this throws, the unique_ptr discards the worker and no
    // unstarted entry is left behind. The raw pointer stays valid when the list grows, because
    // only the unique_ptr moves.
    worker->start();
    InstanceProcess *raw = worker.get();
    m_instances.push_back(std::move(worker));
    // An engine thread has no process to wait for, so it gets no watcher.
    if (!raw->is_in_process())
        watch(raw);
    return raw;
}

void ProcessManager::watch(InstanceProcess *worker)
{
    // A worker that ends without a word (a signal, a decoder fault) is noticed at once.
    const QString id = worker->id();
    const pid_t pid = worker->pid();
    // Captures the id and pid by value because worker_exited destroys the entry the pointer leads
    // to. This thread must not take m_mutex: worker_exited joins it while holding that lock.
    m_watchers[id] = std::thread([this, id, pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // Once waitpid has collected the process, the system may give its pid to another, so it
        // has to leave the list that crash_all sends signals to.
        unregister_child_process(pid);
        cmd_send_self(ManagerMessages::worker_exited, id, status);
    });
}

PlayerInstance ProcessManager::init_player(const QVariantMap &init_data, const ChannelPair &pipe,
                                           const QStringList &options)
{
    // A retiring manager still serves frames that reserved a player before it retired.
    std::lock_guard lock(m_mutex);
    // Taken before anything can fail and returned on every path, so retire() also waits for
    // callers whose player could not be started. Empty ids in the result mark such a failure.
    auto hold = std::make_shared<PlayerHold>(m_open);
    if (m_refused.count(options)) {
        tell_owner(pipe.first, QStringLiteral("VLC failed to initialize"));
        return {QString(), QString(), hold};
    }
    InstanceProcess *worker = nullptr;
    try {
        worker = get_instance(options);
    } catch (const ChannelError &e) {
        // Out of descriptors or processes: this video fails, the others and the window go on.
        logger().error(QStringLiteral("Could not start a worker process: %1")
                           .arg(QString::fromUtf8(e.what())));
        tell_owner(pipe.first, QStringLiteral(QT_TRANSLATE_NOOP(
                                   "Video Error", "Could not start a player process")));
        return {QString(), QString(), hold};
    }
    // Choosing the worker and counting the player in are one step under the lock.
    worker->player_count += 1;
    const QString player_id = random_hex_id();
    // Keeps the owner's end so that the manager can report the loss when the worker itself no
    // longer can.
    worker->players[player_id] = pipe.first;
    // A request that cannot be queued means the worker has stopped reading its channel, so it is
    // treated as hung at once instead of after the answer time-out.
    if (!worker->request_new_player(player_id, init_data, pipe))
        end_hung(worker, QStringLiteral("its channel is full"));
    return {worker->id(), player_id, hold};
}

void ProcessManager::declare_hung(const QString &worker_id, const QString &why)
{
    // Takes the lock for end_hung, which expects its caller to hold it. An id that is no longer
    // listed is ignored.
    std::lock_guard lock(m_mutex);
    for (const auto &w : m_instances)
        if (w->id() == worker_id)
            end_hung(w.get(), why);
}

void ProcessManager::end_hung(InstanceProcess *worker, const QString &why)
{
    // The first failure recorded decides how the end is explained, so a later one must not replace
    // it. During cleanup, workers are ended there instead.
    if (worker->failure != InstanceProcess::Failure::None || m_cleaning_up)
        return;
    worker->failure = InstanceProcess::Failure::Hung;
    // A thread cannot be killed from outside like a process, so its players are told now rather
    // than when an exit is seen.
    if (worker->is_in_process()) {
        logger().error(
            QStringLiteral("Engine thread %1 stopped answering (%2)").arg(worker->name(), why));
        give_up_engine(worker, QStringLiteral("not answering"));
        return;
    }
    logger().error(QStringLiteral("Worker process %1 stopped answering (%2): ending it")
                       .arg(worker->name(), why));
    // Its watcher reports the end, which fails its players.
    ::kill(worker->pid(), SIGKILL);
}

void ProcessManager::give_up_engine(InstanceProcess *worker, const QString &how)
{
    for (const auto &[id, owner] : worker->players)
        tell_owner(owner, lost_text(how));
    // Cleared so that no owner is told twice if the worker's end is reported later.
    worker->players.clear();
    if (!worker->is_dead) {
        worker->is_dead = true;
        worker->request_cleanup();
    }
}

void ProcessManager::watchdog_body()
{
    std::unique_lock wait_lock(m_watchdog_mutex);
    // wait_for returns false when the period has passed, which runs one round, and true when a
    // stop is asked for, which ends the loop. Each round holds m_watchdog_mutex and then takes
    // m_mutex, so no code may lock them in the opposite order.
    while (
        !m_watchdog_wake.wait_for(wait_lock, WATCHDOG_PERIOD, [this] { return m_watchdog_stop; })) {
        const auto now = std::chrono::steady_clock::now();
        std::lock_guard lock(m_mutex);
        for (const auto &w : m_instances) {
            if (w->failure != InstanceProcess::Failure::None)
                continue;
            if (w->is_dead) {
                // Asked to end: one still there after the time a worker has to answer is stopped
                // or stuck in its teardown, and nothing else would ever end it.
                if (now - w->last_answer > m_answer_timeout)
                    end_hung(w.get(), QStringLiteral("it did not end when asked"));
                continue;
            }
            // Marking it dead under the lock keeps init_player from placing a player on it while
            // it shuts down.
            if (w->player_count == 0 && now - w->idle_since > m_prestart_idle.load()) {
                // Started for videos that never came: its memory goes back.
                logger().debug(QStringLiteral("Ending idle process %1").arg(w->name()));
                w->is_dead = true;
                w->request_cleanup();
                continue;
            }
            // A ping does not touch last_answer; only a pong moves it forward. With a limit of 120
            // s, a worker last heard 5 s ago is pinged again and one silent for 121 s is ended.
            if (now - w->last_answer > m_answer_timeout)
                end_hung(w.get(), QStringLiteral("no answer for %1 ms")
                                      .arg(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               now - w->last_answer)
                                               .count()));
            else
                w->request_ping();
        }
    }
}

void ProcessManager::pong(const QString &worker_id)
{
    // The watchdog reads last_answer under the same lock. An answer from a worker already removed
    // matches nothing and is dropped.
    std::lock_guard lock(m_mutex);
    for (const auto &w : m_instances)
        if (w->id() == worker_id)
            w->last_answer = std::chrono::steady_clock::now();
}

std::vector<QString> ProcessManager::active_instances() const
{
    std::lock_guard lock(m_mutex);
    std::vector<QString> ids;
    for (const auto &w : m_instances)
        if (!w->is_dead)
            ids.push_back(w->id());
    return ids;
}

int ProcessManager::open_players() const
{
    // Counts holds rather than running players, so a player whose start failed is included until
    // its hold is gone.
    std::lock_guard lock(m_open->mutex);
    return m_open->count;
}

int ProcessManager::worker_count() const
{
    // Includes workers that were asked to end but are still listed.
    std::lock_guard lock(m_mutex);
    return int(m_instances.size());
}

std::vector<pid_t> ProcessManager::worker_pids() const
{
    std::lock_guard lock(m_mutex);
    std::vector<pid_t> pids;
    for (const auto &w : m_instances)
        if (!w->is_in_process())
            pids.push_back(w->pid());
    return pids;
}

pid_t ProcessManager::worker_pid(const QString &worker_id) const
{
    std::lock_guard lock(m_mutex);
    for (const auto &w : m_instances)
        if (w->id() == worker_id)
            return w->pid();
    return -1;
}

void ProcessManager::set_log_level(int level)
{
    // Reaches running workers; those started later get the level from create_instance.
    std::lock_guard lock(m_mutex);
    for (const auto &w : m_instances)
        if (!w->is_dead)
            w->request_set_log_level(level);
}

void ProcessManager::set_log_level_vlc(int level)
{
    std::lock_guard lock(m_mutex);
    for (const auto &w : m_instances)
        if (!w->is_dead)
            w->request_set_log_level_vlc(level);
}

void ProcessManager::release_player(const QString &worker_id, const QString &player_id)
{
    std::lock_guard lock(m_mutex);
    for (const auto &w : m_instances) {
        if (w->id() != worker_id)
            continue;
        w->players.erase(player_id);
        // Going from 2 players to 1 keeps the worker; going from 1 to 0 ends it. It is marked dead
        // first, so that no new player is placed on it and worker_exited sees its end as asked
        // for.
        w->player_count -= 1;
        if (w->player_count <= 0 && !w->is_dead) {
            w->is_dead = true;
            w->request_cleanup();
        }
    }
}

void ProcessManager::worker_failed(const QString &worker_id, const QString &report_key,
                                   const QString &traceback_text)
{
    std::lock_guard lock(m_mutex);
    for (const auto &w : m_instances) {
        // Once a failure is noted the worker is already on its way out, so a second report changes
        // nothing.
        if (w->id() != worker_id || w->failure != InstanceProcess::Failure::None)
            continue;
        if (report_key != w->report_key()) {
            logger().warning(QStringLiteral("A failure report for worker process %1 that it did "
                                            "not send; ignored")
                                 .arg(w->name()));
            continue;
        }
        // Set before the kill so that worker_exited explains the loss as "player failure" and not
        // as "killed by signal 9 (KILL)".
        w->failure = InstanceProcess::Failure::Failed;
        logger().error(QStringLiteral("Worker process %1 failed, ending it\n%2")
                           .arg(w->name(), traceback_text));
        if (w->is_in_process())
            give_up_engine(w.get(), QStringLiteral("player failure"));
        else
            ::kill(w->pid(), SIGKILL);
    }
}

void ProcessManager::instance_failed(const QString &worker_id, const QString &text)
{
    bool first = false;
    {
        std::lock_guard lock(m_mutex);
        for (const auto &w : m_instances) {
            if (w->id() != worker_id)
                continue;
            // Nothing is killed here. The mark keeps new players off this worker and lets
            // worker_exited tell its owners that VLC did not start.
            w->failure = InstanceProcess::Failure::Refused;
            // Several option sets may be refused with the same text; the text is announced for the
            // first of them only. The set is remembered either way, so init_player and prestart
            // start no more workers with it.
            first = std::none_of(m_refused.begin(), m_refused.end(),
                                 [&](const auto &r) { return r.second == text; });
            m_refused.emplace(w->options(), text);
        }
    }
    // Emitted after the lock is released, since a directly connected slot may call back into the
    // manager.
    if (first) {
        logger().error(text);
        Q_EMIT engine_refused(text);
    }
}

void ProcessManager::worker_exited(const QString &worker_id, int status_code)
{
    // What the report needs is copied out under the lock, because erasing the entry destroys it;
    // telling owners and calling crash_all then happen without the lock.
    std::map<QString, ChannelEnd> players;
    QString name;
    bool asked = false;
    auto failure = InstanceProcess::Failure::None;
    {
        std::lock_guard lock(m_mutex);
        // Its watcher posted this as its last act.
        if (auto w = m_watchers.find(worker_id); w != m_watchers.end()) {
            w->second.join();
            m_watchers.erase(w);
        }
        for (auto it = m_instances.begin(); it != m_instances.end(); ++it) {
            if ((*it)->id() != worker_id)
                continue;
            asked = (*it)->is_dead;
            failure = (*it)->failure;
            name = (*it)->name();
            players = std::move((*it)->players);
            // Erasing invalidates the iterator, so the loop has to stop here.
            m_instances.erase(it);
            break;
        }
        // Lets cleanup go on before its waiting time is over.
        if (m_instances.empty())
            m_instances_killed.notify_all();
    }
    // After a crash, or as the program ends at once, every worker is terminated on purpose.
    if (name.isEmpty() || m_cleaning_up || m_crashed || is_terminating())
        return;
    if (failure == InstanceProcess::Failure::Refused) {
        for (const auto &[id, owner] : players)
            tell_owner(owner, QStringLiteral("VLC failed to initialize"));
        return;
    }
    // An end that was asked for, or one that took no player along, does not count towards the
    // limit of deaths below.
    if (asked || players.empty()) {
        // Nothing of the user's went with it, whatever its libVLC teardown did.
        if (!is_clean_exit(status_code))
            logger().warning(QStringLiteral("Worker process %1 %2 after releasing its players")
                                 .arg(name, describe_status(status_code)));
        return;
    }
    // The cell shows the cause and the log adds the raw status. For a hung worker the cell text
    // ends in "(not answering)", while the log says "killed by signal 9 (KILL) (not answering)".
    const QString how = failure == InstanceProcess::Failure::Hung ? QStringLiteral("not answering")
                        : failure == InstanceProcess::Failure::Failed
                            ? QStringLiteral("player failure")
                            : describe_status(status_code);
    QString status = describe_status(status_code);
    if (failure != InstanceProcess::Failure::None)
        status += QStringLiteral(" (%1)").arg(how);
    logger().error(QStringLiteral("Worker process %1 (id %2) %3; its %4 players fail")
                       .arg(name, worker_id, status)
                       .arg(players.size()));
    for (const auto &[id, owner] : players)
        tell_owner(owner, lost_text(how));

    const auto now = std::chrono::steady_clock::now();
    m_deaths.emplace_back(now, QStringLiteral("%1: %2").arg(name, how));
    // Deaths are appended in time order, so dropping old ones from the front leaves exactly those
    // within the window.
    while (!m_deaths.empty() && now - m_deaths.front().first > DEATH_WINDOW)
        m_deaths.pop_front();
    if (int(m_deaths.size()) >= DEATH_LIMIT) {
        QStringList lines;
        for (const auto &d : m_deaths)
            lines << d.second;
        crash_all(QStringLiteral("Worker processes ended unexpectedly %1 times within %2 s:\n%3")
                      .arg(DEATH_LIMIT)
                      .arg(DEATH_WINDOW.count())
                      .arg(lines.join(QLatin1Char('\n'))));
    }
}

void ProcessManager::crash_all(const QString &traceback_text)
{
    // The first caller wins, so the crash signal is emitted once. The flag is set before the
    // signals go out, which keeps worker_exited from reporting those deaths as new losses.
    if (m_crashed.exchange(true))
        return;
    logger().critical(traceback_text);
    for (pid_t pid : child_processes())
        ::kill(pid, SIGTERM);
    Q_EMIT crash(traceback_text);
}

void ProcessManager::cleanup()
{
    // Can be reached from both the retirement thread and stop_threads(); the exchange lets one of
    // them through.
    if (m_cleaning_up.exchange(true))
        return;
    {
        // Setting the flag under the mutex means the watchdog cannot miss the wake-up between its
        // check and its sleep. The lock is released before the join, as the watchdog needs it to
        // leave its wait.
        std::lock_guard lock(m_watchdog_mutex);
        m_watchdog_stop = true;
    }
    m_watchdog_wake.notify_all();
    if (m_watchdog.joinable())
        m_watchdog.join();
    {
        // Workers started ahead that never got a player are asked to end like the others. So is
        // every engine thread: its players go with this process's teardown (a retiring manager
        // gets here only once no block holds one), and nothing else would end it.
        std::lock_guard lock(m_mutex);
        for (const auto &w : m_instances)
            if (!w->is_dead && (w->player_count == 0 || w->is_in_process())) {
                w->is_dead = true;
                w->request_cleanup();
            }
    }
    logger().debug(QStringLiteral("Waiting for processes to shut down..."));
    {
        std::unique_lock lock(m_mutex);
        // The wait gives up m_mutex, and the command loop must still be running: release_player
        // and worker_exited are what empty the list.
        m_instances_killed.wait_for(lock, CLEANUP_WAIT, [this] { return m_instances.empty(); });
        if (!m_instances.empty()) {
            logger().warning(QStringLiteral("Force terminating child processes..."));
            for (auto it = m_instances.begin(); it != m_instances.end();) {
                if ((*it)->is_in_process()) {
                    // Nothing ends a thread from outside: it is left to the end of the program.
                    logger().warning(
                        QStringLiteral("Engine thread %1 did not end").arg((*it)->name()));
                    it = m_instances.erase(it);
                    continue;
                }
                ::kill((*it)->pid(), SIGKILL);
                // A killed process stays listed here, as it is worker_exited that removes entries
                // of processes.
                ++it;
            }
        }
    }
    // Moved out so that the joins happen without the lock; a worker_exited running meanwhile finds
    // no watcher and skips its own join.
    std::map<QString, std::thread> watchers;
    {
        std::lock_guard lock(m_mutex);
        watchers.swap(m_watchers);
    }
    for (auto &[id, t] : watchers)
        if (t.joinable())
            t.join();
    logger().debug(QStringLiteral("Terminating command loop..."));
    // Comes after the watchers are joined, because each of them posts worker_exited to this loop
    // as it ends.
    cmd_loop_terminate();
    // Stopped last, so that records workers send while shutting down are still read.
    if (m_log_listener) {
        logger().debug(QStringLiteral("Terminating log listener..."));
        m_log_listener->stop();
    }
}

void ProcessManager::retire()
{
    // A second call must stop here: assigning to m_retirement while its thread is joinable would
    // terminate the program.
    if (m_retiring.exchange(true))
        return;
    logger().debug(QStringLiteral("Retiring: ending once its open players are released"));
    // Waiting and terminating stay off the main thread: a video added while a reload closed
    // the old blocks may still play in one of these workers.
    m_retirement = std::thread([this] {
        {
            std::unique_lock lock(m_open->mutex);
            m_open->changed.wait(lock, [this] { return m_open->count == 0 || m_open->abandoned; });
        }
        cleanup();
        // Emitted from the retirement thread, so a directly connected slot runs there and not on
        // the main thread.
        Q_EMIT retired();
    });
}

ProcessManagerVLC::ProcessManagerVLC(QString kind, WorkerFactory in_process, QObject *parent)
    : ProcessManager(std::move(kind), std::move(in_process), parent)
    , m_log_level_vlc(Settings().get(keys::logging_log_level_vlc))
{
    start_threads();
}

ProcessManagerVLC::~ProcessManagerVLC()
{
    // Stops the threads while this class's members still exist; by the time the base destructor
    // runs they are gone.
    stop_threads();
}

void ProcessManagerVLC::set_log_level_vlc(int level)
{
    // Stored for workers started later, then passed on to those already running.
    m_log_level_vlc = level;
    ProcessManager::set_log_level_vlc(level);
}

WorkerStart ProcessManagerVLC::create_instance(const QStringList &options)
{
    WorkerStart start = ProcessManager::create_instance(options);
    start.log_level_vlc = m_log_level_vlc;
    return start;
}

} // namespace tesselo
