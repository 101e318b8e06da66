// libFuzzer target for the control channel: any line a script sends is a request or an error
// for the reply, never a crash. A request names a known command and a well-formed target; its
// request_id is a short text, a number or null; every reply and error line is one JSON object
// ending in a line feed.
#include "fuzz_common.h"
#include "utils/control_protocol.h"

#include <QJsonDocument>

using namespace tesselo;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::start_process(argc, argv);
    return 0;
}

namespace {
bool is_one_object_line(const QByteArray &line)
{
    if (!line.endsWith('\n') || line.count('\n') != 1)
        return false;
    return QJsonDocument::fromJson(line).isObject();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const QByteArray line = fuzz::input_bytes(bytes, size);
    const auto parsed = parse_control_line(line);
    if (const auto *error = std::get_if<ControlParseError>(&parsed)) {
        FUZZ_CHECK(!error->error.isEmpty());
        FUZZ_CHECK(is_one_object_line(control_error(error->request_id, error->error)));
        return 0;
    }
    const ControlRequest &request = std::get<ControlRequest>(parsed);
    FUZZ_CHECK(CONTROL_COMMANDS.contains(request.command));
    FUZZ_CHECK(request.request_id.isNull() || request.request_id.isUndefined() ||
               request.request_id.isString() || request.request_id.isDouble());
    if (request.target) {
        FUZZ_CHECK(request.target->index >= 0);
        FUZZ_CHECK(request.target->kind != ControlTarget::Kind::ID ||
                   !request.target->id.isEmpty());
    }
    FUZZ_CHECK(is_one_object_line(control_reply(request.request_id, request.body)));
    return 0;
}
