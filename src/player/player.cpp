/*
 * Assembles the main window from managers that are listed by name in tables and work together
 * through signals, a shared context and registered commands. The constructor sets the plain widget
 * properties, fills the tables and then has the base class build everything from them, so the
 * tables must be complete before that last step. Requests from the command line, the control
 * channel or the instance listener go to the playlist manager, whose signals carry loaded videos
 * and saved state on to the blocks, the grid, the snapshots and the window. The blocks manager
 * announces changes in the number of videos, and the others follow in table order.
 */
#include "player/player.h"

#include "params/constants.h"
#include "params/env.h"
#include "player/managers/actions_manager.h"
#include "player/managers/active_block_manager.h"
#include "player/managers/add_videos_manager.h"
#include "player/managers/control_manager.h"
#include "player/managers/drag_n_drop_manager.h"
#include "player/managers/grid_manager.h"
#include "player/managers/instance_listener_manager.h"
#include "player/managers/log_manager.h"
#include "player/managers/macos_fileopen_manager.h"
#include "player/managers/menu_manager.h"
#include "player/managers/mouse_hide_manager.h"
#include "player/managers/mpris_manager.h"
#include "player/managers/playlist_manager.h"
#include "player/managers/recent_list_manager.h"
#include "player/managers/screensaver_manager.h"
#include "player/managers/settings_manager.h"
#include "player/managers/single_mode_manager.h"
#include "player/managers/snapshots_manager.h"
#include "player/managers/solo_audio_manager.h"
#include "player/managers/stream_proxy_manager.h"
#include "player/managers/sync_manager.h"
#include "player/managers/video_blocks_manager.h"
#include "player/managers/video_driver_manager.h"
#include "player/managers/window_state_manager.h"
#include "widgets/video_block.h"

