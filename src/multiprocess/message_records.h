#pragma once
// Message forms of the records that travel between drivers and players: the records' own
// encodings (their JSON) where they have one, so every field, the cached initial time included,
// arrives whole.

#include "models/media.h"
#include "models/shared_records.h"
#include "models/video.h"
#include "multiprocess/message.h"

namespace tesselo {

template <> struct MessageCodec<VideoCrop>
{
    static void write(MessageWriter &w, const VideoCrop &c)
    {
        w.stream() << qint32(c.left) << qint32(c.top) << qint32(c.right) << qint32(c.bottom);
    }
    static bool read(MessageReader &r, VideoCrop &c)
    {
        qint32 left = 0, top = 0, right = 0, bottom = 0;
        r.stream() >> left >> top >> right >> bottom;
        c = VideoCrop{left, top, right, bottom};
        return true;
    }
};

// Encoded records travel as one byte array each and decode as a whole or not at all.
template <class T> struct EncodedRecordCodec
{
    static void write(MessageWriter &w, const T &v) { w.stream() << v.encode(); }
    static bool read(MessageReader &r, T &v)
    {
        QByteArray bytes;
        if (!MessageCodec<QByteArray>::read(r, bytes))
            return false;
        std::optional<T> decoded = T::decode(bytes);
        if (decoded)
            v = std::move(*decoded);
        return decoded.has_value();
    }
};
template <> struct MessageCodec<Media> : EncodedRecordCodec<Media>
{
};
template <> struct MessageCodec<MediaInput> : EncodedRecordCodec<MediaInput>
{
};

template <> struct MessageCodec<Video>
{
    static void write(MessageWriter &w, const Video &v)
    {
        w.stream() << v.to_json().dump().toUtf8();
    }
    static bool read(MessageReader &r, Video &v)
    {
        QByteArray bytes;
        if (!MessageCodec<QByteArray>::read(r, bytes))
            return false;
        Validated<Video> decoded = Video::from_json_text(bytes, VideoRead::Trusted);
        if (decoded)
            v = std::move(decoded).value();
        return decoded.ok();
    }
};

} // namespace tesselo
