#include "utils/control_server.h"

#include "params/env.h"
#include "utils/logging.h"
#include "utils/private_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace tesselo {

namespace {

const QString SOCKET_NAME = QStringLiteral("tesselo-control.socket");
constexpr int STALE_CHECK_MS = 1000;
constexpr int CONTROL_TURN_MS = 5;

const Logger &logger()
{
    static const Logger l(QStringLiteral("ControlServer"));
    return l;
}

#ifdef Q_OS_UNIX
// The user at the other end of a connected local socket, or -1.
long long peer_uid(qintptr fd)
{
#ifdef Q_OS_LINUX
    ucred cred{};
    socklen_t len = sizeof(cred);
    if (::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0)
        return cred.uid;
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (::getpeereid(int(fd), &uid, &gid) == 0)
        return uid;
#endif
    return -1;
}
#endif

} // namespace

QString control_socket_path()
{
#ifdef Q_OS_UNIX
    if (env().IS_FLATPAK && env().FLATPAK_RUNTIME_DIR)
        return QDir(*env().FLATPAK_RUNTIME_DIR).filePath(SOCKET_NAME);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    return QDir(runtime).filePath(QStringLiteral("tesselo/") + SOCKET_NAME);
#else
    // A named pipe of the session, open to this user alone (UserAccessOption).
    return QStringLiteral("tesselo-control");
#endif
}

QByteArray send_control_request(const QString &path, const QByteArray &line, QString *error,
                                int timeout_ms)
{
    if (path.isEmpty()) {
        *error = QStringLiteral("no runtime folder (XDG_RUNTIME_DIR), so no control channel");
        return {};
    }
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeout_ms)) {
        *error = QStringLiteral("no window listens on %1: %2").arg(path, socket.errorString());
        return {};
    }
    QByteArray request = line.trimmed();
    request.replace('\n', ' ');
    socket.write(request + '\n');
    QElapsedTimer clock;
    clock.start();
    QByteArray reply;
    while (!reply.contains('\n')) {
        if (socket.bytesAvailable() == 0 &&
            !socket.waitForReadyRead(int(std::max<qint64>(1, timeout_ms - clock.elapsed())))) {
            *error = QStringLiteral("the window did not answer");
            return {};
        }
        reply += socket.readAll();
        if (reply.size() > CONTROL_LINE_MAX_SIZE * 64) {
            *error = QStringLiteral("the answer was too long");
            return {};
        }
    }
    return reply.left(reply.indexOf('\n'));
}

struct ControlServer::Connection
{
    QLocalSocket *socket = nullptr;
    QByteArray partial;
    QElapsedTimer partial_since;
    std::deque<QByteArray> lines;
    bool queued = false; // in m_ready
};

ControlServer::ControlServer(QObject *parent)
    : QObject(parent)
    , m_turn(new QTimer(this))
{
    m_turn->setSingleShot(true);
    m_turn->setInterval(0);
    connect(m_turn, &QTimer::timeout, this, &ControlServer::run_next);
    auto *stale = new QTimer(this);
    connect(stale, &QTimer::timeout, this, [this] {
        std::vector<quint64> slow;
        for (const auto &[id, c] : m_connections)
            if (!c->partial.isEmpty() && c->partial_since.elapsed() > CONTROL_LINE_TIMEOUT_MS)
                slow.push_back(id);
        for (quint64 id : slow)
            drop(id, QStringLiteral("a line took too long"));
    });
    stale->start(STALE_CHECK_MS);
}

ControlServer::~ControlServer()
{
    close();
}

bool ControlServer::listen(const QString &path)
{
    close();
    if (path.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    if (make_private_folder(QFileInfo(path).path()) != PrivateFolder::OK) {
        logger().warning(
            QStringLiteral("Control folder %1 is not this user's alone; no control channel")
                .arg(QFileInfo(path).path()));
        return false;
    }
    if (QFileInfo::exists(path)) {
        // A window that listens already keeps it; a socket left by a window that ended goes.
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(500)) {
            logger().info(
                QStringLiteral("Another window listens on %1; no control channel here").arg(path));
            return false;
        }
        QLocalServer::removeServer(path);
    }
#endif
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        logger().warning(
            QStringLiteral("Cannot listen on %1: %2").arg(path, m_server->errorString()));
        delete m_server;
        m_server = nullptr;
        return false;
    }
    m_path = path;
    connect(m_server, &QLocalServer::newConnection, this, &ControlServer::accept);
    logger().info(QStringLiteral("Control channel on %1").arg(path));
    return true;
}

