#pragma once
// The table of every action of the main window, in table order: title, shortcut, icon and the
// command references that run it and decide how it reads in a menu. The actions manager turns
// each template into a live action; menus pick actions by id. Menu generators return templates
// of the same fields in variant form (action_template_from_variant).

#include "params/command_ref.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace tesselo {

// The separator marker of generated lists and menu item lists.
inline const QString ACTION_SEPARATOR = QStringLiteral("---");

struct ActionTemplate
{
    // One text, or a pair chosen by `toggle`: the first while it is false, the second while
    // true. "%v" is replaced by the text of `value_getter`. Translated when the table is built.
    QStringList title;
    // Qt's portable key-sequence text; empty for none. Several keys are separated by "; " as in
    // QKeySequence::listToString ("F; F11").
    QString key;
    // No icon, one theme icon id, or a pair chosen by `toggle` like the title.
    QStringList icon;
    std::optional<CommandRef> func;
    std::optional<CommandRef> toggle;
    std::optional<CommandRef> check_if;
    std::optional<CommandRef> show_if;
    std::optional<CommandRef> enable_if;
    std::optional<CommandRef> value_getter;
    // The action opens a generated submenu instead of running a command.
    std::optional<CommandRef> menu_generator;

    // Every reference of the template, for checking the names it uses.
    std::vector<const CommandRef *> references() const;
};

struct ActionEntry
{
    QString id;
    ActionTemplate action;
};
using ActionTable = std::vector<ActionEntry>;

// The keys of a key text, each in Qt's portable form; none for an empty text.
QStringList action_keys(const QString &key);

// The whole table, titles translated with the translators installed at the time of the call.
ActionTable actions_table();

// A generated entry: a map with the template's field names, whose references are a command name
// or a list of a name and its fixed arguments. std::invalid_argument when it is none of these.
ActionTemplate action_template_from_variant(const QVariant &entry);
bool is_action_separator(const QVariant &entry);

namespace actions_detail {
// The sections of the table, in table order.
void append_active_actions(ActionTable &table);
void append_all_actions(ActionTable &table);
void append_window_actions(ActionTable &table);
void append_snapshot_actions(ActionTable &table);
void append_program_actions(ActionTable &table);
} // namespace actions_detail

} // namespace tesselo
