/*
 * Gathers file names and URLs from a file dialog, a URL dialog or the clipboard and hands them on
 * as videos. The three sources share one path: the raw texts go through filter_video_uris, and the
 * result leaves by the videos_added signal, so nothing here touches the grid itself. The URL and
 * clipboard paths emit error instead when the filter keeps nothing. The command map exposes these
 * methods by name, along with a clipboard test that yields a bool.
 */
#include "player/managers/add_videos_manager.h"

#include "dialogs/add_urls_dialog.h"
#include "params/constants.h"
#include "params/extensions.h"
#include "utils/mime_uris.h"
#include "utils/qt_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <algorithm>

namespace tesselo {

namespace {

QString name_filter(const QString &name, const QSet<QString> &extensions)
{
    // A QSet has no stable order, so the extensions are sorted to keep the filter text the same
    // from run to run. The name "Video" with {mkv, avi} gives "Video (*.avi *.mkv)".
    QStringList sorted = extensions.values();
    std::sort(sorted.begin(), sorted.end());
    QStringList patterns;
    for (const QString &ext : sorted)
        patterns.append(QStringLiteral("*.") + ext);
    return QStringLiteral("%1 (%2)").arg(name, patterns.join(QLatin1Char(' ')));
}

// Where each extractor lists the sites it handles: the live-stream extractor first.
QList<QAddURLsDialog::Site> extractor_sites()
{
    return {
        {enum_label(URLResolver::LIVE_EXTRACTOR),
         QStringLiteral("https://streamlink.github.io/plugins.html")},
        {enum_label(URLResolver::SITE_EXTRACTOR),
         QStringLiteral("https://github.com/yt-dlp/yt-dlp/blob/master/supportedsites.md")},
    };
}

} // namespace

QStringList add_files_name_filters()
{
    return {
        name_filter(translate("Dialog - Add Files", "Media", "File formats"), SUPPORTED_MEDIA_EXT),
        name_filter(translate("Dialog - Add Files", "Video", "File formats"), SUPPORTED_VIDEO_EXT),
        name_filter(translate("Dialog - Add Files", "Audio", "File formats"), SUPPORTED_AUDIO_EXT),
        QStringLiteral("%1 (*.*)").arg(translate("Dialog - Add Files", "All", "File formats")),
    };
}

AddVideosManager::AddVideosManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{}

QWidget *AddVideosManager::window() const
{
    return qobject_cast<QWidget *>(parent());
}

CommandMap AddVideosManager::commands()
{
    // Adapts a function without arguments or result to the command signature: the arguments are
    // dropped and an invalid QVariant is returned.
    auto run = [](auto fn) {
        return [fn](const QVariantList &) {
            fn();
            return QVariant();
        };
    };
    return {
        {QStringLiteral("add_videos"), run([this] { add_videos(); })},
        {QStringLiteral("add_urls"), run([this] { add_urls(); })},
        {QStringLiteral("add_from_clipboard"), run([this] { add_from_clipboard(); })},
        {QStringLiteral("is_clipboard_full"),
         [this](const QVariantList &) { return QVariant(is_clipboard_full()); }},
    };
}

void AddVideosManager::add_videos()
{
    QFileDialog dialog(window(), translate("Dialog - Add Files", "Add Files", "Header"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(add_files_name_filters());
    if (dialog.exec() != QDialog::Accepted)
        return;
    Q_EMIT videos_added(filter_video_uris(dialog.selectedFiles()));
}

void AddVideosManager::add_urls()
{
    QStringList schemes;
    for (const char *scheme : VIDEO_URL_SCHEMES)
        schemes.append(QString::fromLatin1(scheme));
    const QStringList texts =
        QAddURLsDialog::get_urls(window(), translate("Dialog - Add URLs", "Add URL(s)", "Header"),
                                 schemes, extractor_sites());
    // No texts at all ends quietly; the error below is for texts that were entered but that the
    // filter rejected.
    if (texts.isEmpty())
        return;
    const VideoList videos = filter_video_uris(texts);
    if (videos.isEmpty())
        Q_EMIT error(translate("Error", "No valid URLs found!"));
    else
        Q_EMIT videos_added(videos);
}

void AddVideosManager::add_from_clipboard()
{
    const QStringList uris = extract_mime_uris(QApplication::clipboard()->mimeData());
    if (uris.isEmpty())
        return;
    const VideoList videos = filter_video_uris(uris);
    if (videos.isEmpty())
        Q_EMIT error(translate("Error", "No valid URLs or files found!"));
    else
        Q_EMIT videos_added(videos);
}

// Tests only that the clipboard holds URIs, not that the filter would keep them, so
// add_from_clipboard can still report an error after this returned true.
bool AddVideosManager::is_clipboard_full() const
{
    return !extract_mime_uris(QApplication::clipboard()->mimeData()).isEmpty();
}

} // namespace tesselo
