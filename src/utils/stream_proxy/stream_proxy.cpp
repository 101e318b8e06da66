#include "utils/stream_proxy/stream_proxy.h"

#include "utils/logging.h"

namespace tesselo {

namespace {

const Logger &logger()
{
    static const Logger l(QStringLiteral("StreamProxy"));
    return l;
}

} // namespace

StreamProxy::StreamProxy(QObject *parent)
    : QThread(parent)
    , m_server(std::make_unique<StreamProxyServer>())
{
    setObjectName(QStringLiteral("StreamProxy"));
}

StreamProxy::~StreamProxy()
{
    cleanup();
}

void StreamProxy::run()
{
    logger().debug(QStringLiteral("Starting stream proxy server"));
    m_server->serve_forever();
}

void StreamProxy::cleanup()
{
    if (!isRunning() && m_server->is_stopping())
        return;
    logger().debug(QStringLiteral("Shutting down stream proxy server"));
    m_server->shutdown();
    // Asked to stop before its thread began to listen, the server is stopped once it does.
    while (!wait(10))
        m_server->shutdown();
}

} // namespace tesselo