namespace tesselo {

// Once this returns, the managers exist, are connected and have been initialised, but nothing here
// shows the window. That leaves the caller room to place it first, since
// WindowStateManager::place_at_start() has to run before the first show. The widget settings come
// ahead of init(), so a manager that looks at the window while it is being created already finds
// them in place.
Player::Player(QWidget *parent)
    : ManagersManager(parent)
{
    // Without tracking, Qt sends a widget mouse moves only while a button is held, so plain
    // movement over the window's own area would go unnoticed. The setting covers this widget
    // alone: child widgets do not inherit it and need their own.
    setMouseTracking(true);
    // Qt delivers drag and drop events only to widgets that accept drops, so the drag_n_drop
    // filter listed in event_filters depends on this flag. A drop over a child that does not
    // accept drops itself goes to the nearest ancestor that does, which can be this window.
    // Dropped videos then go to add_videos, activate_window and add_recent_videos, in that order.
    setAcceptDrops(true);
    // Qt writes only _NET_WM_NAME for a window without a title of its own, leaving the ICCCM
    // WM_NAME that older tools and window managers read empty.
    setWindowTitle(app::DISPLAY_NAME);
    // A starting size for the time before a remembered, computed or playlist geometry replaces it.
    // Setting a size explicitly also stops Qt from picking one from the size hint at the first
    // show.
    resize(PLAYER_INITIAL_SIZE);
    // Has to come before init(), which creates, connects and checks what the tables hold and would
    // otherwise find them empty. Filling them creates no manager: the factories and the connection
    // rows are only stored functions, and a row looks up its two ends by name when it is run. That
    // is why a row may name a manager from anywhere in the creation list.
    fill_tables();
    // Called here and not from the base constructor, because the tables are filled by this class
    // and because the window must already count as a Player. The arguments_received row resolves
    // the name "window" through qobject_cast<Player *>(this), which gives null while only the base
    // part is constructed, and the row would then throw. A name or class mismatch leaves as
    // std::logic_error through this constructor, so the caller gets no window at all instead of a
    // half-connected one.
    init();
}

// Knows nothing about files or playlists itself: the one row for this signal leads to
// PlaylistManager::process_arguments. The same slot receives files_opened, open_requested,
// open_uris and, on macOS, file_opened, so a change in how arguments are read there affects these
// sources too. The list is passed on unchanged, even when it is empty. The connection exists
// before anyone can call this, since the constructor has run init().
void Player::process_arguments(const QStringList &args)
{
    // With both ends in the same thread the connection is direct, so the playlist slot has run by
    // the time this returns. A signal brings no result back; what the playlist manager reports
    // through its error signal appears in the window's error box.
    Q_EMIT arguments_received(args);
}

// The compiler checks that a row's signal and slot fit together, but the names only when the
// window is built, so a manager that exists on some platforms needs its rows and filter entries
// under the same condition. Slot order follows the order of the groups as well as of the rows. For
// example, video_count_changed runs reload_video_grid, show_cursor, update_active_under_mouse,
// set_video_count, apply, clear_snapshots and adopt_blocks. On videos_reloaded the same sequence
// runs without show_cursor and clear_snapshots, so a reload does not clear the snapshots. Moving a
// group can therefore change behaviour.
void Player::fill_tables()
{
    // Creation order. Managers that register commands come before the actions manager, which
    // resolves command references when it is built.
    managers = {
        {QStringLiteral("video_driver"), factory<VideoDriverManager>()},
        {QStringLiteral("window_state"), factory<WindowStateManager>()},
        {QStringLiteral("stream_proxy"), factory<StreamProxyManager>()},
        {QStringLiteral("video_blocks"), factory<VideoBlocksManager>()},
        {QStringLiteral("grid"), factory<GridManager>()},
        {QStringLiteral("playlist"), factory<PlaylistManager>()},
        {QStringLiteral("snapshots"), factory<SnapshotsManager>()},
        {QStringLiteral("screensaver"), factory<ScreensaverManager>()},
        {QStringLiteral("active_block"), factory<ActiveBlockManager>()},
        {QStringLiteral("mouse_hide"), factory<MouseHideManager>()},
        {QStringLiteral("drag_n_drop"), factory<DragNDropManager>()},
        {QStringLiteral("single_mode"), factory<SingleModeManager>()},
        {QStringLiteral("sync"), factory<SyncManager>()},
        {QStringLiteral("solo_audio"), factory<SoloAudioManager>()},
        {QStringLiteral("log"), factory<LogManager>()},
        {QStringLiteral("add_videos"), factory<AddVideosManager>()},
        {QStringLiteral("recent_list"), factory<RecentListManager>()},
        {QStringLiteral("settings"), factory<SettingsManager>()},
        {QStringLiteral("actions"), factory<ActionsManager>()},
        {QStringLiteral("menu"), factory<MenuManager>()},
#ifdef Q_OS_MACOS
        {QStringLiteral("macos_fileopen"), factory<MacOSFileOpenManager>()},
#else
        {QStringLiteral("instance_listener"), factory<InstanceListenerManager>()},
#endif
#ifdef Q_OS_LINUX
        {QStringLiteral("mpris"), factory<MprisManager>()},
#endif
        {QStringLiteral("control"), factory<ControlManager>()},
    };

    // Connection order within each group is the order in which slots run for one signal: after a
    // change in the number of videos the grid is re-laid first, then the active block is
    // recomputed and single-video mode updated. A reload's videos_reloaded takes the place of
    // video_count_changed for the same slots.
    connections = {
        {QStringLiteral("window_state"),
         {
             link("window_state", &WindowStateManager::pause_on_minimize, "video_blocks",
                  &VideoBlocksManager::cmd_all_pause),
             link("window_state", &WindowStateManager::minimized_changed, "video_blocks",
                  &VideoBlocksManager::update_sight),
         }},
        {QStringLiteral("grid"),
         {
             link("grid", &GridManager::minimum_size_changed, "window_state",
                  &WindowStateManager::set_minimum_size),
             link("video_blocks", &VideoBlocksManager::video_count_changed, "grid",
                  &GridManager::reload_video_grid),
             link("video_blocks", &VideoBlocksManager::video_order_changed, "grid",
                  &GridManager::reload_video_grid),
             link("video_blocks", &VideoBlocksManager::videos_reloaded, "grid",
                  &GridManager::reload_video_grid),
         }},
        {QStringLiteral("screensaver"),
         {
             link("video_blocks", &VideoBlocksManager::playings_videos_count_changed, "screensaver",
                  &ScreensaverManager::screensaver_check),
         }},
        {QStringLiteral("mouse_hide"),
         {
             link("video_blocks", &VideoBlocksManager::video_count_changed, "mouse_hide",
                  &MouseHideManager::show_cursor),
         }},
        {QStringLiteral("active_block"),
         {
             link("video_blocks", &VideoBlocksManager::video_count_changed, "active_block",
                  &ActiveBlockManager::update_active_under_mouse),
             link("video_blocks", &VideoBlocksManager::videos_reloaded, "active_block",
                  &ActiveBlockManager::update_active_under_mouse),
         }},
        // Dropped or added videos get their blocks before the window is raised, then go to the
        // recent-videos list.
        {QStringLiteral("drag_n_drop"),
         {
             link("drag_n_drop", &DragNDropManager::videos_swapped, "grid",
                  &GridManager::reload_video_grid),
             link("drag_n_drop", &DragNDropManager::videos_dropped, "video_blocks",
                  &VideoBlocksManager::add_videos),
             link("drag_n_drop", &DragNDropManager::videos_dropped, "window_state",
                  &WindowStateManager::activate_window),
             link("drag_n_drop", &DragNDropManager::videos_dropped, "recent_list",
                  &RecentListManager::add_recent_videos),
             link("drag_n_drop", &DragNDropManager::playlist_dropped, "playlist",
                  &PlaylistManager::load_playlist_file),
         }},
        {QStringLiteral("single_mode"),
         {
             link("single_mode", &SingleModeManager::mode_changed, "grid",
                  &GridManager::adapt_grid),
             link("video_blocks", &VideoBlocksManager::video_count_changed, "single_mode",
                  &SingleModeManager::set_video_count),
             link("video_blocks", &VideoBlocksManager::videos_reloaded, "single_mode",
                  &SingleModeManager::set_video_count),
         }},
        // After the active block and single-video mode have followed a change of the blocks.
        {QStringLiteral("solo_audio"),
         {
             link("active_block", &ActiveBlockManager::active_changed, "solo_audio",
                  &SoloAudioManager::follow_active),
             link("single_mode", &SingleModeManager::mode_changed, "solo_audio",
                  &SoloAudioManager::follow_single_mode),
             link("single_mode", &SingleModeManager::shown_changed, "solo_audio",
                  &SoloAudioManager::follow_single_mode),
             link("video_blocks", &VideoBlocksManager::video_count_changed, "solo_audio",
                  &SoloAudioManager::apply),
             link("video_blocks", &VideoBlocksManager::videos_reloaded, "solo_audio",
                  &SoloAudioManager::apply),
         }},
        {QStringLiteral("video_blocks"),
         {
             link("video_blocks", &VideoBlocksManager::reload_all_closed, "video_driver",
                  &VideoDriverManager::cleanup),
             link("video_driver", &VideoDriverManager::warning, "window_state",
                  &WindowStateManager::warning),
         }},
        // A new log level reaches this process first, then the workers.
        {QStringLiteral("settings"),
         {
             link("settings", &SettingsManager::reload, "video_blocks",
                  &VideoBlocksManager::reload_videos),
             link("settings", &SettingsManager::set_log_level, "log", &LogManager::set_log_level),
             link("settings", &SettingsManager::set_log_level, "video_driver",
                  &VideoDriverManager::set_log_level),
             link("settings", &SettingsManager::set_log_level_vlc, "video_driver",
                  &VideoDriverManager::set_log_level_vlc),
             link("settings", &SettingsManager::set_screensaver, "screensaver",
                  &ScreensaverManager::screensaver_check),
             link("settings", &SettingsManager::set_recent_list_enabled, "recent_list",
                  &RecentListManager::set_recent_list_state),
             link("settings", &SettingsManager::hidden_stop_decoding_changed, "video_blocks",
                  &VideoBlocksManager::update_sight),
         }},
        {QStringLiteral("playlist"),
         {
             link(WINDOW, &Player::arguments_received, "playlist",
                  &PlaylistManager::process_arguments),
             link("playlist", &PlaylistManager::playlist_file_loaded, "recent_list",
                  &RecentListManager::add_recent_playlist),
             link("playlist", &PlaylistManager::playlist_closed, "video_blocks",
                  &VideoBlocksManager::close_all),
             link("playlist", &PlaylistManager::playlist_closed, "window_state",
                  &WindowStateManager::restore_to_minimum),
             link("playlist", &PlaylistManager::window_state_loaded, "window_state",
                  &WindowStateManager::restore_window_state),
             link("playlist", &PlaylistManager::grid_state_loaded, "grid",
                  &GridManager::set_grid_state),
             link("playlist", &PlaylistManager::snapshots_loaded, "snapshots",
                  &SnapshotsManager::set_snapshots),
             link("playlist", &PlaylistManager::seek_sync_mode_loaded, "video_blocks",
                  &VideoBlocksManager::set_seek_sync_mode),
             link("playlist", &PlaylistManager::shuffle_on_load_loaded, "video_blocks",
                  &VideoBlocksManager::set_shuffle_on_load),
             link("playlist", &PlaylistManager::disable_click_pause_loaded, "video_blocks",
                  &VideoBlocksManager::set_disable_click_pause),
             link("playlist", &PlaylistManager::disable_wheel_seek_loaded, "video_blocks",
                  &VideoBlocksManager::set_disable_wheel_seek),
             link("playlist", &PlaylistManager::videos_loaded, "video_blocks",
                  &VideoBlocksManager::add_videos),
             link("playlist", &PlaylistManager::alert, "window_state",
                  &WindowStateManager::activate_window),
             link("playlist", &PlaylistManager::error, "window_state", &WindowStateManager::error),
         }},
        {QStringLiteral("snapshots"),
         {
             link("snapshots", &SnapshotsManager::grid_state_loaded, "grid",
                  &GridManager::set_grid_state),
             link("video_blocks", &VideoBlocksManager::video_count_changed, "snapshots",
                  &SnapshotsManager::clear_snapshots),
             link("snapshots", &SnapshotsManager::warning, "window_state",
                  &WindowStateManager::warning),
         }},
        {QStringLiteral("add_videos"),
         {
             link("add_videos", &AddVideosManager::videos_added, "video_blocks",
                  &VideoBlocksManager::add_videos),
             link("add_videos", &AddVideosManager::videos_added, "window_state",
                  &WindowStateManager::activate_window),
             link("add_videos", &AddVideosManager::videos_added, "recent_list",
                  &RecentListManager::add_recent_videos),
             link("add_videos", &AddVideosManager::error, "window_state",
                  &WindowStateManager::error),
         }},
        {QStringLiteral("recent_list"),
         {
             link("recent_list", &RecentListManager::videos_added, "video_blocks",
                  &VideoBlocksManager::add_videos),
             link("recent_list", &RecentListManager::videos_added, "window_state",
                  &WindowStateManager::activate_window),
             link("recent_list", &RecentListManager::playlist_opened, "playlist",
                  &PlaylistManager::load_playlist_file),
             // A recent entry whose file has gone is reported, not opened.
             link("recent_list", &RecentListManager::error, "window_state",
                  &WindowStateManager::error),
         }},
#ifdef Q_OS_MACOS
        {QStringLiteral("macos_fileopen"),
         {
             link("macos_fileopen", &MacOSFileOpenManager::file_opened, "playlist",
                  &PlaylistManager::process_arguments),
         }},
#else
        // The listener stops before the window hides and the process ends.
        {QStringLiteral("instance_listener"),
         {
             link("instance_listener", &InstanceListenerManager::files_opened, "playlist",
                  &PlaylistManager::process_arguments),
             link("window_state", &WindowStateManager::closing, "instance_listener",
                  &InstanceListenerManager::cleanup),
         }},
#endif
        // The transport lock takes in every new block; a playlist brings its lock.
        {QStringLiteral("sync"),
         {
             link("video_blocks", &VideoBlocksManager::video_count_changed, "sync",
                  &SyncManager::adopt_blocks),
             link("video_blocks", &VideoBlocksManager::videos_reloaded, "sync",
                  &SyncManager::adopt_blocks),
             link("playlist", &PlaylistManager::sync_lock_loaded, "sync",
                  &SyncManager::set_sync_lock),
             link("control", &ControlManager::offset_set, "sync", &SyncManager::offset_changed),
         }},
        // Scripts on the control channel.
        {QStringLiteral("control"),
         {
             link("control", &ControlManager::open_requested, "playlist",
                  &PlaylistManager::process_arguments),
             link("window_state", &WindowStateManager::closing, "control",
                  &ControlManager::cleanup),
         }},
#ifdef Q_OS_LINUX
        // Media keys and the desktop's player controls.
        {QStringLiteral("mpris"),
         {
             link("mpris", &MprisManager::open_uris, "playlist",
                  &PlaylistManager::process_arguments),
             link("mpris", &MprisManager::raise_requested, "window_state",
                  &WindowStateManager::activate_window),
         }},
#endif
    };

    // Installation order: Qt offers each event to the filter installed last first.
    event_filters = QStringList{QStringLiteral("window_state"), QStringLiteral("drag_n_drop"),
                                QStringLiteral("active_block"), QStringLiteral("single_mode"),
                                QStringLiteral("menu")};
#ifdef Q_OS_MACOS
    // macOS hands over files opened from the Finder as an event sent to the application object,
    // which a filter on the window would not see, so macos_fileopen has to be global. It stands
    // first because global filters are offered an event in list order until one consumes it. Its
    // file_opened signal then leads to the playlist manager.
    global_event_filters =
        QStringList{QStringLiteral("macos_fileopen"), QStringLiteral("mouse_hide")};
#else
    // Mouse moves over a child widget are delivered to that child, so a filter on the window alone
    // could miss them; mouse_hide is global for that reason. It is offered events of every object
    // in the program, so its handling should stay cheap. Files from another instance arrive here
    // through a signal of instance_listener and need no filter.
    global_event_filters = QStringList{QStringLiteral("mouse_hide")};
#endif

    // Makes every name in ctx::all_names compulsory, so a name added there stops the window from
    // being built until some manager sets it. This holds on each platform: an entry set only by
    // mpris would pass on Linux and fail elsewhere. The vector keeps the pointers and not copies
    // of the text, so the names must stay in storage that outlives the check. Removing a manager
    // from the table can fail this check too, if it was the one that set an entry.
    required_context.assign(std::begin(ctx::all_names), std::end(ctx::all_names));
    // Blocks ask for their warnings through the window's own command; the track menus refer to
    // the active block's commands; the window's close asks the playlist.
    required_commands = QStringList{QStringLiteral("warning"),
                                    QStringLiteral("close_playlist"),
                                    QStringLiteral("active"),
                                    QStringLiteral("is_active_param_set_to"),
                                    QStringLiteral("is_active_initialized"),
                                    QStringLiteral("add_stream")};
}

} // namespace tesselo
