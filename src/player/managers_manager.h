#pragma once
// The main window's framework: creates the managers of its table, registers their commands,
// wires their signals by the connection table, installs their event filters and initialises them.

#include "player/commands.h"
#include "player/context.h"
#include "player/manager_base.h"
#include "widgets/window_event_filters.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace tesselo {

class ManagersManager : public QWidget, public WindowEventFilters
{
    Q_OBJECT
public:
    using Factory = std::function<ManagerBase *(Context &, QWidget *)>;
    struct ManagerEntry
    {
        QString name;
        Factory create;
    };
    // One typed connect call of the connection table; run after every manager exists.
    using Connection = std::function<void()>;
    struct ConnectionGroup
    {
        QString group;
        std::vector<Connection> connections;
    };

    explicit ManagersManager(QWidget *parent = nullptr);

    // Instances and commands, connections, event filters, the check of every name the tables
    // refer to, initialisation, in this order.
    void init();

    // Global filters: events of every object, offered in list order until one consumes.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The window's filters in list order, with the window as the watched object.
    bool filter_event(QEvent *event) override;

    ManagerBase *manager(const QString &name) const;
    template <class T> T *manager(const QString &name) const
    {
        auto *m = qobject_cast<T *>(manager(name));
        if (!m)
            throw std::logic_error(
                ("manager " + name.toStdString() + " has another class").c_str());
        return m;
    }
    Context &context() { return m_context; }
    Commands &commands() { return m_commands; }

protected:
    template <class T> static Factory factory()
    {
        return [](Context &ctx, QWidget *parent) -> ManagerBase * { return new T(ctx, parent); };
    }

    std::vector<ManagerEntry> managers;
    std::vector<ConnectionGroup> connections;
    QStringList event_filters;
    QStringList global_event_filters;
    // Names the window's code refers to outside the tables: context entries that some manager
    // must set and commands that some manager must register. A missing one stops the window
    // from being built, rather than failing at the first use.
    std::vector<const char *> required_context;
    QStringList required_commands;

private:
    void check_required() const;
    Context m_context;
    Commands m_commands;
    std::map<QString, ManagerBase *> m_instances;
    std::vector<ManagerBase *> m_creation_order;
};

} // namespace tesselo
