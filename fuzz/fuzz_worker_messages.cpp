// libFuzzer target for what a worker decodes: any bytes, as the arguments of any message a
// worker or one of its players receives, must decode or be refused; never crash, hang or
// exhaust memory. The first byte chooses the message; the rest are its arguments.
#include "fuzz_common.h"
#include "multiprocess/message_records.h"
#include "multiprocess/worker_messages.h"
#include "vlc_player/player_messages.h"

#include <functional>
#include <vector>

using namespace tesselo;

namespace {

template <class... A> void decode_as(const MessageName<A...> &message, const QByteArray &arguments)
{
    QByteArray data;
    {
        QDataStream ds(&data, QIODevice::WriteOnly);
        ds.setVersion(MESSAGE_STREAM_VERSION);
        ds << MESSAGE_VERSION << message.name() << quint8(sizeof...(A));
    }
    data += arguments;
    ChannelEnd::Received received;
    received.status = ChannelEnd::Received::Status::Message;
    received.data = data;
    std::optional<MessageReader> reader = MessageReader::parse(std::move(received));
    if (!reader)
        return;
    std::tuple<A...> args;
    (void)decode_arguments(*reader, args);
}

using Decoder = std::function<void(const QByteArray &)>;

template <class... A> void add(std::vector<Decoder> &out, const MessageName<A...> &m)
{
    out.push_back([m](const QByteArray &bytes) { decode_as(m, bytes); });
}

// Every message a worker process receives: its start record, its own protocol and each of its
// players' protocol.
const std::vector<Decoder> &decoders()
{
    static const std::vector<Decoder> all = [] {
        std::vector<Decoder> d;
#define TESSELO_FUZZ_START(name, args) add(d, WorkerStartMessages::name);
#define TESSELO_FUZZ_WORKER(name, args) add(d, WorkerMessages::name);
#define TESSELO_FUZZ_PLAYER(name, args) add(d, PlayerMessages::name);
        TESSELO_WORKER_START_MESSAGES(TESSELO_FUZZ_START)
        TESSELO_WORKER_MESSAGES(TESSELO_FUZZ_WORKER)
        TESSELO_PLAYER_MESSAGES(TESSELO_FUZZ_PLAYER)
#undef TESSELO_FUZZ_START
#undef TESSELO_FUZZ_WORKER
#undef TESSELO_FUZZ_PLAYER
        return d;
    }();
    return all;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Records read their defaults from the settings, kept in a throw-away data folder. No GUI
    // application, as in a worker: a value that needs one must be refused, not built.
    fuzz::start_process(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::vector<Decoder> &all = decoders();
    all[bytes[0] % all.size()](
        QByteArray(reinterpret_cast<const char *>(bytes + 1), int(size - 1)));
    return 0;
}
