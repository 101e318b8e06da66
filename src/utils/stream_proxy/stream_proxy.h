#pragma once
// The stream proxy's thread: the server is made (and its port bound) by the creating thread, and
// its loop runs here until cleanup().

#include "utils/stream_proxy/proxy_server.h"

#include <QThread>
#include <memory>

namespace tesselo {

class StreamProxy final : public QThread
{
    Q_OBJECT
public:
    explicit StreamProxy(QObject *parent = nullptr);
    ~StreamProxy() override;

    QString add_stream(const Stream &stream) { return m_server->add_stream(stream); }
    StreamProxyServer &server() { return *m_server; }
    // Stops the server loop and waits for the thread.
    void cleanup();

protected:
    void run() override;

private:
    std::unique_ptr<StreamProxyServer> m_server;
};

} // namespace tesselo
