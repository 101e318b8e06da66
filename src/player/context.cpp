#include "player/context.h"

namespace tesselo {

void Context::set(const QString &name, std::any value)
{
    m_entries[name] = Entry{std::move(value), {}};
}

void Context::set_computed(const QString &name, std::function<std::any()> compute)
{
    m_entries[name] = Entry{{}, std::move(compute)};
}

bool Context::contains(const QString &name) const
{
    return m_entries.count(name) > 0;
}

std::any Context::get(const QString &name) const
{
    const auto it = m_entries.find(name);
    if (it == m_entries.end())
        throw ContextError(QStringLiteral("Context entry %1 was never set").arg(name).toStdString());
    return it->second.compute ? it->second.compute() : it->second.value;
}

} // namespace tesselo
