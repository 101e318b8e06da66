/*
 * Scans JSON text by hand to list the keys of one nested object as they were written.
 * object_member_order moves a Scanner forward only: it reads a top-level name, skips its value and
 * goes on until a name matches, then collects the keys of that object in the same way. The first
 * match ends the search, so nothing after that object is read.
 */
#include "utils/url_resolve/ordered_json.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tesselo {

namespace {

// A scanner over JSON text that only needs to tell strings, nesting and member names apart; the
// values themselves are read by QJsonDocument.
class Scanner
{
public:
    explicit Scanner(const QByteArray &text)
        : m_s(text)
    {}

    void skip_space()
    {
        while (m_i < m_s.size() &&
               (m_s[m_i] == ' ' || m_s[m_i] == '\n' || m_s[m_i] == '\r' || m_s[m_i] == '\t'))
            ++m_i;
    }
    bool eat(char c)
    {
        skip_space();
        if (m_i < m_s.size() && m_s[m_i] == c) {
            ++m_i;
            return true;
        }
        return false;
    }
    // Gives '\0' at the end of the text, so loops that wait for '}' still enter their body, where
    // string() then fails.
    char peek()
    {
        skip_space();
        return m_i < m_s.size() ? m_s[m_i] : '\0';
    }
    // A string literal, decoded.
    std::optional<QString> string()
    {
        skip_space();
        if (m_i >= m_s.size() || m_s[m_i] != '"')
            return std::nullopt;
        const int start = m_i++;
        // An escape takes two bytes, so the inner quote of "a\"b" does not end the literal. The
        // step can pass the end of the text, hence the ">=" below.
        while (m_i < m_s.size() && m_s[m_i] != '"')
            m_i += m_s[m_i] == '\\' ? 2 : 1;
        if (m_i >= m_s.size())
            return std::nullopt;
        ++m_i;
        // The root must be an array or object here, so the literal, quotes included, is parsed as
        // a one-element array.
        const QJsonDocument doc = QJsonDocument::fromJson('[' + m_s.mid(start, m_i - start) + ']');
        if (!doc.isArray() || doc.array().size() != 1)
            return std::nullopt;
        return doc.array().at(0).toString();
    }
    // Any value, skipped.
    bool skip_value()
    {
        const char c = peek();
        if (c == '"')
            return string().has_value();
        if (c == '{' || c == '[') {
            int depth = 0;
            while (m_i < m_s.size()) {
                const char d = m_s[m_i];
                // Brackets inside strings must not count: in {"a":"}"} the depth reaches 0 only at
                // the last brace.
                if (d == '"') {
                    if (!string())
                        return false;
                    continue;
                }
                ++m_i;
                if (d == '{' || d == '[')
                    ++depth;
                else if ((d == '}' || d == ']') && --depth == 0)
                    return true;
            }
            return false;
        }
        // A number, true, false or null runs up to the next separator, which is left for the
        // caller.
        while (m_i < m_s.size() && m_s[m_i] != ',' && m_s[m_i] != '}' && m_s[m_i] != ']')
            ++m_i;
        return true;
    }

private:
    // A reference, so the text must outlive the scanner.
    const QByteArray &m_s;
    int m_i = 0;
};

} // namespace

std::optional<QStringList> object_member_order(const QByteArray &json, const QString &member)
{
    Scanner s(json);
    if (!s.eat('{'))
        return std::nullopt;
    while (s.peek() != '}') {
        const auto name = s.string();
        if (!name || !s.eat(':'))
            return std::nullopt;
        if (*name == member) {
            if (!s.eat('{'))
                return std::nullopt;
            QStringList keys;
            while (s.peek() != '}') {
                const auto key = s.string();
                if (!key || !s.eat(':') || !s.skip_value())
                    return std::nullopt;
                keys << *key;
                if (!s.eat(','))
                    break;
            }
            return keys;
        }
        if (!s.skip_value())
            return std::nullopt;
        if (!s.eat(','))
            break;
    }
    return std::nullopt;
}

} // namespace tesselo
