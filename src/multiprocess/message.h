#pragma once
// The byte form of a named message: a version byte, then a QDataStream (fixed Qt version) with
// the name, the argument count and each argument in order. Records supply their own form by
// specialising MessageCodec; channel ends travel as descriptors beside the bytes.

#include "multiprocess/channel.h"
#include "params/constants.h"

#include <QByteArray>
#include <QDataStream>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace tesselo {

inline constexpr quint8 MESSAGE_VERSION = 1;
inline constexpr QDataStream::Version MESSAGE_STREAM_VERSION = QDataStream::Qt_5_15;

class MessageWriter
{
public:
    MessageWriter(const QString &name, int argument_count);
    QDataStream &stream() { return *m_stream; }
    // The end is kept alive until the message is sent; the receiver gets its own descriptor.
    int add_end(const ChannelEnd &end);
    const QByteArray &data() const { return *m_data; }
    std::vector<int> fds() const;

private:
    // On the heap so the writer can move while the stream keeps pointing at its bytes.
    std::unique_ptr<QByteArray> m_data = std::make_unique<QByteArray>();
    std::unique_ptr<QDataStream> m_stream;
    std::vector<ChannelEnd> m_ends;
};

class MessageReader
{
public:
    // Nothing for bytes of another version or without a readable header.
    static std::optional<MessageReader> parse(ChannelEnd::Received received);
    const QString &name() const { return m_name; }
    int argument_count() const { return m_argc; }
    QDataStream &stream() { return *m_stream; }
    // The received descriptor at this index, or an invalid end.
    ChannelEnd take_end(int index);
    // Every argument was read and nothing is left over.
    bool is_complete() const { return m_stream->status() == QDataStream::Ok && m_stream->atEnd(); }
    // Whether `count` elements of at least `min_bytes` each can still follow: a count that
    // cannot is a malformed message, never an allocation.
    bool can_hold(quint32 count, int min_bytes) const;
    // Whether the length-prefixed text or bytes next in the stream end within the message: Qt
    // makes room for a claimed length (a mebibyte at a time) before it reads what is there.
    bool next_block_fits() const;

private:
    MessageReader(QByteArray data, std::vector<ChannelEnd> ends);
    std::unique_ptr<QDataStream> m_stream;
    std::vector<ChannelEnd> m_ends;
    QString m_name;
    int m_argc = 0;
};

// write(writer, value) and read(reader, value) -> false when the bytes do not form a value.
template <class T, class Enable = void> struct MessageCodec;

template <class T> void write_argument(MessageWriter &w, const T &value)
{
    MessageCodec<T>::write(w, value);
}

template <class T> bool read_argument(MessageReader &r, T &value)
{
    return MessageCodec<T>::read(r, value) && r.stream().status() == QDataStream::Ok;
}

// Numbers: every integer (bool included) travels as 64 bits and every floating-point number as
// a double, so sender and receiver need not agree on the width (int and qint64, bool and int).
template <class T> struct MessageCodec<T, std::enable_if_t<std::is_arithmetic_v<T>>>
{
    static void write(MessageWriter &w, const T &v)
    {
        if constexpr (std::is_floating_point_v<T>)
            w.stream() << double(v);
        else
            w.stream() << qint64(v);
    }
    static bool read(MessageReader &r, T &v)
    {
        if constexpr (std::is_floating_point_v<T>) {
            double wide = 0;
            r.stream() >> wide;
            v = T(wide);
        } else if constexpr (std::is_same_v<T, bool>) {
            qint64 wide = 0;
            r.stream() >> wide;
            v = wide != 0;
        } else {
            qint64 wide = 0;
            r.stream() >> wide;
            v = T(wide);
        }
        return true;
    }
};

template <class T> struct StreamCodec
{
    static void write(MessageWriter &w, const T &v) { w.stream() << v; }
    static bool read(MessageReader &r, T &v)
    {
        r.stream() >> v;
        return true;
    }
};
// A text or bytes whose claimed length runs past the message is refused before room is made.
template <class T> struct BlockCodec
{
    static void write(MessageWriter &w, const T &v) { w.stream() << v; }
    static bool read(MessageReader &r, T &v)
    {
        if (!r.next_block_fits()) {
            r.stream().setStatus(QDataStream::ReadCorruptData);
            return false;
        }
        r.stream() >> v;
        return r.stream().status() == QDataStream::Ok;
    }
};
template <> struct MessageCodec<QString> : BlockCodec<QString>
{
};
template <> struct MessageCodec<QByteArray> : BlockCodec<QByteArray>
{
};
// A count, then each text; the count is checked against the bytes left before anything is made.
template <> struct MessageCodec<QStringList>
{
    static void write(MessageWriter &w, const QStringList &v);
    static bool read(MessageReader &r, QStringList &v);
};
template <> struct MessageCodec<QSize> : StreamCodec<QSize>
{
};
// Initial data maps carry plain values only: numbers, booleans and texts, each with a kind
// byte. Any other kind (a picture, a nested map) is a programming error when sending and a
// malformed message when received, so a receiver never builds what it does not expect.
template <> struct MessageCodec<QVariantMap>
{
    static void write(MessageWriter &w, const QVariantMap &v);
    static bool read(MessageReader &r, QVariantMap &v);
};

