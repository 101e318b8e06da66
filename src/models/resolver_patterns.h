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
    static constexpr const char *label_context = "SettingsDialog - Resolver Pattern Type";
    static constexpr std::array members{
        EnumMember<ResolverPatternType>{
            ResolverPatternType::WILDCARD_HOST, "wildcard_host",
            QT_TRANSLATE_NOOP("SettingsDialog - Resolver Pattern Type", "Host Wildcard")},
        EnumMember<ResolverPatternType>{
            ResolverPatternType::WILDCARD_URL, "wildcard_url",
            QT_TRANSLATE_NOOP("SettingsDialog - Resolver Pattern Type", "URL Wildcard")},
        EnumMember<ResolverPatternType>{
            ResolverPatternType::REGEX, "regex",
            QT_TRANSLATE_NOOP("SettingsDialog - Resolver Pattern Type", "URL Regex")},
        EnumMember<ResolverPatternType>{
            ResolverPatternType::DISABLED, "disabled",
            QT_TRANSLATE_NOOP("SettingsDialog - Resolver Pattern Type", "Disabled")}};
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

    // Why the pattern can never match as written: a REGEX row whose expression does not
    // compile. Absent for every other row.
    std::optional<QString> error() const;
    // Blank and DISABLED rows never match. WILDCARD_HOST matches the URL's host ("*.d" also d
    // itself, "**.d" its subdomains only), WILDCARD_URL the whole URL, REGEX a beginning of it.
    // A REGEX row that does not compile (hand-edited into the file) matches nothing and logs a
    // warning, so one bad row cannot fail every resolution.
    bool is_match(const QString &url) const;
};

struct ResolverPatterns
{
    std::vector<ResolverPattern> items;

    QString to_json() const; // "[]" when empty
    // Absent when the text is not a valid list of pattern objects.
    static std::optional<ResolverPatterns> from_json(const QString &text);
    // The resolver of the first matching row, in list order.
    std::optional<URLResolver> get_resolver(const QString &url) const;
    bool operator==(const ResolverPatterns &o) const { return items == o.items; }
    bool operator!=(const ResolverPatterns &o) const { return !(*this == o); }
};

} // namespace tesselo
