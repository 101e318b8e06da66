#pragma once
// The shared command registry. Managers contribute named operations, predicates and menu
// generators; actions, menus and other managers reach behaviour through command references.

#include "params/command_ref.h"
#include "utils/variant_args.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tesselo {

using Command = std::function<QVariant(const QVariantList &args)>;
using CommandMap = std::map<QString, Command>;

class Commands
{
public:
    // Adds every command; returns the names that were already registered (nothing is added then).
    QStringList add(const CommandMap &commands);
    bool contains(const QString &name) const { return m_commands.count(name) > 0; }
    const Command &get(const QString &name) const;
    QStringList names() const;

    // A callable without arguments. Names and calls are looked up now; the operands of NOT, AND
    // and OR each time the combination is evaluated.
    std::function<QVariant()> resolve(const CommandRef &ref) const;
    QVariant run(const QString &name, const QVariantList &args = {}) const;

private:
    std::function<bool()> predicate(const CommandRef &ref) const;
    std::map<QString, Command> m_commands;
};

namespace detail {
template <class R, class... Args, class Call, std::size_t... I>
QVariant invoke_with(const Call &call, const QVariantList &args, std::index_sequence<I...>)
{
    if (args.size() < int(sizeof...(Args)))
        throw CommandError("command called with too few arguments");
    if constexpr (std::is_void_v<R>) {
        call(qvariant_cast<std::decay_t<Args>>(args.at(int(I)))...);
        return {};
    } else {
        return QVariant::fromValue(call(qvariant_cast<std::decay_t<Args>>(args.at(int(I)))...));
    }
}
} // namespace detail

// Wraps a member function as a command; arguments are converted from the call's QVariants.
template <class Obj, class R, class... Args> Command make_command(Obj *obj, R (Obj::*fn)(Args...))
{
    return [obj, fn](const QVariantList &args) {
        auto call = [obj, fn](auto &&...a) { return (obj->*fn)(std::forward<decltype(a)>(a)...); };
        return detail::invoke_with<R, Args...>(call, args, std::index_sequence_for<Args...>{});
    };
}

template <class Obj, class R, class... Args>
Command make_command(const Obj *obj, R (Obj::*fn)(Args...) const)
{
    return [obj, fn](const QVariantList &args) {
        auto call = [obj, fn](auto &&...a) { return (obj->*fn)(std::forward<decltype(a)>(a)...); };
        return detail::invoke_with<R, Args...>(call, args, std::index_sequence_for<Args...>{});
    };
}

} // namespace tesselo
