#pragma once
// Every entry of the main window's shared context, declared once with its type. The manager
// named in each comment publishes it at construction; the window checks after building its
// managers that every entry here is set.

#include "models/shared_records.h"
#include "models/snapshot.h"
#include "params/constants.h"
#include "player/context.h"
#include "widgets/dynamic_action.h"
#include "widgets/video_frame.h"

namespace tesselo {

class Commands;
class VideoBlock;
class VideoBlocks;

namespace ctx {

// The window itself.
inline constexpr ContextKey<Commands *> commands{"commands"};
// The block collection manager; the four switches belong to the playlist.
inline constexpr ContextKey<VideoBlocks *> video_blocks{"video_blocks"};
inline constexpr ContextKey<SeekSyncMode> seek_sync_mode{"seek_sync_mode"};
inline constexpr ContextKey<bool> is_shuffle_on_load{"is_shuffle_on_load"};
inline constexpr ContextKey<bool> is_disable_click_pause{"is_disable_click_pause"};
inline constexpr ContextKey<bool> is_disable_wheel_seek{"is_disable_wheel_seek"};
// The video driver manager: the frame factory of the configured driver.
inline constexpr ContextKey<VideoFrameFactory> video_driver{"video_driver"};
// The grid manager: a fresh record of the grid's current fields.
inline constexpr ContextKey<GridState> grid_state{"grid_state"};
// The snapshot manager: a copy of the current store.
inline constexpr ContextKey<Snapshots> snapshots{"snapshots"};
// The active-block manager: the block under the mouse, or null.
inline constexpr ContextKey<VideoBlock *> active_block{"active_block"};
// The sync manager: whether the transport of every video is locked.
inline constexpr ContextKey<bool> is_sync_locked{"is_sync_locked"};
// The single-video mode manager.
inline constexpr ContextKey<bool> is_single_mode{"is_single_mode"};
// The window state manager: whether the window was maximised before it went full screen.
inline constexpr ContextKey<bool> is_maximized_pre_fullscreen{"is_maximized_pre_fullscreen"};
// The window state manager: a fresh record of the window's geometry and state, for saving.
inline constexpr ContextKey<WindowState> window_state{"window_state"};
// The actions manager: every action of the window by id.
inline constexpr ContextKey<const ActionMap *> actions{"actions"};

inline constexpr const char *all_names[] = {
    commands.name(),
    video_blocks.name(),
    seek_sync_mode.name(),
    is_shuffle_on_load.name(),
    is_disable_click_pause.name(),
    is_disable_wheel_seek.name(),
    video_driver.name(),
    grid_state.name(),
    snapshots.name(),
    active_block.name(),
    is_sync_locked.name(),
    is_single_mode.name(),
    is_maximized_pre_fullscreen.name(),
    window_state.name(),
    actions.name(),
};

} // namespace ctx
} // namespace tesselo
