#pragma once
// The platform half of the single-instance channel, behind the one interface of
// single_instance.h: each system's file defines these (Linux socket, Windows pipe, none on macOS).

#include "utils/single_instance.h"

#include <functional>
#include <memory>

namespace tesselo {

struct ListeningEndpointDeleter
{
    void operator()(ListeningEndpoint *endpoint) const;
};
using ListeningEndpointPtr = std::unique_ptr<ListeningEndpoint, ListeningEndpointDeleter>;

// The endpoint the start-up check created, once; null afterwards or when there is none.
ListeningEndpointPtr take_listening_endpoint();
// Serves connections one message each until a stop message sent by this very process (or a
// wake_listening_endpoint), then closes the endpoint. Runs on the listener thread.
void serve_listening_endpoint(ListeningEndpoint &endpoint,
                              const std::function<void(const InstanceMessage &)> &handle);
// The channel the endpoint listens on.
QString listening_endpoint_name(const ListeningEndpoint &endpoint);
// Ends serve_listening_endpoint without the channel, for when the stop message cannot be sent.
void wake_listening_endpoint(ListeningEndpoint &endpoint);
// Connects to the channel and sends one message; false when nobody took it.
bool send_instance_message(const QString &channel, const InstanceMessage &message);

} // namespace tesselo
