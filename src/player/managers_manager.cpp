/*
 * Turns the tables a subclass has filled into running managers, which share one context and,
 * through it, one command registry. init() needs those tables filled first; an unknown name, a
 * wrong class or a command clash makes it throw std::logic_error. Afterwards events go through
 * eventFilter() and filter_event(), which both stop at the first manager that consumes them.
 */
#include "player/managers_manager.h"

#include <QSet>

namespace tesselo {

ManagersManager::ManagersManager(QWidget *parent)
    : QWidget(parent)
{
    // Set here so that every manager constructor already finds the command registry in the context
    // it receives.
    m_context.set(ctx::commands, &m_commands);
}

void ManagersManager::init()
{
    for (const ManagerEntry &entry : managers) {
        ManagerBase *m = entry.create(m_context, this);
        m->setObjectName(entry.name);
        // Names must be unique: a repeat would replace the earlier manager here, while both stayed
        // in m_creation_order.
        m_instances[entry.name] = m;
        m_creation_order.push_back(m);
        const QStringList clashes = m_commands.add(m->commands());
        if (!clashes.isEmpty()) {
            QStringList quoted;
            for (const QString &c : clashes)
                quoted << QLatin1Char('\'') + c + QLatin1Char('\'');
            throw std::logic_error(QStringLiteral("%1 has conflicting commands: {%2}")
                                       .arg(entry.name, quoted.join(QStringLiteral(", ")))
                                       .toStdString());
        }
    }
    for (const ConnectionGroup &group : connections)
        for (const Connection &row : group.connections) {
            try {
                row.connect(*this);
            } catch (const std::logic_error &e) {
                // Adds the failing row to the reason, as in "connection grid -> window_state: no
                // manager named grid".
                throw std::logic_error(QStringLiteral("connection %1 -> %2: %3")
                                           .arg(row.from, row.to, QString::fromUtf8(e.what()))
                                           .toStdString());
            }
        }
    for (const QString &name : event_filters)
        installEventFilter(manager(name));
    for (const QString &name : global_event_filters)
        manager(name);
    // Runs before any manager's init(), so a context entry set only there would count as missing.
    check_required();
    // Every connection exists by now, so a signal emitted from an init() already reaches its
    // slots.
    for (ManagerBase *m : m_creation_order)
        m->init();
}

void ManagersManager::check_required() const
{
    QStringList missing;
    for (const char *name : required_context)
        if (!m_context.contains(name))
            missing << QStringLiteral("context entry %1").arg(QLatin1String(name));
    for (const QString &name : required_commands)
        if (!m_commands.contains(name))
            missing << QStringLiteral("command %1").arg(name);
    if (!missing.isEmpty())
        throw std::logic_error("unresolved: " + missing.join(QStringLiteral(", ")).toStdString());
}

ManagerBase *ManagersManager::manager(const QString &name) const
{
    const auto it = m_instances.find(name);
    if (it == m_instances.end())
        throw std::logic_error(("no manager named " + name.toStdString()).c_str());
    return it->second;
}

bool ManagersManager::eventFilter(QObject *watched, QEvent *event)
{
    for (const QString &name : global_event_filters) {
        const auto it = m_instances.find(name);
        // An unknown name is skipped here, whereas manager() would throw in the middle of event
        // delivery.
        if (it != m_instances.end() && it->second->eventFilter(watched, event))
            return true;
    }
    return false;
}

bool ManagersManager::filter_event(QEvent *event)
{
    for (const QString &name : event_filters)
        if (manager(name)->eventFilter(this, event))
            return true;
    return false;
}

} // namespace tesselo
