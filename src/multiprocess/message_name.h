#pragma once
// Typed message names. Every message of a channel is declared once, in its protocol, with its
// argument types; the sender's send call and the receiver's table both take that declaration,
// so a misspelt name or a wrong argument list does not compile.

#include <QString>

namespace tesselo {

// A message name with the types of its arguments, in order.
template <class... A> class MessageName
{
public:
    constexpr explicit MessageName(const char *text)
        : m_text(text)
    {}
    constexpr const char *text() const { return m_text; }
    QString name() const { return QString::fromLatin1(m_text); }

private:
    const char *m_text;
};

// Posted by a loop to itself to end; no table may take it.
inline constexpr MessageName<> LOOP_STOP{"loop_stop"};
// Posted by a sender to a loop whose outbox has just got a waiting message; no table may take it.
inline constexpr MessageName<> LOOP_WAKE{"loop_wake"};

// A protocol is the set of messages one kind of receiver answers to. Declared from a list
// X(name, (argument types...)): one constant per message, named after the operation that
// receives it, and `names`, every name of the protocol, for the receiver's completeness check.
// A protocol a test declares may leave its name and list unread.
#define TESSELO_UNPAREN(...) __VA_ARGS__
#define TESSELO_MESSAGE_CONSTANT(name, args)                                                       \
    static constexpr ::tesselo::MessageName<TESSELO_UNPAREN args> name{#name};
#define TESSELO_MESSAGE_TEXT(name, args) #name,
#define TESSELO_PROTOCOL(Protocol, LIST)                                                           \
    struct Protocol                                                                                \
    {                                                                                              \
        [[maybe_unused]] static constexpr const char *protocol_name = #Protocol;                   \
        LIST(TESSELO_MESSAGE_CONSTANT)                                                             \
        [[maybe_unused]] static constexpr const char *names[] = {LIST(TESSELO_MESSAGE_TEXT)};      \
    };

} // namespace tesselo
