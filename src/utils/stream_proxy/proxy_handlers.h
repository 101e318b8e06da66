#pragma once
// The stream handlers behind the proxy's one route, one per protocol; each answers one request.
// Internal to the stream proxy (needs cpp-httplib's types).

#include "utils/stream_proxy/proxy_server.h"
#include "utils/url_resolve/http_client.h"

#include <httplib.h>

namespace tesselo::proxy {

// The request headers that go upstream: the player's own identity and wishes are left out.
HttpHeaders kept_request_headers(const httplib::Request &req);
// The proxy's own error page; the connection closes after it.
void error_answer(httplib::Response &res, int status, const std::string &reason = {});
// Date and Server of the proxy on every answer.
void own_headers(httplib::Response &res);

// protocol "http": the upstream body relayed in pieces, the player's range passed on.
void http_stream_proxy(StreamProxyServer &server, const StreamSession &session, const QString &url,
                       const HttpHeaders &kept, httplib::Response &res);
// protocol "hls_proxy": the media playlist with every URI turned into a proxy URL.
void hls_proxy(StreamProxyServer &server, const StreamSession &session, const QString &url,
               const HttpHeaders &kept, httplib::Response &res);
// protocol "hls": the live extractor's HLS client output as one continuous body, from the start
// of the playlist's window or from the live edge.
void hls_proxy_live(StreamProxyServer &server, const StreamSession &session, const QString &url,
                    bool at_live_edge, httplib::Response &res);
// A stream with an audio group: a multivariant playlist of the video and its best audio.
void hls_muxed_stream(StreamProxyServer &server, const Stream &stream, httplib::Response &res);
// The multivariant playlist text of hls_muxed_stream.
QString muxed_master_playlist(StreamProxyServer &server, const Stream &stream);

} // namespace tesselo::proxy
