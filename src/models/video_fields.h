#pragma once
// The fields of a Video, each named once with everything that is done with it by name: its JSON
// member in both directions, the range checks of its value and the comparison with a command's
// value. The table's order is the member order of the JSON form.

#include "models/video.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <QVector>
#include <vector>

namespace tesselo {

class VideoMemberReader; // reads JSON members into a record, collecting every offending field

struct VideoField
{
    const char *name;
    // The member's value as written.
    json::Value (*write)(const Video &video);
    // An optional member that holds nothing: written as null, or left out on request.
    bool (*absent)(const Video &video);
    // Takes the member, when present, into the record; a wrong type or value is listed.
    void (*read)(VideoMemberReader &reader, const char *name, Video &video);
    // Range checks of the value; null where every value of the type is valid.
    void (*check)(const char *name, const Video &video, QVector<FieldError> &errors);
    // Equality with a command's value (enumerations by stored text or index); null for the
    // location and the crop, which no predicate asks about.
    bool (*equals)(const Video &video, const QVariant &value);
    // Read before the others: the record's setting-backed defaults are taken only once a real
    // location is known (the location alone).
    bool read_first = false;
};

// Every field in declaration order.
const std::vector<VideoField> &video_fields();
// The field of that name; null when there is none.
const VideoField *find_video_field(const QString &name);

} // namespace tesselo
