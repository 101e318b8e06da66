/*
 * Builds the context menu as trees of plain values: ids, headings and separators, without
 * behaviour. Small helpers make single nodes, and larger ones join them into branches. Several
 * branches serve twice, as they stand for the active video and passed through for_all for the
 * section that addresses all videos. The finished trees hold no translated text and are built
 * once, while the submenu titles are looked up apart from them, by heading key, and translated at
 * each call.
 */
#include "params/menus.h"

#include <QCoreApplication>

namespace tesselo {

namespace {

// This overload takes ids put together at run time, as in snapshots() and for_all's input; the
// next one takes literals.
MenuItem act(const QString &id)
{
    return {MenuItem::Kind::Action, id, {}};
}
MenuItem act(const char *id)
{
    return act(QString::fromUtf8(id));
}
MenuItem sep()
{
    return {MenuItem::Kind::Separator, {}, {}};
}
MenuItem sub(const char *heading, MenuItems items)
{
    return {MenuItem::Kind::Submenu, QString::fromUtf8(heading), std::move(items)};
}

// The same items with each action id followed by " [ALL]", at any depth.
MenuItems for_all(const MenuItems &items)
{
    MenuItems out;
    for (const MenuItem &item : items) {
        // Works on a copy, so the caller's list keeps its plain ids. Only actions get the suffix:
        // "Zoom In" becomes "Zoom In [ALL]", but its submenu stays "Zoom" and so finds the same
        // row in menu_submenus().
        MenuItem copy = item;
        if (item.kind == MenuItem::Kind::Action)
            copy.key += QStringLiteral(" [ALL]");
        // Actions and separators have no children, so the recursion ends at them with an empty
        // list.
        copy.items = for_all(item.items);
        out.push_back(copy);
    }
    return out;
}

// Plain ids, without the suffix: video_active() uses them directly and video_all() sends them
// through for_all, so a mode added here needs both forms in the action table.
MenuItems audio_modes()
{
    return {act("Audio Mode - Original"),       act("Audio Mode - Stereo"),
            act("Audio Mode - Reverse Stereo"), act("Audio Mode - Left"),
            act("Audio Mode - Right"),          act("Audio Mode - Dolby Surround"),
            act("Audio Mode - Headphones"),     act("Audio Mode - Mono")};
}

// Returns a list rather than one submenu, so that video_active() can put "Video Track" in front of
// it and video_all() can convert it whole.
MenuItems picture_submenus()
{
    return {
        sub("Zoom", {act("Zoom In"), act("Zoom Out"), act("Zoom Reset")}),
        sub("Aspect", {act("Aspect Fit"), act("Aspect Stretch"), act("Aspect None")}),
        sub("Crop", {act("Crop Left +"), act("Crop Left -"), act("Crop Top +"), act("Crop Top -"),
                     act("Crop Right +"), act("Crop Right -"), act("Crop Bottom +"),
                     act("Crop Bottom -"), act("Crop Reset")}),
        sub("Transform",
            {act("Rotate 90"), act("Rotate 180"), act("Rotate 270"), act("Flip Horizontally"),
             act("Flip Vertically"), act("Transpose"), act("Anti-transpose"), act("No Transform")}),
    };
}

// The sign is part of the id: "10%" under Percent and "+10%" further down are two different
// actions. Both also need an " [ALL]" form, because video_all() reuses this branch.
MenuItem jump_to()
{
    return sub("Jump (to)",
               {sub("Percent", {act("0%"), act("10%"), act("20%"), act("30%"), act("40%"),
                                act("50%"), act("60%"), act("70%"), act("80%"), act("90%")}),
                act("Timecode"),
                act("Random"),
                sep(),
                act("Next frame"),
                act("Previous frame"),
                sep(),
                act("+1%"),
                act("+5%"),
                act("+10%"),
                act("-1%"),
                act("-5%"),
                act("-10%"),
                sep(),
                act("+5s"),
                act("+15s"),
                act("+30s"),
                act("-5s"),
                act("-15s"),
                act("-30s")});
}

// Reused by video_all() through for_all, so "Set Loop Start" also appears there as "Set Loop Start
// [ALL]"; the separators pass through unchanged.
MenuItem loop()
{
    return sub("Loop", {act("Random Loop"), sep(), act("Set Loop Start"), act("Set Loop End"),
                        act("Loop Reset"), sep(), act("Repeat Single File"),
                        act("Repeat Directory"), act("Repeat Directory (Shuffle)")});
}

MenuItem speed()
{
    return sub("Speed", {act("Faster"), act("Slower"), act("Normal")});
}

MenuItems video_active()
{
    MenuItems audio{act("Audio Track"),
                    sub("Audio Mode", audio_modes()),
                    sep(),
                    act("Audio Volume - Increase"),
                    act("Audio Volume - Decrease"),
                    act("Audio Volume - Mute / Unmute")};
    // The track choice is added here and not in picture_submenus(), which keeps it out of the
    // section for all videos.
    MenuItems video{act("Video Track")};
    for (const MenuItem &m : picture_submenus())
        video.push_back(m);
    // An id such as "Auto Reload: %v" is used literally; nothing here replaces the "%v", so the
    // action table must spell it the same way.
    return {
        act("Play / Pause"),
        sep(),
        act("Single Mode ON / OFF"),
        act("Previous Video"),
        act("Next Video"),
        act("Make Featured"),
        sep(),
        sub("Audio", audio),
        sub("Video", video),
        sub("Playback",
            {act("Play Previous File"), act("Play Next File"), sep(), jump_to(),
             sub("Seek Others", {act("Seek Others (Percent)"), act("Seek Others (Timecode)")}),
             loop(), speed()}),
        act("Stream Quality"),
        act("Rename"),
        act("Reload"),
        act("Go to Live"),
        act("Auto Reload: %v"),
        act("Close"),
    };
}

// Numbers 1 to 9 first and 0 last, as on the keyboard.
MenuItem snapshots()
{
    // Builds ten ids from one prefix: "Save Snapshot" gives "Save Snapshot (1)" up to "Save
    // Snapshot (9)", then "Save Snapshot (0)". The action table must hold ids of exactly this
    // form.
    auto numbered = [](const char *id) {
        MenuItems items;
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
            items.push_back(act(QStringLiteral("%1 (%2)").arg(QLatin1String(id)).arg(n)));
        return items;
    };
    MenuItems items{sub("Save Snapshot", numbered("Save Snapshot")),
                    sub("Delete Snapshot", numbered("Delete Snapshot"))};
    // The load actions go straight into the Snapshots menu, below the two submenus, which makes
    // twelve entries in all.
    for (const MenuItem &m : numbered("Load Snapshot"))
        items.push_back(m);
    return sub("Snapshots", items);
}

MenuItems video_all()
{
    // Only the modes go through for_all. The volume ids already end in " [ALL]" and would get it
    // twice, and "Solo Audio" has no suffix. Mute and unmute are two actions here, where the
    // active video has a single toggle.
    MenuItems audio{sub("Audio Mode", for_all(audio_modes())),
                    sep(),
                    act("Audio Volume - Increase [ALL]"),
                    act("Audio Volume - Decrease [ALL]"),
                    act("Audio Volume - Mute [ALL]"),
                    act("Audio Volume - Unmute [ALL]"),
                    sep(),
                    act("Solo Audio")};
    // for_all reaches nested entries too: "50%", inside Percent inside Jump (to), becomes "50%
    // [ALL]". "Seek Others" from the active video's Playback menu is left out.
    MenuItems playback = for_all(
        {act("Play Previous File"), act("Play Next File"), sep(), jump_to(), loop(), speed()});
    // The ids written out below are final. Wrapping a larger part of this tree in for_all would
    // add a second suffix to those that already have one.
    return {
        sub("[ALL]",
            {act("Play / Pause [ALL]"), act("Play [ALL]"), act("Pause [ALL]"), sep(),
             sub("Audio", audio), sub("Video", for_all(picture_submenus())),
             sub("Playback", playback), sep(), act("Reload [ALL]"), act("Auto Reload [ALL]")}),
        sub("Seek Sync",
            {act("Seek Sync (Disabled)"), act("Seek Sync (Percent)"), act("Seek Sync (Timecode)"),
             sep(), act("Sync Lock"), act("Set Offset Here"), act("Set Offset")}),
        sub("Grid", {act("Shuffle Grid"), act("Shuffle Grid On Load"), sep(), act("Rows First"),
                     act("Columns First"), sep(), act("Fit Cells"), act("Size: %v"), sep(),
                     act("Featured Layout")}),
        snapshots(),
        sub("Playlist Settings", {act("Disable Click Pause"), act("Disable Wheel Seek")}),
    };
}

// These ids are used as written, with no " [ALL]" form.
MenuItems program()
{
    return {
        sub("Add", {act("Add - Files"), act("Add - URL(s)"), act("Add - Clipboard"),
                    act("Add - Recent Videos")}),
        act("Open Playlist"),
        act("Open Playlist (Recent)"),
        act("Save Playlist"),
        act("Close Playlist"),
        sep(),
        act("Settings"),
        act("About"),
        sep(),
        act("Fullscreen"),
        act("Minimize"),
        act("Quit"),
    };
}

} // namespace

// A heading used with sub() needs a row here under the same key. The map is made anew at each
// call, so its titles follow the translators installed at that moment.
std::map<QString, SubmenuHeading> menu_submenus()
{
    auto tr = [](const char *text) { return QCoreApplication::translate("Actions", text); };
    struct Row
    {
        // The key links a row to the menu trees and is never translated; only the title is shown.
        // They may differ: the key "Seek Others" is titled "Sync Others".
        const char *key;
        const char *title;
        const char *icon;
    };
    // QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for Qt's extraction tool,
    // which cannot see the texts through the variable passed to tr() below. The context "Actions"
    // has to be the same in both places, or the translation is not found.
    static const Row rows[] = {
        {"Jump (to)", QT_TRANSLATE_NOOP("Actions", "Jump (to)"), "jump-to"},
        {"Loop", QT_TRANSLATE_NOOP("Actions", "Loop"), "loop"},
        {"Speed", QT_TRANSLATE_NOOP("Actions", "Speed"), "speed"},
        {"Zoom", QT_TRANSLATE_NOOP("Actions", "Zoom"), "zoom"},
        {"Aspect", QT_TRANSLATE_NOOP("Actions", "Aspect"), "aspect"},
        {"Crop", QT_TRANSLATE_NOOP("Actions", "Crop"), "crop"},
        {"Transform", QT_TRANSLATE_NOOP("Actions", "Transform"), "rotate"},
        {"[ALL]", QT_TRANSLATE_NOOP("Actions", "[ALL]"), "all"},
        {"Grid", QT_TRANSLATE_NOOP("Actions", "Grid"), "grid"},
        {"Seek Sync", QT_TRANSLATE_NOOP("Actions", "Seek Sync"), "seek-sync"},
        {"Seek Others", QT_TRANSLATE_NOOP("Actions", "Sync Others"), "seek-sync"},
        {"Percent", QT_TRANSLATE_NOOP("Actions", "Percent"), "seek-sync-percent"},
        {"Playlist Settings", QT_TRANSLATE_NOOP("Actions", "Playlist Settings"),
         "playlist-settings"},
        {"Snapshots", QT_TRANSLATE_NOOP("Actions", "Snapshots"), "snapshots"},
        {"Save Snapshot", QT_TRANSLATE_NOOP("Actions", "Save Snapshot"), nullptr},
        {"Delete Snapshot", QT_TRANSLATE_NOOP("Actions", "Delete Snapshot"), nullptr},
        {"Audio Mode", QT_TRANSLATE_NOOP("Actions", "Audio Mode"), "stereo-mode"},
        {"Add", QT_TRANSLATE_NOOP("Actions", "Add"), "add"},
        {"Playback", QT_TRANSLATE_NOOP("Actions", "Playback"), "playback"},
        {"Audio", QT_TRANSLATE_NOOP("Actions", "Audio"), "audio"},
        {"Video", QT_TRANSLATE_NOOP("Actions", "Video"), "video"},
    };
    std::map<QString, SubmenuHeading> out;
    // A null icon becomes an empty optional, as for "Save Snapshot". If two rows had the same key,
    // the later one would replace the earlier.
    for (const Row &r : rows)
        out[QString::fromUtf8(r.key)] = {
            tr(r.title),
            r.icon ? std::optional<QString>(QString::fromLatin1(r.icon)) : std::nullopt};
    return out;
}

const std::map<QString, MenuItems> &menu_sections()
{
    // Built on the first call and shared from then on, so the returned reference stays valid.
    // Holding untranslated keys, the trees need no rebuilding when the language changes.
    static const std::map<QString, MenuItems> sections = {
        {menu_section::VIDEO_ACTIVE, video_active()},
        {menu_section::VIDEO_ALL, video_all()},
        {menu_section::PROGRAM, program()},
    };
    return sections;
}

} // namespace tesselo
