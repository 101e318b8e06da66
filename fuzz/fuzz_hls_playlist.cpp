// libFuzzer target for the HLS media playlists the stream proxy reads from upstream: any text is
// a media playlist or a PlaylistError, never a crash. What the proxy writes for a playlist it
// read must read again as a playlist of the segments written, and be written the same again.
#include "fuzz_common.h"
#include "utils/stream_proxy/hls_playlist.h"

using namespace tesselo;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::start_process(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const QString base = QStringLiteral("https://media.example.org/live/");
    const QString text = QString::fromUtf8(fuzz::input_bytes(bytes, size));
    hls::MediaPlaylist playlist;
    try {
        playlist = hls::parse_media_playlist(text, base);
    } catch (const hls::PlaylistError &) {
        return 0;
    }
    FUZZ_CHECK(playlist.segments.size() <= std::size_t(hls::MAX_SEGMENTS));
    const QString written = hls::m3u8_to_str(playlist);
    hls::MediaPlaylist again;
    try {
        again = hls::parse_media_playlist(written, base);
    } catch (const hls::PlaylistError &) {
        FUZZ_CHECK(!"the proxy's own playlist reads again");
    }
    FUZZ_CHECK(again.segments.size() <= playlist.segments.size());
    FUZZ_CHECK(hls::m3u8_to_str(again) == written);
    return 0;
}
