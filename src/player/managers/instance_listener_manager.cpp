/*
 * Relays the file lists received from other instances as files_opened, in this object's thread.
 */
#include "player/managers/instance_listener_manager.h"

#include "utils/single_instance.h"

namespace tesselo {

InstanceListenerManager::InstanceListenerManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
    , m_listener(new Listener(this))
{
    // Queued: the listener emits from its own thread.
    connect(m_listener, &Listener::open_files, this, [this](const QStringList &files) {
        logger().debug(QStringLiteral("Files from another instance: %1")
                           .arg(files.join(QStringLiteral(", "))));
        Q_EMIT files_opened(files);
    });
    // Started only after the connect, so that a list arriving at once already finds its receiver.
    m_listener->start();
}

void InstanceListenerManager::cleanup()
{
    m_listener->cleanup();
}

} // namespace tesselo