void ControlServer::close()
{
    std::vector<quint64> ids;
    for (const auto &entry : m_connections)
        ids.push_back(entry.first);
    for (quint64 id : ids)
        drop(id, QString());
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
    m_path.clear();
}

void ControlServer::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
#ifdef Q_OS_UNIX
        const long long uid = peer_uid(socket->socketDescriptor());
        if (uid != ::geteuid()) {
            logger().warning(
                QStringLiteral("Control connection of another user (%1) refused").arg(uid));
            socket->abort();
            socket->deleteLater();
            continue;
        }
#endif
        if (int(m_connections.size()) >= CONTROL_MAX_CONNECTIONS) {
            logger().warning(QStringLiteral("Too many control connections; one was closed"));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        const quint64 id = m_next_id++;
        auto c = std::make_unique<Connection>();
        c->socket = socket;
        connect(socket, &QLocalSocket::readyRead, this, [this, id] { read(id); });
        connect(socket, &QLocalSocket::disconnected, this, [this, id] { drop(id, QString()); });
        m_connections[id] = std::move(c);
        read(id);
    }
}

void ControlServer::read(quint64 id)
{
    const auto it = m_connections.find(id);
    if (it == m_connections.end())
        return;
    Connection &c = *it->second;
    c.partial += c.socket->readAll();
    int start = 0;
    for (int nl = c.partial.indexOf('\n'); nl >= 0; nl = c.partial.indexOf('\n', start)) {
        QByteArray line = c.partial.mid(start, nl - start);
        start = nl + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        if (int(c.lines.size()) >= CONTROL_MAX_QUEUED) {
            drop(id, QStringLiteral("too many requests waiting"));
            return;
        }
        c.lines.push_back(std::move(line));
    }
    c.partial.remove(0, start);
    if (c.partial.size() > CONTROL_LINE_MAX_SIZE) {
        c.socket->write(control_error(QJsonValue(), QStringLiteral("request too long")));
        c.socket->flush();
        drop(id, QStringLiteral("a line was too long"));
        return;
    }
    // The clock of a line runs from its first byte.
    if (c.partial.isEmpty())
        c.partial_since.invalidate();
    else if (start > 0 || !c.partial_since.isValid())
        c.partial_since.start();
    if (!c.lines.empty() && !c.queued) {
        c.queued = true;
        m_ready.push_back(id);
        m_turn->start();
    }
}

void ControlServer::run_next()
{
    // A request may open a dialog whose event loop fires the turn again: requests run one after
    // another, never inside each other.
    if (m_running)
        return;
    // Requests of all connections in turn, for a few milliseconds a turn: a flood moves fast and
    // the window's other work still comes between.
    QElapsedTimer turn;
    turn.start();
    while (!m_ready.empty() && turn.elapsed() < CONTROL_TURN_MS) {
        const quint64 id = m_ready.front();
        m_ready.pop_front();
        const auto it = m_connections.find(id);
        if (it == m_connections.end() || it->second->lines.empty())
            continue;
        Connection &c = *it->second;
        const QByteArray line = std::move(c.lines.front());
        c.lines.pop_front();
        if (c.lines.empty())
            c.queued = false;
        else
            m_ready.push_back(id);
        auto parsed = parse_control_line(line);
        if (auto *error = std::get_if<ControlParseError>(&parsed)) {
            send(id, control_error(error->request_id, error->error));
        } else {
            m_running = true;
            Q_EMIT request(id, std::get<ControlRequest>(parsed));
            m_running = false;
        }
    }
    if (!m_ready.empty())
        m_turn->start();
}

void ControlServer::send(quint64 connection, const QByteArray &line)
{
    const auto it = m_connections.find(connection);
    if (it == m_connections.end())
        return;
    QLocalSocket *socket = it->second->socket;
    if (socket->bytesToWrite() + line.size() > CONTROL_MAX_UNREAD) {
        drop(connection, QStringLiteral("its answers were not read"));
        return;
    }
    socket->write(line);
}

bool ControlServer::is_open(quint64 connection) const
{
    return m_connections.count(connection) > 0;
}

void ControlServer::drop(quint64 id, const QString &why)
{
    const auto it = m_connections.find(id);
    if (it == m_connections.end())
        return;
    std::unique_ptr<Connection> c = std::move(it->second);
    m_connections.erase(it);
    if (!why.isEmpty())
        logger().warning(QStringLiteral("Control connection closed: %1").arg(why));
    c->socket->disconnect(this);
    c->socket->abort();
    c->socket->deleteLater();
    // Later: the owner may be going through its connections when one goes.
    QMetaObject::invokeMethod(
        this, [this, id] { Q_EMIT disconnected(id); }, Qt::QueuedConnection);
}

} // namespace tesselo
