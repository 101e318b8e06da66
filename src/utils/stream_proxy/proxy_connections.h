#pragma once
// The stream proxy's connections, guarded: how many are served at once, how long and how large
// a request's head may be. Any local program can connect to the proxy, so none of that is left
// to the client.

#include "utils/stream_proxy/proxy_server.h"

#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace tesselo {

// The connection threads under way, counted apart from the server so that late threads can
// end after the server is gone.
struct ProxyConnections
{
    std::mutex mutex;
    std::condition_variable idle;
    int active = 0;

    // True when every connection has ended within the limit.
    bool wait_idle(std::chrono::seconds limit);
};

// cpp-httplib's server with its connections read through the limits above: one thread per
// connection up to the cap, persistent connections, each request's head bounded in size and
// time.
class GuardedHttpServer final : public httplib::Server
{
public:
    GuardedHttpServer(ProxyLimits limits, std::shared_ptr<ProxyConnections> connections);

private:
    bool process_and_close_socket(socket_t sock) override;

    ProxyLimits m_limits;
    std::shared_ptr<ProxyConnections> m_connections;
};

} // namespace tesselo
