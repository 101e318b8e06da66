#pragma once
// Named messages over a duplex channel: an object sends to its peer, posts to itself, and runs
// a loop that calls its own operation of the received name, from a table the class declares.

#include "multiprocess/channel.h"
#include "multiprocess/message.h"
#include "multiprocess/message_name.h"
#include "utils/logging.h"

#include <QHash>
#include <QString>
#include <atomic>
#include <deque>
#include <functional>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tesselo {

class CommandLoop;

// Message name to handler. Built once per class, with every name checked when it is added and
// the whole protocol checked when the table is complete.
class CommandTable
{
public:
    // False when the arguments do not decode as the handler's parameters.
    using Handler = std::function<bool(CommandLoop &, MessageReader &)>;

    // Adds the handler of `message`, which decodes its arguments and calls `fn` on the
    // receiving object, which must be a C. The handler takes exactly the message's arguments.
    // A duplicate name is a programming error and fails at once.
    template <class C, class... M, class R, class B, class... A>
    CommandTable &add(const MessageName<M...> &message, R (B::*fn)(A...))
    {
        static_assert(std::is_base_of_v<B, C>, "the handler must be an operation of the class");
        static_assert(std::is_same_v<std::tuple<M...>, std::tuple<std::decay_t<A>...>>,
                      "the handler must take the message's arguments");
        insert(message.name(), [fn](CommandLoop &loop, MessageReader &reader) {
            std::tuple<M...> args;
            if (!decode_arguments(reader, args))
                return false;
            C &self = static_cast<C &>(loop);
            std::apply([&](auto &...a) { (self.*fn)(std::move(a)...); }, args);
            return true;
        });
        return *this;
    }
    // Fails at once when a message of the protocol has no handler here.
    template <class Protocol> CommandTable &check_handles()
    {
        check_names(QLatin1String(Protocol::protocol_name), std::begin(Protocol::names),
                    std::end(Protocol::names));
        return *this;
    }

    const Handler *find(const QString &name) const;
    QStringList names() const { return m_handlers.keys(); }

private:
    void insert(const QString &name, Handler handler);
    void check_names(const QString &protocol, const char *const *first,
                     const char *const *last) const;
    QHash<QString, Handler> m_handlers;
};

// Adds the operation `name` of class C as the handler of the message of the same name in
// `Protocol`: messages are named after the operation that receives them.
#define TESSELO_COMMAND(table, C, Protocol, name) (table).add<C>(Protocol::name, &C::name)

// The sender's arguments convert to the declared types; they are never deduced from the call.
template <class T> struct MessageArgument
{
    using type = T;
};

// One side of a channel with a message loop. See the constructor for which end does what.
class CommandLoop
{
public:
    // A new channel: end A is the command end, end B the self end.
    CommandLoop();
    // (command end, self end), typically the peer's cmd_child_pipe().
    explicit CommandLoop(ChannelPair pipe);
    virtual ~CommandLoop();
    CommandLoop(const CommandLoop &) = delete;
    CommandLoop &operator=(const CommandLoop &) = delete;

    // To the holder of the other end; returns at once. Safe from any thread. False when the
    // peer is gone or the message is too large for the channel (logged).
    template <class... A>
    bool cmd_send(const MessageName<A...> &message,
                  const typename MessageArgument<A>::type &...args) const
    {
        return send_command(message.name(), encode_message<A...>(message.name(), args...));
    }
    // To this object's own loop, behind whatever is already queued.
    template <class... A>
    bool cmd_send_self(const MessageName<A...> &message,
                       const typename MessageArgument<A>::type &...args) const
    {
        return send_on(m_self_end, encode_message<A...>(message.name(), args...));
    }

    // From now on cmd_send never waits for the peer: a message the channel cannot take at once
    // waits in memory, in order, and the loop thread sends it when the peer reads again. A
    // waiting message named in `latest_only` (one that only carries the latest state) is
    // replaced by a newer one of its name; a queue that grows past `limit` messages calls
    // cmd_outbox_overflow once. Called before the loop runs.
    void cmd_use_outbox(const QStringList &latest_only, int limit);
    int cmd_outbox_size() const;

    // (self end, command end), for the peer's constructor.
    ChannelPair cmd_child_pipe() const { return {m_self_end, m_command_end}; }

    enum class LoopEnd { Stopped, ChannelClosed };
    // Handles messages on the calling thread until loop_stop arrives or the channel ends.
    LoopEnd cmd_loop_run();
    // Calls the handler of the message's name; an unknown name is logged and ignored.
    void cmd_process_command(MessageReader &message);
    // Posts loop_stop to this object's own loop.
    virtual void cmd_loop_terminate();

protected:
    // The class's message table; the base answers to nothing.
    virtual const CommandTable &command_table() const;
    const Logger &loop_logger() const { return m_loop_logger; }
    void set_loop_logger_name(const QString &name) { m_loop_logger = Logger(name); }
    // The peer stopped reading: the outbox went past its limit. Called on the sending thread.
    virtual void cmd_outbox_overflow() const {}
    // A message of this name could not be sent: it is larger than the channel carries.
    virtual void cmd_message_too_large(const QString &name) const { Q_UNUSED(name) }
    // Empties the outbox and returns what was waiting, oldest first.
    std::deque<MessageWriter> cmd_take_outbox();
    // cmd_send of a message encoded elsewhere, as encode_message makes it.
    bool send_command(const QString &name, MessageWriter message) const;

private:
    bool send_on(const ChannelEnd &end, const MessageWriter &message) const;
    // Sends what the channel takes now, from the loop thread.
    void flush_outbox() const;

    struct Outgoing
    {
        QString name;
        MessageWriter message;
    };

    ChannelEnd m_command_end;
    ChannelEnd m_self_end;
    Logger m_loop_logger{QStringLiteral("CommandLoop")};
    bool m_use_outbox = false;
    QStringList m_latest_only;
    int m_outbox_limit = 0;
    mutable std::mutex m_outbox_mutex;
    mutable std::deque<Outgoing> m_outbox;
    mutable bool m_outbox_overflowed = false;
};

// A command loop on a thread of its own. An exception escaping the initialisation function or a
// handler ends the thread and reaches the crash function with its report. The owner terminates
// the loop (cmd_loop_terminate) before the derived object is destroyed.
class CommandLoopThreaded : public CommandLoop
{
public:
    using CrashFunction = std::function<void(const QString &)>;

    // `class_name` names the logger and the thread.
    explicit CommandLoopThreaded(const QString &class_name);
    CommandLoopThreaded(const QString &class_name, ChannelPair pipe);
    ~CommandLoopThreaded() override;

    void set_crash_function(CrashFunction crash) { m_crash = std::move(crash); }
    void cmd_loop_start_thread(std::function<void()> init_func = {});
    // Posts loop_stop; from any thread but the loop's own, also waits until the loop has ended.
    void cmd_loop_terminate() override;
    bool is_loop_thread() const { return std::this_thread::get_id() == m_thread_id; }
    bool is_loop_running() const;

protected:
    // The loop ended because the channel was closed by every peer; reported as a crash.
    virtual void cmd_channel_closed();

private:
    void thread_body(std::function<void()> init_func);
    void report_crash(const QString &text);

    QString m_class_name;
    CrashFunction m_crash;
    std::thread m_thread;
    std::atomic<std::thread::id> m_thread_id{};
    std::mutex m_join_mutex;
    std::atomic<bool> m_running{false};
};

} // namespace tesselo
