// The actions for the active block and single-video mode.
#include "params/action_rows.h"

namespace tesselo::actions_detail {

namespace {

// Looks the text up in the "Audio Mode" context, which has to match the context given to
// QT_TRANSLATE_NOOP at the mode titles. A lookup through tr_actions would miss those entries and
// leave the titles in the source language.
QString tr_audio_mode(const char *text)
{
    return QCoreApplication::translate("Audio Mode", text);
}
// The same for the "Audio Volume" context, used by the increase, decrease and mute titles.
QString tr_audio_volume(const char *text)
{
    return QCoreApplication::translate("Audio Volume", text);
}

// Conditions shared by many rows as their show_if. They hold only command names, so a misspelt
// name still compiles here; ActionTemplate::references() exists so that such names can be checked.
const CommandRef SEEKABLE("is_active_seekable");
const CommandRef HAS_VIDEO("is_active_has_video");
const CommandRef HAS_AUDIO("is_active_has_audio");
const CommandRef LOCAL_FILE("is_active_local_file");
const CommandRef INITIALIZED("is_active_initialized");

// An action of the active block with a key, an icon and one operation without arguments.
struct Plain
{
    // Serves twice: as the row's fixed id and as the source text of its title. Changing it
    // therefore breaks menus that pick the action by id as well as its existing translation.
    // Callers wrap it in QT_TRANSLATE_NOOP, because tr_actions gets it through a variable, where
    // the translation tools cannot see the literal.
    const char *id;
    const char *key;
    const char *icon;
    // Becomes the first argument of the "active" command: "zoom-in" is only the icon, while
    // "scale_increase" is what the block is asked to do.
    const char *operation;
};

// Appends the rows in the order given, all under one show_if. Rows that need arguments, a check
// mark or a title pair do not fit Plain and are written out with Row instead.
void add_plain(ActionTable &t, std::initializer_list<Plain> rows, const CommandRef &show_if)
{
    // The id is stored untranslated and only the title goes through tr_actions, so looking an
    // action up by id works in any language.
    for (const Plain &p : rows)
        add(t, QString::fromLatin1(p.id),
            Row({tr_actions(p.id)})
                .key(p.key)
                .icon({QString::fromLatin1(p.icon)})
                .func(active(p.operation))
                .show_if(show_if));
}

// Playback rows, then those that switch between videos and between files. The order of the add
// calls is the order of the table.
void append_playback(ActionTable &t)
{
    // The toggle is true while is_paused equals false, that is while the block plays, and a true
    // toggle picks the second title and icon. A playing block thus reads "Pause" and a paused one
    // "Play". The key text holds two shortcuts, separated by "; ".
    add(t, QStringLiteral("Play / Pause"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Play")),
             tr_actions(QT_TRANSLATE_NOOP("Actions", "Pause"))})
            .key("Ctrl+Space; Media Play")
            .icon({QStringLiteral("play"), QStringLiteral("pause")})
            .func(active("play_pause"))
            .show_if(INITIALIZED)
            .toggle(active_param_is("is_paused", false)));
    // The toggle asks the window rather than the block's record: outside single mode it is false
    // and gives "Enter Single Mode", inside it gives "Leave Single Mode".
    add(t, QStringLiteral("Single Mode ON / OFF"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Enter Single Mode")),
             tr_actions(QT_TRANSLATE_NOOP("Actions", "Leave Single Mode"))})
            .icon({QStringLiteral("single-mode-on"), QStringLiteral("single-mode-off")})
            .func("toggle_single_video")
            .show_if("is_more_than_one_video")
            .toggle("is_single_mode"));
    // The command is named directly instead of through active(), so it is not an operation of the
    // active block. Together with "Next Video" it is shown only in single mode.
    add(t, QStringLiteral("Previous Video"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Previous Video"))})
            .key("B")
            .icon({QStringLiteral("previous-video")})
            .func("previous_single_video")
            .show_if("is_single_mode"));
    add(t, QStringLiteral("Next Video"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Next Video"))})
            .key("N")
            .icon({QStringLiteral("next-video")})
            .func("next_single_video")
            .show_if("is_single_mode"));
    // Hidden where it would change nothing: on the cell that is already large.
    add(t, QStringLiteral("Make Featured"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Make Featured"))})
            .key("Shift+G")
            .icon({QStringLiteral("make-featured")})
            .func("make_featured")
            .show_if(AND({"is_more_than_one_video", NOT("is_active_featured")})));
    // Goes through active(), unlike "Previous Video": the block itself gets the operation
    // previous_video. The similar names stand for two different commands, so they must not be
    // swapped.
    add(t, QStringLiteral("Play Previous File"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Play Previous File"))})
            .key("PgUp")
            .icon({QStringLiteral("previous-video-file")})
            .func(active("previous_video"))
            .show_if(LOCAL_FILE));
    add(t, QStringLiteral("Play Next File"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Play Next File"))})
            .key("PgDown")
            .icon({QStringLiteral("next-video-file")})
            .func(active("next_video"))
            .show_if(LOCAL_FILE));
}

// Rows that move the playing position. Most wrap their operation in manual_seek(), which puts
// "manual_seek" before it and then "active" as the command name: the 30% row ends up as the
// command "active" with the arguments "manual_seek", "seek_percent", 0.3.
void append_jumps(ActionTable &t)
{
    // Percent titles read the same in every language.
    for (int percent = 0; percent < 100; percent += 10) {
        // Only "%1" is a placeholder; the second percent sign stays as text, so 30 gives "30%".
        const QString id = QStringLiteral("%1%").arg(percent);
        // The digit keys 0 to 9 map to 0% to 90%: for 30 the key is "3" and the argument 0.3.
        // Dividing by 100.0 matters, since an integer division would give 0 in each row. The key's
        // temporary QByteArray lives until the end of this statement, and key() has copied its
        // text by then.
        add(t, id,
            Row({id})
                .key(QByteArray::number(percent / 10).constData())
                .icon({QStringLiteral("empty")})
                .func(manual_seek("seek_percent", {percent / 100.0}))
                .show_if(SEEKABLE));
    }
    // Sent as a plain operation of the block, without the manual_seek wrapper that the
    // neighbouring seeks have.
    add(t, QStringLiteral("Timecode"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Timecode"))})
            .key("T")
            .icon({QStringLiteral("seek-sync-time")})
            .func(active("seek_timecode"))
            .show_if(SEEKABLE));
    add(t, QStringLiteral("Random"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Random"))})
            .key("R")
            .icon({QStringLiteral("loop-random")})
            .func(manual_seek("seek_random"))
            .show_if(SEEKABLE));
    // Stepping by frames needs a picture as well as a seekable medium, so a seekable block without
    // video does not show this row or the next one.
    add(t, QStringLiteral("Next frame"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Next frame"))})
            .key("S")
            .icon({QStringLiteral("next-frame")})
            .func(manual_seek("next_frame"))
            .show_if(AND({HAS_VIDEO, SEEKABLE})));
    add(t, QStringLiteral("Previous frame"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Previous frame"))})
            .key("D")
            .icon({QStringLiteral("previous-frame")})
            .func(manual_seek("previous_frame"))
            .show_if(AND({HAS_VIDEO, SEEKABLE})));

    struct Shift
    {
        const char *id;
        const char *key;
        const char *icon;
        // Signed, negative for backwards. Its unit depends on the table: percent in the first,
        // milliseconds in the second.
        int amount;
    };
    // The ids are also the titles and are not marked for translation, as they hold only signs and
    // digits. The key ";" is written without a space after it, because "; " is what separates
    // several keys in one key text.
    const Shift percents[] = {
        {"+1%", "Right", "seek-plus-1", 1}, {"+5%", "]", "seek-plus-5", 5},
        {"+10%", "'", "seek-plus-10", 10},  {"-1%", "Left", "seek-minus-1", -1},
        {"-5%", "[", "seek-minus-5", -5},   {"-10%", ";", "seek-minus-10", -10},
    };
    for (const Shift &s : percents)
        add(t, QString::fromLatin1(s.id),
            Row({QString::fromLatin1(s.id)})
                .key(s.key)
                .icon({QString::fromLatin1(s.icon)})
                .func(manual_seek("seek_shift_percent", {s.amount}))
                .show_if(SEEKABLE));
    // Unlike the percent titles these contain a unit letter, so they are marked for translation.
    // The amounts are milliseconds: "-15s" passes -15000. The icons are borrowed from the percent
    // shifts, so "+15s" shows seek-plus-5.
    const Shift seconds[] = {
        {QT_TRANSLATE_NOOP("Actions", "+5s"), "Ctrl+Right", "seek-plus-1", 5000},
        {QT_TRANSLATE_NOOP("Actions", "+15s"), "Ctrl+]", "seek-plus-5", 15000},
        {QT_TRANSLATE_NOOP("Actions", "+30s"), "Ctrl+'", "seek-plus-10", 30000},
        {QT_TRANSLATE_NOOP("Actions", "-5s"), "Ctrl+Left", "seek-minus-1", -5000},
        {QT_TRANSLATE_NOOP("Actions", "-15s"), "Ctrl+[", "seek-minus-5", -15000},
        {QT_TRANSLATE_NOOP("Actions", "-30s"), "Ctrl+;", "seek-minus-10", -30000},
    };
    // The operation has to fit the unit of the table: handing these amounts to seek_shift_percent
    // would ask for a shift of thousands of percent.
    for (const Shift &s : seconds)
        add(t, QString::fromLatin1(s.id),
            Row({tr_actions(s.id)})
                .key(s.key)
                .icon({QString::fromLatin1(s.icon)})
                .func(manual_seek("seek_shift_ms", {s.amount}))
                .show_if(SEEKABLE));
}

void append_loop_and_speed(ActionTable &t)
{
    // Uses check_if rather than toggle: the title stays the same and a check mark shows the state.
    // The mark follows the record's is_start_random field, whose name differs from the operation
    // that switches it.
    add(t, QStringLiteral("Random Loop"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Random Loop"))})
            .icon({QStringLiteral("loop-random")})
            .func(active("toggle_loop_random"))
            .show_if(SEEKABLE)
            .check_if(active_param_is("is_start_random", true)));
    add_plain(
        t,
        {
            {QT_TRANSLATE_NOOP("Actions", "Set Loop Start"), ",", "loop-start", "set_loop_start"},
            {QT_TRANSLATE_NOOP("Actions", "Set Loop End"), ".", "loop-end", "set_loop_end"},
            {QT_TRANSLATE_NOOP("Actions", "Loop Reset"), "/", "loop-reset", "reset_loop"},
        },
        SEEKABLE);

    struct Repeat
    {
        const char *id;
        const char *icon;
        VideoRepeat mode;
    };
    // The modes exclude each other: the check marks compare the same field, repeat_mode, with
    // different values, so at most one of these rows is checked.
    const Repeat repeats[] = {
        {QT_TRANSLATE_NOOP("Actions", "Repeat Single File"), "loop-single",
         VideoRepeat::SINGLE_FILE},
        {QT_TRANSLATE_NOOP("Actions", "Repeat Directory"), "loop-dir", VideoRepeat::DIR},
        {QT_TRANSLATE_NOOP("Actions", "Repeat Directory (Shuffle)"), "loop-dir-shuffle",
         VideoRepeat::DIR_SHUFFLE},
    };
    // The enum travels as the text made by enum_arg, both in the command and in the comparison.
    // The two must keep the same conversion, or choosing a mode would not check its row.
    for (const Repeat &r : repeats)
        add(t, QString::fromLatin1(r.id),
            Row({tr_actions(r.id)})
                .icon({QString::fromLatin1(r.icon)})
                .func(active("set_repeat_mode", {enum_arg(r.mode)}))
                .show_if(LOCAL_FILE)
                .check_if(active_param_is("repeat_mode", enum_arg(r.mode))));

    // The speed rows share the seekable condition with the loop rows, so they are hidden on a
    // block that cannot be sought.
    add_plain(t,
              {
                  {QT_TRANSLATE_NOOP("Actions", "Faster"), "C", "speed-faster", "rate_increase"},
                  {QT_TRANSLATE_NOOP("Actions", "Slower"), "X", "speed-slower", "rate_decrease"},
                  {QT_TRANSLATE_NOOP("Actions", "Normal"), "Z", "speed-reset", "rate_reset"},
              },
              SEEKABLE);
}

void append_picture(ActionTable &t)
{
    // Zooming acts on the picture, hence the condition on video instead of on seeking.
    add_plain(t,
              {
                  {QT_TRANSLATE_NOOP("Actions", "Zoom In"), "+", "zoom-in", "scale_increase"},
                  {QT_TRANSLATE_NOOP("Actions", "Zoom Out"), "-", "zoom-out", "scale_decrease"},
                  {QT_TRANSLATE_NOOP("Actions", "Zoom Reset"), "*", "zoom-reset", "scale_reset"},
              },
              HAS_VIDEO);

    struct Crop
    {
        const char *id;
        const char *key;
        // Change per side for one use of the action, not an absolute crop. Each row below sets one
        // side to 1 or -1 and leaves the others at 0.
        int left, top, right, bottom;
    };
    const Crop crops[] = {
        {QT_TRANSLATE_NOOP("Actions", "Crop Left +"), "u", 1, 0, 0, 0},
        {QT_TRANSLATE_NOOP("Actions", "Crop Left -"), "i", -1, 0, 0, 0},
        {QT_TRANSLATE_NOOP("Actions", "Crop Top +"), "o", 0, 1, 0, 0},
        {QT_TRANSLATE_NOOP("Actions", "Crop Top -"), "p", 0, -1, 0, 0},
        {QT_TRANSLATE_NOOP("Actions", "Crop Right +"), "Alt+u", 0, 0, 1, 0},
        {QT_TRANSLATE_NOOP("Actions", "Crop Right -"), "Alt+i", 0, 0, -1, 0},
        {QT_TRANSLATE_NOOP("Actions", "Crop Bottom +"), "Alt+o", 0, 0, 0, 1},
        {QT_TRANSLATE_NOOP("Actions", "Crop Bottom -"), "Alt+p", 0, 0, 0, -1},
    };
    // The arguments go by position, left, top, right, bottom: "Crop Top -" sends 0, -1, 0, 0.
    // Reordering them here or in the struct's initialisers would crop the wrong side without a
    // compile error.
    for (const Crop &c : crops)
        add(t, QString::fromLatin1(c.id),
            Row({tr_actions(c.id)})
                .key(c.key)
                .icon({QStringLiteral("empty")})
                .func(active("crop", {c.left, c.top, c.right, c.bottom}))
                .show_if(HAS_VIDEO));
    add(t, QStringLiteral("Crop Reset"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Crop Reset"))})
            .key("y")
            .icon({QStringLiteral("empty")})
            .func(active("crop_reset"))
            .show_if(HAS_VIDEO));

    struct Aspect
    {
        const char *id;
        const char *icon;
        VideoAspect mode;
    };
    const Aspect aspects[] = {
        {QT_TRANSLATE_NOOP("Actions", "Aspect Fit"), "aspect-fit", VideoAspect::FIT},
        {QT_TRANSLATE_NOOP("Actions", "Aspect Stretch"), "aspect-stretch", VideoAspect::STRETCH},
        {QT_TRANSLATE_NOOP("Actions", "Aspect None"), "aspect-none", VideoAspect::NONE},
    };
    // Same pattern as the repeat modes: the row whose value equals the record's aspect_mode is
    // checked, and the others are not.
    for (const Aspect &a : aspects)
        add(t, QString::fromLatin1(a.id),
            Row({tr_actions(a.id)})
                .icon({QString::fromLatin1(a.icon)})
                .func(active("set_aspect", {enum_arg(a.mode)}))
                .show_if(HAS_VIDEO)
                .check_if(active_param_is("aspect_mode", enum_arg(a.mode))));

    struct Transform
    {
        const char *id;
        VideoTransform transform;
    };
    // "No Transform" is a value like the others, so an untransformed picture has a checked row
    // too, and choosing that row is the way back.
    const Transform transforms[] = {
        {QT_TRANSLATE_NOOP("Actions", "Rotate 90"), VideoTransform::ROTATE_90},
        {QT_TRANSLATE_NOOP("Actions", "Rotate 180"), VideoTransform::ROTATE_180},
        {QT_TRANSLATE_NOOP("Actions", "Rotate 270"), VideoTransform::ROTATE_270},
        {QT_TRANSLATE_NOOP("Actions", "Flip Horizontally"), VideoTransform::HFLIP},
        {QT_TRANSLATE_NOOP("Actions", "Flip Vertically"), VideoTransform::VFLIP},
        {QT_TRANSLATE_NOOP("Actions", "Transpose"), VideoTransform::TRANSPOSE},
        {QT_TRANSLATE_NOOP("Actions", "Anti-transpose"), VideoTransform::ANTITRANSPOSE},
        {QT_TRANSLATE_NOOP("Actions", "No Transform"), VideoTransform::NONE},
    };
    for (const Transform &tr : transforms)
        add(t, QString::fromLatin1(tr.id),
            Row({tr_actions(tr.id)})
                .icon({QStringLiteral("empty")})
                .func(active("set_transform", {enum_arg(tr.transform)}))
                .show_if(HAS_VIDEO)
                .check_if(active_param_is("transform", enum_arg(tr.transform))));
}

void append_sync_streams_and_tracks(ActionTable &t)
{
    // The id and the title differ here: menus pick "Seek Others (Percent)" while the user reads
    // "Sync By Percent". The title can be reworded freely, the id cannot.
    add(t, QStringLiteral("Seek Others (Percent)"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Sync By Percent"))})
            .icon({QStringLiteral("seek-sync-percent")})
            .func(active("sync_others_percent"))
            .show_if(SEEKABLE));
    add(t, QStringLiteral("Seek Others (Timecode)"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Sync By Timecode"))})
            .icon({QStringLiteral("seek-sync-time")})
            .func(active("sync_others_time"))
            .show_if(SEEKABLE));
    // Has no func: menu_generator makes the action open a submenu whose entries are generated. The
    // two track rows below work the same way but need only an initialised block.
    add(t, QStringLiteral("Stream Quality"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Stream Quality"))})
            .icon({QStringLiteral("stream-quality")})
            .show_if("is_active_multistream")
            .menu_generator("menu_generator_stream_quality"));
    add(t, QStringLiteral("Video Track"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Video Track"))})
            .icon({QStringLiteral("track")})
            .show_if(INITIALIZED)
            .menu_generator("menu_generator_video_track"));
    add(t, QStringLiteral("Audio Track"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Audio Track"))})
            .icon({QStringLiteral("track")})
            .show_if(INITIALIZED)
            .menu_generator("menu_generator_audio_track"));
}

void append_audio(ActionTable &t)
{
    struct Mode
    {
        // Kept apart from the title, unlike in the tables above: a bare "Left" or "Right" would
        // say little as an id in the table shared by the whole window, yet reads well as a title.
        const char *id;
        const char *title;
        AudioChannelMode mode;
    };
    // "Original" stands for UNSET, so a record with no mode chosen has its check mark on the first
    // row.
    const Mode modes[] = {
        {"Audio Mode - Original", QT_TRANSLATE_NOOP("Audio Mode", "Original"),
         AudioChannelMode::UNSET},
        {"Audio Mode - Stereo", QT_TRANSLATE_NOOP("Audio Mode", "Stereo"),
         AudioChannelMode::STEREO},
        {"Audio Mode - Reverse Stereo", QT_TRANSLATE_NOOP("Audio Mode", "Reverse Stereo"),
         AudioChannelMode::RSTEREO},
        {"Audio Mode - Left", QT_TRANSLATE_NOOP("Audio Mode", "Left"), AudioChannelMode::LEFT},
        {"Audio Mode - Right", QT_TRANSLATE_NOOP("Audio Mode", "Right"), AudioChannelMode::RIGHT},
        {"Audio Mode - Dolby Surround", QT_TRANSLATE_NOOP("Audio Mode", "Dolby Surround"),
         AudioChannelMode::DOLBYS},
        {"Audio Mode - Headphones", QT_TRANSLATE_NOOP("Audio Mode", "Headphones"),
         AudioChannelMode::HEADPHONES},
        {"Audio Mode - Mono", QT_TRANSLATE_NOOP("Audio Mode", "Mono"), AudioChannelMode::MONO},
    };
    // The title needs tr_audio_mode because its text is registered under "Audio Mode"; the
    // prefixed id is not translated.
    for (const Mode &m : modes)
        add(t, QString::fromLatin1(m.id),
            Row({tr_audio_mode(m.title)})
                .icon({QStringLiteral("empty")})
                .func(active("set_audio_channel_mode", {enum_arg(m.mode)}))
                .show_if(HAS_AUDIO)
                .check_if(active_param_is("audio_channel_mode", enum_arg(m.mode))));
    add(t, QStringLiteral("Audio Volume - Increase"),
        Row({tr_audio_volume(QT_TRANSLATE_NOOP("Audio Volume", "Increase Volume"))})
            .icon({QStringLiteral("volume-increase")})
            .key("Volume Up")
            .func(active("volume_increase"))
            .show_if(HAS_AUDIO));
    add(t, QStringLiteral("Audio Volume - Decrease"),
        Row({tr_audio_volume(QT_TRANSLATE_NOOP("Audio Volume", "Decrease Volume"))})
            .icon({QStringLiteral("volume-decrease")})
            .key("Volume Down")
            .func(active("volume_decrease"))
            .show_if(HAS_AUDIO));
    // The toggle tests is_muted for true, so the second title and icon, "Unmute", appear while the
    // sound is muted. The pair is ordered by what the action would do next, not by the present
    // state.
    add(t, QStringLiteral("Audio Volume - Mute / Unmute"),
        Row({tr_audio_volume(QT_TRANSLATE_NOOP("Audio Volume", "Mute")),
             tr_audio_volume(QT_TRANSLATE_NOOP("Audio Volume", "Unmute"))})
            .icon({QStringLiteral("volume-mute"), QStringLiteral("volume-unmute")})
            .key("Volume Mute")
            .func(active("mute_unmute"))
            .show_if(HAS_AUDIO)
            .toggle(active_param_is("is_muted", true)));
}

void append_block(ActionTable &t)
{
    add(t, QStringLiteral("Rename"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Rename"))})
            .key("F4")
            .icon({QStringLiteral("rename")})
            .func(active("rename"))
            .show_if(INITIALIZED));
    // Has no show_if, as with "Close" below, so these two rows do not depend on the block being
    // initialised, while "Rename" does.
    add(t, QStringLiteral("Reload"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Reload"))})
            .key("F5")
            .icon({QStringLiteral("reload")})
            .func(active("reload")));
    add(t, QStringLiteral("Go to Live"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Go to Live"))})
            .key("End")
            .icon({QStringLiteral("seek-plus-10")})
            .func(active("go_to_live"))
            .show_if("is_active_live"));
    // The "%v" is appended outside the translated text, so a translation cannot lose it. The text
    // from get_auto_reload_timer replaces it in the title: if that were "5 min", the user would
    // read "Auto Reload: 5 min". In the id the "%v" is literal, and menus have to name it that
    // way.
    add(t, QStringLiteral("Auto Reload: %v"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Auto Reload")) + QStringLiteral(": %v")})
            .icon({QStringLiteral("reload")})
            .func(active("auto_reload_timer"))
            .show_if("is_active_live")
            .value_getter(active("get_auto_reload_timer")));
    add(t, QStringLiteral("Close"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Close"))})
            .key("Ctrl+F4")
            .icon({QStringLiteral("close")})
            .func(active("close")));
}

} // namespace

// Appends to whatever the table already holds, in the order of these calls. Nothing here checks
// for duplicate ids, so a second call on the same table would add each row again. Titles are
// translated during the call, so after a change of language the table has to be built anew.
void append_active_actions(ActionTable &table)
{
    append_playback(table);
    append_jumps(table);
    append_loop_and_speed(table);
    append_picture(table);
    append_sync_streams_and_tracks(table);
    append_audio(table);
    append_block(table);
}

} // namespace tesselo::actions_detail
