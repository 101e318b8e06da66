// The actions of the ten numbered snapshots: save, delete and load for each number.
#include "params/action_rows.h"

namespace tesselo::actions_detail {

// Adds thirty rows, grouped by kind: ten saves, ten deletes, then ten loads.
void append_snapshot_actions(ActionTable &t)
{
    struct Kind
    {
        const char *id;
        const char *title;
        const char *key_prefix; // none: no key
        const char *command;
        bool needs_snapshot;
    };
    const Kind kinds[] = {
        {"Save Snapshot", QT_TRANSLATE_NOOP("Actions", "Save Snapshot"), "Ctrl+Alt+",
         "save_snapshot", false},
        {"Delete Snapshot", QT_TRANSLATE_NOOP("Actions", "Delete Snapshot"), nullptr,
         "delete_snapshot", true},
        {"Load Snapshot", QT_TRANSLATE_NOOP("Actions", "Load Snapshot"), "Ctrl+", "load_snapshot",
         true},
    };
    for (const Kind &k : kinds)
        for (int n = 0; n <= 9; ++n) { // the snapshot numbers
            // For n = 3 this is " (3)", added to the id and to the translated title alike, so
            // translators see only the bare title.
            const QString suffix = QStringLiteral(" (%1)").arg(n);
            Row row = Row({tr_actions(k.title) + suffix}).func(call(k.command, {n}));
            // Save with n = 3 gets "Ctrl+Alt+3". Without the test, a null prefix would make an
            // empty QByteArray and leave the bare digit as the key.
            if (k.key_prefix)
                row = row.key(QByteArray(k.key_prefix).append(QByteArray::number(n)).constData());
            // Saving needs no existing snapshot, so it has no such condition.
            if (k.needs_snapshot)
                row = row.show_if(call("is_snapshot_exists", {n}));
            add(t, QString::fromLatin1(k.id) + suffix, row);
        }
}

} // namespace tesselo::actions_detail
