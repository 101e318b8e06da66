// The program-level actions after the snapshots: adding videos, the recent lists, settings,
// About, full screen, minimise and quit.
#include "params/action_rows.h"

namespace tesselo::actions_detail {

// Each row pairs an untranslated id with a translatable title. QT_TRANSLATE_NOOP leaves the
// literal as it is and only marks it for Qt's translation tools, so the text has to stay a literal
// inside the macro.
void append_program_actions(ActionTable &t)
{
    add(t, QStringLiteral("Fullscreen"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Fullscreen"))})
            .key("F; F11")
            .icon({QStringLiteral("fullscreen")})
            .func("fullscreen")
            .check_if("is_fullscreen"));
    add(t, QStringLiteral("Minimize"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Minimize"))})
            .key("Esc")
            .icon({QStringLiteral("minimize")})
            .func("minimize"));
    // Id and title need not agree: the id is "Add - Files", the title "Add Files". Rewording a
    // title leaves the id alone.
    add(t, QStringLiteral("Add - Files"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Add Files"))})
            .key("Ctrl+A")
            .icon({QStringLiteral("add-files")})
            .func("add_videos"));
    add(t, QStringLiteral("Add - URL(s)"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Add URL(s)"))})
            .key("Ctrl+U")
            .icon({QStringLiteral("add-url")})
            .func("add_urls"));
    // The clipboard condition is given to enable_if rather than show_if, which the table keeps as
    // a separate condition.
    add(t, QStringLiteral("Add - Clipboard"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "From Clipboard"))})
            .key("Ctrl+V")
            .icon({QStringLiteral("add-clipboard")})
            .func("add_from_clipboard")
            .enable_if("is_clipboard_full"));
    // There is a menu generator here in place of a func. Such a row cannot be listed in TWINNED,
    // because append_twins dereferences func. The two conditions are separate: one asks whether
    // the recent list is switched on, the other whether it has entries.
    add(t, QStringLiteral("Add - Recent Videos"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Recent"))})
            .icon({QStringLiteral("add-recent")})
            .show_if("is_recent_list_enabled")
            .enable_if("is_any_recent_videos")
            .menu_generator("menu_generator_recent_videos"));
    // Shares its icon and show_if with the recent videos, but has its own enable_if and generator,
    // so either list can be empty without affecting the other.
    add(t, QStringLiteral("Open Playlist (Recent)"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Recent Playlists"))})
            .icon({QStringLiteral("add-recent")})
            .show_if("is_recent_list_enabled")
            .enable_if("is_any_recent_playlists")
            .menu_generator("menu_generator_recent_playlists"));
    add(t, QStringLiteral("Settings"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Settings"))})
            .key("F6")
            .icon({QStringLiteral("settings")})
            .func("settings"));
    add(t, QStringLiteral("About"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "About"))})
            .key("F1")
            .icon({QStringLiteral("about")})
            .func("about"));
    // The command is named "close", not "quit".
    add(t, QStringLiteral("Quit"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Quit"))})
            .key("Q")
            .icon({QStringLiteral("quit")})
            .func("close"));
}

} // namespace tesselo::actions_detail
