/*
 * Supplies what managers share, building the logger and the event map at first use rather than in
 * the constructor, where the derived class's overrides are not yet in effect.
 */
#include "player/manager_base.h"

#include <QWidget>

namespace tesselo {

ManagerBase::ManagerBase(Context &context, QWidget *parent)
    : QObject(parent)
    , m_context(context)
{}

const Logger &ManagerBase::logger() const
{
    if (!m_logger) {
        // A class name such as "tesselo::GridManager" is cut after its last colon to
        // "GridManager".
        QString name = QString::fromLatin1(metaObject()->className());
        name = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
        m_logger.emplace(name);
    }
    return *m_logger;
}

Commands &ManagerBase::commands_registry() const
{
    return *m_context.value(ctx::commands);
}

bool ManagerBase::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (!m_event_map)
        m_event_map = event_map();
    const auto it = m_event_map->find(event->type());
    return it != m_event_map->end() && it->second(event);
}

} // namespace tesselo
