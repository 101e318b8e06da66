#include "player/managers/playlist_manager.h"

#include "dialogs/custom_message_box.h"
#include "utils/log_mask.h"
#include "utils/mime_uris.h"
#include "utils/qt_helpers.h"
#include "utils/settings.h"
#include "widgets/video_blocks.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>
#include <algorithm>

namespace tesselo {

namespace {

const QLatin1String PLAYLIST_SUFFIX("tsls");

bool has_playlist_suffix(const QString &path)
{
    return QFileInfo(path).suffix().toLower() == PLAYLIST_SUFFIX;
}

} // namespace

QString playlist_save_name(const QString &chosen)
{
    if (has_playlist_suffix(chosen))
        return chosen;
    const QFileInfo info(chosen);
    return QDir(info.path()).filePath(info.completeBaseName() + QLatin1Char('.') + PLAYLIST_SUFFIX);
}

PlaylistManager::PlaylistManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{}

QWidget *PlaylistManager::window() const
{
    return qobject_cast<QWidget *>(parent());
}

CommandMap PlaylistManager::commands()
{
    return {
        {QStringLiteral("open_playlist"),
         [this](const QVariantList &) {
             open_playlist();
             return QVariant();
         }},
        {QStringLiteral("save_playlist"),
         [this](const QVariantList &) { return QVariant(save_playlist()); }},
        // Without asking: the control channel names the file. Empty, or the reason it failed.
        {QStringLiteral("save_playlist_to"),
         [this](const QVariantList &args) {
             return QVariant(save_playlist_to(args.value(0).toString()));
         }},
        {QStringLiteral("close_playlist"),
         [this](const QVariantList &) { return QVariant(close_playlist()); }},
    };
}

// Command-line arguments

void PlaylistManager::process_arguments(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return;
    // A playlist stands for the whole arrangement: the other arguments are not added to it.
    const QString playlist = get_playlist_path(arguments);
    if (!playlist.isEmpty()) {
        // Remembered and listed as recent by its full path, not relative to this start.
        load_playlist_file(QFileInfo(playlist).absoluteFilePath());
        return;
    }
    QStringList skipped;
    const VideoList videos = filter_video_uris(arguments, &skipped);
    for (const QString &argument : qAsConst(skipped))
        logger().warning(QStringLiteral("Skipped argument, neither an existing file nor a "
                                        "supported URL: %1")
                             .arg(mask_url(argument)));
    if (videos.isEmpty()) {
        Q_EMIT error(translate("Error", "No supported files or URLs!"));
        return;
    }
    Q_EMIT videos_loaded(videos);
    Q_EMIT alert();
    // The videos that could be opened are open; the rest are named, so a typo is not silent.
    if (!skipped.isEmpty())
        commands_registry().run(QStringLiteral("warning"),
                                {translate("Warning", "These files or URLs could not be opened:") +
                                 QLatin1Char('\n') + skipped.join(QLatin1Char('\n'))});
}

// Opening and loading

void PlaylistManager::open_playlist()
{
    const QString path = QFileDialog::getOpenFileName(
        window(), translate("Dialog - Open Playlist", "Open Playlist", "Header"), QString(),
        translate("Dialog - Open Playlist", "Tesselo Playlists", "File format") +
            QStringLiteral(" (*.tsls)"));
    if (!path.isEmpty())
        load_playlist_file(path);
}

void PlaylistManager::load_playlist_file(const QString &path)
{
    QStringList left_out;
    const PlaylistResult<Playlist> read = Playlist::read(path, &left_out);
    if (!read) {
        const PlaylistError &failure = read.error();
        QString message;
        switch (failure.kind) {
        case PlaylistError::FileNotFound:
            message = translate("Error", "File not found!");
            break;
        case PlaylistError::Unreadable:
            logger().error(failure.message);
            message = translate("Error", "Cannot read the playlist!");
            break;
        case PlaylistError::TooLarge:
            logger().error(failure.message);
            message = translate("Error", "The playlist is too large to open!");
            break;
        default:
            logger().error(QStringLiteral("Playlist parse error: ") + failure.message);
            message = translate("Error", "Invalid playlist format!");
            break;
        }
        Q_EMIT error(message + QStringLiteral("\n\n") + path);
        return;
    }
    if (!read->videos || read->videos->isEmpty()) {
        Q_EMIT error(translate("Error", "Empty or invalid playlist!") + QStringLiteral("\n\n") +
                     path);
        return;
    }
    if (!load_playlist(read.value()))
        return;
    // What the window would be saved as now, not the file's own text: the file may have been
    // written by hand or under other settings, and is unchanged as long as nothing is done.
    m_saved = Saved{path, current_text()};
    Q_EMIT playlist_file_loaded(path);
    // A hand-written file loads what it can; what it could not is named once, in one box.
    if (!left_out.isEmpty())
        commands_registry().run(
            QStringLiteral("warning"),
            {translate("Warning", "Parts of the playlist {path} could not be opened:")
                 .replace(QStringLiteral("{path}"), path) +
             QLatin1Char('\n') + left_out.join(QLatin1Char('\n'))});
}

bool PlaylistManager::load_playlist(const Playlist &playlist)
{
    if (!close_playlist())
        return false;
    // Blocks first: adding them empties the snapshot store, so the snapshots come after; and
    // they are shuffled (or not) under the switch in force before this playlist's.
    Q_EMIT videos_loaded(playlist.videos.value_or(VideoList()));
    Q_EMIT grid_state_loaded(playlist.grid_state);
    if (playlist.window_state)
        Q_EMIT window_state_loaded(*playlist.window_state);
    if (playlist.snapshots && !playlist.snapshots->isEmpty())
        Q_EMIT snapshots_loaded(*playlist.snapshots);
    Q_EMIT seek_sync_mode_loaded(playlist.seek_sync_mode);
    Q_EMIT shuffle_on_load_loaded(playlist.shuffle_on_load);
    Q_EMIT disable_click_pause_loaded(playlist.disable_click_pause);
    Q_EMIT disable_wheel_seek_loaded(playlist.disable_wheel_seek);
    Q_EMIT sync_lock_loaded(playlist.sync_lock);
    Q_EMIT alert();
    return true;
}

// Saving

Playlist PlaylistManager::current_playlist() const
{
    Playlist playlist;
    playlist.grid_state = context().value(ctx::grid_state);
    playlist.window_state = context().value(ctx::window_state);
    playlist.snapshots = context().value(ctx::snapshots);
    playlist.seek_sync_mode = context().value(ctx::seek_sync_mode);
    playlist.shuffle_on_load = context().value(ctx::is_shuffle_on_load);
    playlist.disable_click_pause = context().value(ctx::is_disable_click_pause);
    playlist.disable_wheel_seek = context().value(ctx::is_disable_wheel_seek);
    playlist.sync_lock = context().value(ctx::is_sync_locked);
    VideoList videos = context().value(ctx::video_blocks)->videos();
    // Under shuffle the grid's order is this run's chance; the file keeps a stable one.
    if (playlist.shuffle_on_load)
        std::stable_sort(videos.begin(), videos.end(), [](const Video &a, const Video &b) {
            return a.uri.text() < b.uri.text();
        });
    playlist.videos = std::move(videos);
    return playlist;
}

std::optional<QString> PlaylistManager::current_text() const
{
    const PlaylistResult<QString> text = current_playlist().dumps();
    if (!text)
        return std::nullopt;
    return text.value();
}

bool PlaylistManager::is_changed() const
{
    if (!m_saved || !m_saved->text)
        return true;
    return current_text() != m_saved->text;
}

QString PlaylistManager::ask_save_path()
{
    const QString proposed =
        m_saved ? m_saved->path : QDir::home().filePath(QStringLiteral("Untitled.tsls"));
    logger().debug(QStringLiteral("Proposed playlist save path: ") + proposed);
    const QString chosen = QFileDialog::getSaveFileName(
        window(), translate("Dialog - Save Playlist", "Save Playlist", "Header"), proposed,
        QStringLiteral("*.tsls"));
    if (chosen.isEmpty())
        return QString();
    const QString path = playlist_save_name(chosen);
    // The dialog has confirmed only the name it was given; a renamed one is asked about here.
    if (path != chosen && QFileInfo::exists(path)) {
        const QString question =
            translate("Dialog - Playlist overwrite", "Do you want to overwrite {FILE_NAME}?")
                .replace(QStringLiteral("{FILE_NAME}"), QFileInfo(path).fileName());
        const auto answer = QCustomMessageBox::question(
            window(), translate("Dialog - Playlist overwrite", "Playlist", "Header"), question,
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return QString();
    }
    return path;
}

QString PlaylistManager::save_playlist_to(const QString &path)
{
    const PlaylistResult<QString> written = current_playlist().save(path);
    if (!written) {
        logger().error(written.error().message);
        return written.error().message;
    }
    m_saved = Saved{path, written.value()};
    return {};
}

bool PlaylistManager::save_playlist()
{
    const Playlist playlist = current_playlist();
    const QString path = ask_save_path();
    if (path.isEmpty())
        return false;
    const PlaylistResult<QString> written = playlist.save(path);
    if (!written) {
        logger().error(written.error().message);
        Q_EMIT error(translate("Error", "Cannot save the playlist!") + QStringLiteral("\n\n") +
                     written.error().message);
        return false;
    }
    m_saved = Saved{path, written.value()};
    return true;
}

// Closing

bool PlaylistManager::close_playlist()
{
    if (!check_playlist_save())
        return false;
    Q_EMIT playlist_closed();
    return true;
}

bool PlaylistManager::check_playlist_save()
{
    if (!Settings().get(keys::playlist_track_changes) ||
        context().value(ctx::video_blocks)->isEmpty())
        return true;
    if (!is_changed())
        return true;
    Q_EMIT alert();
    const auto answer = QCustomMessageBox::cancellable_question(
        window(), translate("Dialog - Playlist close", "Playlist", "Header"),
        translate("Dialog - Playlist close", "Do you want to save the playlist?"));
    // A save that was cancelled or failed keeps the arrangement: closing would lose it.
    if (answer == QMessageBox::Yes)
        return save_playlist();
    // Cancel, and a box closed without an answer, keep it too.
    return answer == QMessageBox::No;
}

} // namespace tesselo
