/*
 * Turns the action table into live QDynamicAction objects. The constructor rejects duplicate keys
 * first, then build() checks each command reference of an entry, resolves it through the command
 * registry and hands the action closures that call it later. A wrong name in the table therefore
 * surfaces as std::logic_error while the manager is constructed, and the registry must already
 * hold the commands the table names by then. Entries of generated menus take the same path through
 * build(), but only when their generator runs.
 */
#include "player/managers/actions_manager.h"

#include "models/video_fields.h"
#include "widgets/video_block_operations.h"

#include <QKeySequence>
#include <QWidget>
#include <map>
#include <stdexcept>

namespace tesselo {

ActionsManager::ActionsManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{
    const ActionTable table = actions_table();
    // Runs before the loop, so a duplicate key throws before any action has been created.
    check_shortcuts(table);
    for (const ActionEntry &entry : table) {
        QDynamicAction *action = build(entry.id, entry.action, parent);
        if (!action->shortcut().isEmpty())
            parent->addAction(action);
        m_actions[entry.id] = action;
    }
    // The context is given the address of the member, so the map can be read there only while this
    // manager lives.
    context.set(ctx::actions, &m_actions);
}

void ActionsManager::check_shortcuts(const ActionTable &table)
{
    std::map<QString, int> counts;
    QStringList order;
    for (const ActionEntry &entry : table) {
        for (const QString &key : action_keys(entry.action.key)) {
            // Two spellings of one key, such as "ctrl+o" and "Ctrl+O", meet in the same normal
            // form and count as one.
            const QString normal =
                QKeySequence(key, QKeySequence::PortableText).toString(QKeySequence::PortableText);
            // The old count is 1 only at the second sighting, so a key given three times is still
            // listed once.
            if (counts[normal]++ == 1)
                order << QLatin1Char('\'') + normal + QLatin1Char('\'');
        }
    }
    if (!order.isEmpty())
        throw std::logic_error(QStringLiteral("Duplicate shortcuts found: {%1}")
                                   .arg(order.join(QStringLiteral(", ")))
                                   .toStdString());
}

namespace {

[[noreturn]] void unresolved(const QString &action_id, const QString &what)
{
    throw std::logic_error(
        QStringLiteral("action '%1' names %2").arg(action_id, what).toStdString());
}

QString arg_name(const CommandRef &ref, int i)
{
    return i < ref.args().size() ? ref.args().at(i).toString() : QString();
}

} // namespace

void ActionsManager::check_reference(const QString &action_id, const CommandRef &ref) const
{
    // Logical references are not checked by name themselves; the check descends into their
    // operands until it reaches named commands.
    if (ref.kind() == CommandRef::Kind::Not || ref.kind() == CommandRef::Kind::And ||
        ref.kind() == CommandRef::Kind::Or) {
        for (const CommandRef &op : ref.operands())
            check_reference(action_id, op);
        return;
    }
    if (!commands_registry().contains(ref.name()))
        unresolved(action_id, QStringLiteral("unknown command '%1'").arg(ref.name()));
    if (ref.kind() != CommandRef::Kind::Call)
        return;
    // The routes to blocks and the predicates on the active block's record name what they reach.
    const QString &name = ref.name();
    if (name == QLatin1String("active")) {
        const QString op = arg_name(ref, 0);
        if (!block_ops::has(op, block_ops::ACTIVE))
            unresolved(action_id, QStringLiteral("unknown block operation '%1' of the active "
                                                 "block")
                                      .arg(op));
        if (op == QLatin1String("manual_seek") &&
            !block_ops::has(arg_name(ref, 1), block_ops::MANUAL_SEEK))
            unresolved(action_id, QStringLiteral("unknown manual seek '%1'").arg(arg_name(ref, 1)));
    } else if (name == QLatin1String("all")) {
        if (!block_ops::has(arg_name(ref, 0), block_ops::ALL))
            unresolved(action_id, QStringLiteral("unknown block operation '%1' of every block")
                                      .arg(arg_name(ref, 0)));
    } else if (name == QLatin1String("is_active_param_set_to")) {
        const VideoField *field = find_video_field(arg_name(ref, 0));
        if (!field || !field->equals)
            unresolved(action_id, QStringLiteral("unknown video field '%1'").arg(arg_name(ref, 0)));
    }
}

QDynamicAction *ActionsManager::build(const QString &id, const ActionTemplate &t, QObject *parent)
{
    for (const CommandRef *ref : t.references())
        check_reference(id, *ref);
    const Commands &registry = commands_registry();
    // The reference is resolved once here; the returned closure keeps that result and evaluates it
    // again at each query, so the answer follows the current state.
    auto predicate = [&registry](const CommandRef &ref) -> QDynamicAction::Predicate {
        auto resolved = registry.resolve(ref);
        return [resolved] { return resolved().toBool(); };
    };

    auto *action = new QDynamicAction(t.title, t.icon, parent);
    action->setObjectName(id);
    // An entry with a menu generator gets neither shortcuts nor a triggered handler: key and func
    // are read only in the other branch.
    if (t.menu_generator) {
        auto generate = registry.resolve(*t.menu_generator);
        // Each run builds fresh actions with the given menu as parent, and a null pointer stands
        // for a separator. They do not enter m_actions, and a bad reference in a generated entry
        // throws here, not at start-up.
        action->set_menu_generator([this, generate](QObject *menu) {
            std::vector<QDynamicAction *> entries;
            for (const QVariant &entry : generate().toList()) {
                if (is_action_separator(entry)) {
                    entries.push_back(nullptr);
                    continue;
                }
                const ActionTemplate generated = action_template_from_variant(entry);
                entries.push_back(build(generated.title.value(0), generated, menu));
            }
            return entries;
        });
    } else {
        QList<QKeySequence> shortcuts;
        for (const QString &key : action_keys(t.key))
            shortcuts << QKeySequence(key, QKeySequence::PortableText);
        action->setShortcuts(shortcuts);
        if (t.func) {
            auto run = registry.resolve(*t.func);
            // With the action as context object, the connection ends when the action is destroyed.
            connect(action, &QAction::triggered, action, [run] { run(); });
        }
    }
    if (t.check_if)
        action->set_check_if(predicate(*t.check_if));
    if (t.enable_if)
        action->set_enable_if(predicate(*t.enable_if));
    if (t.show_if)
        action->set_show_if(predicate(*t.show_if));
    if (t.value_getter) {
        auto value = registry.resolve(*t.value_getter);
        action->set_value_getter([value] { return value().toString(); });
    }
    if (t.toggle)
        action->set_toggle(predicate(*t.toggle));
    return action;
}

} // namespace tesselo
