#include "player/player.h"

#include "params/constants.h"
#include "params/env.h"
#include "player/managers/actions_manager.h"
#include "player/managers/active_block_manager.h"
#include "player/managers/add_videos_manager.h"
#include "player/managers/drag_n_drop_manager.h"
#include "player/managers/grid_manager.h"
#include "player/managers/instance_listener_manager.h"
#include "player/managers/log_manager.h"
#include "player/managers/macos_fileopen_manager.h"
#include "player/managers/menu_manager.h"
#include "player/managers/mouse_hide_manager.h"
#include "player/managers/playlist_manager.h"
#include "player/managers/recent_list_manager.h"
#include "player/managers/screensaver_manager.h"
#include "player/managers/settings_manager.h"
#include "player/managers/single_mode_manager.h"
#include "player/managers/snapshots_manager.h"
#include "player/managers/stream_proxy_manager.h"
#include "player/managers/video_blocks_manager.h"
#include "player/managers/video_driver_manager.h"
#include "player/managers/window_state_manager.h"

namespace tesselo {

Player::Player(QWidget *parent)
    : ManagersManager(parent)
{
    setMouseTracking(true);
    setAcceptDrops(true);
    // Qt writes only _NET_WM_NAME for a window without a title of its own, leaving the ICCCM
    // WM_NAME that older tools and window managers read empty.
    setWindowTitle(app::DISPLAY_NAME);
    resize(PLAYER_INITIAL_SIZE);
    fill_tables();
    init();
}

void Player::process_arguments(const QStringList &args)
{
    Q_EMIT arguments_received(args);
}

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
    };

    auto video_driver = [this] {
        return manager<VideoDriverManager>(QStringLiteral("video_driver"));
    };
    auto window_state = [this] {
        return manager<WindowStateManager>(QStringLiteral("window_state"));
    };
    auto video_blocks = [this] {
        return manager<VideoBlocksManager>(QStringLiteral("video_blocks"));
    };
    auto grid = [this] { return manager<GridManager>(QStringLiteral("grid")); };
    auto playlist = [this] { return manager<PlaylistManager>(QStringLiteral("playlist")); };
    auto active_block = [this] {
        return manager<ActiveBlockManager>(QStringLiteral("active_block"));
    };
    auto snapshots = [this] { return manager<SnapshotsManager>(QStringLiteral("snapshots")); };
    auto single_mode = [this] { return manager<SingleModeManager>(QStringLiteral("single_mode")); };
    auto mouse_hide = [this] { return manager<MouseHideManager>(QStringLiteral("mouse_hide")); };
    auto recent_list = [this] { return manager<RecentListManager>(QStringLiteral("recent_list")); };
    auto drag_n_drop = [this] { return manager<DragNDropManager>(QStringLiteral("drag_n_drop")); };
    auto add_videos = [this] { return manager<AddVideosManager>(QStringLiteral("add_videos")); };
    auto log = [this] { return manager<LogManager>(QStringLiteral("log")); };
    auto settings = [this] { return manager<SettingsManager>(QStringLiteral("settings")); };
    auto screensaver = [this] {
        return manager<ScreensaverManager>(QStringLiteral("screensaver"));
    };
#ifdef Q_OS_MACOS
    auto macos_fileopen = [this] {
        return manager<MacOSFileOpenManager>(QStringLiteral("macos_fileopen"));
    };
#else
    auto instance_listener = [this] {
        return manager<InstanceListenerManager>(QStringLiteral("instance_listener"));
    };
