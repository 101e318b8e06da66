#pragma once
// Shorthands for writing the rows of the action table (used by its section files only).

#include "params/actions.h"
#include "params/constants.h"

#include <QCoreApplication>

namespace tesselo::actions_detail {

inline QString tr_actions(const char *text)
{
    return QCoreApplication::translate("Actions", text);
}

// A row of the table, written field by field.
class Row
{
public:
    explicit Row(QStringList title) { m_t.title = std::move(title); }
    Row key(const char *key) const
    {
        return with([&](ActionTemplate &t) { t.key = QLatin1String(key); });
    }
    Row icon(QStringList icon) const
    {
        return with([&](ActionTemplate &t) { t.icon = std::move(icon); });
    }
    Row func(CommandRef ref) const
    {
        return with([&](ActionTemplate &t) { t.func = ref; });
    }
    Row show_if(CommandRef ref) const
    {
        return with([&](ActionTemplate &t) { t.show_if = ref; });
    }
    Row check_if(CommandRef ref) const
    {
        return with([&](ActionTemplate &t) { t.check_if = ref; });
    }
    Row toggle(CommandRef ref) const
    {
        return with([&](ActionTemplate &t) { t.toggle = ref; });
    }
    Row enable_if(CommandRef ref) const
    {
        return with([&](ActionTemplate &t) { t.enable_if = ref; });
    }
    Row value_getter(CommandRef ref) const
    {
        return with([&](ActionTemplate &t) { t.value_getter = ref; });
    }
    Row menu_generator(CommandRef ref) const
    {
        return with([&](ActionTemplate &t) { t.menu_generator = ref; });
    }
    const ActionTemplate &get() const { return m_t; }

private:
    template <class Fn> Row with(Fn fn) const
    {
        Row r = *this;
        fn(r.m_t);
        return r;
    }
    ActionTemplate m_t;
};

inline void add(ActionTable &table, const QString &id, const Row &row)
{
    table.push_back({id, row.get()});
}

inline CommandRef call(const char *name, QVariantList args)
{
    return CommandRef::call(QString::fromLatin1(name), std::move(args));
}

// A block operation of the active block, and a seek the user makes in it.
inline CommandRef active(const char *operation, QVariantList args = {})
{
    args.prepend(QString::fromLatin1(operation));
    return call("active", std::move(args));
}
inline CommandRef manual_seek(const char *operation, QVariantList args = {})
{
    args.prepend(QString::fromLatin1(operation));
    return active("manual_seek", std::move(args));
}
// A field of the active block's record equals the value.
inline CommandRef active_param_is(const char *field, const QVariant &value)
{
    return call("is_active_param_set_to", {QString::fromLatin1(field), value});
}
template <class E> QVariant enum_arg(E value)
{
    return enum_text(value);
}

} // namespace tesselo::actions_detail
