/*
 * Runs a message loop over a channel pair, optionally on its own thread, and dispatches each
 * message by name to a handler from a CommandTable. Senders write to one end and the loop reads
 * the other; replies and reports go out through the loop's reading end, since the channel is
 * duplex. With the outbox on, messages that do not fit the socket buffer wait in a mutex-guarded
 * queue, which the loop drains when the socket is writable. Stop and wake are ordinary messages
 * with reserved names, so they take their turn in the queue. The threaded variant adds start, join
 * and crash reporting around the same loop.
 */
#include "multiprocess/command_loop.h"

#include "utils/crash.h"

#include <pthread.h>

namespace tesselo {

// The result points into the table, so it must not be kept across a later insert().
const CommandTable::Handler *CommandTable::find(const QString &name) const
{
    const auto it = m_handlers.constFind(name);
    return it == m_handlers.constEnd() ? nullptr : &it.value();
}

void CommandTable::insert(const QString &name, Handler handler)
{
    // The loop acts on the stop and wake names before it looks up handlers, so a handler under
    // either would never run. A duplicate throws instead of replacing the first handler unnoticed.
    if (name.isEmpty() || name == LOOP_STOP.name() || name == LOOP_WAKE.name() ||
        m_handlers.contains(name))
        throw std::logic_error(
            QStringLiteral("Command name taken twice or reserved: %1").arg(name).toStdString());
    m_handlers.insert(name, std::move(handler));
}

// Takes the half-open range from first up to but excluding last, and gathers every missing name so
// that one exception shows them all.
void CommandTable::check_names(const QString &protocol, const char *const *first,
                               const char *const *last) const
{
    QStringList missing;
    for (; first != last; ++first)
        if (!m_handlers.contains(QString::fromLatin1(*first)))
            missing << QString::fromLatin1(*first);
    if (!missing.isEmpty())
        throw std::logic_error(QStringLiteral("Messages of %1 without a handler: %2")
                                   .arg(protocol, missing.join(QStringLiteral(", ")))
                                   .toStdString());
}

// ---------------------------------------------------------------------------------------------

CommandLoop::CommandLoop()
    : CommandLoop(make_channel())
{}

CommandLoop::CommandLoop(ChannelPair pipe)
    : m_command_end(std::move(pipe.first))
    , m_self_end(std::move(pipe.second))
{}

CommandLoop::~CommandLoop() = default;

// The base class handles no commands, so with this table each message that reaches dispatch is
// ignored with a warning. The static keeps the returned reference valid.
const CommandTable &CommandLoop::command_table() const
{
    static const CommandTable empty;
    return empty;
}

bool CommandLoop::send_on(const ChannelEnd &end, const MessageWriter &message) const
{
    if (end.send(message.data(), message.fds()))
        return true;
    m_loop_logger.warning(QStringLiteral("Message not sent, the channel is closed"));
    return false;
}

void CommandLoop::cmd_use_outbox(const QStringList &latest_only, int limit)
{
    std::lock_guard lock(m_outbox_mutex);
    m_use_outbox = true;
    m_latest_only = latest_only;
    m_outbox_limit = limit;
}

int CommandLoop::cmd_outbox_size() const
{
    std::lock_guard lock(m_outbox_mutex);
    return int(m_outbox.size());
}

// Empties the queue and hands its messages over, oldest first. The next send_command() then finds
// it empty and tries the channel directly again.
std::deque<MessageWriter> CommandLoop::cmd_take_outbox()
{
    std::lock_guard lock(m_outbox_mutex);
    std::deque<MessageWriter> out;
    for (Outgoing &o : m_outbox)
        out.push_back(std::move(o.message));
    m_outbox.clear();
    return out;
}

// True means sent or queued, not received: a queued message can still be lost if the channel
// closes before it is flushed.
bool CommandLoop::send_command(const QString &name, MessageWriter message) const
{
    // Checked up front because the channel throws on an oversized message; here it becomes a log
    // entry, a hook call and false.
    if (message.data().size() > MAX_MESSAGE_SIZE) {
        m_loop_logger.error(QStringLiteral("Message %1 not sent: %2 bytes, more than the channel "
                                           "carries")
                                .arg(name)
                                .arg(message.data().size()));
        cmd_message_too_large(name);
        return false;
    }
    if (!m_use_outbox)
        return send_on(m_command_end, message);
    bool overflow = false;
    {
        std::lock_guard lock(m_outbox_mutex);
        // The direct attempt is made only with nothing queued, otherwise a new message would
        // overtake older ones. The lock is held throughout so that concurrent senders keep this
        // order too.
        if (m_outbox.empty()) {
            switch (m_command_end.try_send(message.data(), message.fds())) {
            case ChannelEnd::SendResult::Sent:
                return true;
            case ChannelEnd::SendResult::Closed:
                m_loop_logger.warning(QStringLiteral("Message not sent, the channel is closed"));
                return false;
            case ChannelEnd::SendResult::WouldBlock:
                break;
            }
        }
        // The newer message takes over the place of the waiting one: with A marked latest-only, a
        // queue of A1, B1 becomes A2, B1 when A2 is sent. The queue does not grow.
        if (m_latest_only.contains(name)) {
            for (Outgoing &o : m_outbox) {
                if (o.name == name) {
                    o.message = std::move(message);
                    return true;
                }
            }
        }
        m_outbox.push_back({name, std::move(message)});
        // Only the step from empty to one entry needs a wake; later entries join a queue the loop
        // has already been told about.
        if (m_outbox.size() == 1) {
            // The loop waits for readable input only: tell it there is output to wait for. When
            // its own queue is full it has input to take and looks at the outbox anyway.
            const MessageWriter wake = encode_message<>(LOOP_WAKE.name());
            m_self_end.try_send(wake.data(), wake.fds());
        }
        // With a limit of 100, the 101st waiting message triggers this. That message stays queued,
        // and the flag keeps later ones from reporting again.
        if (int(m_outbox.size()) > m_outbox_limit && !m_outbox_overflowed) {
            m_outbox_overflowed = true;
            overflow = true;
        }
    }
    // Called after the lock is released, because the outbox methods the hook may use take the same
    // mutex.
    if (overflow)
        cmd_outbox_overflow();
    return true;
}

// Sends from the front until the queue is empty or the socket is full. A message is removed only
// once sent, so one that would block stays first for the next attempt.
void CommandLoop::flush_outbox() const
{
    std::lock_guard lock(m_outbox_mutex);
    while (!m_outbox.empty()) {
        const MessageWriter &m = m_outbox.front().message;
        const ChannelEnd::SendResult r = m_command_end.try_send(m.data(), m.fds());
        if (r == ChannelEnd::SendResult::WouldBlock)
            return;
        if (r == ChannelEnd::SendResult::Closed) {
            m_loop_logger.warning(
                QStringLiteral("%1 messages not sent, the channel is closed").arg(m_outbox.size()));
            m_outbox.clear();
            return;
        }
        m_outbox.pop_front();
    }
}

CommandLoop::LoopEnd CommandLoop::cmd_loop_run()
{
    for (;;) {
        // Looked up afresh on each pass: waiting for writability with an empty outbox would return
        // at once every time and spin the loop.
        bool pending = false;
        if (m_use_outbox) {
            std::lock_guard lock(m_outbox_mutex);
            pending = !m_outbox.empty();
        }
        if (m_command_end.wait_readable_or_writable(pending))
            flush_outbox();
        ChannelEnd::Received received = m_command_end.receive();
        // Normal when the wait ended because the socket became writable and no input had arrived.
        if (received.status == ChannelEnd::Received::Status::Nothing)
            continue;
        if (received.status == ChannelEnd::Received::Status::Closed) {
            m_loop_logger.warning(QStringLiteral("Command channel closed"));
            return LoopEnd::ChannelClosed;
        }
        std::optional<MessageReader> message = MessageReader::parse(std::move(received));
        if (!message) {
            m_loop_logger.warning(QStringLiteral("Unreadable message ignored"));
            continue;
        }
        // Messages queued ahead of the stop have been handled by now; those behind it are not read
        // by this run.
        if (message->name() == QLatin1String(LOOP_STOP.text()))
            return LoopEnd::Stopped;
        // The wake has done its work by ending the wait: the next pass sees the filled outbox and
        // waits for writability too.
        if (message->name() == QLatin1String(LOOP_WAKE.text()))
            continue;
        cmd_process_command(*message);
    }
}

void CommandLoop::cmd_process_command(MessageReader &message)
{
    const CommandTable::Handler *handler = command_table().find(message.name());
    if (!handler) {
        // Every sender names its messages from the receiver's protocol: this is a peer of
        // another build or a stray write, never a message to drop in silence.
        m_loop_logger.warning(
            QStringLiteral("Message %1 ignored: no such operation").arg(message.name()));
        return;
    }
    // A handler returns false when it cannot read its arguments; the loop carries on with the next
    // message.
    if (!(*handler)(*this, message))
        m_loop_logger.warning(
            QStringLiteral("Message %1 ignored: malformed arguments").arg(message.name()));
}

// Only sends the request and does not wait for the loop to end.
void CommandLoop::cmd_loop_terminate()
{
    cmd_send_self(LOOP_STOP);
}

// ---------------------------------------------------------------------------------------------

CommandLoopThreaded::CommandLoopThreaded(const QString &class_name)
    : CommandLoopThreaded(class_name, make_channel())
{}

CommandLoopThreaded::CommandLoopThreaded(const QString &class_name, ChannelPair pipe)
    : CommandLoop(std::move(pipe))
    , m_class_name(class_name)
{
    set_loop_logger_name(class_name);
}

CommandLoopThreaded::~CommandLoopThreaded()
{
    std::lock_guard lock(m_join_mutex);
    if (!m_thread.joinable())
        return;
    // The object is being destroyed from its own loop thread. A thread cannot join itself, and
    // destroying a joinable std::thread ends the program, so it is detached.
    if (m_thread.get_id() == std::this_thread::get_id()) {
        m_thread.detach();
        return;
    }
    cmd_send_self(LOOP_STOP);
    m_thread.join();
}

bool CommandLoopThreaded::is_loop_running() const
{
    return m_running.load();
}

void CommandLoopThreaded::cmd_loop_start_thread(std::function<void()> init_func)
{
    std::lock_guard lock(m_join_mutex);
    // A thread that has finished but was not joined still counts as started; cmd_loop_terminate()
    // joins it and makes a new start possible.
    if (m_thread.joinable())
        throw std::logic_error("Command loop thread started twice");
    // Set before the thread exists: set afterwards, it could overwrite the false that a quickly
    // finished thread_body() had stored.
    m_running = true;
    m_thread = std::thread(&CommandLoopThreaded::thread_body, this, std::move(init_func));
}

void CommandLoopThreaded::cmd_loop_terminate()
{
    CommandLoop::cmd_loop_terminate();
    // A handler may stop its own loop: it returns here, and the loop ends when it reads the stop
    // message. Callers on other threads block until the thread is done, so they must not hold
    // anything a running handler needs.
    if (is_loop_thread())
        return;
    std::lock_guard lock(m_join_mutex);
    if (m_thread.joinable())
        m_thread.join();
}

void CommandLoopThreaded::thread_body(std::function<void()> init_func)
{
    m_thread_id = std::this_thread::get_id();
    // Linux allows 15 characters plus the terminating null and rejects longer names, hence the
    // cut.
    pthread_setname_np(pthread_self(), m_class_name.left(15).toLatin1().constData());
    // An exception leaving a thread function would end the whole process, so all are caught and
    // reported here. init_func runs on this thread before the first message is read; if it throws,
    // the loop does not start.
    try {
        if (init_func)
            init_func();
        if (cmd_loop_run() == LoopEnd::ChannelClosed)
            cmd_channel_closed();
    } catch (...) {
        report_crash(QStringLiteral("Exception in thread\n%1\n%2")
                         .arg(m_class_name, build_report(std::current_exception())));
    }
    // Cleared after a stop, a closed channel or a reported exception alike, once the crash
    // callback has returned.
    m_running = false;
}

// Reached when the channel ends without a stop message, which is treated as a crash and not as a
// normal end.
void CommandLoopThreaded::cmd_channel_closed()
{
    report_crash(QStringLiteral("Command channel closed\n%1").arg(m_class_name));
}

// Logs first, so the text is recorded even when no callback is set. thread_body() calls this on
// the loop thread, so the callback runs there too.
void CommandLoopThreaded::report_crash(const QString &text)
{
    loop_logger().critical(text);
    if (m_crash)
        m_crash(text);
}

} // namespace tesselo
