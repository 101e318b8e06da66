/*
 * Builds the compound forms of CommandRef, whose operands are held by value.
 */
#include "params/command_ref.h"

namespace tesselo {

CommandRef CommandRef::call(QString name, QVariantList args)
{
    // Starts as a plain Name and is then changed to Call, so even an empty argument list gives a
    // Call.
    CommandRef ref(std::move(name));
    ref.m_kind = Kind::Call;
    ref.m_args = std::move(args);
    return ref;
}

CommandRef NOT(CommandRef operand)
{
    return CommandRef(CommandRef::Kind::Not, {std::move(operand)});
}

CommandRef AND(std::vector<CommandRef> operands)
{
    return CommandRef(CommandRef::Kind::And, std::move(operands));
}

CommandRef OR(std::vector<CommandRef> operands)
{
    return CommandRef(CommandRef::Kind::Or, std::move(operands));
}

} // namespace tesselo
