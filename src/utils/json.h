#pragma once
// Ordered JSON as the program writes it to files: members stay in field order, ", " and ": " as
// separators, non-ASCII as \u escapes, numbers in their shortest round-trip form ("1.0" for
// floats), never NaN or Infinity. Reading goes through QJsonDocument; member order does not matter
// there.

#include <QString>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace tesselo::json {

class Value;
using Array = std::vector<Value>;
using Object = std::vector<std::pair<QString, Value>>;

class Value
{
public:
    Value()
        : m_v(std::monostate{})
    {}
    Value(std::nullptr_t)
        : m_v(std::monostate{})
    {}
    Value(bool b)
        : m_v(b)
    {}
    Value(int i)
        : m_v(qint64(i))
    {}
    Value(qint64 i)
        : m_v(i)
    {}
    Value(double d)
        : m_v(d)
    {}
    Value(const QString &s)
        : m_v(s)
    {}
    Value(const char *s)
        : m_v(QString::fromUtf8(s))
    {}
    Value(Array a)
        : m_v(std::make_shared<Array>(std::move(a)))
    {}
    Value(Object o)
        : m_v(std::make_shared<Object>(std::move(o)))
    {}

    // Compact text: {"a": 1, "b": [1, 2]}
    QString dump() const;

private:
    void write(QString &out) const;
    std::variant<std::monostate, bool, qint64, double, QString, std::shared_ptr<Array>,
                 std::shared_ptr<Object>>
        m_v;
};

// A string literal with the escapes above, quotes included.
QString quote(const QString &s);
// Shortest text that reads back as the same double; integral values get ".0". NaN and the
// infinities, which JSON cannot hold, are written as null.
QString format_double(double d);

} // namespace tesselo::json
