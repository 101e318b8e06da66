/*
 * Decides in which order resolvers are tried for a URL. The designated site is tested first and
 * bypasses the patterns; for other URLs the first matching row, or else the given priority, leads
 * the order. Wildcards go through the platform's fnmatch on UTF-8 bytes, regular expressions
 * through Qt.
 */
#include "models/resolver_pattern_match.h"

#include "utils/logging.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <fnmatch.h>
#include <mutex>

namespace tesselo {

namespace {

// Shell-style: "*" any run (slashes and dots too), "?" one character, "[...]" and "[!...]" sets;
// a backslash is an ordinary character. Case-sensitive on this platform.
bool wildcard(const QString &pattern, const QString &text)
{
    const QByteArray p = pattern.toUtf8();
    const QByteArray t = text.toUtf8();
    // Without FNM_PATHNAME, "*" also crosses slashes.
    return ::fnmatch(p.constData(), t.constData(), FNM_NOESCAPE) == 0;
}

// "**.d.tv" is cut to "*.d.tv", which matches "x.d.tv" but not "d.tv". "*.d.tv" is tried a second
// time as "d.tv", so it takes in the bare host too.
bool host_matches(const QString &pattern, const QString &host)
{
    if (pattern.startsWith(QLatin1String("**.")))
        return wildcard(pattern.mid(1), host);
    if (pattern.startsWith(QLatin1String("*.")))
        return wildcard(pattern, host) || wildcard(pattern.mid(2), host);
    return wildcard(pattern, host);
}

// Named once per expression, however many addresses reach it.
void warn_bad_regex(const QString &pattern, const QString &error)
{
    static std::mutex mutex;
    static QSet<QString> named;
    {
        // Guards the shared set only; the lock is released before the warning is written.
        std::lock_guard lock(mutex);
        if (named.contains(pattern))
            return;
        named.insert(pattern);
    }
    static const Logger logger(QStringLiteral("ResolverPatterns"));
    logger.warning(QStringLiteral("Resolver pattern \"%1\" is not a valid regular expression (%2): "
                                  "it never matches")
                       .arg(pattern, error));
}

} // namespace

bool is_match(const ResolverPattern &pattern, const QString &url)
{
    // Needed because an empty regular expression would match every URL.
    if (pattern.pattern.trimmed().isEmpty())
        return false;
    switch (pattern.pattern_type) {
    case ResolverPatternType::WILDCARD_HOST:
        return host_matches(pattern.pattern, QUrl(url).host().toLower());
    case ResolverPatternType::WILDCARD_URL:
        return wildcard(pattern.pattern, url);
    case ResolverPatternType::REGEX: {
        const QRegularExpression re(pattern.pattern);
        if (!re.isValid()) {
            warn_bad_regex(pattern.pattern, re.errorString());
            return false;
        }
        return re
            .match(url, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption)
            .hasMatch();
    }
    case ResolverPatternType::DISABLED:
        return false;
    }
    return false;
}

std::optional<URLResolver> get_resolver(const ResolverPatterns &patterns, const QString &url)
{
    for (const ResolverPattern &p : patterns.items)
        if (is_match(p, url))
            return p.resolver;
    return std::nullopt;
}

bool is_designated_site_url(const QString &url)
{
    static const QRegularExpression forms(
        QStringLiteral(
            R"(^https?://(?:(?:www|m|music)\.)?youtube\.com/(?:watch\?|shorts/|live/|embed/|clip/|v/|channel/[^/]+/live)|)"
            R"(^https?://(?:www\.)?youtube-nocookie\.com/embed/|)"
            R"(^https?://youtu\.be/[^/?#]+)"),
        QRegularExpression::CaseInsensitiveOption);
    return forms.match(url).hasMatch();
}

std::vector<URLResolver> resolver_order(const QString &url, const ResolverPatterns &patterns,
                                        URLResolver priority)
{
    if (is_designated_site_url(url))
        return {URLResolver::SITE_EXTRACTOR};
    // With no matching row the priority leads. If that is DIRECT, the order is DIRECT,
    // LIVE_EXTRACTOR, SITE_EXTRACTOR: the loop adds the others and leaves out the one already
    // placed.
    const URLResolver first = get_resolver(patterns, url).value_or(priority);
    std::vector<URLResolver> order{first};
    for (URLResolver r :
         {URLResolver::LIVE_EXTRACTOR, URLResolver::SITE_EXTRACTOR, URLResolver::DIRECT})
        if (r != first)
            order.push_back(r);
    return order;
}

} // namespace tesselo
