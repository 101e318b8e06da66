#pragma once
// The table of settings keys: each key once, with its kind, default and (integers) the range
// that a hand-edited file is clamped to. Everything else about settings is derived from this list.

// X(identifier, "group/key", Kind, default, min, max)
#define TESSELO_SETTINGS(X)                                                                        \
    X(player_video_driver, "player/video_driver", VideoDriver, default_video_driver(), 0, 0)       \
    X(player_video_driver_players, "player/video_driver_players", int, 4, 1, 64)                   \
    X(player_video_init_timeout, "player/video_init_timeout", int, 120, 0, 1000)                   \
    X(player_pause_background_videos, "player/pause_background_videos", bool, true, 0, 0)          \
    X(player_pause_minimized, "player/pause_minimized", bool, true, 0, 0)                          \
    X(player_hidden_stop_decoding, "player/hidden_stop_decoding", bool, false, 0, 0)               \
    X(player_inhibit_screensaver, "player/inhibit_screensaver", bool, true, 0, 0)                  \
    X(player_one_instance, "player/one_instance", bool, true, 0, 0)                                \
    X(player_stay_on_top, "player/stay_on_top", bool, false, 0, 0)                                 \
    X(player_remember_window, "player/remember_window", bool, true, 0, 0)                          \
    X(player_show_overlay_border, "player/show_overlay_border", bool, false, 0, 0)                 \
    X(player_language, "player/language", QString, default_language(), 0, 0)                       \
    X(player_recent_list_enabled, "player/recent_list_enabled", bool, true, 0, 0)                  \
    X(player_recent_list_max_size, "player/recent_list_max_size", int, 10, 1, 100)                 \
    X(player_max_videos, "player/max_videos", int, 64, 1, 1000)                                    \
    X(playlist_grid_mode, "playlist/grid_mode", GridMode, GridMode::AUTO_ROWS, 0, 0)               \
    X(playlist_grid_fit, "playlist/grid_fit", bool, true, 0, 0)                                    \
    X(playlist_grid_size, "playlist/grid_size", int, 0, 0, 1000)                                   \
    X(playlist_save_position, "playlist/save_position", bool, false, 0, 0)                         \
    X(playlist_save_state, "playlist/save_state", bool, false, 0, 0)                               \
    X(playlist_save_window, "playlist/save_window", bool, false, 0, 0)                             \
    X(playlist_seek_sync_mode, "playlist/seek_sync_mode", SeekSyncMode, SeekSyncMode::DISABLED, 0, \
      0)                                                                                           \
    X(playlist_track_changes, "playlist/track_changes", bool, true, 0, 0)                          \
    X(playlist_shuffle_on_load, "playlist/shuffle_on_load", bool, false, 0, 0)                     \
    X(playlist_disable_click_pause, "playlist/disable_click_pause", bool, false, 0, 0)             \
    X(playlist_disable_wheel_seek, "playlist/disable_wheel_seek", bool, false, 0, 0)               \
    X(playlist_sync_hold_buffering, "playlist/sync_hold_buffering", bool, true, 0, 0)              \
    X(video_defaults_aspect, "video_defaults/aspect", VideoAspect, VideoAspect::FIT, 0, 0)         \
    X(video_defaults_transform, "video_defaults/transform", VideoTransform, VideoTransform::NONE,  \
      0, 0)                                                                                        \
    X(video_defaults_repeat, "video_defaults/repeat", VideoRepeat, VideoRepeat::SINGLE_FILE, 0, 0) \
    X(video_defaults_audio_mode, "video_defaults/audio_mode", AudioChannelMode,                    \
      AudioChannelMode::UNSET, 0, 0)                                                               \
    X(video_defaults_random_loop, "video_defaults/random_loop", bool, false, 0, 0)                 \
    X(video_defaults_muted, "video_defaults/muted", bool, true, 0, 0)                              \
    X(video_defaults_paused, "video_defaults/paused", bool, false, 0, 0)                           \
    X(video_defaults_stream_quality, "video_defaults/stream_quality", QString,                     \
      QStringLiteral("best"), 0, 0)                                                                \
    X(video_defaults_auto_reload_timer, "video_defaults/auto_reload_timer", int, 0, 0, 1000)       \
    X(misc_overlay_hide, "misc/overlay_hide", bool, true, 0, 0)                                    \
    X(misc_overlay_timeout, "misc/overlay_timeout", int, 3, 1, 60)                                 \
    X(misc_mouse_hide, "misc/mouse_hide", bool, true, 0, 0)                                        \
    X(misc_mouse_hide_timeout, "misc/mouse_hide_timeout", int, 5, 1, 60)                           \
    X(misc_vlc_options, "misc/vlc_options", QString, QString(), 0, 0)                              \
    X(logging_log_level, "logging/log_level", int, 30, 10, 51)                                     \
    X(logging_log_level_vlc, "logging/log_level_vlc", int, 51, 10, 51)                             \
    X(logging_log_limit, "logging/log_limit", bool, true, 0, 0)                                    \
    X(logging_log_limit_size, "logging/log_limit_size", int, 10, 1, 1048576)                       \
    X(logging_log_limit_backups, "logging/log_limit_backups", int, 1, 1, 1000)                     \
    X(internal_opaque_hw_overlay, "internal/opaque_hw_overlay", bool, false, 0, 0)                 \
    X(internal_fake_overlay_invisibility, "internal/fake_overlay_invisibility", bool, false, 0, 0) \
    X(streaming_hls_via_live_extractor, "streaming/hls_via_live_extractor", bool, true, 0, 0)      \
    X(streaming_live_start_at_edge, "streaming/live_start_at_edge", bool, false, 0, 0)             \
    X(streaming_quality_follows_cell, "streaming/quality_follows_cell", bool, false, 0, 0)         \
    X(streaming_resolver_priority, "streaming/resolver_priority", URLResolver,                     \
      URLResolver::LIVE_EXTRACTOR, 0, 0)

// Keys whose values are records of a higher layer, listed here in their stored form (a JSON text,
// or numbered entries); their typed keys are declared with the records (models/setting_records.h).
// They follow the keys above in the table.
// X(identifier, "group/key", stored form, default)
#define TESSELO_RECORD_SETTINGS(X)                                                                 \
    X(streaming_resolver_priority_patterns, "streaming/resolver_priority_patterns", StoredJson,    \
      StoredJson{QStringLiteral("[]")})                                                            \
    X(recent_list_videos, "recent_list_videos", StoredList, StoredList())                          \
    X(recent_list_playlists, "recent_list_playlists", StoredList, StoredList())                    \
    X(player_window_state, "player/window_state", StoredJson, StoredJson())
