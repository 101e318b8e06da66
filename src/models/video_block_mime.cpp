/*
 * Turns a dragged video block into bytes and back, in two layers. The byte layer writes and parses
 * the JSON; the QMimeData layer wraps it under one MIME type, so both directions must keep using
 * that same type. Reading stops at the first failed check and gives nullopt, never a partly filled
 * block.
 */
#include "models/video_block_mime.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tesselo {

QByteArray VideoBlockMime::to_bytes() const
{
    const json::Value v =
        json::Object{{QStringLiteral("id"), id}, {QStringLiteral("video"), video.to_json()}};
    return v.dump().toUtf8();
}

std::optional<VideoBlockMime> VideoBlockMime::from_bytes(const QByteArray &data)
{
    if (data.size() > VIDEO_BLOCK_MIME_MAX_BYTES)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject obj = doc.object();
    const QJsonValue id = obj.value(QLatin1String("id"));
    const QJsonValue video = obj.value(QLatin1String("video"));
    // A missing key comes back as an undefined value, which is neither a string nor an object, so
    // absence and wrong type are refused together.
    if (!id.isString() || !video.isObject())
        return std::nullopt;
    auto record = Video::from_json(video.toObject());
    if (!record)
        return std::nullopt;
    return VideoBlockMime{id.toString(), std::move(record).value()};
}

std::unique_ptr<QMimeData> VideoBlockMime::to_mime_data() const
{
    auto mime = std::make_unique<QMimeData>();
    mime->setData(QString::fromLatin1(VIDEO_BLOCK_MIME_TYPE), to_bytes());
    return mime;
}

std::optional<VideoBlockMime> VideoBlockMime::from_mime_data(const QMimeData *data)
{
    const QString type = QString::fromLatin1(VIDEO_BLOCK_MIME_TYPE);
    if (!data || !data->hasFormat(type))
        return std::nullopt;
    return from_bytes(data->data(type));
}

} // namespace tesselo
