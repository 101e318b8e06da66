/*
 * Writes a tree of values as JSON text. dump starts an empty string and write appends to it,
 * calling itself for the elements of arrays and objects, so that the whole tree lands in one
 * buffer. Strings and member names pass through quote, doubles through format_double.
 */
#include "utils/json.h"

#include <charconv>
#include <cmath>

namespace tesselo::json {

QString quote(const QString &s)
{
    QString out;
    out.reserve(s.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : s) {
        const ushort u = c.unicode();
        switch (u) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\b':
            out += QLatin1String("\\b");
            break;
        case '\f':
            out += QLatin1String("\\f");
            break;
        default:
            // UTF-16 code units, so characters beyond the BMP become surrogate pairs.
            if (u < 0x20 || u > 0x7e)
                out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString format_double(double d)
{
    // JSON has no NaN or Infinity; a reader meets null and names the member instead of failing
    // on the whole text.
    if (!std::isfinite(d))
        return QStringLiteral("null");
    // Ample for both notations: the longest fixed results, just above 1e-4, stay below 30
    // characters.
    char buf[64];
    // Zero is tested for separately below, since it is under 1e-4 and would otherwise turn
    // scientific; this way it ends as "0.0".
    const double mag = std::fabs(d);
    // Plain notation between 1e-4 and 1e16, scientific outside, like the common "repr" of a double.
    const auto fmt = (mag != 0.0 && (mag < 1e-4 || mag >= 1e16)) ? std::chars_format::scientific
                                                                 : std::chars_format::fixed;
    auto res = std::to_chars(buf, buf + sizeof(buf), d, fmt);
    // to_chars writes no terminator, so the length comes from the returned end pointer.
    QString s = QString::fromLatin1(buf, int(res.ptr - buf));
    if (fmt == std::chars_format::scientific) {
        // 1e+16 rather than 1e16; exponents keep at least two digits.
        const int e = s.indexOf(QLatin1Char('e'));
        // The exponent is taken apart and rebuilt with an explicit sign: "1e-05" splits into "1",
        // '-' and "05" and is joined again unchanged.
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        QChar sign = QLatin1Char('+');
        if (exp.startsWith(QLatin1Char('-')) || exp.startsWith(QLatin1Char('+'))) {
            sign = exp.at(0);
            exp.remove(0, 1);
        }
        if (exp.size() < 2)
            exp.prepend(QLatin1Char('0'));
        return mant + QLatin1Char('e') + sign + exp;
    }
    // Keeps a whole double distinct from an integer: 3.0 arrives as "3" and leaves as "3.0", while
    // a qint64 3 is written "3".
    if (!s.contains(QLatin1Char('.')))
        s += QLatin1String(".0");
    return s;
}

void Value::write(QString &out) const
{
    struct Visitor
    {
        // A reference to the caller's string, so nested write calls continue the same text.
        QString &out;
        void operator()(std::monostate) { out += QLatin1String("null"); }
        void operator()(bool b) { out += b ? QLatin1String("true") : QLatin1String("false"); }
        void operator()(qint64 i) { out += QString::number(i); }
        void operator()(double d) { out += format_double(d); }
        void operator()(const QString &s) { out += quote(s); }
        void operator()(const std::shared_ptr<Array> &a)
        {
            out += QLatin1Char('[');
            // The separator goes before each element but the first, so an empty array gives "[]"
            // and two elements give "[1, 2]".
            bool first = true;
            for (const Value &v : *a) {
                if (!first)
                    out += QLatin1String(", ");
                first = false;
                v.write(out);
            }
            out += QLatin1Char(']');
        }
        void operator()(const std::shared_ptr<Object> &o)
        {
            out += QLatin1Char('{');
            bool first = true;
            // Members are written as stored; equal names are neither merged nor rejected.
            for (const auto &[k, v] : *o) {
                if (!first)
                    out += QLatin1String(", ");
                first = false;
                out += quote(k);
                out += QLatin1String(": ");
                v.write(out);
            }
            out += QLatin1Char('}');
        }
    };
    std::visit(Visitor{out}, m_v);
}

QString Value::dump() const
{
    QString out;
    write(out);
    return out;
}

} // namespace tesselo::json
