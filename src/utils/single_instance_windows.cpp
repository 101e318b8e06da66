// The single-instance channel on Windows: the named pipe \\.\pipe\tesselo-fileopen, created as
// the first instance of its name, for local clients only and, through its security descriptor,
// for this user alone. Each connection is read against a deadline and a size limit while the
// listener also waits for its wake event, so neither a silent client nor the shutdown waits long.
#include "utils/single_instance.h"

#include "utils/logging.h"
#include "utils/single_instance_platform.h"

#include <mutex>

#include <windows.h>

#include <sddl.h>

namespace tesselo {

namespace {

const QString PIPE_NAME = QStringLiteral("\\\\.\\pipe\\tesselo-fileopen");

const Logger &logger()
{
    static const Logger l(QStringLiteral("single_instance"));
    return l;
}

// Owns one Windows handle and closes it once, hence no copying. Both null and INVALID_HANDLE_VALUE
// count as empty, because CreateEventW and OpenProcess fail with the former, CreateFileW and
// CreateNamedPipeW with the latter.
struct Handle
{
    HANDLE h = INVALID_HANDLE_VALUE;
    Handle() = default;
    explicit Handle(HANDLE handle)
        : h(handle)
    {}
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    ~Handle() { reset(); }
    bool valid() const { return h != INVALID_HANDLE_VALUE && h != nullptr; }
    void reset()
    {
        if (valid())
            ::CloseHandle(h);
        h = INVALID_HANDLE_VALUE;
    }
};

// Full access for the owner (this user) and nobody else.
bool make_private_security(SECURITY_ATTRIBUTES &sa, PSECURITY_DESCRIPTOR &sd)
{
    sa = {};
    sa.nLength = sizeof(sa);
    sd = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;GA;;;OW)", SDDL_REVISION_1,
                                                                &sd, nullptr))
        return false;
    // sa only points at the descriptor, so the caller must keep sd until the pipe exists and then
    // release it with LocalFree.
    sa.lpSecurityDescriptor = sd;
    return true;
}

HANDLE create_pipe_instance(bool first)
{
    SECURITY_ATTRIBUTES sa;
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (!make_private_security(sa, sd))
        return INVALID_HANDLE_VALUE;
    // The flag for the first instance makes creation fail when the name already exists, which is
    // how a start learns that it is not the primary. Overlapped mode lets connects and reads be
    // waited for together with the wake event. With a limit of one instance, clients are served
    // one after another.
    const HANDLE pipe = ::CreateNamedPipeW(
        reinterpret_cast<LPCWSTR>(PIPE_NAME.utf16()),
        PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 0,
        64 * 1024, 0, &sa);
    ::LocalFree(sd);
    return pipe;
}

// The user SID of a process, as text; empty when it cannot be read.
QString process_user(DWORD pid)
{
    Handle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    if (!process.valid())
        return QString();
    HANDLE token_handle = nullptr;
    if (!::OpenProcessToken(process.h, TOKEN_QUERY, &token_handle))
        return QString();
    const Handle token(token_handle);
    // Holds the TOKEN_USER and the SID it points to; a SID takes at most 68 bytes. User.Sid points
    // into this buffer, so it must outlive the conversion to text.
    char buffer[256];
    DWORD size = 0;
    if (!::GetTokenInformation(token.h, TokenUser, buffer, sizeof(buffer), &size))
        return QString();
    LPWSTR text = nullptr;
    if (!::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer)->User.Sid, &text))
        return QString();
    const QString sid = QString::fromWCharArray(text);
    ::LocalFree(text);
    return sid;
}

bool is_same_user(DWORD pid)
{
    const QString user = process_user(pid);
    // The empty test matters: if both lookups failed, two empty texts would compare equal and pass
    // as the same user.
    return !user.isEmpty() && user == process_user(::GetCurrentProcessId());
}

bool write_all(HANDLE pipe, const QByteArray &bytes)
{
    DWORD written = 0;
    // The handle from send_instance_message is not overlapped, so this call blocks until the write
    // ends; a short write counts as failure.
    return ::WriteFile(pipe, bytes.constData(), DWORD(bytes.size()), &written, nullptr) &&
           written == DWORD(bytes.size());
}

} // namespace

