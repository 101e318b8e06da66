#pragma once
// How a static table (actions, menus) names behaviour: a command name, a name with fixed
// arguments, or NOT / AND / OR of references, nested freely. Only the form lives here; the command
// registry of the main window looks the names up.

#include <QString>
#include <QVariantList>
#include <utility>
#include <vector>

namespace tesselo {

class CommandRef
{
public:
    enum class Kind { Name, Call, Not, And, Or };

    CommandRef(const char *name)
        : m_kind(Kind::Name)
        , m_name(QString::fromUtf8(name))
    {}
    CommandRef(QString name)
        : m_kind(Kind::Name)
        , m_name(std::move(name))
    {}
    static CommandRef call(QString name, QVariantList args);

    Kind kind() const { return m_kind; }
    const QString &name() const { return m_name; }
    const QVariantList &args() const { return m_args; }
    const std::vector<CommandRef> &operands() const { return m_operands; }

    friend CommandRef NOT(CommandRef operand);
    friend CommandRef AND(std::vector<CommandRef> operands);
    friend CommandRef OR(std::vector<CommandRef> operands);

private:
    CommandRef(Kind kind, std::vector<CommandRef> operands)
        : m_kind(kind)
        , m_operands(std::move(operands))
    {}
    Kind m_kind;
    QString m_name;
    QVariantList m_args;
    std::vector<CommandRef> m_operands;
};

CommandRef NOT(CommandRef operand);
CommandRef AND(std::vector<CommandRef> operands);
CommandRef OR(std::vector<CommandRef> operands);

} // namespace tesselo
