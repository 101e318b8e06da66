// libFuzzer target for the playlist reader: any bytes must read as a playlist or as a failure,
// never crash, hang or exhaust memory. What is read is written, and that text reads again to a
// playlist that is written the same.
#include "fuzz_common.h"
#include "models/playlist.h"

using namespace tesselo;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The defaults of the records come from the settings, kept in a throw-away data folder.
    fuzz::start_process(argc, argv);
    Playlist::note_startup_settings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    Playlist::Notes notes;
    const auto read =
        Playlist::parse_utf8(fuzz::input_bytes(bytes, size), &notes, QStringLiteral("/tmp"));
    if (!read)
        return 0;
    const PlaylistResult<QString> written = read->dumps();
    if (!written) {
        // Only a location that would split its line is refused.
        FUZZ_CHECK(written.error().kind == PlaylistError::BadLocation);
        return 0;
    }
    Playlist::Notes again_notes;
    const auto again = Playlist::parse(written.value(), &again_notes, QStringLiteral("/tmp"));
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again_notes.unreadable_lines.isEmpty());
    const PlaylistResult<QString> rewritten = again->dumps();
    FUZZ_CHECK(rewritten.ok());
    FUZZ_CHECK(rewritten.value() == written.value());
    return 0;
}
