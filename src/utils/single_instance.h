#pragma once
// One window per user: a later start hands its command line to the running (primary) instance
// over a local channel and ends. The channel is a Unix socket on Linux and a named pipe on
// Windows; on macOS the system delivers files to the running copy itself.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

namespace tesselo {

// What travels on the channel: one message per connection. On Linux the primary answers an open
// message with one byte once it has taken it; a start that gets no answer has not handed
// anything over.
struct InstanceMessage
{
    enum class Kind { PING, OPEN, STOP };
    Kind kind = Kind::PING;
    QStringList arguments; // OPEN only

    static InstanceMessage ping() { return {Kind::PING, {}}; }
    static InstanceMessage open(QStringList arguments)
    {
        return {Kind::OPEN, std::move(arguments)};
    }
    static InstanceMessage stop() { return {Kind::STOP, {}}; }
};

// A frame is a 4-byte big-endian body length and a JSON array holding the one payload: the text
// "ping", a list of texts, or null for stop.
inline constexpr int INSTANCE_FRAME_HEADER = 4;
// Far above any command line, low enough that a hostile peer cannot make the listener hoard.
inline constexpr qint64 INSTANCE_MESSAGE_MAX_SIZE = 4 * 1024 * 1024;
// A peer gets this long from its connection to the end of its message.
inline constexpr int INSTANCE_READ_TIMEOUT_MS = 3000;
// Connections read at the same time; one that comes beyond them is closed at once.
inline constexpr int INSTANCE_MAX_PENDING = 8;
// How long a starting instance waits for the primary to take its connection and message.
inline constexpr int INSTANCE_SEND_TIMEOUT_MS = 2000;
// How long it then waits for the primary's answer that the arguments were taken.
inline constexpr int INSTANCE_ACK_TIMEOUT_MS = 5000;
inline constexpr char INSTANCE_ACK = '\x06';

QByteArray encode_instance_message(const InstanceMessage &message);

// Reading a frame from its first bytes on: not all there yet, too long, or done. A payload of
// another kind is Done without a message (ignored).
struct InstanceFrame
{
    enum class State { INCOMPLETE, TOO_LONG, DONE };
    State state = State::INCOMPLETE;
    std::optional<InstanceMessage> message;
};
InstanceFrame decode_instance_frame(const QByteArray &bytes);

// The channel of this system and session; empty when delegation is unavailable (Linux without
// XDG_RUNTIME_DIR outside Flatpak, macOS).
QString instance_channel_name();

// The start-up check: true when the arguments (those after the program path) were handed to a
// running primary. When this process becomes the primary instead, its listening endpoint waits
// in a process-wide slot for the Listener.
bool is_delegated_to_primary(const QStringList &arguments);

#ifdef Q_OS_MACOS
// Whether exactly one running application has this program's bundle identifier.
bool is_the_only_instance();
#endif

// The platform's listening endpoint, as the start-up check left it in the slot.
class ListeningEndpoint;

// Lives on the main thread; a background thread accepts the channel's connections and emits
// open_files there, which reaches the main thread queued.
class Listener final : public QObject
{
    Q_OBJECT
public:
    explicit Listener(QObject *parent = nullptr);
    ~Listener() override;

    // Takes the endpoint from the slot and starts the thread; without one only warns.
    void start();
    // Stops the thread and waits for it; idempotent.
    void cleanup();
    bool is_running() const;

Q_SIGNALS:
    void open_files(const QStringList &files);

private:
    struct Thread;
    std::unique_ptr<Thread> m_thread;
};

} // namespace tesselo
