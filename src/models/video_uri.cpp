/*
 * Decides whether a text locates a video by URL or by file path, and explains why when it does
 * neither. parse() unwraps a file: URI first, then runs check_url() and falls back to
 * check_path(), turning their errors into one ValidationFailure. The checks return an error or
 * nullopt, so an empty result means the text passed. The scheme and name queries work from the
 * stored kind and text.
 */
#include "models/video_uri.h"

#include "utils/mime_uris.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace tesselo {

QString ValidationFailure::text() const
{
    QStringList parts;
    for (const FieldError &e : errors)
        parts << QStringLiteral("%1: %2 [%3]").arg(e.field, e.message, e.code);
    return parts.join(QLatin1String("; "));
}

namespace {
FieldError uri_error(const char *code, const QString &message)
{
    return FieldError{QStringLiteral("uri"), QString::fromLatin1(code), message};
}

// URL schemes are case-insensitive, so "RTSP" passes as "rtsp" does.
bool is_video_scheme(const QString &scheme)
{
    for (const char *s : VIDEO_URL_SCHEMES)
        if (scheme.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

std::optional<FieldError> VideoURI::check_url(const QString &text)
{
    if (text.size() > VIDEO_URL_MAX_LENGTH)
        return uri_error(
            "url.too_long",
            QStringLiteral("URL is longer than %1 characters").arg(VIDEO_URL_MAX_LENGTH));
    const QUrl url(text, QUrl::StrictMode);
    // A plain path such as /v/a.mp4 has no scheme and is turned down here, which sends parse() on
    // to the path check.
    if (!is_video_scheme(url.scheme()))
        return uri_error("url.scheme", QStringLiteral("URL scheme not permitted"));
    if (!url.isValid())
        return uri_error("url.invalid", QStringLiteral("invalid URL: %1").arg(url.errorString()));
    if (url.host().isEmpty())
        return uri_error("url.no_host", QStringLiteral("URL host is missing"));
    return std::nullopt;
}

std::optional<FieldError> VideoURI::check_path(const QString &text)
{
    const QString quoted = QLatin1Char('"') + text + QLatin1Char('"');
    // The path is tested as given and never resolved against the current directory, because the
    // result would depend on where the program was started.
    if (text.isEmpty() || !QDir::isAbsolutePath(text))
        return uri_error("path.not_absolute",
                         QStringLiteral("path %1 is not absolute").arg(quoted));
    const QFileInfo info(text);
    if (!info.exists())
        return uri_error("path.not_exists",
                         QStringLiteral("file or directory at path %1 does not exist").arg(quoted));
    if (!info.isFile())
        return uri_error("path.not_a_file",
                         QStringLiteral("path %1 does not point to a file").arg(quoted));
    return std::nullopt;
}

Validated<VideoURI> VideoURI::parse(const QString &text)
{
    // A file: URI is judged as a path only, so its failure carries one error and no URL complaint.
    if (const auto path = file_uri_path(text)) {
        if (const auto error = check_path(*path))
            return ValidationFailure{{*error}};
        return VideoURI(Kind::FILE, *path);
    }
    const auto url_error = check_url(text);
    if (!url_error)
        return VideoURI(Kind::URL, text);
    const auto path_error = check_path(text);
    if (!path_error)
        return VideoURI(Kind::FILE, QDir::toNativeSeparators(text));
    // Neither reading fits, so both reasons are listed under "uri": a.mp4 gives url.scheme and
    // then path.not_absolute.
    return ValidationFailure{{*url_error, *path_error}};
}

VideoURI VideoURI::trusted(const QString &text)
{
    if (!check_url(text))
        return VideoURI(Kind::URL, text);
    // Anything that fails the URL check is taken as a path, with no error to report.
    return VideoURI(Kind::FILE, QDir::toNativeSeparators(text));
}

QString VideoURI::scheme() const
{
    return is_url() ? QUrl(m_text).scheme().toLower() : QString();
}

QString VideoURI::name() const
{
    return is_local_file() ? QFileInfo(QDir::fromNativeSeparators(m_text)).fileName() : QString();
}

bool VideoURI::is_http_url() const
{
    const QString s = scheme();
    return s == QLatin1String("http") || s == QLatin1String("https");
}

} // namespace tesselo
