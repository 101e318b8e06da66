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
    // One row of the connection table: a signal of the manager named `from` to a slot of the
    // manager named `to` (WINDOW names the window itself). Rows are connected once every manager
    // exists; an end that is missing or of another class stops the window from being built.
    struct Connection
    {
        QString from;
        QString to;
        std::function<void(ManagersManager &)> connect;
    };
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

    static constexpr const char *WINDOW = "window";

protected:
    template <class T> static Factory factory()
    {
        return [](Context &ctx, QWidget *parent) -> ManagerBase * { return new T(ctx, parent); };
    }
    template <class S, class Signal, class R, class Slot>
    static Connection link(const char *from, Signal S::*signal, const char *to, Slot R::*slot)
    {
        const QString sender = QLatin1String(from);
        const QString receiver = QLatin1String(to);
        return {sender, receiver, [=](ManagersManager &window) {
                    QObject::connect(window.end<S>(sender), signal, window.end<R>(receiver), slot);
                }};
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
    template <class T> T *end(const QString &name)
    {
        if (name != QLatin1String(WINDOW))
            return manager<T>(name);
        auto *w = qobject_cast<T *>(this);
        if (!w)
            throw std::logic_error("the window has another class");
        return w;
    }
    void check_required() const;
    Context m_context;
    Commands m_commands;
    std::map<QString, ManagerBase *> m_instances;
    std::vector<ManagerBase *> m_creation_order;
};

} // namespace tesselo
