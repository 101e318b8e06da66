/*
 * Starts a worker, sends it requests and runs the loop that answers them. InstanceProcess::start()
 * either spawns a process and sends it an init_worker message, or runs the worker on a thread of
 * this process; both ways the requests travel over the same kind of channel.
 * InstanceProcessWorker::run() sets up the instance and handles those messages one after another,
 * reporting back through the callback end of the start record. Player objects are entered into and
 * removed from the map on the worker's loop, while a player's own thread only posts messages.
 */
#include "multiprocess/instance_process.h"

#include "multiprocess/worker_entry.h"
#include "params/constants.h"
#include "params/env.h"
#include "utils/crash.h"
#include "utils/logging.h"
#include "utils/random_id.h"

#include <fcntl.h>
#include <pthread.h>
#include <system_error>
#include <unistd.h>

namespace tesselo {

namespace {
// An empty path makes start() use the running executable.
QString &worker_program()
{
    static QString path;
    return path;
}
} // namespace

void InstanceProcess::set_worker_program(const QString &path)
{
    worker_program() = path;
}

InstanceProcess::InstanceProcess(WorkerStart start, WorkerFactory in_process)
    : m_start(std::move(start))
    , m_in_process(std::move(in_process))
{
    // Made here and not in start(), so id() and name() are valid before the worker runs. An id
    // passed in by the caller is replaced.
    m_start.id = random_hex_id();
    // Ids reach the log, which every process of the user can read; this key never does.
    m_start.report_key = random_hex_id();
}

// Only the in-process kind has a thread to deal with. The done flag is set just before the
// thread's final message, so a join waits for little more than that send. The flag is held by a
// shared pointer, which lets a detached thread set it after this object is gone.
InstanceProcess::~InstanceProcess()
{
    if (!m_engine.joinable())
        return;
    if (*m_engine_done)
        m_engine.join();
    else
        m_engine.detach();
}

void InstanceProcess::start()
{
    if (m_in_process) {
        start_engine_thread();
        return;
    }
    // (loop end, post end): the worker reads the first, this process writes the second.
    const ChannelPair channel = make_channel();
    m_loop = channel.first;
    m_post = channel.second;
    // Nothing is written to this pipe; the worker notices its closing. O_CLOEXEC matters because a
    // copy of the write end inherited by another child would keep the pipe open after this process
    // has ended.
    int lifeline[2];
    if (::pipe2(lifeline, O_CLOEXEC) != 0)
        throw ChannelError("Cannot create the lifeline of a worker");
    const ChannelEnd lifeline_read = ChannelEnd::adopt(lifeline[0]);
    m_lifeline = ChannelEnd::adopt(lifeline[1]);

    const QString program = worker_program().isEmpty() ? executable_path() : worker_program();
    m_pid = spawn_with_channel(
        program, {QString::fromLatin1(WORKER_MARKER), QString::number(::getpid())}, m_loop);
    register_child_process(m_pid);
    // Everything else reaches the worker in its first message.
    WorkerStart start = m_start;
    // The worker gets the post end as well, since it uses it to post messages to its own loop.
    start.post = m_post;
    start.lifeline = lifeline_read;
    send_message(m_post, WorkerStartMessages::init_worker, start);
    m_loop = ChannelEnd(); // only the worker reads its loop
}

// The lambda captures copies of the factory, the channel and the start record and never touches
// this object, which may be destroyed while the thread still runs.
void InstanceProcess::start_engine_thread()
{
    const ChannelPair channel = make_channel();
    m_post = channel.second;
    WorkerStart start = m_start;
    start.post = m_post;
    try {
        m_engine = std::thread([factory = m_in_process, channel, start, done = m_engine_done] {
            ::pthread_setname_np(::pthread_self(), "engine");
            // Stays 1 when the factory or run() throws. The shift below puts the code where a wait
            // status carries it: 0 remains 0, and 1 becomes 256.
            int status = 1;
            try {
                const std::unique_ptr<InstanceProcessWorker> worker = factory(channel, start);
                status = worker->run();
            } catch (...) {
                Logger(QStringLiteral("InstanceProcess"))
                    .critical(build_report(std::current_exception()));
            }
            // Nothing is left but this message: whoever reads it may join the thread.
            *done = true;
            // What the end of a process tells its watcher, in the form of a wait status.
            send_message(start.callback, ManagerMessages::worker_exited, start.id,
                         (status & 0xff) << 8);
        });
    } catch (const std::system_error &e) {
        // Translated so that callers of start() have one exception type to catch for both kinds of
        // worker.
        throw ChannelError(std::string("Cannot start an engine thread: ") + e.what());
    }
}

namespace {
// Uses try_send where send_message uses send, so a worker that has stopped reading cannot block
// the caller. Any result other than Sent gives false, and the message is not kept for a later
// attempt.
template <class... A>
bool post_message(const ChannelEnd &end, const MessageName<A...> &message,
                  const typename MessageArgument<A>::type &...args)
{
    const MessageWriter w = encode_message<A...>(message.name(), args...);
    return end.try_send(w.data(), w.fds()) == ChannelEnd::SendResult::Sent;
}
} // namespace

// The pair is sent as two separate ends, in the order in which the worker's new_player takes them
// and joins them again.
bool InstanceProcess::request_new_player(const QString &player_id, const QVariantMap &init_data,
                                         const ChannelPair &pipe)
{
    return post_message(m_post, WorkerMessages::new_player, player_id, init_data, pipe.first,
                        pipe.second);
}

bool InstanceProcess::request_set_log_level(int level)
{
    return post_message(m_post, WorkerMessages::set_log_level, level);
}

bool InstanceProcess::request_set_log_level_vlc(int level)
{
    return post_message(m_post, WorkerMessages::set_log_level_vlc, level);
}

// The pong is sent from the worker's loop, so a worker stuck in another handler does not answer.
bool InstanceProcess::request_ping()
{
    return post_message(m_post, WorkerMessages::ping);
}

bool InstanceProcess::request_cleanup()
{
    return post_message(m_post, WorkerMessages::cleanup);
}

// The post end becomes the loop's self end, so messages the worker posts to itself join the same
// queue as those of the main process.
InstanceProcessWorker::InstanceProcessWorker(ChannelPair pipe, const WorkerStart &start)
    : CommandLoop(std::move(pipe))
    , m_id(start.id)
    , m_report_key(start.report_key)
    , m_options(start.options)
    , m_callback(start.callback)
{
    set_loop_logger_name(QStringLiteral("InstanceProcess"));
}

InstanceProcessWorker::~InstanceProcessWorker() = default;

// Built on the first call and then shared by all workers in the process. check_handles comes last
// because it looks for a handler for every name of the protocol.
const CommandTable &InstanceProcessWorker::commands()
{
    static const CommandTable table = [] {
        CommandTable t;
        using W = InstanceProcessWorker;
        using M = WorkerMessages;
        TESSELO_COMMAND(t, W, M, new_player);
        TESSELO_COMMAND(t, W, M, set_log_level);
        TESSELO_COMMAND(t, W, M, set_log_level_vlc);
        TESSELO_COMMAND(t, W, M, cleanup);
        TESSELO_COMMAND(t, W, M, player_released);
        TESSELO_COMMAND(t, W, M, ping);
        t.check_handles<M>();
        return t;
    }();
    return table;
}

// A failing init_instance() is reported as instance_failed, and an exception out of the loop as a
// crash; both return 1. A loop that ends returns 0, whether it was stopped or its channel closed.
int InstanceProcessWorker::run()
{
    const Logger logger(QStringLiteral("InstanceProcess"));
    logger.debug(QStringLiteral("Starting process..."));
    try {
        init_instance();
    } catch (const std::exception &e) {
        // Its engine refused what the user configured: the main process fails the players
        // asked of this worker and tells the user once, and goes on.
        const QString text = QString::fromStdString(e.what());
        logger.error(text);
        send_message(m_callback, ManagerMessages::instance_failed, m_id, text);
        return 1;
    }
    try {
        cmd_loop_run();
    } catch (...) {
        const QString report = build_report(std::current_exception());
        logger.critical(report);
        crash(report);
        return 1;
    }
    logger.debug(QStringLiteral("Terminating process..."));
    return 0;
}

void InstanceProcessWorker::new_player(const QString &player_id, const QVariantMap &init_data,
                                       const ChannelEnd &command_end, const ChannelEnd &self_end)
{
    Logger(QStringLiteral("InstanceProcess")).debug(QStringLiteral("New player %1").arg(player_id));
    // The player's thread already runs when create_player returns and may even finish before the
    // player is in the map. That does no harm: its player_released message waits in this loop's
    // queue until this handler has returned.
    auto player = create_player(player_id, init_data, {command_end, self_end});
    std::lock_guard lock(m_players_mutex);
    m_players[player_id] = std::move(player);
}

void InstanceProcessWorker::set_log_level(int level)
{
    set_root_level(level);
}

// The order of the two messages matters. Once the main process hears of the release it may ask for
// a cleanup, and that request then queues behind player_released. This runs on the player's thread
// and must not take m_players_mutex, which cleanup() holds while it destroys players.
void InstanceProcessWorker::release_player(const QString &player_id)
{
    // The player's loop ends after the message it is handling now; its object is destroyed on
    // the worker's own loop, never on the player's thread.
    cmd_send_self(WorkerMessages::player_released, player_id);
    send_message(m_callback, ManagerMessages::release_player, m_id, player_id);
}

void InstanceProcessWorker::player_released(const QString &player_id)
{
    // Moved out of the map under the lock but destroyed after it is released, so the join does not
    // hold the mutex. An id no longer in the map, for instance after cleanup() emptied it, is
    // ignored.
    std::unique_ptr<CommandLoopThreaded> player;
    {
        std::lock_guard lock(m_players_mutex);
        const auto it = m_players.find(player_id);
        if (it == m_players.end())
            return;
        player = std::move(it->second);
        m_players.erase(it);
    }
    player.reset(); // joins the ended loop thread
}

void InstanceProcessWorker::ping()
{
    send_message(m_callback, ManagerMessages::pong, m_id);
}

// Players go first, since they run on the instance that cleanup_instance() releases. The stop is
// only posted, so messages already queued are still handled before the loop ends.
void InstanceProcessWorker::cleanup()
{
    {
        std::lock_guard lock(m_players_mutex);
        m_players.clear();
    }
    cleanup_instance();
    cmd_loop_terminate();
}

// Only the first report is sent; the atomic exchange decides which one that is when several
// threads fail together.
void InstanceProcessWorker::crash(const QString &traceback_text)
{
    if (m_crashed.exchange(true))
        return;
    send_message(m_callback, ManagerMessages::worker_failed, m_id, m_report_key, traceback_text);
}

} // namespace tesselo
