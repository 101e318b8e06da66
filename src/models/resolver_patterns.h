#pragma once
// URL patterns that choose which resolver is tried first for a URL. Stored as one JSON text.

#include "params/constants.h"

#include <QString>
#include <optional>
#include <vector>

namespace tesselo {

enum class ResolverPatternType { WILDCARD_HOST, WILDCARD_URL, REGEX, DISABLED };

template <> struct EnumInfo<ResolverPatternType>
{
    static constexpr const char *type_name = "ResolverPatternType";
    static constexpr const char *label_context = "ResolverPatternsList";
    static constexpr std::array members{
        EnumMember<ResolverPatternType>{ResolverPatternType::WILDCARD_HOST, "wildcard_host",
                                        QT_TRANSLATE_NOOP("ResolverPatternsList", "Host Wildcard")},
        EnumMember<ResolverPatternType>{ResolverPatternType::WILDCARD_URL, "wildcard_url",
                                        QT_TRANSLATE_NOOP("ResolverPatternsList", "URL Wildcard")},
        EnumMember<ResolverPatternType>{ResolverPatternType::REGEX, "regex",
                                        QT_TRANSLATE_NOOP("ResolverPatternsList", "URL Regex")},
        EnumMember<ResolverPatternType>{ResolverPatternType::DISABLED, "disabled",
                                        QT_TRANSLATE_NOOP("ResolverPatternsList", "Disabled")}};
};

struct ResolverPattern
{
    QString pattern;
    ResolverPatternType pattern_type = ResolverPatternType::WILDCARD_HOST;
    URLResolver resolver = URLResolver::LIVE_EXTRACTOR;
    bool operator==(const ResolverPattern &o) const
    {
        return pattern == o.pattern && pattern_type == o.pattern_type && resolver == o.resolver;
    }
};

struct ResolverPatterns
{
    std::vector<ResolverPattern> items;

    QString to_json() const; // "[]" when empty
    // Absent when the text is not a valid list of pattern objects.
    static std::optional<ResolverPatterns> from_json(const QString &text);
    bool operator==(const ResolverPatterns &o) const { return items == o.items; }
    bool operator!=(const ResolverPatterns &o) const { return !(*this == o); }
};

} // namespace tesselo
