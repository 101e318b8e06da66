#include "utils/log_mask.h"

#include <QRegularExpression>
#include <QStringList>

namespace tesselo {

namespace {

const QString PASSWORD_MASK = QStringLiteral("******");
const QString VALUE_MASK = QStringLiteral("***");

const QRegularExpression &url_pattern()
{
    // A scheme, "://" and what follows up to white space, a quote or a bracket.
    static const QRegularExpression re(QStringLiteral(R"([a-zA-Z][a-zA-Z0-9+.-]*://[^\s'"<>()]+)"));
    return re;
}

// One URL that starts with "scheme://"; the text is kept as it is written apart from the masks.
QString mask_one(const QString &url)
{
    const int scheme_end = url.indexOf(QStringLiteral("://"));
    if (url.left(scheme_end).compare(QLatin1String("file"), Qt::CaseInsensitive) == 0)
        return url;
    const int authority_start = scheme_end + 3;
    int authority_end = authority_start;
    while (authority_end < url.size() && !QStringLiteral("/?#").contains(url.at(authority_end)))
        ++authority_end;
    QString authority = url.mid(authority_start, authority_end - authority_start);
    const int at = authority.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) {
        const QString user_info = authority.left(at);
        const int colon = user_info.indexOf(QLatin1Char(':'));
        // A user name alone may be a token (https://TOKEN@host): masked whole.
        const QString masked =
            colon >= 0 ? user_info.left(colon + 1) + PASSWORD_MASK : PASSWORD_MASK;
        authority = masked + authority.mid(at);
    }
    QString rest = url.mid(authority_end);
    QString fragment;
    const int hash = rest.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        fragment = QLatin1Char('#') + VALUE_MASK;
        rest = rest.left(hash);
    }
    const int question = rest.indexOf(QLatin1Char('?'));
    if (question >= 0) {
        QStringList parts;
        for (const QString &part : rest.mid(question + 1).split(QLatin1Char('&'))) {
            const int eq = part.indexOf(QLatin1Char('='));
            if (part.isEmpty())
                parts << part;
            else if (eq < 0)
                parts << VALUE_MASK; // a bare value may be a token as well
            else
                parts << part.left(eq + 1) + (eq + 1 < part.size() ? VALUE_MASK : QString());
        }
        rest = rest.left(question + 1) + parts.join(QLatin1Char('&'));
    }
    return url.left(authority_start) + authority + rest + fragment;
}

} // namespace

QString mask_url(const QString &url)
{
    const auto m = url_pattern().match(url);
    if (!m.hasMatch() || m.capturedStart() != 0)
        return mask_urls_in(url);
    // The whole text is one address, even where it holds a blank.
    return mask_one(url);
}

QString mask_urls_in(const QString &text)
{
    QString out;
    int last = 0;
    auto it = url_pattern().globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last) + mask_one(m.captured());
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

} // namespace tesselo
