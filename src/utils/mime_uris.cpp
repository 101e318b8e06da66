/*
 * Turns texts and MIME data into local paths and URLs that can be opened. file_uri_path decodes
 * one text, and both list functions keep the original text when it declines. Extraction then drops
 * whatever neither looks like a URL nor exists on disk, and a playlist can be picked from such a
 * list by suffix.
 */
#include "utils/mime_uris.h"

#include <QDir>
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

std::optional<QString> file_uri_path(const QString &text)
{
    if (!text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return std::nullopt;
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || !url.isLocalFile())
        return std::nullopt;
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    url.setHost(QString()); // else the path reads as a network share's
    const QString path = url.toLocalFile();
    // "file:a.txt" counts as local but gives the relative path "a.txt", which is refused here.
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return std::nullopt;
    return QDir::toNativeSeparators(path);
}

QStringList file_uris_as_paths(const QStringList &texts)
{
    QStringList out;
    out.reserve(texts.size());
    for (const QString &text : texts)
        out << file_uri_path(text).value_or(text);
    return out;
}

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
                texts.append(file_uri_path(trimmed).value_or(trimmed));
        }
    }
    QStringList uris;
    for (const QString &text : texts)
        if (looks_like_url(text) || QFileInfo(text).isFile() || QFileInfo(text).isDir())
            uris.append(text);
    return uris;
}

QString get_playlist_path(const QStringList &uris)
{
    for (const QString &uri : uris) {
        const QFileInfo info(uri);
        // The suffix is compared first, so the disk is consulted only for matching names.
        if (info.suffix().compare(QLatin1String("tsls"), Qt::CaseInsensitive) == 0 && info.isFile())
            return uri;
    }
    return {};
}

} // namespace tesselo
