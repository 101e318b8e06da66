/*
 * Turns a saved arrangement into JSON and back, and keeps the ids within one list distinct.
 * Reading gathers structural errors over the whole object and gives a snapshot only when there are
 * none; videos that fail their own validation are set aside instead. Ids are repaired last, on the
 * videos that were kept.
 */
#include "models/snapshot.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace tesselo {

namespace {
FieldError snapshot_error(const QString &field, const char *code, const char *message)
{
    return FieldError{field, QString::fromLatin1(code), QString::fromLatin1(message)};
}
} // namespace

json::Value Snapshot::to_json() const
{
    VideoJsonOptions whole;
    whole.omit_absent = true;
    json::Array list;
    list.reserve(size_t(videos.size()));
    for (const Video &v : videos)
        list.push_back(v.to_json(whole));
    return json::Object{{QStringLiteral("grid_state"), grid_state.to_json()},
                        {QStringLiteral("videos"), std::move(list)}};
}

Validated<Snapshot> Snapshot::from_json(const QJsonValue &value, QVector<SkippedVideo> *skipped)
{
    if (!value.isObject())
        return ValidationFailure{{snapshot_error(QString(), "type.dict", "an object expected")}};
    const QJsonObject obj = value.toObject();
    QVector<FieldError> errors;

    Snapshot snapshot;
    const QJsonValue grid = obj.value(QLatin1String("grid_state"));
    if (grid.isUndefined()) {
        errors << snapshot_error(QStringLiteral("grid_state"), "value.missing", "field required");
    } else if (const auto g =
                   grid.isObject() ? GridState::from_json(grid.toObject()) : std::nullopt) {
        snapshot.grid_state = *g;
    } else {
        errors << snapshot_error(QStringLiteral("grid_state"), "type.grid_state",
                                 "a valid grid state expected");
    }

    const QJsonValue videos = obj.value(QLatin1String("videos"));
    if (videos.isUndefined()) {
        errors << snapshot_error(QStringLiteral("videos"), "value.missing", "field required");
    } else if (!videos.isArray()) {
        errors << snapshot_error(QStringLiteral("videos"), "type.list", "a list expected");
    } else {
        const QJsonArray list = videos.toArray();
        for (int i = 0; i < list.size(); ++i) {
            const QJsonValue item = list.at(i);
            if (!item.isObject()) {
                // The index is the position in the stored list from 0, so a bare number as the
                // third item is reported as "videos.2".
                errors << snapshot_error(QStringLiteral("videos.%1").arg(i), "type.dict",
                                         "an object expected");
                continue;
            }
            auto video = Video::from_json(item.toObject());
            if (video) {
                snapshot.videos << std::move(video).value();
            } else if (skipped) {
                // toString() gives an empty text when uri is missing or not a string. With a null
                // `skipped` the video is dropped without a trace.
                const QJsonValue uri = item.toObject().value(QLatin1String("uri"));
                *skipped << SkippedVideo{uri.toString(), video.failure()};
            }
        }
    }
    // Tested only after both members are read, so one failure lists the errors of both; `skipped`
    // may already hold entries when the snapshot is rejected.
    if (!errors.isEmpty())
        return ValidationFailure{errors};
    make_ids_unique(snapshot.videos);
    return snapshot;
}

std::optional<int> snapshot_number(const QString &key)
{
    // Comparing with '0' and '9' keeps out the digits of other scripts, which QChar::isDigit would
    // accept; "07" fails on its length.
    if (key.size() != 1 || key.at(0).unicode() < '0' || key.at(0).unicode() > '9')
        return std::nullopt;
    const int n = key.at(0).unicode() - '0';
    if (n < SNAPSHOT_MIN_NUMBER || n > SNAPSHOT_MAX_NUMBER)
        return std::nullopt;
    return n;
}

void make_ids_unique(VideoList &videos)
{
    QSet<QUuid> seen;
    for (Video &v : videos) {
        // A fresh id is tested again before it is taken. With ids A, B, A the third record changes
        // and the first two stay as they are.
        while (seen.contains(v.id))
            v.id = QUuid::createUuid();
        seen.insert(v.id);
    }
}

} // namespace tesselo
