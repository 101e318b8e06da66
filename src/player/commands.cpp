/*
 * Registers named callables and turns command references into functions without arguments. get()
 * is the one lookup that throws for an unknown name, and run(), resolve() and predicate() all go
 * through it. A plain name or call keeps its QVariant result, while Not, And and Or are built
 * recursively by predicate() and give a bool.
 */
#include "player/commands.h"

namespace tesselo {

QStringList Commands::add(const CommandMap &commands)
{
    // All names are checked before the first insertion, so a clash leaves the registry as it was.
    QStringList clashes;
    for (const auto &entry : commands)
        if (contains(entry.first))
            clashes << entry.first;
    if (!clashes.isEmpty())
        return clashes;
    for (const auto &entry : commands)
        m_commands.emplace(entry.first, entry.second);
    return {};
}

const Command &Commands::get(const QString &name) const
{
    const auto it = m_commands.find(name);
    if (it == m_commands.end())
        throw CommandError(QStringLiteral("Unknown command: %1").arg(name).toStdString());
    return it->second;
}

QStringList Commands::names() const
{
    QStringList out;
    for (const auto &entry : m_commands)
        out << entry.first;
    return out;
}

QVariant Commands::run(const QString &name, const QVariantList &args) const
{
    return get(name)(args);
}

// The function returned for a name keeps a pointer to this registry, which must outlive it. An
// unknown name throws when the function is evaluated.
std::function<bool()> Commands::predicate(const CommandRef &ref) const
{
    switch (ref.kind()) {
    case CommandRef::Kind::Name:
    case CommandRef::Kind::Call: {
        // Operands of combinations are looked up at evaluation time.
        return [this, ref] { return get(ref.name())(ref.args()).toBool(); };
    }
    case CommandRef::Kind::Not: {
        auto inner = predicate(ref.operands().at(0));
        return [inner] { return !inner(); };
    }
    case CommandRef::Kind::And:
    case CommandRef::Kind::Or: {
        std::vector<std::function<bool()>> parts;
        for (const CommandRef &op : ref.operands())
            parts.push_back(predicate(op));
        const bool is_and = ref.kind() == CommandRef::Kind::And;
        return [parts, is_and] {
            // Stops at the first operand that settles the result: a false one for And, a true one
            // for Or. Without operands, And gives true and Or gives false.
            for (const auto &p : parts)
                if (p() != is_and)
                    return !is_and;
            return is_and;
        };
    }
    }
    return [] { return false; };
}

std::function<QVariant()> Commands::resolve(const CommandRef &ref) const
{
    switch (ref.kind()) {
    case CommandRef::Kind::Name:
    case CommandRef::Kind::Call: {
        // The command is copied, so an unknown name throws here and later calls need no lookup.
        Command cmd = get(ref.name());
        const QVariantList args = ref.args();
        return [cmd, args] { return cmd(args); };
    }
    default: {
        auto p = predicate(ref);
        return [p] { return QVariant(p()); };
    }
    }
}

} // namespace tesselo
