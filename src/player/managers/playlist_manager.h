#pragma once
// Opens, saves and closes playlists and takes the command-line arguments apart. A loaded playlist
// reaches the other managers as signals in a fixed order; a saved one is built from the live
// window. It remembers the file last saved or loaded with the text it held, so that closing a
// changed arrangement asks first.

#include "models/playlist.h"
#include "player/manager_base.h"

#include <QStringList>
#include <optional>

namespace tesselo {

// The file a chosen save name is written to: ".tsls" (compared in lower case) is kept, any other
// last suffix is replaced by it, a name without one gets it.
QString playlist_save_name(const QString &chosen);

class PlaylistManager final : public ManagerBase
{
    Q_OBJECT
public:
    PlaylistManager(Context &context, QWidget *parent);

    CommandMap commands() override;

    void open_playlist();
    // True once the playlist is written; false when the user cancelled or the write failed (the
    // failure is shown, the remembered file stays as it was).
    bool save_playlist();
    // Writes the playlist to the file without asking; empty, or why it could not.
    QString save_playlist_to(const QString &path);
    // False when the user refused; the blocks are closed otherwise.
    bool close_playlist();

    // The playlist the window would be saved as now.
    Playlist current_playlist() const;
    // Nothing saved or loaded yet, or the text the window would be saved as differs from it.
    bool is_changed() const;
    // The file last saved or loaded; empty when there was none.
    QString saved_path() const { return m_saved ? m_saved->path : QString(); }

public Q_SLOTS:
    void process_arguments(const QStringList &arguments);
    void load_playlist_file(const QString &path);
    // False when closing the current playlist was refused; nothing is loaded then.
    bool load_playlist(const tesselo::Playlist &playlist);
    // Whether closing may go on; may ask to save a changed playlist.
    bool check_playlist_save();

Q_SIGNALS:
    void playlist_closed();
    void playlist_file_loaded(const QString &path);
    void window_state_loaded(const tesselo::WindowState &state);
    void grid_state_loaded(const tesselo::GridState &state);
    void snapshots_loaded(const tesselo::Snapshots &snapshots);
    void seek_sync_mode_loaded(tesselo::SeekSyncMode mode);
    void shuffle_on_load_loaded(bool on);
    void disable_click_pause_loaded(bool on);
    void disable_wheel_seek_loaded(bool on);
    void sync_lock_loaded(bool on);
    void videos_loaded(const tesselo::VideoList &videos);
    void alert();
    void error(const QString &text);

private:
    struct Saved
    {
        QString path;
        // The file's text; none when the window could not be written as text at that moment
        // (it then always counts as changed).
        std::optional<QString> text;
    };

    QWidget *window() const;
    std::optional<QString> current_text() const;
    // The file to write to, after the save dialog and the overwrite question; empty when the
    // user stopped.
    QString ask_save_path();

    std::optional<Saved> m_saved;
};

} // namespace tesselo
