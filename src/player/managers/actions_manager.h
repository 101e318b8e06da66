#pragma once
// Builds every action of the action table once, when the window is built: checks that no
// shortcut is given twice and that every command and block operation the table names exists,
// gives the actions with a shortcut to the window so their keys work anywhere in it, and
// publishes all actions as the context entry `actions`.

#include "params/actions.h"
#include "player/manager_base.h"
#include "widgets/dynamic_action.h"

namespace tesselo {

class ActionsManager final : public ManagerBase
{
    Q_OBJECT
public:
    ActionsManager(Context &context, QWidget *parent);

    const ActionMap &actions() const { return m_actions; }

    // "Duplicate shortcuts found: {…}" when a key (compared in Qt's normal form) is given twice.
    static void check_shortcuts(const ActionTable &table);
    // Every command name, block operation and record field the reference uses exists; otherwise a
    // std::logic_error naming the action and the name.
    void check_reference(const QString &action_id, const CommandRef &ref) const;

private:
    QDynamicAction *build(const QString &id, const ActionTemplate &t, QObject *parent);

    ActionMap m_actions;
};

} // namespace tesselo
