/*
 * Holds what the resolvers share and the whole of the direct one, which hands the URL on unchanged
 * as a single stream named "generic". Its only network access is the live probe.
 */
#include "utils/url_resolve/resolvers.h"

#include "utils/url_resolve/http_client.h"
#include "utils/url_resolve/log_mask.h"
#include "utils/url_resolve/probes.h"

namespace tesselo {

ResolvedVideo ResolverBase::resolve()
{
    ResolvedVideo out;
    out.title = title();
    out.streams = streams();
    out.is_live = is_live();
    return out;
}

bool DirectResolver::is_live()
{
    if (!m_is_live) {
        try {
            // Stored only on success, so a probe that threw is run again by the next call. The
            // BadURLException for an HTML page passes through as it is.
            m_is_live = is_http_live_stream(m_url, {}, m_cancel);
        } catch (const HttpError &) {
            // Cancelling can surface as an HttpError too, so the flag is checked before the URL is
            // blamed.
            if (is_cancelled(m_cancel))
                throw ResolutionCancelled("resolution abandoned");
            throw BadURLException("Cannot open URL " + mask_url(m_url).toStdString());
        }
    }
    return *m_is_live;
}

Streams DirectResolver::streams()
{
    Stream s;
    s.url = m_url;
    s.protocol = stream_protocol::DIRECT;
    Streams out;
    out.set(QStringLiteral("generic"), s);
    return out;
}

QString hls_protocol(bool is_live, bool hls_via_live_extractor)
{
    return is_live && hls_via_live_extractor ? stream_protocol::HLS : stream_protocol::HLS_PROXY;
}

QString resolver_display_name(URLResolver resolver)
{
    switch (resolver) {
    case URLResolver::LIVE_EXTRACTOR:
        return QStringLiteral("Streamlink");
    case URLResolver::SITE_EXTRACTOR:
        return QStringLiteral("yt-dlp");
    case URLResolver::DIRECT:
        break;
    }
    return QString();
}

} // namespace tesselo
