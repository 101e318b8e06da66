#pragma once
// The base of every manager: one concern of the main window, meeting the others only through
// the connection table, the command registry and the shared context.

#include "player/commands.h"
#include "player/context_keys.h"
#include "utils/logging.h"

#include <QEvent>
#include <QObject>
#include <functional>
#include <map>
#include <optional>

class QWidget;

namespace tesselo {

class ManagerBase : public QObject
{
    Q_OBJECT
public:
    using EventHandler = std::function<bool(QEvent *)>;
    using EventMap = std::map<QEvent::Type, EventHandler>;

    ManagerBase(Context &context, QWidget *parent);

    // Registered once, right after construction.
    virtual CommandMap commands() { return {}; }
    // Event types this manager filters; a handler consumes the event by returning true.
    virtual EventMap event_map() { return {}; }
    // Runs once every manager exists and the connection table is wired.
    virtual void init() {}

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    // Named after the concrete class ("GridManager").
    const Logger &logger() const;
    Context &context() const { return m_context; }
    Commands &commands_registry() const;

private:
    Context &m_context;
    mutable std::optional<Logger> m_logger;
    std::optional<EventMap> m_event_map;
};

} // namespace tesselo
