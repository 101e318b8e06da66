#pragma once
// Named messages over a duplex channel: an object sends to its peer, posts to itself, and runs
// a loop that calls its own operation of the received name, from a table the class declares.

#include "multiprocess/channel.h"
#include "multiprocess/message.h"
#include "utils/logging.h"

#include <QHash>
#include <QString>
#include <functional>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tesselo {

class CommandLoop;

inline const QString LOOP_STOP = QStringLiteral("loop_stop");

// Message name to handler. Built once per class, with every name checked when it is added.
class CommandTable
{
public:
    // False when the arguments do not decode as the handler's parameters.
    using Handler = std::function<bool(CommandLoop &, MessageReader &)>;

    // Adds a handler that decodes the arguments of `fn` and calls it on the receiving object,
    // which must be a C. A duplicate name is a programming error and fails at once.
    template <class C, class R, class B, class... A>
    CommandTable &add(const char *name, R (B::*fn)(A...))
    {
        static_assert(std::is_base_of_v<B, C>, "the handler must be an operation of the class");
        insert(QString::fromLatin1(name), [fn](CommandLoop &loop, MessageReader &reader) {
            std::tuple<std::decay_t<A>...> args;
            if (!decode_arguments(reader, args))
                return false;
            C &self = static_cast<C &>(loop);
            std::apply([&](auto &...a) { (self.*fn)(std::move(a)...); }, args);
            return true;
        });
        return *this;
    }

    const Handler *find(const QString &name) const;
    QStringList names() const { return m_handlers.keys(); }

private:
    void insert(const QString &name, Handler handler);
    QHash<QString, Handler> m_handlers;
};

// Adds the operation `name` of class C under its own name: messages are named after the
// operation that receives them.
#define TESSELO_COMMAND(table, C, name) (table).add<C>(#name, &C::name)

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
    // peer is gone (logged).
    template <class... A>
    bool cmd_send(const QString &name, const A &...args) const
    {
        return send_on(m_command_end, encode_message(name, args...));
    }
    // To this object's own loop, behind whatever is already queued.
    template <class... A>
    bool cmd_send_self(const QString &name, const A &...args) const
    {
        return send_on(m_self_end, encode_message(name, args...));
    }

    // (self end, command end), for the peer's constructor.
    ChannelPair cmd_child_pipe() const { return {m_self_end, m_command_end}; }

    enum class LoopEnd { Stopped, ChannelClosed };
    // Handles messages on the calling thread until loop_stop arrives or the channel ends.
    LoopEnd cmd_loop_run();
    // Calls the handler of the message's name; unknown names are ignored silently.
    void cmd_process_command(MessageReader &message);
    // Posts loop_stop to this object's own loop.
    virtual void cmd_loop_terminate();

protected:
    // The class's message table; the base answers to nothing.
    virtual const CommandTable &command_table() const;
    const Logger &loop_logger() const { return m_loop_logger; }
    void set_loop_logger_name(const QString &name) { m_loop_logger = Logger(name); }

private:
    bool send_on(const ChannelEnd &end, const MessageWriter &message) const;

    ChannelEnd m_command_end;
    ChannelEnd m_self_end;
    Logger m_loop_logger{QStringLiteral("CommandLoop")};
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
