// libFuzzer target for a Video's JSON form, as playlists, drag payloads and the other processes
// carry it: any bytes read as a record or as a failure, both as outside data and as a trusted
// record; a record read is written and read again to the same record.
#include "fuzz_common.h"
#include "models/video.h"

using namespace tesselo;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::start_process(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const QByteArray text = fuzz::input_bytes(bytes, size);
    for (const VideoRead mode : {VideoRead::Validate, VideoRead::Trusted}) {
        const Validated<Video> video = Video::from_json_text(text, mode);
        if (!video)
            continue;
        const QByteArray written = video->to_json().dump().toUtf8();
        const Validated<Video> again = Video::from_json_text(written, mode);
        FUZZ_CHECK(again.ok());
        FUZZ_CHECK(*again == *video);
        // The short form, as the playlist writes it, reads back the same too.
        VideoJsonOptions short_form;
        short_form.omit_absent = true;
        const Validated<Video> from_short =
            Video::from_json_text(video->to_json(short_form).dump().toUtf8(), mode);
        FUZZ_CHECK(from_short.ok());
        FUZZ_CHECK(*from_short == *video);
    }
    return 0;
}
