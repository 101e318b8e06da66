/*
 * Fills a GridState from the settings, writes it as JSON and reads it back. Reading starts from a
 * default-constructed record, so the settings supply mode, fit and size, and members present in
 * the object then overwrite them one at a time. What writing leaves out, an off switch or a null
 * id, is what a fresh record holds, so a round trip gives an equal record.
 */
#include "models/shared_records.h"

#include "utils/settings.h"

namespace tesselo {

GridState::GridState()
    : mode(Settings().get(keys::playlist_grid_mode))
    , is_fit(Settings().get(keys::playlist_grid_fit))
    , size(Settings().get(keys::playlist_grid_size))
{}

json::Value GridState::to_json() const
{
    json::Object o{{QStringLiteral("mode"), enum_text(mode)},
                   {QStringLiteral("is_fit"), is_fit},
                   {QStringLiteral("size"), size}};
    if (is_featured)
        o.emplace_back(QStringLiteral("featured"), true);
    if (!featured_video.isNull())
        o.emplace_back(QStringLiteral("featured_video"),
                       featured_video.toString(QUuid::WithoutBraces));
    return o;
}

std::optional<GridState> GridState::from_json(const QJsonObject &obj)
{
    GridState g;
    if (obj.contains(QLatin1String("mode"))) {
        const QJsonValue v = obj.value(QLatin1String("mode"));
        // A value that is not a string and a text that names no mode both end as nullopt, so one
        // test rejects either.
        const auto mode = v.isString() ? enum_from_text<GridMode>(v.toString()) : std::nullopt;
        if (!mode)
            return std::nullopt;
        g.mode = *mode;
    }
    if (obj.contains(QLatin1String("is_fit"))) {
        const QJsonValue v = obj.value(QLatin1String("is_fit"));
        if (!v.isBool())
            return std::nullopt;
        g.is_fit = v.toBool();
    }
    if (obj.contains(QLatin1String("size"))) {
        const QJsonValue v = obj.value(QLatin1String("size"));
        const double d = v.toDouble(-1);
        // Fractions are refused rather than rounded: 2.5 truncates to 2 and no longer matches,
        // while 3 passes. The upper bound keeps the narrowing to int within range.
        if (!v.isDouble() || d != double(qint64(d)) || d < 0 || d > 1000000)
            return std::nullopt;
        g.size = int(d);
    }
    if (obj.contains(QLatin1String("featured"))) {
        const QJsonValue v = obj.value(QLatin1String("featured"));
        if (!v.isBool())
            return std::nullopt;
        g.is_featured = v.toBool();
    }
    if (obj.contains(QLatin1String("featured_video"))) {
        const QJsonValue v = obj.value(QLatin1String("featured_video"));
        const QUuid id = v.isString() ? QUuid::fromString(v.toString()) : QUuid();
        // Text that does not parse also yields a null id, so this one test covers a wrong type,
        // malformed text and a written null id.
        if (id.isNull())
            return std::nullopt;
        g.featured_video = id;
    }
    return g;
}

} // namespace tesselo
