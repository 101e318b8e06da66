// The actions of the window, the grid and the playlist.
#include "params/action_rows.h"

namespace tesselo::actions_detail {

// Fills the table with rows for sync modes and offsets, grid layout, solo audio and playlist
// commands. Each add pairs an id in fixed English with a Row whose title goes through tr_actions,
// apart from the last two. Nothing runs here: func, check_if, enable_if and show_if hold command
// names, bare or with fixed arguments, combined by AND or OR where one condition is not enough.
// The compiler cannot check those names, so renaming a command means changing its text here too.
void append_window_actions(ActionTable &t)
{
    // Holds what differs between the three sync rows, so that the loop below states their common
    // shape once.
    struct Sync
    {
        const char *id;
        // Still English here, as QT_TRANSLATE_NOOP only marks the text for extraction; tr_actions
        // looks it up in the loop.
        const char *title;
        const char *icon;
        SeekSyncMode mode;
    };
    // The literals stay inside the macro because lupdate cannot extract a title from
    // tr_actions(s.title), where it sees only a variable.
    const Sync syncs[] = {
        {"Seek Sync (Disabled)", QT_TRANSLATE_NOOP("Actions", "Disabled"), "empty",
         SeekSyncMode::DISABLED},
        {"Seek Sync (Percent)", QT_TRANSLATE_NOOP("Actions", "Sync By Percent"),
         "seek-sync-percent", SeekSyncMode::PERCENT},
        {"Seek Sync (Timecode)", QT_TRANSLATE_NOOP("Actions", "Sync By Timecode"), "seek-sync-time",
         SeekSyncMode::TIMECODE},
    };
    // The same mode goes into the setter and the check, which makes the three rows act as one
    // choice. The PERCENT row, for example, calls set_seek_sync_mode with PERCENT and is checked
    // while is_seek_sync_mode_set_to holds for PERCENT.
    for (const Sync &s : syncs)
        add(t, QString::fromLatin1(s.id),
            Row({tr_actions(s.title)})
                .icon({QString::fromLatin1(s.icon)})
                .func(call("set_seek_sync_mode", {enum_arg(s.mode)}))
                .check_if(call("is_seek_sync_mode_set_to", {enum_arg(s.mode)})));

    // The transport lock and the offsets of the videos in it.
    add(t, QStringLiteral("Sync Lock"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Sync Lock"))})
            .key("L")
            .icon({QStringLiteral("seek-sync-time")})
            .func("toggle_sync_lock")
            .check_if("is_sync_locked")
            .enable_if(OR({"is_sync_locked", "is_sync_possible"})));
    // Needs both conditions, whereas Sync Lock above takes either, so a lock that is on can still
    // be toggled after is_sync_possible turns false.
    add(t, QStringLiteral("Set Offset Here"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Set Offset Here"))})
            .key("Shift+L")
            .icon({QStringLiteral("empty")})
            .func("set_offset_here")
            .enable_if(AND({"is_sync_possible", "is_active_seekable"})));
    // The ellipsis belongs to the title and thus to the translation key, but not to the id. Unlike
    // the row above, this one does not depend on is_sync_possible.
    add(t, QStringLiteral("Set Offset"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Set Offset…"))})
            .key("Ctrl+L")
            .icon({QStringLiteral("empty")})
            .func("ask_offset")
            .enable_if("is_active_seekable"));

    // A one-off command, hence no check_if; the next row has the same icon but shows a lasting
    // state.
    add(t, QStringLiteral("Shuffle Grid"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Shuffle"))})
            .key("Alt+R")
            .icon({QStringLiteral("loop-random")})
            .func("shuffle_video_blocks"));
    add(t, QStringLiteral("Shuffle Grid On Load"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Shuffle On Load"))})
            .icon({QStringLiteral("loop-random")})
            .func("toggle_shuffle_on_load")
            .check_if("is_shuffle_on_load"));
    // Shares its two commands with Columns First; only the enum argument differs, and it must be
    // the same in func and check_if.
    add(t, QStringLiteral("Rows First"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Rows First"))})
            .icon({QStringLiteral("grid-rows-first")})
            .func(call("set_grid_mode", {enum_arg(GridMode::AUTO_ROWS)}))
            .check_if(call("is_grid_mode_set_to", {enum_arg(GridMode::AUTO_ROWS)})));
    add(t, QStringLiteral("Columns First"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Columns First"))})
            .icon({QStringLiteral("grid-columns-first")})
            .func(call("set_grid_mode", {enum_arg(GridMode::AUTO_COLS)}))
            .check_if(call("is_grid_mode_set_to", {enum_arg(GridMode::AUTO_COLS)})));
    add(t, QStringLiteral("Fit Cells"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Fit Cells"))})
            .icon({QStringLiteral("grid-fit")})
            .func("switch_is_grid_fit")
            .check_if("is_grid_fit"));
    add(t, QStringLiteral("Featured Layout"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Featured Layout"))})
            .key("G")
            .icon({QStringLiteral("grid-featured")})
            .func("switch_featured_layout")
            .check_if("is_featured_layout"));
    // The %v in the title goes with value_getter, so a translation has to keep it. The id contains
    // the same two characters literally.
    add(t, QStringLiteral("Size: %v"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Size: %v"))})
            .icon({QStringLiteral("grid-size")})
            .func("ask_grid_size")
            .value_getter("get_grid_size"));
    // The sense is negative: a check mark means that click pause is off.
    add(t, QStringLiteral("Disable Click Pause"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Disable Click Pause"))})
            .icon({QStringLiteral("empty")})
            .func("toggle_disable_click_pause")
            .check_if("is_disable_click_pause"));
    add(t, QStringLiteral("Disable Wheel Seek"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Disable Wheel Seek"))})
            .icon({QStringLiteral("empty")})
            .func("toggle_disable_wheel_seek")
            .check_if("is_disable_wheel_seek"));

    // Only the active cell is heard (the cell shown alone in single-video mode); listed, as the
    // other audio entries, once some video has audio.
    add(t, QStringLiteral("Solo Audio"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Solo Audio"))})
            .key("A")
            .icon({QStringLiteral("volume-unmute")})
            .func("toggle_solo_audio")
            .show_if("is_any_videos_have_audio")
            .check_if("is_solo_audio"));

    // Has no enable_if, so a playlist can be opened while the grid is empty; saving and closing
    // depend on is_videos.
    add(t, QStringLiteral("Open Playlist"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Open Playlist"))})
            .key("Ctrl+O")
            .icon({QStringLiteral("open-playlist")})
            .func("open_playlist"));
    add(t, QStringLiteral("Save Playlist"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Save Playlist"))})
            .key("Ctrl+S")
            .icon({QStringLiteral("save-playlist")})
            .func("save_playlist")
            .enable_if("is_videos"));
    add(t, QStringLiteral("Close Playlist"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Close Playlist"))})
            .key("Ctrl+Shift+Q")
            .icon({QStringLiteral("close-playlist")})
            .func("close_playlist")
            .enable_if("is_videos"));

    // These two titles stay in English in every language.
    add(t, QStringLiteral("Next Active"),
        Row({QStringLiteral("Next Active")}).key("Tab").func("next_active"));
    // Neither this row nor Next Active has an enable_if, so the table does not hold the commands
    // back when there are no videos.
    add(t, QStringLiteral("Previous Active"),
        Row({QStringLiteral("Previous Active")}).key("Shift+Tab").func("previous_active"));
}

} // namespace tesselo::actions_detail
