#pragma once
// A worker process that hosts one libVLC instance and several players. InstanceProcess is the
// main process's handle; InstanceProcessWorker is the object that runs inside the worker.
//
// The main process owns the player count and the dying flag of every worker: it counts a player
// in when it asks for one and out when the worker reports the release, and it alone decides that
// a worker with no players ends. A worker is never chosen again once its count reached zero.

#include "multiprocess/command_loop.h"
#include "multiprocess/worker_messages.h"

#include <QStringList>
#include <QVariantMap>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sys/types.h>
#include <thread>

namespace tesselo {

// Sends one message on an end without a loop of its own.
template <class... A>
bool send_message(const ChannelEnd &end, const MessageName<A...> &message,
                  const typename MessageArgument<A>::type &...args)
{
    const MessageWriter w = encode_message<A...>(message.name(), args...);
    return end.send(w.data(), w.fds());
}

class InstanceProcessWorker;

// Makes the worker object of one kind from its loop channel (loop end, post end) and its start
// record: in a new worker process, or on an engine thread of this one.
using WorkerFactory = std::function<std::unique_ptr<InstanceProcessWorker>(
    ChannelPair pipe, const WorkerStart &start)>;

class InstanceProcess
{
public:
    // `start` without the id and the worker's own ends, which start() fills in. With
    // `in_process`, the worker runs on an engine thread of this process instead of in a process
    // of its own: the same messages on the same channels, no pid. Such a thread posts
    // worker_exited itself as its last act.
    explicit InstanceProcess(WorkerStart start, WorkerFactory in_process = {});
    // An engine thread that has not ended is left to the end of the process: it may be stuck in
    // libVLC, and owns everything it uses.
    ~InstanceProcess();
    InstanceProcess(const InstanceProcess &) = delete;
    InstanceProcess &operator=(const InstanceProcess &) = delete;

    // Starts the process; throws ChannelError when it cannot be started.
    void start();
    // The executable started as a worker: this program, unless a test host says otherwise.
    static void set_worker_program(const QString &path);

    const QString &id() const { return m_start.id; }
    const QString &report_key() const { return m_start.report_key; }
    const QStringList &options() const { return m_start.options; }
    QString name() const { return m_start.kind + QLatin1Char('_') + m_start.id; }
    // -1 for an engine thread.
    pid_t pid() const { return m_pid; }
    bool is_in_process() const { return bool(m_in_process); }

    // Why a worker was given up before it ended by itself.
    enum class Failure { None, Hung, Failed, Refused };

    // Counted by the process manager under its lock.
    int player_count = 0;
    bool is_dead = false;
    Failure failure = Failure::None;
    // Players asked for and not yet released, with the end that reaches each one's driver: a
    // worker that ends without being asked fails exactly these.
    std::map<QString, ChannelEnd> players;
    std::chrono::steady_clock::time_point last_answer = std::chrono::steady_clock::now();
    // Since when a worker started ahead of its players has had none.
    std::chrono::steady_clock::time_point idle_since = std::chrono::steady_clock::now();

    // Every request returns at once and never waits for the worker: false when its channel is
    // full (the worker stopped reading) or closed.
    // Posts new_player for the player `player_id` to the worker.
    bool request_new_player(const QString &player_id, const QVariantMap &init_data,
                            const ChannelPair &pipe);
    bool request_set_log_level(int level);
    bool request_set_log_level_vlc(int level);
    bool request_ping();
    // The worker releases its instance, stops its loop and ends.
    bool request_cleanup();

private:
    void start_engine_thread();

    WorkerStart m_start;
    WorkerFactory m_in_process;
    std::thread m_engine;
    std::shared_ptr<std::atomic<bool>> m_engine_done = std::make_shared<std::atomic<bool>>(false);
    pid_t m_pid = -1;
    ChannelEnd m_post;     // writes here reach the worker's loop
    ChannelEnd m_loop;     // the worker's loop end, handed over at start
    ChannelEnd m_lifeline; // the worker ends when this closes (the main process is gone)
};

// The worker side: runs on the worker's main thread.
class InstanceProcessWorker : public CommandLoop
{
public:
    // `pipe` is (the worker's loop end, the post end from the start record).
    InstanceProcessWorker(ChannelPair pipe, const WorkerStart &start);
    ~InstanceProcessWorker() override;

    // The worker body: instance, loop until told to end. Returns the exit code.
    int run();

    // Messages from the main process.
    void new_player(const QString &player_id, const QVariantMap &init_data,
                    const ChannelEnd &command_end, const ChannelEnd &self_end);
    void set_log_level(int level);
    virtual void set_log_level_vlc(int level) { Q_UNUSED(level) }
    void cleanup();
    // Posted by a releasing player to this loop, so the player object is destroyed here.
    void player_released(const QString &player_id);
    void ping();

    // Called by a player at the end of its cleanup, on the player's thread.
    void release_player(const QString &player_id);
    // Reports an unexpected failure of this worker to the main process.
    void crash(const QString &traceback_text);

    const QString &id() const { return m_id; }
    const QStringList &options() const { return m_options; }

    // Answers to every message of WorkerMessages.
    static const CommandTable &commands();

protected:
    const CommandTable &command_table() const override { return commands(); }
    virtual void init_instance() = 0;
    virtual void cleanup_instance() = 0;
    // A new player object, whose loop thread is running when it returns.
    virtual std::unique_ptr<CommandLoopThreaded>
    create_player(const QString &player_id, const QVariantMap &init_data, ChannelPair pipe) = 0;

private:
    QString m_id;
    QString m_report_key;
    QStringList m_options;
    ChannelEnd m_callback;
    std::mutex m_players_mutex;
    std::map<QString, std::unique_ptr<CommandLoopThreaded>> m_players;
    std::atomic<bool> m_crashed{false};
};

} // namespace tesselo
