// libFuzzer target for the single-instance channel: any bytes a peer sends are a frame still
// incomplete, one too long, or a whole frame with or without a message; never a crash. A message
// read is encoded and decoded again to the same message, and every shorter prefix of a whole
// frame is incomplete.
#include "fuzz_common.h"
#include "utils/single_instance.h"

#include <QtEndian>

using namespace tesselo;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::start_process(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const QByteArray data = fuzz::input_bytes(bytes, size);
    const InstanceFrame frame = decode_instance_frame(data);
    if (frame.state != InstanceFrame::State::DONE) {
        FUZZ_CHECK(!frame.message);
        return 0;
    }
    // One byte less of the frame is not enough.
    const int frame_size = INSTANCE_FRAME_HEADER + int(qFromBigEndian<quint32>(data.constData()));
    FUZZ_CHECK(decode_instance_frame(data.left(frame_size - 1)).state ==
               InstanceFrame::State::INCOMPLETE);
    if (!frame.message)
        return 0;
    const InstanceFrame reread = decode_instance_frame(encode_instance_message(*frame.message));
    FUZZ_CHECK(reread.state == InstanceFrame::State::DONE);
    FUZZ_CHECK(reread.message.has_value());
    FUZZ_CHECK(reread.message->kind == frame.message->kind);
    FUZZ_CHECK(reread.message->arguments == frame.message->arguments);
    return 0;
}
