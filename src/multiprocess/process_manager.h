#pragma once
// Starts worker processes, hands out players in them, hears from them on its own loop thread,
// notices a worker that ends, relays their log records, and tears everything down on a crash.

#include "multiprocess/instance_process.h"
#include "utils/logging.h"

#include <QObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace tesselo {

class ProcessManager;

// Counts the players whose owners still hold them: a retired manager ends only when none is left.
struct OpenPlayers
{
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
    bool abandoned = false; // the manager is destroyed: stop waiting for the owners
};

// Held by a player's owner (its driver) for as long as the player serves an open block.
class PlayerHold
{
public:
    explicit PlayerHold(std::shared_ptr<OpenPlayers> open);
    ~PlayerHold();
    PlayerHold(const PlayerHold &) = delete;
    PlayerHold &operator=(const PlayerHold &) = delete;

private:
    std::shared_ptr<OpenPlayers> m_open;
};

// The main process's handle to one player. Dropping `hold` tells the manager that the owner
// is done with the player (the worker may still be releasing it).
struct PlayerInstance
{
    QString worker_id;
    QString player_id;
    std::shared_ptr<PlayerHold> hold;
};

class ProcessManager : public QObject, public CommandLoopThreaded
{
    Q_OBJECT
public:
    ~ProcessManager() override;

    // Finds or starts a worker for `options` and asks it for a player; does not wait. Options
    // the engine refused before fail the player at once, without a new worker.
    PlayerInstance init_player(const QVariantMap &init_data, const ChannelPair &pipe,
                               const QStringList &options);
    // Starts, without waiting, the workers that `players` more players with `options` would
    // need, so that the first loads find their engine ready rather than paying for starting a
    // process and loading libVLC's modules. A worker that gets no player within the idle time
    // (20 s) ends by itself.
    void prestart(int players, const QStringList &options);
    void set_prestart_idle(std::chrono::milliseconds idle) { m_prestart_idle = idle; }
    // The worker stopped reading (a driver's queue for it went past its bound): it is ended
    // and its players fail. Safe from any thread.
    void declare_hung(const QString &worker_id, const QString &why);
    // How long a worker may leave a ping unanswered before it counts as hung.
    std::chrono::milliseconds answer_timeout() const { return m_answer_timeout; }
    // How long a load may go without an answer (loaded or failed) before its worker counts as
    // hung: each player ahead of it in the worker may take the whole loading time-out. Zero
    // when loading has no time-out.
    std::chrono::milliseconds load_timeout() const { return m_load_timeout; }
    // A hold for a player that will be asked for later: the manager does not end meanwhile.
    std::shared_ptr<PlayerHold> reserve() { return std::make_shared<PlayerHold>(m_open); }
    std::vector<QString> active_instances() const;
    int worker_count() const;
    // Players held open by their owners (blocks that show a video), loaded or not.
    int open_players() const;
    std::vector<pid_t> worker_pids() const;
    // The process of a worker that has not ended yet, or -1.
    pid_t worker_pid(const QString &worker_id) const;
    void set_log_level(int level);
    virtual void set_log_level_vlc(int level);
    // Waits up to 5 seconds for the workers to end, terminates those left, stops the loop.
    void cleanup();
    // Returns at once. The manager is asked for no new frames; once every player it gave out or
    // reserved is released by its owner, cleanup() runs on a thread of its own and `retired`
    // is emitted. Players of blocks that are still open are never taken down.
    void retire();
    bool is_retiring() const { return m_retiring; }
    // The worker class its processes run.
    const QString &kind() const { return m_kind; }

    // Messages on the manager's loop.
    void release_player(const QString &worker_id, const QString &player_id);
    // A worker's own failure report: one naming another worker, or without the named worker's
    // key, ends nothing.
    void worker_failed(const QString &worker_id, const QString &report_key,
                       const QString &traceback_text);
    void instance_failed(const QString &worker_id, const QString &text);
    void pong(const QString &worker_id);
    void worker_exited(const QString &worker_id, int status_code);
    // Ends every worker and reports the crash; the end of the road, for failures that are not
    // one worker's alone.
    void crash_all(const QString &traceback_text);

