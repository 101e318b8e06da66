/*
 * Joins the sections into the action table and turns generated menu entries into the same template
 * type. The section functions append to one shared table, so the call order here is the order of
 * the table. A generated entry has its shape checked first; then its texts and command references
 * are read by helpers that throw on malformed fields, so a caller gets a complete template or an
 * exception.
 */
#include "params/actions.h"

#include <QVariantMap>
#include <stdexcept>

namespace tesselo {

ActionTable actions_table()
{
    ActionTable table;
    actions_detail::append_active_actions(table);
    actions_detail::append_all_actions(table);
    actions_detail::append_window_actions(table);
    // The program-level actions close the table: the snapshots first, then adding videos, the
    // recent lists, settings, About, full screen, minimise and quit.
    actions_detail::append_snapshot_actions(table);
    actions_detail::append_program_actions(table);
    return table;
}

QStringList action_keys(const QString &key)
{
    // Splitting an empty string would give one empty key, hence the check. The separator includes
    // the space, so a key such as "Ctrl+;" stays whole.
    return key.isEmpty() ? QStringList() : key.split(QStringLiteral("; "));
}

std::vector<const CommandRef *> ActionTemplate::references() const
{
    // The pointers lead into this template's own fields, so they are valid only while it lives and
    // those fields are not reassigned.
    std::vector<const CommandRef *> refs;
    for (const std::optional<CommandRef> *field :
         {&func, &toggle, &check_if, &show_if, &enable_if, &value_getter, &menu_generator})
        if (*field)
            refs.push_back(&**field);
    return refs;
}

bool is_action_separator(const QVariant &entry)
{
    return entry.type() == QVariant::String && entry.toString() == ACTION_SEPARATOR;
}

namespace {

[[noreturn]] void bad_entry(const QString &what)
{
    throw std::invalid_argument("generated action: " + what.toStdString());
}

QStringList texts(const QVariant &value, const QString &field)
{
    if (value.type() == QVariant::String)
        return {value.toString()};
    const QStringList list = value.toStringList();
    if (value.type() != QVariant::List && value.type() != QVariant::StringList)
        bad_entry(field + QStringLiteral(" is neither a text nor a pair"));
    // A one-element list is refused too: a single text must come as a plain string.
    if (list.size() != 2)
        bad_entry(field + QStringLiteral(" pair has %1 elements").arg(list.size()));
    return list;
}

// A missing field gives nullopt. The text "reload" gives a reference without arguments; the list
// ["active", "reload"] gives the name "active" with ["reload"] as its arguments.
std::optional<CommandRef> reference(const QVariantMap &map, const char *field)
{
    const QVariant value = map.value(QLatin1String(field));
    if (!value.isValid())
        return std::nullopt;
    if (value.type() == QVariant::String)
        return CommandRef(value.toString());
    QVariantList list = value.toList();
    // toList() is empty for a value such as a number, so this test refuses that as well as an
    // empty list.
    if (list.isEmpty() || list.first().type() != QVariant::String)
        bad_entry(QLatin1String(field) + QStringLiteral(" is not a command reference"));
    const QString name = list.takeFirst().toString();
    return CommandRef::call(name, list);
}

} // namespace

ActionTemplate action_template_from_variant(const QVariant &entry)
{
    if (entry.type() != QVariant::Map)
        bad_entry(QStringLiteral("not a map"));
    const QVariantMap map = entry.toMap();
    ActionTemplate t;
    if (!map.contains(QStringLiteral("title")))
        bad_entry(QStringLiteral("no title"));
    t.title = texts(map.value(QStringLiteral("title")), QStringLiteral("title"));
    if (map.contains(QStringLiteral("icon")))
        t.icon = texts(map.value(QStringLiteral("icon")), QStringLiteral("icon"));
    t.key = map.value(QStringLiteral("key")).toString();
    t.func = reference(map, "func");
    t.toggle = reference(map, "toggle");
    t.check_if = reference(map, "check_if");
    t.show_if = reference(map, "show_if");
    t.enable_if = reference(map, "enable_if");
    t.value_getter = reference(map, "value_getter");
    t.menu_generator = reference(map, "menu_generator");
    return t;
}

} // namespace tesselo
