/*
 * Matches URLs against resolver patterns and converts the pattern list to and from JSON text.
 * Wildcards are translated into regular expressions that must cover the whole text, while REGEX
 * rows are used as written and only have to match from the start. A list lookup asks its rows in
 * order and stops at the first match, so the order of the rows is their precedence.
 */
#include "models/resolver_patterns.h"

#include "utils/json.h"
#include "utils/logging.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace tesselo {

namespace {

// Letter case is ignored on Windows and counts elsewhere.
QRegularExpression::PatternOptions wildcard_options()
{
#ifdef Q_OS_WIN
    return QRegularExpression::CaseInsensitiveOption;
#else
    return QRegularExpression::NoPatternOption;
#endif
}

// Shell-style wildcards over the whole text: '*' any run (slashes and dots included), '?' one
// character, "[set]" and "[!set]" one character in or out of the set; a '[' without its ']' is
// itself.
QRegularExpression wildcard_expression(const QString &pattern)
{
    QString rx;
    const int n = pattern.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('*')) {
            rx += QLatin1String(".*");
        } else if (c == QLatin1Char('?')) {
            rx += QLatin1Char('.');
        } else if (c == QLatin1Char('[')) {
            // j looks for the closing bracket while i stays at the opening one, so an unclosed "["
            // can be written as a literal and the characters after it are still translated
            // normally.
            int j = i + 1;
            if (j < n && pattern.at(j) == QLatin1Char('!'))
                ++j;
            if (j < n && pattern.at(j) == QLatin1Char(']'))
                ++j; // a ']' right after the opening is one of the set
            while (j < n && pattern.at(j) != QLatin1Char(']'))
                ++j;
            if (j >= n) {
                rx += QLatin1String("\\[");
                continue;
            }
            QString set = pattern.mid(i + 1, j - i - 1);
            const bool negated = set.startsWith(QLatin1Char('!'));
            if (negated)
                set.remove(0, 1);
            // Backslashes must be doubled first; done later, this would also double those added by
            // the next replacements. "-" is left alone, so a range such as "[a-c]" still works.
            set.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
            // Only "!" negates a set, so a "^" in it is escaped to stand for itself.
            set.replace(QLatin1Char('^'), QLatin1String("\\^"));
            set.replace(QLatin1Char('['), QLatin1String("\\["));
            set.replace(QLatin1Char(']'), QLatin1String("\\]"));
            rx += QLatin1Char('[');
            if (negated)
                rx += QLatin1Char('^');
            rx += set;
            rx += QLatin1Char(']');
            // Moves to the closing bracket; the loop's own step then goes past it.
            i = j;
        } else {
            rx += QRegularExpression::escape(QString(c));
        }
    }
    return QRegularExpression(QLatin1String("\\A(?:") + rx + QLatin1String(")\\z"),
                              wildcard_options());
}

bool wildcard_match(const QString &text, const QString &pattern)
{
    return wildcard_expression(pattern).match(text).hasMatch();
}

// The host is put in lower case before matching. Dropping one star from "**.d" leaves "*.d", which
// needs something before the dot; "*.d" itself is also tried without its first two characters, to
// let "d" match.
bool host_match(const QString &url, const QString &pattern)
{
    const QString host = QUrl(url).host(QUrl::FullyDecoded).toLower();
    if (pattern.startsWith(QLatin1String("**.")))
        return wildcard_match(host, pattern.mid(1));
    if (pattern.startsWith(QLatin1String("*.")))
        return wildcard_match(host, pattern) || wildcard_match(host, pattern.mid(2));
    return wildcard_match(host, pattern);
}

} // namespace

// Compiles the expression just to get its message, without matching anything.
std::optional<QString> ResolverPattern::error() const
{
    if (pattern_type != ResolverPatternType::REGEX)
        return std::nullopt;
    const QRegularExpression rx(pattern);
    if (rx.isValid())
        return std::nullopt;
    return rx.errorString();
}

bool ResolverPattern::is_match(const QString &url) const
{
    // An empty expression would match every URL, so blank rows stop here whatever their type.
    if (pattern.trimmed().isEmpty())
        return false;
    switch (pattern_type) {
    case ResolverPatternType::WILDCARD_HOST:
        return host_match(url, pattern);
    case ResolverPatternType::WILDCARD_URL:
        return wildcard_match(url, pattern);
    case ResolverPatternType::REGEX: {
        const QRegularExpression rx(pattern);
        // Tested on each call, so the warning is repeated for every URL that reaches a broken row.
        // The lookup then goes on to the next row.
        if (!rx.isValid()) {
            Logger(QStringLiteral("ResolverPattern"))
                .warning(QStringLiteral("Resolver pattern \"%1\" is not a valid regular "
                                        "expression (%2); it matches nothing")
                             .arg(pattern, rx.errorString()));
            return false;
        }
        return rx
            .match(url, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption)
            .hasMatch();
    }
    case ResolverPatternType::DISABLED:
        return false;
    }
    return false;
}

std::optional<URLResolver> ResolverPatterns::get_resolver(const QString &url) const
{
    for (const ResolverPattern &p : items)
        if (p.is_match(url))
            return p.resolver;
    return std::nullopt;
}

// Types and resolvers are written as their enum texts, which from_json turns back into values.
QString ResolverPatterns::to_json() const
{
    json::Array arr;
    for (const ResolverPattern &p : items)
        arr.push_back(json::Object{{QStringLiteral("pattern"), p.pattern},
                                   {QStringLiteral("pattern_type"), enum_text(p.pattern_type)},
                                   {QStringLiteral("resolver"), enum_text(p.resolver)}});
    return json::Value(std::move(arr)).dump();
}

// All or nothing: a single bad row refuses the whole text, so a caller never gets a shortened
// list. An empty array is valid and gives an empty list. Whether a REGEX row compiles is not
// checked here; is_match deals with that.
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
        // A missing member reads as undefined, which is not a string, so this one test covers
        // absent members as well as wrong types.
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
