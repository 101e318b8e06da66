#pragma once
// The control channel's listening end: a local socket of this user that scripts talk to, one
// JSON object per line (utils/control_protocol). It lives on the main thread; it takes lines
// apart and answers malformed ones itself, and hands good requests to its owner one at a time,
// the connections in turn, for a few milliseconds of each event-loop turn, so that a flood never
// keeps the window from its other work. Connections of other users are refused; a connection that
// sends too much, too slowly, or reads its answers too slowly is closed.

#include "utils/control_protocol.h"

#include <QObject>
#include <QString>
#include <deque>
#include <map>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QTimer;

namespace tesselo {

// At once; one beyond these is closed when it connects.
inline constexpr int CONTROL_MAX_CONNECTIONS = 16;
// Lines waiting for their turn on one connection; more is a flood, and the connection goes.
inline constexpr int CONTROL_MAX_QUEUED = 4096;
// Answers and events not yet read by a peer; a peer that lets more pile up is closed.
inline constexpr qint64 CONTROL_MAX_UNREAD = 8 * 1024 * 1024;
// A line begun must end within this.
inline constexpr int CONTROL_LINE_TIMEOUT_MS = 10000;

// The socket of this user's session; empty without a runtime folder.
QString control_socket_path();

// One request to the window listening at the path, and its reply line (without its line feed);
// empty, with the reason in error, when no window answered within the time-out.
QByteArray send_control_request(const QString &path, const QByteArray &line, QString *error,
                                int timeout_ms = 5000);

class ControlServer final : public QObject
{
    Q_OBJECT
public:
    explicit ControlServer(QObject *parent = nullptr);
    ~ControlServer() override;

    // Listens at the path (its folder is made private first); false, logged, when it cannot:
    // another window of this user already listens there, or the folder is not this user's.
    bool listen(const QString &path);
    QString path() const { return m_path; }
    void close();

    // Sends a line to one connection; nothing when it has gone.
    void send(quint64 connection, const QByteArray &line);
    bool is_open(quint64 connection) const;
    int connection_count() const { return int(m_connections.size()); }

Q_SIGNALS:
    // One good request; the owner answers it with send() (at once or later).
    void request(quint64 connection, const tesselo::ControlRequest &request);
    void disconnected(quint64 connection);

private:
    struct Connection;
    void accept();
    void read(quint64 id);
    void drop(quint64 id, const QString &why);
    void run_next();

    QLocalServer *m_server = nullptr;
    QString m_path;
    quint64 m_next_id = 1;
    std::map<quint64, std::unique_ptr<Connection>> m_connections;
    // Connections with lines waiting, served in turn: one line, then the next connection.
    std::deque<quint64> m_ready;
    QTimer *m_turn = nullptr;
    bool m_running = false;
};

} // namespace tesselo
