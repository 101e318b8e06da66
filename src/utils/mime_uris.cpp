#include "utils/mime_uris.h"

#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

namespace tesselo {

namespace {

bool looks_like_url(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^[a-z]+://"));
    return scheme.match(text).hasMatch();
}

} // namespace

QStringList extract_mime_uris(const QMimeData *data)
{
    if (!data)
        return {};
    QStringList texts;
    if (data->hasUrls()) {
        for (const QUrl &url : data->urls())
            texts.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
    } else if (data->hasText()) {
        for (const QString &line : data->text().split(QLatin1Char('\n'))) {
            const QString trimmed = line.trimmed();
            if (!trimmed.isEmpty())
                texts.append(trimmed);
        }
    }
    QStringList uris;
    for (const QString &text : texts)
        if (looks_like_url(text) || QFileInfo(text).isFile())
            uris.append(text);
    return uris;
}

QString get_playlist_path(const QStringList &uris)
{
    for (const QString &uri : uris) {
        const QFileInfo info(uri);
        if (info.suffix().compare(QLatin1String("tsls"), Qt::CaseInsensitive) == 0 && info.isFile())
            return uri;
    }
    return {};
}

} // namespace tesselo
