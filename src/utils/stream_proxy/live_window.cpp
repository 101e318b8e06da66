/*
 * Fetches a playlist once and adds up its segment durations, over the whole list and over its
 * newest end. HTTP error statuses, exceptions and empty playlists all give the same absent result,
 * so a caller cannot tell them apart.
 */
#include "utils/stream_proxy/live_window.h"

#include "utils/stream_proxy/hls_playlist.h"
#include "utils/url_resolve/http_client.h"

namespace tesselo {

namespace {
constexpr qint64 PLAYLIST_MAX_SIZE = 4 * 1024 * 1024;
constexpr int READ_TIMEOUT_MS = 5000;
} // namespace

std::optional<LiveWindow> read_live_window(const QString &url, const HashableDict &headers)
{
    try {
        HttpOptions options;
        options.connect_timeout_ms = READ_TIMEOUT_MS;
        options.stall_timeout_ms = READ_TIMEOUT_MS;
        HttpReader reader(url, headers, {}, options);
        reader.open();
        if (reader.is_error_status())
            return std::nullopt;
        const QString text = QString::fromUtf8(reader.read_all(PLAYLIST_MAX_SIZE));
        reader.close();
        const hls::MediaPlaylist playlist =
            hls::parse_media_playlist(text, url.left(url.lastIndexOf(QLatin1Char('/')) + 1));
        if (playlist.segments.empty())
            return std::nullopt;
        LiveWindow window;
        const int count = int(playlist.segments.size());
        for (int i = 0; i < count; ++i) {
            const qint64 ms = qint64(playlist.segments[size_t(i)].duration * 1000);
            window.window_ms += ms;
            // With 10 segments, those at 7, 8 and 9 count. With three or fewer the bound is zero
            // or negative, so all count and edge_ms equals window_ms.
            if (i >= count - LIVE_CLIENT_EDGE_SEGMENTS)
                window.edge_ms += ms;
        }
        return window;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace tesselo
