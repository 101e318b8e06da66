#include "utils/url_resolve/log_mask.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace tesselo {

QString mask_url(const QString &url)
{
    QUrl u(url);
    if (!u.isValid())
        return QStringLiteral("<invalid URL>");
    u.setUserInfo(QString());
    if (u.hasQuery()) {
        QUrlQuery query(u);
        QStringList parts;
        for (const auto &[key, value] : query.queryItems())
            parts << key + QStringLiteral("=***");
        u.setQuery(parts.join(QLatin1Char('&')));
    }
    if (u.hasFragment())
        u.setFragment(QStringLiteral("***"));
    return u.toString();
}

QString mask_urls_in(const QString &text)
{
    static const QRegularExpression url(
        QStringLiteral(R"([a-zA-Z][a-zA-Z0-9+.-]*://[^\s'"<>()]+)"));
    QString out;
    int last = 0;
    auto it = url.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last) + mask_url(m.captured());
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

QString mask_headers(const HashableDict &headers)
{
    QStringList parts;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        parts << it.key() + QStringLiteral(": ***");
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

} // namespace tesselo
