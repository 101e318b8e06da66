#pragma once
// The local stream proxy behind the command add_stream: started on first use, it serves the
// streams that the engine cannot fetch by itself and answers with their local URLs.

#include "models/stream.h"
#include "player/manager_base.h"

#include <mutex>

namespace tesselo {

class StreamProxy;

class StreamProxyManager final : public ManagerBase
{
    Q_OBJECT
public:
    StreamProxyManager(Context &context, QWidget *parent);
    ~StreamProxyManager() override;

    CommandMap commands() override;

    // The local URL of the stream; the first call starts the proxy.
    QString add_stream(const Stream &stream);
    // Stops a started proxy and waits for its thread; nothing when none was started.
    void cleanup();

private:
    std::mutex m_mutex;
    StreamProxy *m_proxy = nullptr;
};

} // namespace tesselo
