// macOS has no single-instance channel: the system hands files to the running copy as file-open
// events (the window's macos_fileopen manager), so there is nothing to delegate or listen to.
#include "utils/single_instance.h"

#include "utils/single_instance_platform.h"

namespace tesselo {

class ListeningEndpoint
{
};

void ListeningEndpointDeleter::operator()(ListeningEndpoint *endpoint) const
{
    delete endpoint;
}

QString instance_channel_name()
{
    return QString();
}

bool is_delegated_to_primary(const QStringList &)
{
    return false;
}

ListeningEndpointPtr take_listening_endpoint()
{
    return nullptr;
}

QString listening_endpoint_name(const ListeningEndpoint &)
{
    return QString();
}

bool send_instance_message(const QString &, const InstanceMessage &)
{
    return false;
}

void wake_listening_endpoint(ListeningEndpoint &) {}

void serve_listening_endpoint(ListeningEndpoint &,
                              const std::function<void(const InstanceMessage &)> &)
{}

} // namespace tesselo
