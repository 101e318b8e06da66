// The actions for every block at once: the "[ALL]" twins of active-block actions, built from
// them by rule, and the all-block actions that have no active-block counterpart.
#include "params/action_rows.h"

#include <map>
#include <stdexcept>

namespace tesselo::actions_detail {

namespace {

// The active-block actions that have an "[ALL]" twin, in table order.
const char *const TWINNED[] = {
    "Play Previous File",
    "Play Next File",
    "0%",
    "10%",
    "20%",
    "30%",
    "40%",
    "50%",
    "60%",
    "70%",
    "80%",
    "90%",
    "Timecode",
    "Random",
    "Next frame",
    "Previous frame",
    "+1%",
    "+5%",
    "+10%",
    "-1%",
    "-5%",
    "-10%",
    "+5s",
    "+15s",
    "+30s",
    "-5s",
    "-15s",
    "-30s",
    "Random Loop",
    "Set Loop Start",
    "Set Loop End",
    "Loop Reset",
    "Repeat Single File",
    "Repeat Directory",
    "Repeat Directory (Shuffle)",
    "Faster",
    "Slower",
    "Normal",
    "Zoom In",
    "Zoom Out",
    "Zoom Reset",
    "Crop Left +",
    "Crop Left -",
    "Crop Top +",
    "Crop Top -",
    "Crop Right +",
    "Crop Right -",
    "Crop Bottom +",
    "Crop Bottom -",
    "Crop Reset",
    "Aspect Fit",
    "Aspect Stretch",
    "Aspect None",
    "Rotate 90",
    "Rotate 180",
    "Rotate 270",
    "Flip Horizontally",
    "Flip Vertically",
    "Transpose",
    "Anti-transpose",
    "No Transform",
    "Audio Mode - Original",
    "Audio Mode - Stereo",
    "Audio Mode - Reverse Stereo",
    "Audio Mode - Left",
    "Audio Mode - Right",
    "Audio Mode - Dolby Surround",
    "Audio Mode - Headphones",
    "Audio Mode - Mono",
    "Audio Volume - Increase",
    "Audio Volume - Decrease",
    "Reload",
};

// The leading space is part of the suffix, so "Reload" becomes "Reload [ALL]". The ids in
// append_without_twin spell the same ending out by hand, so a change here has to be repeated
// there.
const QString ALL_SUFFIX = QStringLiteral(" [ALL]");

// A digit d becomes Alt+d, Ctrl+k becomes Ctrl+Shift+k, any other key k becomes Shift+k. The
// zoom keys take Alt as well: '+' and '*' are shifted characters on many layouts (US: Shift+=,
// Shift+8), where Shift+'+' cannot be typed; Alt can be added to them on every layout.
QString twin_one_key(const QString &key)
{
    // The size test comes first: it keeps at(0) off an empty string and lets names such as "F5"
    // fall through to the Shift rule. So "5" becomes "Alt+5" and "+" becomes "Alt++".
    if (key.size() == 1 && (key.at(0).isDigit() || QStringLiteral("+-*").contains(key)))
        return QStringLiteral("Alt+") + key;
    const QString ctrl = QStringLiteral("Ctrl+");
    // Only a leading "Ctrl+" is looked for, and Shift goes behind it: "Ctrl+R" becomes
    // "Ctrl+Shift+R", while "R" takes the last line and becomes "Shift+R".
    if (key.startsWith(ctrl))
        return ctrl + QStringLiteral("Shift+") + key.mid(ctrl.size());
    return QStringLiteral("Shift+") + key;
}

// An action may have several keys in one string, so each is converted alone and the results are
// joined again with "; ". Prefixing the whole string would change only its first key. When there
// are no keys the join gives an empty string, so a keyless action has a keyless twin.
QString twin_key(const QString &key)
{
    QStringList twins;
    for (const QString &one : action_keys(key))
        twins << twin_one_key(one);
    return twins.join(QStringLiteral("; "));
}

// (active, manual_seek, op, args…) and (active, op, args…) both become (all, op, args…).
CommandRef twin_func(const QString &id, const CommandRef &func)
{
    // These two commands do not follow the rule below, so they are picked by id and returned
    // before the form of func is looked at.
    if (id == QLatin1String("Timecode"))
        return CommandRef("all_seek_timecode");
    if (id == QLatin1String("Reload"))
        return CommandRef("reload_all");
    // From here on the command must be a Call named "active". A plain command name or another call
    // stops the building of the table with an exception, so an id wrongly added to TWINNED shows
    // up at once.
    if (func.kind() != CommandRef::Kind::Call || func.name() != QLatin1String("active"))
        throw std::logic_error(("no active-block command to twin in " + id.toStdString()));
    // This is a copy, so removing an element below leaves the active-block action's own arguments
    // as they were.
    QVariantList args = func.args();
    // The marker counts only in first place, and the empty test has to precede first(), which
    // needs an element. With arguments ("manual_seek", op, 5) the twin gets (op, 5); with (op, 5)
    // nothing is removed.
    if (!args.isEmpty() && args.first().toString() == QLatin1String("manual_seek"))
        args.removeFirst();
    return CommandRef::call(QStringLiteral("all"), args);
}

// Each active-block predicate replaced by its all-blocks counterpart, at any depth.
CommandRef twin_predicate(const CommandRef &ref)
{
    // Built once, on the first call. It must hold every predicate name that occurs in the show_if
    // of a twinned action, since a name without an entry makes the function throw.
    static const std::map<QString, QString> counterparts = {
        {QStringLiteral("is_active_initialized"), QStringLiteral("is_any_videos_initialized")},
        {QStringLiteral("is_active_seekable"), QStringLiteral("is_any_videos_seekable")},
        {QStringLiteral("is_active_local_file"), QStringLiteral("is_any_videos_local_file")},
        {QStringLiteral("is_active_has_video"), QStringLiteral("is_any_videos_have_video")},
        {QStringLiteral("is_active_has_audio"), QStringLiteral("is_any_videos_have_audio")},
    };
    switch (ref.kind()) {
    case CommandRef::Kind::Name: {
        const auto it = counterparts.find(ref.name());
        // Passing an unknown name through unchanged would leave the twin's visibility tied to the
        // active block, so the lookup fails loudly instead.
        if (it == counterparts.end())
            throw std::logic_error(("no all-blocks counterpart of " + ref.name().toStdString()));
        return CommandRef(it->second);
    }
    // The table above maps bare names only, so a predicate with arguments is refused.
    case CommandRef::Kind::Call:
        throw std::logic_error(("no all-blocks counterpart of " + ref.name().toStdString()));
    case CommandRef::Kind::Not:
        // NOT is built with exactly one operand, hence at(0). The negation stays outside the
        // replaced name: NOT(is_active_seekable) becomes NOT(is_any_videos_seekable).
        return NOT(twin_predicate(ref.operands().at(0)));
    case CommandRef::Kind::And:
    case CommandRef::Kind::Or: {
        std::vector<CommandRef> operands;
        // Recursion handles nested groups, and the operands keep their order, so the twin has the
        // same shape as the original with only the leaf names changed.
        for (const CommandRef &op : ref.operands())
            operands.push_back(twin_predicate(op));
        return ref.kind() == CommandRef::Kind::And ? AND(operands) : OR(operands);
    }
    }
    // Each listed kind has already returned or thrown, so this line is reached only by a value
    // outside the enumeration.
    return ref;
}

// Returns the first entry with this id as a reference into the table, not a copy, so it should not
// be used after an append that may move the entries. A missing id throws, which makes the
// active-block rows a precondition for append_twins.
const ActionTemplate &find(const ActionTable &table, const QString &id)
{
    for (const ActionEntry &e : table)
        if (e.id == id)
            return e.action;
    throw std::logic_error(("no action " + id.toStdString() + " to twin"));
}

void append_twins(ActionTable &t)
{
    for (const char *twinned : TWINNED) {
        const QString id = QString::fromUtf8(twinned);
        // The reference x is last read before the push_back at the end of the loop body, and is
        // looked up afresh for each id, because the table grows in every round.
        const ActionTemplate &x = find(t, id);
        // Only title, icon, key, func and show_if are carried over. Anything else set on the
        // original, such as a check_if, is not copied to the twin.
        ActionTemplate twin;
        twin.title = x.title;
        twin.icon = x.icon;
        twin.key = twin_key(x.key);
        // The command is dereferenced without a test, so every action named in TWINNED needs a
        // func. The show_if below is optional and is tested first.
        twin.func = twin_func(id, *x.func);
        if (x.show_if)
            twin.show_if = twin_predicate(*x.show_if);
        t.push_back({id + ALL_SUFFIX, twin});
    }
}

// These rows name their all-block commands directly and read nothing from the table, so unlike the
// twins they do not depend on earlier rows.
void append_without_twin(ActionTable &t)
{
    const CommandRef initialized("is_any_videos_initialized");
    // The keys are given in their final form, since twin_key is not applied to these rows.
    add(t, QStringLiteral("Play / Pause [ALL]"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Play / Pause"))})
            .key("Space; Shift+Media Play")
            .icon({QStringLiteral("play-pause")})
            .func("all_play_pause")
            .show_if(initialized));
    add(t, QStringLiteral("Play [ALL]"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Play"))})
            .icon({QStringLiteral("play")})
            .func("all_play")
            .show_if(initialized));
    add(t, QStringLiteral("Pause [ALL]"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Pause"))})
            .icon({QStringLiteral("pause")})
            .func("all_pause")
            .show_if(initialized));
    // Mute and Unmute use the same "all" command as the twins, with the operation first and its
    // argument after it. The fixed true or false is all that separates the two commands.
    add(t, QStringLiteral("Audio Volume - Mute [ALL]"),
        Row({QCoreApplication::translate("Audio Volume", "Mute")})
            .icon({QStringLiteral("volume-mute")})
            .func(call("all", {QStringLiteral("set_muted"), true}))
            .show_if("is_any_videos_have_audio"));
    add(t, QStringLiteral("Audio Volume - Unmute [ALL]"),
        Row({QCoreApplication::translate("Audio Volume", "Unmute")})
            .icon({QStringLiteral("volume-unmute")})
            .func(call("all", {QStringLiteral("set_muted"), false}))
            .show_if("is_any_videos_have_audio"));
    add(t, QStringLiteral("Auto Reload [ALL]"),
        Row({tr_actions(QT_TRANSLATE_NOOP("Actions", "Auto Reload"))})
            .icon({QStringLiteral("reload")})
            .func("all_set_auto_reload_timer")
            .show_if("is_any_videos_live"));
}

} // namespace

// Must run after the active-block actions have been added, because append_twins looks each of them
// up and throws if one is absent. The twins are added ahead of the actions without a counterpart.
void append_all_actions(ActionTable &table)
{
    append_twins(table);
    append_without_twin(table);
}

} // namespace tesselo::actions_detail
