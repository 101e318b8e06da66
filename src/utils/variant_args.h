#pragma once
// Arguments of commands and block operations arrive as QVariants; enumerations travel in their
// stored text ("dir"), as the settings and playlists write them, or as their declaration index.
// A wrong name or argument is a programming error of the caller: CommandError.

#include "params/constants.h"

#include <QVariant>
#include <QVariantList>
#include <stdexcept>

namespace tesselo {

class CommandError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

namespace command_args {

template <class E> E to_enum(const QVariant &value)
{
    if (value.type() == QVariant::String) {
        if (const auto e = enum_from_text<E>(value.toString()))
            return *e;
    } else if (value.canConvert<int>()) {
        const int index = value.toInt();
        const auto &members = enum_members<E>();
        if (index >= 0 && index < int(members.size()))
            return members[std::size_t(index)].value;
    }
    throw CommandError(QStringLiteral("%1 is not a %2")
                           .arg(value.toString(), QLatin1String(EnumInfo<E>::type_name))
                           .toStdString());
}

inline QVariant at(const QVariantList &args, int i)
{
    if (i >= args.size())
        throw CommandError("command called with too few arguments");
    return args.at(i);
}

} // namespace command_args
} // namespace tesselo
