// libFuzzer target for the drag payload of a video block: any bytes offered under the program's
// MIME type read as a payload or are refused; a payload read is written and read again to the
// same payload.
#include "fuzz_common.h"
#include "models/video_block_mime.h"

using namespace tesselo;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::start_process(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    QMimeData offered;
    offered.setData(QString::fromLatin1(VIDEO_BLOCK_MIME_TYPE), fuzz::input_bytes(bytes, size));
    const std::optional<VideoBlockMime> payload = VideoBlockMime::from_mime_data(&offered);
    if (!payload)
        return 0;
    const std::unique_ptr<QMimeData> written = payload->to_mime_data();
    const std::optional<VideoBlockMime> again = VideoBlockMime::from_mime_data(written.get());
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->id == payload->id);
    FUZZ_CHECK(again->video == payload->video);
    return 0;
}
