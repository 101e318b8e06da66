#pragma once
// Records the videos the user added and the playlists the user opened, newest first, in the
// settings store, and builds the two submenus that offer them again.

#include "models/video.h"
#include "player/manager_base.h"

namespace tesselo {

class RecentListManager final : public ManagerBase
{
    Q_OBJECT
public:
    RecentListManager(Context &context, QWidget *parent);

    CommandMap commands() override;

    bool is_recent_list_enabled() const;
    bool is_any_recent_videos() const;
    bool is_any_recent_playlists() const;
    void clear_recent_videos();
    void clear_recent_playlists();
    // A location chosen from the menu; one whose file has gone since is dropped from the list
    // and reported instead of added.
    void add_video(const QString &location);
    void open_recent_playlist(const QString &path);
    QVariantList menu_generator_recent_videos() const;
    QVariantList menu_generator_recent_playlists() const;

    // The title of an item in the menus: at most 100 characters, or 103 with an ellipsis.
    static QString short_form(const QString &item, bool is_path);

public Q_SLOTS:
    void add_recent_videos(const tesselo::VideoList &videos);
    void add_recent_playlist(const QString &path);
    // Switching recording off clears both lists.
    void set_recent_list_state(bool enabled);

Q_SIGNALS:
    void videos_added(const tesselo::VideoList &videos);
    void playlist_opened(const QString &path);
    void error(const QString &text);
};

} // namespace tesselo
