#include "multiprocess/message.h"

namespace tesselo {

MessageWriter::MessageWriter(const QString &name, int argument_count)
    : m_stream(std::make_unique<QDataStream>(m_data.get(), QIODevice::WriteOnly))
{
    m_stream->setVersion(MESSAGE_STREAM_VERSION);
    *m_stream << MESSAGE_VERSION << name << quint8(argument_count);
}

int MessageWriter::add_end(const ChannelEnd &end)
{
    m_ends.push_back(end);
    return int(m_ends.size()) - 1;
}

std::vector<int> MessageWriter::fds() const
{
    std::vector<int> fds;
    for (const ChannelEnd &end : m_ends)
        fds.push_back(end.fd());
    return fds;
}

MessageReader::MessageReader(QByteArray data, std::vector<ChannelEnd> ends)
    : m_stream(std::make_unique<QDataStream>(data))
    , m_ends(std::move(ends))
{
    m_stream->setVersion(MESSAGE_STREAM_VERSION);
}

std::optional<MessageReader> MessageReader::parse(ChannelEnd::Received received)
{
    MessageReader reader(std::move(received.data), std::move(received.fds));
    quint8 version = 0;
    quint8 argc = 0;
    *reader.m_stream >> version;
    if (version != MESSAGE_VERSION)
        return std::nullopt;
    *reader.m_stream >> reader.m_name >> argc;
    if (reader.m_stream->status() != QDataStream::Ok)
        return std::nullopt;
    reader.m_argc = argc;
    return std::optional<MessageReader>(std::move(reader));
}

ChannelEnd MessageReader::take_end(int index)
{
    if (index < 0 || index >= int(m_ends.size()))
        return {};
    return std::exchange(m_ends[size_t(index)], ChannelEnd());
}

} // namespace tesselo
