/*
 * Builds and takes apart the bytes of a message: the header, the list of channel ends, and the
 * arguments that are lists or value maps. The writer streams the header first, then codecs append
 * arguments, with a channel end noted in the stream by its index. parse() yields a reader once the
 * header holds, and the list and map codecs then test their count against the bytes left before
 * they loop.
 */
#include "multiprocess/message.h"

#include <QtEndian>

#include <stdexcept>

namespace tesselo {

MessageWriter::MessageWriter(const QString &name, int argument_count)
    : m_stream(std::make_unique<QDataStream>(m_data.get(), QIODevice::WriteOnly))
{
    // Set before the first write and matched by the reader, since Qt's byte layout depends on it.
    // A ping without arguments takes 14 bytes: version 1, name length 4, UTF-16 name 8, argument
    // count 1.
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
    // Same order as the indices from add_end, which is how the receiver's take_end finds the right
    // descriptor.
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
    // An empty message leaves version at 0, so it is refused here as well.
    if (version != MESSAGE_VERSION)
        return std::nullopt;
    if (!reader.next_block_fits())
        return std::nullopt;
    *reader.m_stream >> reader.m_name >> argc;
    if (reader.m_stream->status() != QDataStream::Ok)
        return std::nullopt;
    reader.m_argc = argc;
    return std::optional<MessageReader>(std::move(reader));
}

bool MessageReader::can_hold(quint32 count, int min_bytes) const
{
    const QIODevice *device = m_stream->device();
    // Multiplied as 64 bits, so a count of 4294967295 cannot wrap round to something small. With
    // 20 bytes left and min_bytes 4, a count of 5 passes and 6 does not.
    return device && qint64(count) * min_bytes <= device->bytesAvailable();
}

bool MessageReader::next_block_fits() const
{
    QIODevice *device = m_stream->device();
    char prefix[4];
    // Peeking leaves the stream where it is, so the real read still sees the length. The bytes
    // available include these 4: with 10 left, a length of 6 fits and 7 does not.
    if (!device || device->peek(prefix, 4) != 4)
        return false;
    const quint32 length = qFromBigEndian<quint32>(prefix);
    // All ones is Qt's null text or array, with nothing after it.
    return length == 0xffffffffu || qint64(length) <= device->bytesAvailable() - 4;
}

void MessageCodec<QStringList>::write(MessageWriter &w, const QStringList &v)
{
    w.stream() << quint32(v.size());
    for (const QString &s : v)
        w.stream() << s;
}

bool MessageCodec<QStringList>::read(MessageReader &r, QStringList &v)
{
    quint32 n = 0;
    r.stream() >> n;
    v.clear();
    if (r.stream().status() != QDataStream::Ok || !r.can_hold(n, 4))
        return false;
    for (quint32 i = 0; i < n; ++i) {
        QString s;
        if (!MessageCodec<QString>::read(r, s))
            return false;
        v << s;
    }
    return true;
}

namespace {
// The kind byte records the exact type, so an int and a qlonglong come back as what they were.
enum class ValueKind : quint8 {
    Bool = 'b',
    Int = 'i',
    LongLong = 'I',
    UInt = 'u',
    ULongLong = 'U',
    Double = 'd',
    String = 's'
};
} // namespace

void MessageCodec<QVariantMap>::write(MessageWriter &w, const QVariantMap &v)
{
    w.stream() << quint32(v.size());
    for (auto it = v.begin(); it != v.end(); ++it) {
        w.stream() << it.key();
        const QVariant &value = it.value();
        switch (value.userType()) {
        case QMetaType::Bool:
            w.stream() << quint8(ValueKind::Bool) << value.toBool();
            break;
        case QMetaType::Int:
            w.stream() << quint8(ValueKind::Int) << qint32(value.toInt());
            break;
        case QMetaType::LongLong:
            w.stream() << quint8(ValueKind::LongLong) << value.toLongLong();
            break;
        case QMetaType::UInt:
            w.stream() << quint8(ValueKind::UInt) << quint32(value.toUInt());
            break;
        case QMetaType::ULongLong:
            w.stream() << quint8(ValueKind::ULongLong) << value.toULongLong();
            break;
        case QMetaType::Double:
            w.stream() << quint8(ValueKind::Double) << value.toDouble();
            break;
        case QMetaType::QString:
            w.stream() << quint8(ValueKind::String) << value.toString();
            break;
        default:
            // An invalid QVariant ends here too. Entries before it are already in the stream, so
            // the writer is of no use after the throw.
            throw std::logic_error(QStringLiteral("A message map cannot carry a %1 (key %2)")
                                       .arg(QString::fromLatin1(value.typeName()), it.key())
                                       .toStdString());
        }
    }
}

bool MessageCodec<QVariantMap>::read(MessageReader &r, QVariantMap &v)
{
    quint32 n = 0;
    r.stream() >> n;
    v.clear();
    // A key (at least its length) and a kind byte per entry.
    if (r.stream().status() != QDataStream::Ok || !r.can_hold(n, 5))
        return false;
    for (quint32 i = 0; i < n; ++i) {
        QString key;
        quint8 kind = 0;
        if (!MessageCodec<QString>::read(r, key))
            return false;
        r.stream() >> kind;
        QVariant value;
        // A kind that could not be read is 0 and falls to default.
        switch (ValueKind(kind)) {
        case ValueKind::Bool: {
            bool b = false;
            r.stream() >> b;
            value = b;
            break;
        }
        case ValueKind::Int: {
            qint32 x = 0;
            r.stream() >> x;
            value = int(x);
            break;
        }
        case ValueKind::LongLong: {
            qint64 x = 0;
            r.stream() >> x;
            value = qlonglong(x);
            break;
        }
        case ValueKind::UInt: {
            quint32 x = 0;
            r.stream() >> x;
            value = uint(x);
            break;
        }
        case ValueKind::ULongLong: {
            quint64 x = 0;
            r.stream() >> x;
            value = qulonglong(x);
            break;
        }
        case ValueKind::Double: {
            double x = 0;
            r.stream() >> x;
            value = x;
            break;
        }
        case ValueKind::String: {
            QString x;
            r.stream() >> x;
            value = x;
            break;
        }
        default:
            return false;
        }
        // A cut-off number reads as 0, so the status decides whether the value counts. A repeated
        // key is accepted, and the later value replaces the earlier.
        if (r.stream().status() != QDataStream::Ok)
            return false;
        v.insert(key, value);
    }
    return true;
}

ChannelEnd MessageReader::take_end(int index)
{
    if (index < 0 || index >= int(m_ends.size()))
        return {};
    // Leaves an invalid end behind, so an index used twice yields the descriptor once and the
    // second ChannelEnd argument fails to decode. The -1 written for an invalid end is caught by
    // the range test above.
    return std::exchange(m_ends[size_t(index)], ChannelEnd());
}

} // namespace tesselo
