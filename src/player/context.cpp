/*
 * Finds context entries by name for the typed reads and throws ContextError when an entry was
 * never set.
 */
#include "player/context.h"

namespace tesselo {

bool Context::contains(const char *name) const
{
    return m_entries.count(name) > 0;
}

std::any Context::get(const char *name) const
{
    const auto it = m_entries.find(name);
    if (it == m_entries.end())
        throw ContextError(std::string("Context entry ") + name + " was never set");
    // set() leaves compute empty, which marks a stored value.
    return it->second.compute ? it->second.compute() : it->second.value;
}

} // namespace tesselo
