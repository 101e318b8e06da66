/*
 * Creates a stream proxy on demand and passes streams to it. add_stream and cleanup share the
 * pointer under one mutex, so creation and removal cannot overlap. After a cleanup the pointer is
 * null again, and the next add_stream starts a new proxy.
 */
#include "player/managers/stream_proxy_manager.h"

#include "utils/stream_proxy/stream_proxy.h"

namespace tesselo {

StreamProxyManager::StreamProxyManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{
    qRegisterMetaType<tesselo::Stream>();
}

StreamProxyManager::~StreamProxyManager()
{
    // Left to the QObject base, the child proxy would be deleted only after the mutex here is
    // gone.
    cleanup();
}

CommandMap StreamProxyManager::commands()
{
    return {
        {QStringLiteral("add_stream"),
         [this](const QVariantList &args) {
             if (args.isEmpty() || !args.at(0).canConvert<Stream>())
                 throw CommandError("add_stream needs a stream");
             return QVariant(add_stream(qvariant_cast<Stream>(args.at(0))));
         }},
    };
}

QString StreamProxyManager::add_stream(const Stream &stream)
{
    std::lock_guard lock(m_mutex);
    if (!m_proxy) {
        m_proxy = new StreamProxy(this);
        m_proxy->start();
    }
    return m_proxy->add_stream(stream);
}

void StreamProxyManager::cleanup()
{
    std::lock_guard lock(m_mutex);
    if (!m_proxy)
        return;
    m_proxy->cleanup();
    delete m_proxy;
    m_proxy = nullptr;
}

} // namespace tesselo
