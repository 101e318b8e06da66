/*
 * Fills a grid record from the playlist settings and carries it to and from JSON, using the same
 * three member names in both directions.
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
    return json::Object{{QStringLiteral("mode"), enum_text(mode)},
                        {QStringLiteral("is_fit"), is_fit},
                        {QStringLiteral("size"), size}};
}

std::optional<GridState> GridState::from_json(const QJsonObject &obj)
{
    // Starting from the settings gives each absent member its value, so an empty object yields the
    // current settings, while a member present as null is rejected as a wrong type.
    GridState g;
    if (obj.contains(QLatin1String("mode"))) {
        const QJsonValue v = obj.value(QLatin1String("mode"));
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
        // JSON has one number type, so wholeness is tested by value: 3.0 is read as 3 and 3.5 is
        // refused; 0 and 1000000 are both accepted.
        const QJsonValue v = obj.value(QLatin1String("size"));
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d != double(qint64(d)) || d < 0 || d > 1000000)
            return std::nullopt;
        g.size = int(d);
    }
    return g;
}

} // namespace tesselo