class ListeningEndpoint
{
public:
    Handle pipe;
    // Manual-reset and initially unset: once signalled it stays so, and a wake sent while a client
    // is being served is still seen by the next wait.
    Handle wake{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

namespace {

// Guards g_slot, through which is_delegated_to_primary passes the endpoint on to
// take_listening_endpoint.
std::mutex g_slot_mutex;
ListeningEndpointPtr g_slot;

enum class Wait { READY, TIMEOUT, WOKEN, FAILED };

// Waits for an overlapped operation, the wake event or the time-out (INFINITE allowed).
Wait wait_for(ListeningEndpoint &endpoint, OVERLAPPED &ov, DWORD timeout_ms)
{
    // When both are signalled the lower index is reported, so a finished operation is handled
    // before the wake.
    const HANDLE handles[2] = {ov.hEvent, endpoint.wake.h};
    switch (::WaitForMultipleObjects(2, handles, FALSE, timeout_ms)) {
    case WAIT_OBJECT_0:
        return Wait::READY;
    case WAIT_OBJECT_0 + 1:
        return Wait::WOKEN;
    case WAIT_TIMEOUT:
        return Wait::TIMEOUT;
    default:
        return Wait::FAILED;
    }
}

// Reads one frame from the connected client; false when the listener is to end.
bool serve_client(ListeningEndpoint &endpoint,
                  const std::function<void(const InstanceMessage &)> &handle)
{
    ULONG client_pid = 0;
    if (!::GetNamedPipeClientProcessId(endpoint.pipe.h, &client_pid) || !is_same_user(client_pid)) {
        logger().warning(
            QStringLiteral("Refused instance connection from process %1").arg(client_pid));
        // Refusing a client returns true, which ends this connection but keeps the listener going.
        return true;
    }
    Handle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    QByteArray bytes;
    // Fixed once per connection, so a client sending a byte at a time cannot extend it.
    const ULONGLONG deadline = ::GetTickCount64() + INSTANCE_READ_TIMEOUT_MS;
    char buffer[65536];
    for (;;) {
        OVERLAPPED ov{};
        ov.hEvent = event.h;
        ::ResetEvent(event.h);
        DWORD n = 0;
        // A read that finishes at once also sets the event, so success and ERROR_IO_PENDING both
        // go on to the same wait.
        if (!::ReadFile(endpoint.pipe.h, buffer, sizeof(buffer), nullptr, &ov) &&
            ::GetLastError() != ERROR_IO_PENDING)
            return true; // the client went away before a whole message: skipped
        const ULONGLONG now = ::GetTickCount64();
        // The subtraction is unsigned, so a passed deadline has to be caught first. With a
        // deadline of 10000, a tick count of 9400 leaves 600 ms, while 10050 gives 0 instead of
        // wrapping round to a huge wait.
        const DWORD left = now >= deadline ? 0 : DWORD(deadline - now);
        const Wait w = wait_for(endpoint, ov, left);
        // The pending read still refers to ov and buffer on this stack, so after cancelling it the
        // waiting form of GetOverlappedResult must return before the function may. A time-out
        // gives up this client alone; a wake or failed wait ends the listener.
        if (w != Wait::READY) {
            ::CancelIo(endpoint.pipe.h);
            ::GetOverlappedResult(endpoint.pipe.h, &ov, &n, TRUE);
            if (w == Wait::TIMEOUT)
                logger().warning(QStringLiteral("Instance connection from process %1 timed out")
                                     .arg(client_pid));
            return w == Wait::TIMEOUT;
        }
        if (!::GetOverlappedResult(endpoint.pipe.h, &ov, &n, FALSE) || n == 0)
            return true;
        bytes.append(buffer, int(n));
        const InstanceFrame frame = decode_instance_frame(bytes);
        if (frame.state == InstanceFrame::State::INCOMPLETE)
            continue;
        if (frame.state == InstanceFrame::State::TOO_LONG) {
            logger().warning(QStringLiteral("Instance message from process %1 is too long; "
                                            "connection closed")
                                 .arg(client_pid));
            return true;
        }
        if (frame.message && frame.message->kind == InstanceMessage::Kind::STOP) {
            // Listener::cleanup sends its stop from this same process, so the process id tells it
            // from another instance's.
            if (client_pid == ::GetCurrentProcessId())
                return false;
            logger().warning(
                QStringLiteral("Stop message from process %1 ignored").arg(client_pid));
        } else if (frame.message) {
            handle(*frame.message);
        }
        return true;
    }
}

} // namespace

// Defined here because the deletion needs the complete ListeningEndpoint, which the headers only
// declare.
void ListeningEndpointDeleter::operator()(ListeningEndpoint *endpoint) const
{
    delete endpoint;
}

QString instance_channel_name()
{
    return PIPE_NAME;
}

bool is_delegated_to_primary(const QStringList &arguments)
{
    ListeningEndpointPtr endpoint(new ListeningEndpoint);
    // Creating the pipe is itself the test for a running primary. No separate check comes before
    // it, so two simultaneous starts cannot both get the name.
    endpoint->pipe.h = create_pipe_instance(true);
    if (endpoint->pipe.valid() && endpoint->wake.valid()) {
        const std::lock_guard<std::mutex> lock(g_slot_mutex);
        g_slot = std::move(endpoint);
        return false;
    }
    logger().debug(QStringLiteral(
        "Couldn't start single instance listener, probably other process is using it"));
    return send_instance_message(PIPE_NAME, InstanceMessage::open(arguments));
}

ListeningEndpointPtr take_listening_endpoint()
{
    const std::lock_guard<std::mutex> lock(g_slot_mutex);
    return std::move(g_slot);
}

QString listening_endpoint_name(const ListeningEndpoint &)
{
    return PIPE_NAME;
}

bool send_instance_message(const QString &channel, const InstanceMessage &message)
{
    const auto name = reinterpret_cast<LPCWSTR>(channel.utf16());
    // Waits up to 2000 ms while the single instance is busy with another client, but returns at
    // once if no such pipe exists. Another client may still get in before CreateFileW, which then
    // fails and yields false.
    if (!::WaitNamedPipeW(name, INSTANCE_SEND_TIMEOUT_MS))
        return false;
    Handle pipe(::CreateFileW(name, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!pipe.valid())
        return false;
    // Only a server of this user may have the command line.
    ULONG server_pid = 0;
    // Checked before anything is written, so a refused server receives no arguments.
    if (!::GetNamedPipeServerProcessId(pipe.h, &server_pid) || !is_same_user(server_pid)) {
        logger().warning(QStringLiteral("Single instance pipe is held by another user"));
        return false;
    }
    // True means the whole frame was written. The pipe is inbound for the server, so there is no
    // answer to wait for as on Linux.
    return write_all(pipe.h, encode_instance_message(message));
}

void wake_listening_endpoint(ListeningEndpoint &endpoint)
{
    ::SetEvent(endpoint.wake.h);
}

void serve_listening_endpoint(ListeningEndpoint &endpoint,
                              const std::function<void(const InstanceMessage &)> &handle)
{
    Handle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    for (;;) {
        OVERLAPPED ov{};
        ov.hEvent = event.h;
        ::ResetEvent(event.h);
        bool connected = ::ConnectNamedPipe(endpoint.pipe.h, &ov) != 0;
        if (!connected) {
            const DWORD error = ::GetLastError();
            // A client that connected before ConnectNamedPipe was called is reported as this
            // error. The event is not signalled then, so waiting for it would hang.
            if (error == ERROR_PIPE_CONNECTED) {
                connected = true;
            } else if (error == ERROR_IO_PENDING) {
                const Wait w = wait_for(endpoint, ov, INFINITE);
                // As with a cancelled read, ov must not leave scope while the connect is still
                // pending.
                if (w != Wait::READY) {
                    ::CancelIo(endpoint.pipe.h);
                    DWORD n = 0;
                    ::GetOverlappedResult(endpoint.pipe.h, &ov, &n, TRUE);
                    break;
                }
                DWORD n = 0;
                connected = ::GetOverlappedResult(endpoint.pipe.h, &ov, &n, FALSE) != 0;
            }
        }
        // A failed connect just starts another round. The disconnect that follows is needed each
        // time, since the same pipe instance takes a new client only after the old one is
        // detached.
        const bool go_on = !connected || serve_client(endpoint, handle);
        ::DisconnectNamedPipe(endpoint.pipe.h);
        // The zero time-out only polls the wake event, catching a wake that came while
        // serve_client was busy with a message.
        if (!go_on || ::WaitForSingleObject(endpoint.wake.h, 0) == WAIT_OBJECT_0)
            break;
    }
    // Closing the last server handle frees the name, so a later start can become the primary.
    endpoint.pipe.reset();
}

} // namespace tesselo
