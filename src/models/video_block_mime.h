#pragma once
// The drag payload of a video block: the block's id and its whole Video record, carried as UTF-8
// JSON {"id": ..., "video": {...}} under the program's own MIME type.

#include "models/video.h"

#include <QByteArray>
#include <QMimeData>
#include <QString>
#include <memory>
#include <optional>

namespace tesselo {

inline constexpr const char *VIDEO_BLOCK_MIME_TYPE = "application/x-tesselo-video";
// Any program can offer data under the payload's type: a larger payload is refused unread. A
// record with the longest URL and a long title stays far below it.
inline constexpr int VIDEO_BLOCK_MIME_MAX_BYTES = 256 * 1024;

struct VideoBlockMime
{
    QString id;  // the dragged block's id
    Video video; // every member written, absent ones as null

    QByteArray to_bytes() const;
    // The payload bytes, validated like any stored record; nullopt when anything fails or the
    // bytes pass VIDEO_BLOCK_MIME_MAX_BYTES.
    static std::optional<VideoBlockMime> from_bytes(const QByteArray &data);

    // A QMimeData carrying the payload under VIDEO_BLOCK_MIME_TYPE (owned by the caller, or by
    // the QDrag it is handed to).
    std::unique_ptr<QMimeData> to_mime_data() const;
    // nullopt when the data carries no payload or an invalid one.
    static std::optional<VideoBlockMime> from_mime_data(const QMimeData *data);
};

} // namespace tesselo