#endif

    // Connection order within each group is the order in which slots run for one signal: after a
    // change in the number of videos the grid is re-laid first, then the active block is
    // recomputed and single-video mode updated. A reload's videos_reloaded takes the place of
    // video_count_changed for the same slots.
    connections = {
        {QStringLiteral("window_state"),
         {
             [=] {
                 connect(window_state(), &WindowStateManager::pause_on_minimize, video_blocks(),
                         &VideoBlocksManager::cmd_all_pause);
             },
         }},
        {QStringLiteral("grid"),
         {
             [=] {
                 connect(grid(), &GridManager::minimum_size_changed, window_state(),
                         &WindowStateManager::set_minimum_size);
             },
             [=] {
                 connect(video_blocks(), &VideoBlocksManager::video_count_changed, grid(),
                         &GridManager::reload_video_grid);
             },
             [=] {
                 connect(video_blocks(), &VideoBlocksManager::video_order_changed, grid(),
                         &GridManager::reload_video_grid);
             },
             [=] {
                 connect(video_blocks(), &VideoBlocksManager::videos_reloaded, grid(),
                         &GridManager::reload_video_grid);
             },
         }},
        {QStringLiteral("screensaver"),
         {
             [=] {
                 connect(video_blocks(), &VideoBlocksManager::playings_videos_count_changed,
                         screensaver(), &ScreensaverManager::screensaver_check);
             },
         }},
        {QStringLiteral("mouse_hide"),
         {
             [=] {
                 connect(video_blocks(), &VideoBlocksManager::video_count_changed, mouse_hide(),
                         &MouseHideManager::show_cursor);
             },
         }},
        {QStringLiteral("active_block"),
         {
             [=] {
                 connect(video_blocks(), &VideoBlocksManager::video_count_changed, active_block(),
                         &ActiveBlockManager::update_active_under_mouse);
             },
             [=] {
                 connect(video_blocks(), &VideoBlocksManager::videos_reloaded, active_block(),
                         &ActiveBlockManager::update_active_under_mouse);
             },
         }},
        // Dropped or added videos get their blocks before the window is raised, then go to the
        // recent-videos list.
        {QStringLiteral("drag_n_drop"),
         {
             [=] {
                 connect(drag_n_drop(), &DragNDropManager::videos_swapped, grid(),
                         &GridManager::reload_video_grid);
             },
             [=] {
                 connect(drag_n_drop(), &DragNDropManager::videos_dropped, video_blocks(),
                         &VideoBlocksManager::add_videos);
             },
             [=] {
                 connect(drag_n_drop(), &DragNDropManager::videos_dropped, window_state(),
                         &WindowStateManager::activate_window);
             },
             [=] {
                 connect(drag_n_drop(), &DragNDropManager::videos_dropped, recent_list(),
                         &RecentListManager::add_recent_videos);
             },
             [=] {
                 connect(drag_n_drop(), &DragNDropManager::playlist_dropped, playlist(),
                         &PlaylistManager::load_playlist_file);
             },
         }},
        {QStringLiteral("single_mode"),
         {
             [=] {
                 connect(single_mode(), &SingleModeManager::mode_changed, grid(),
                         &GridManager::adapt_grid);
             },
             [=] {
                 connect(video_blocks(), &VideoBlocksManager::video_count_changed, single_mode(),
                         &SingleModeManager::set_video_count);
             },
             [=] {
                 connect(video_blocks(), &VideoBlocksManager::videos_reloaded, single_mode(),
                         &SingleModeManager::set_video_count);
             },
         }},
        {QStringLiteral("video_blocks"),
         {
             [=] {
                 connect(video_blocks(), &VideoBlocksManager::reload_all_closed, video_driver(),
                         &VideoDriverManager::cleanup);
             },
             [=] {
                 connect(video_driver(), &VideoDriverManager::warning, window_state(),
                         &WindowStateManager::warning);
             },
         }},
        // A new log level reaches this process first, then the workers.
        {QStringLiteral("settings"),
         {
             [=] {
                 connect(settings(), &SettingsManager::reload, video_blocks(),
                         &VideoBlocksManager::reload_videos);
             },
             [=] {
                 connect(settings(), &SettingsManager::set_log_level, log(),
                         &LogManager::set_log_level);
             },
             [=] {
                 connect(settings(), &SettingsManager::set_log_level, video_driver(),
                         &VideoDriverManager::set_log_level);
             },
             [=] {
                 connect(settings(), &SettingsManager::set_log_level_vlc, video_driver(),
                         &VideoDriverManager::set_log_level_vlc);
             },
             [=] {
                 connect(settings(), &SettingsManager::set_screensaver, screensaver(),
                         &ScreensaverManager::screensaver_check);
             },
             [=] {
                 connect(settings(), &SettingsManager::set_recent_list_enabled, recent_list(),
                         &RecentListManager::set_recent_list_state);
             },
         }},
        {QStringLiteral("playlist"),
         {
             [=] {
                 connect(this, &Player::arguments_received, playlist(),
                         &PlaylistManager::process_arguments);
             },
             [=] {
                 connect(playlist(), &PlaylistManager::playlist_file_loaded, recent_list(),
                         &RecentListManager::add_recent_playlist);
             },
             [=] {
                 connect(playlist(), &PlaylistManager::playlist_closed, video_blocks(),
                         &VideoBlocksManager::close_all);
             },
             [=] {
                 connect(playlist(), &PlaylistManager::playlist_closed, window_state(),
                         &WindowStateManager::restore_to_minimum);
             },
             [=] {
                 connect(playlist(), &PlaylistManager::window_state_loaded, window_state(),
                         &WindowStateManager::restore_window_state);
             },
             [=] {
                 connect(playlist(), &PlaylistManager::grid_state_loaded, grid(),
                         &GridManager::set_grid_state);
             },
             [=] {
                 connect(playlist(), &PlaylistManager::snapshots_loaded, snapshots(),
                         &SnapshotsManager::set_snapshots);
             },
             [=] {
                 connect(playlist(), &PlaylistManager::seek_sync_mode_loaded, video_blocks(),
                         &VideoBlocksManager::set_seek_sync_mode);
             },
             [=] {
                 connect(playlist(), &PlaylistManager::shuffle_on_load_loaded, video_blocks(),
                         &VideoBlocksManager::set_shuffle_on_load);
             },
             [=] {
                 connect(playlist(), &PlaylistManager::disable_click_pause_loaded, video_blocks(),
                         &VideoBlocksManager::set_disable_click_pause);
             },
             [=] {
                 connect(playlist(), &PlaylistManager::disable_wheel_seek_loaded, video_blocks(),
                         &VideoBlocksManager::set_disable_wheel_seek);
             },
             [=] {
                 connect(playlist(), &PlaylistManager::videos_loaded, video_blocks(),
                         &VideoBlocksManager::add_videos);
             },
             [=] {
                 connect(playlist(), &PlaylistManager::alert, window_state(),
                         &WindowStateManager::activate_window);
             },
             [=] {
                 connect(playlist(), &PlaylistManager::error, window_state(),
                         &WindowStateManager::error);
             },
         }},
        {QStringLiteral("snapshots"),
         {
             [=] {
                 connect(snapshots(), &SnapshotsManager::grid_state_loaded, grid(),
                         &GridManager::set_grid_state);
             },
             [=] {
                 connect(video_blocks(), &VideoBlocksManager::video_count_changed, snapshots(),
                         &SnapshotsManager::clear_snapshots);
             },
             [=] {
                 connect(snapshots(), &SnapshotsManager::warning, window_state(),
                         &WindowStateManager::warning);
             },
         }},
        {QStringLiteral("add_videos"),
         {
             [=] {
                 connect(add_videos(), &AddVideosManager::videos_added, video_blocks(),
                         &VideoBlocksManager::add_videos);
             },
             [=] {
                 connect(add_videos(), &AddVideosManager::videos_added, window_state(),
                         &WindowStateManager::activate_window);
             },
             [=] {
                 connect(add_videos(), &AddVideosManager::videos_added, recent_list(),
                         &RecentListManager::add_recent_videos);
             },
             [=] {
                 connect(add_videos(), &AddVideosManager::error, window_state(),
                         &WindowStateManager::error);
             },
         }},
        {QStringLiteral("recent_list"),
         {
             [=] {
                 connect(recent_list(), &RecentListManager::videos_added, video_blocks(),
                         &VideoBlocksManager::add_videos);
             },
             [=] {
                 connect(recent_list(), &RecentListManager::videos_added, window_state(),
                         &WindowStateManager::activate_window);
             },
             [=] {
                 connect(recent_list(), &RecentListManager::playlist_opened, playlist(),
                         &PlaylistManager::load_playlist_file);
             },
             // A recent entry whose file has gone is reported, not opened.
             [=] {
                 connect(recent_list(), &RecentListManager::error, window_state(),
                         &WindowStateManager::error);
             },
         }},
#ifdef Q_OS_MACOS
        {QStringLiteral("macos_fileopen"),
         {
             [=] {
                 connect(macos_fileopen(), &MacOSFileOpenManager::file_opened, playlist(),
                         &PlaylistManager::process_arguments);
             },
         }},
#else
        // The listener stops before the window hides and the process ends.
        {QStringLiteral("instance_listener"),
         {
             [=] {
                 connect(instance_listener(), &InstanceListenerManager::files_opened, playlist(),
                         &PlaylistManager::process_arguments);
             },
             [=] {
                 connect(window_state(), &WindowStateManager::closing, instance_listener(),
                         &InstanceListenerManager::cleanup);
             },
         }},
#endif
    };

    // Installation order: Qt offers each event to the filter installed last first.
    event_filters = QStringList{QStringLiteral("window_state"), QStringLiteral("drag_n_drop"),
                                QStringLiteral("active_block"), QStringLiteral("single_mode"),
                                QStringLiteral("menu")};
#ifdef Q_OS_MACOS
    global_event_filters =
        QStringList{QStringLiteral("macos_fileopen"), QStringLiteral("mouse_hide")};
#else
    global_event_filters = QStringList{QStringLiteral("mouse_hide")};
#endif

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