// Enumerations of the shared vocabulary travel as their stored text, so a value arrives as the
// same member whatever its number.
template <class E>
struct MessageCodec<
    E, std::enable_if_t<std::is_enum_v<E>, std::void_t<decltype(EnumInfo<E>::members)>>>
{
    static void write(MessageWriter &w, const E &v) { w.stream() << enum_text(v); }
    static bool read(MessageReader &r, E &v)
    {
        QString text;
        if (!MessageCodec<QString>::read(r, text))
            return false;
        const std::optional<E> value = enum_from_text<E>(text);
        if (value)
            v = *value;
        return value.has_value();
    }
};

template <class T> struct MessageCodec<std::optional<T>>
{
    static void write(MessageWriter &w, const std::optional<T> &v)
    {
        w.stream() << v.has_value();
        if (v)
            write_argument(w, *v);
    }
    static bool read(MessageReader &r, std::optional<T> &v)
    {
        bool present = false;
        r.stream() >> present;
        if (!present) {
            v.reset();
            return true;
        }
        T value{};
        if (!read_argument(r, value))
            return false;
        v = std::move(value);
        return true;
    }
};

template <class A, class B> struct MessageCodec<std::pair<A, B>>
{
    static void write(MessageWriter &w, const std::pair<A, B> &v)
    {
        write_argument(w, v.first);
        write_argument(w, v.second);
    }
    static bool read(MessageReader &r, std::pair<A, B> &v)
    {
        return read_argument(r, v.first) && read_argument(r, v.second);
    }
};

template <class T> struct MessageCodec<std::vector<T>>
{
    static void write(MessageWriter &w, const std::vector<T> &v)
    {
        w.stream() << quint32(v.size());
        for (const T &item : v)
            write_argument(w, item);
    }
    static bool read(MessageReader &r, std::vector<T> &v)
    {
        quint32 n = 0;
        r.stream() >> n;
        v.clear();
        if (!r.can_hold(n, 1)) // every element takes at least a byte
            return false;
        for (quint32 i = 0; i < n; ++i) {
            T item{};
            if (!read_argument(r, item))
                return false;
            v.push_back(std::move(item));
        }
        return true;
    }
};

// Maps keep their order (QMap and std::map are ordered by key).
template <class Map, class K, class V> struct MapCodec
{
    static void write(MessageWriter &w, const Map &m)
    {
        w.stream() << quint32(m.size());
        for (auto it = m.begin(); it != m.end(); ++it) {
            if constexpr (std::is_same_v<Map, QMap<K, V>>) {
                write_argument(w, it.key());
                write_argument(w, it.value());
            } else {
                write_argument(w, it->first);
                write_argument(w, it->second);
            }
        }
    }
    static bool read(MessageReader &r, Map &m)
    {
        quint32 n = 0;
        r.stream() >> n;
        m.clear();
        if (!r.can_hold(n, 2))
            return false;
        for (quint32 i = 0; i < n; ++i) {
            K key{};
            V value{};
            if (!read_argument(r, key) || !read_argument(r, value))
                return false;
            m.insert({key, std::move(value)});
        }
        return true;
    }
};
template <class K, class V> struct MessageCodec<std::map<K, V>> : MapCodec<std::map<K, V>, K, V>
{
};

template <> struct MessageCodec<ChannelEnd>
{
    static void write(MessageWriter &w, const ChannelEnd &end)
    {
        w.stream() << qint32(end.is_valid() ? w.add_end(end) : -1);
    }
    static bool read(MessageReader &r, ChannelEnd &end)
    {
        qint32 index = -1;
        r.stream() >> index;
        end = r.take_end(index);
        return index < 0 || end.is_valid();
    }
};

// A whole message: name and arguments.
template <class... A> MessageWriter encode_message(const QString &name, const A &...args)
{
    MessageWriter w(name, int(sizeof...(A)));
    (write_argument(w, args), ...);
    return w;
}

// Reads the arguments into a tuple; false when the count, a value or the length does not fit.
template <class... A> bool decode_arguments(MessageReader &r, std::tuple<A...> &args)
{
    if (r.argument_count() != int(sizeof...(A)))
        return false;
    const bool ok =
        std::apply([&](auto &...a) { return (read_argument(r, a) && ... && true); }, args);
    return ok && r.is_complete();
}

} // namespace tesselo