    // Workers that end without being asked this many times within DEATH_WINDOW are no longer
    // one video's trouble: the crash path takes over.
    static constexpr int DEATH_LIMIT = 3;
    // How often the watchdog pings the workers and checks their answers.
    static constexpr std::chrono::seconds WATCHDOG_PERIOD{1};
    // How long cleanup waits for the workers to end before it terminates those left.
    static constexpr std::chrono::seconds CLEANUP_WAIT{5};
    static constexpr std::chrono::seconds DEATH_WINDOW{10};
    // Answers to every message of ManagerMessages.
    static const CommandTable &commands();

Q_SIGNALS:
    void crash(const QString &text);
    // The engine refused the options of a worker; once per option list, with the text for the
    // user. Emitted on the manager's loop thread.
    void engine_refused(const QString &text);
    // From the retirement thread, after cleanup(): the owner may now delete the manager.
    void retired();

protected:
    // `kind` is the worker class run inside the new processes. With `in_process` the workers
    // are engine threads of this process made by it instead, one player each.
    explicit ProcessManager(QString kind, WorkerFactory in_process = {}, QObject *parent = nullptr);
    // The loop and the watchdog make virtual calls: the final class's constructor starts them
    // last, once the whole object exists.
    void start_threads();
    // And its destructor stops them first, while its overrides still exist. Repeatable.
    void stop_threads();
    const CommandTable &command_table() const override { return commands(); }
    virtual WorkerStart create_instance(const QStringList &options);
    // The first live worker with equal options and room; counted in under the lock.
    InstanceProcess *get_available_instance(const QStringList &options);

    QString m_kind;
    WorkerFactory m_in_process;
    int m_player_limit;

private:
    InstanceProcess *get_instance(const QStringList &options);
    InstanceProcess *start_instance(const QStringList &options);
    void watch(InstanceProcess *worker);
    // Under the lock: ends a worker that no longer answers.
    void end_hung(InstanceProcess *worker, const QString &why);
    // Under the lock: an engine thread cannot be ended from outside; its players fail now and it
    // is left to end by itself, or with the process.
    void give_up_engine(InstanceProcess *worker, const QString &how);
    void watchdog_body();

    mutable std::mutex m_mutex; // the workers map and every worker's count and flag
    std::condition_variable m_instances_killed;
    // A worker stays here until its process has ended (worker_exited), so no separate set of
    // dying workers is needed: an empty list means every process is gone.
    std::list<std::unique_ptr<InstanceProcess>> m_instances;
    std::map<QString, std::thread> m_watchers; // one per worker, joined when it has ended
    std::unique_ptr<QueueListenerRoot> m_log_listener;
    ChannelEnd m_log_write; // handed to every worker
    std::atomic<bool> m_crashed{false};
    std::atomic<bool> m_cleaning_up{false};
    std::shared_ptr<OpenPlayers> m_open = std::make_shared<OpenPlayers>();
    std::atomic<bool> m_retiring{false};
    std::thread m_retirement;
    // Option lists the engine refused, with the text for the user, which is shown once.
    std::map<QStringList, QString> m_refused;
    // When workers ended without being asked, and how: the newest DEATH_LIMIT at most.
    std::deque<std::pair<std::chrono::steady_clock::time_point, QString>> m_deaths;
    std::chrono::milliseconds m_answer_timeout;
    std::chrono::milliseconds m_load_timeout;
    std::atomic<std::chrono::milliseconds> m_prestart_idle{std::chrono::seconds(20)};
    std::mutex m_watchdog_mutex;
    std::condition_variable m_watchdog_wake;
    bool m_watchdog_stop = false;
    std::thread m_watchdog;
};

// Workers hosting one libVLC instance each; they get the libVLC log threshold.
class ProcessManagerVLC final : public ProcessManager
{
    Q_OBJECT
public:
    explicit ProcessManagerVLC(QString kind, WorkerFactory in_process = {},
                               QObject *parent = nullptr);
    ~ProcessManagerVLC() override;
    void set_log_level_vlc(int level) override;

protected:
    WorkerStart create_instance(const QStringList &options) override;

private:
    std::atomic<int> m_log_level_vlc;
};

} // namespace tesselo
