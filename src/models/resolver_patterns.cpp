#include "models/resolver_patterns.h"

#include "utils/json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tesselo {

QString ResolverPatterns::to_json() const
{
    json::Array arr;
    for (const ResolverPattern &p : items)
        arr.push_back(json::Object{{QStringLiteral("pattern"), p.pattern},
                                   {QStringLiteral("pattern_type"), enum_text(p.pattern_type)},
                                   {QStringLiteral("resolver"), enum_text(p.resolver)}});
    return json::Value(std::move(arr)).dump();
}

std::optional<ResolverPatterns> ResolverPatterns::from_json(const QString &text)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    ResolverPatterns out;
    for (const QJsonValue &v : doc.array()) {
        if (!v.isObject())
            return std::nullopt;
        const QJsonObject o = v.toObject();
        const QJsonValue pattern = o.value(QLatin1String("pattern"));
        const QJsonValue type = o.value(QLatin1String("pattern_type"));
        const QJsonValue resolver = o.value(QLatin1String("resolver"));
        if (!pattern.isString() || !type.isString() || !resolver.isString())
            return std::nullopt;
        const auto t = enum_from_text<ResolverPatternType>(type.toString());
        const auto r = enum_from_text<URLResolver>(resolver.toString());
        if (!t || !r)
            return std::nullopt;
        out.items.push_back({pattern.toString(), *t, *r});
    }
    return out;
}

} // namespace tesselo
