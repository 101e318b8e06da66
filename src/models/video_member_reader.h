#pragma once
// Reading a Video's JSON members one by one for the field table: a wrong type is listed under the
// member's name and the target is left as it was.

#include "models/video.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QVector>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace tesselo {

// Reads members one by one, collecting every offending field.
class VideoMemberReader
{
public:
    VideoMemberReader(const QJsonObject &obj, QVector<FieldError> &errors, VideoRead mode)
        : m_obj(obj)
        , m_errors(errors)
        , m_mode(mode)
    {}

    VideoRead mode() const { return m_mode; }
    bool contains(const char *name) const { return m_obj.contains(QLatin1String(name)); }
    // Present and not null.
    bool has(const char *name) const
    {
        const auto it = m_obj.constFind(QLatin1String(name));
        return it != m_obj.constEnd() && !it->isNull();
    }
    QJsonValue get(const char *name) const { return m_obj.value(QLatin1String(name)); }

    void fail(const char *name, const char *code, const QString &message)
    {
        m_errors << FieldError{QString::fromLatin1(name), QString::fromLatin1(code), message};
    }
    void fail(const QVector<FieldError> &errors) { m_errors << errors; }

    // Leaves the target alone when the member is missing or wrong. For optional targets null
    // means absent; for the others null is a wrong type.
    template <class T> void read(const char *name, T &out)
    {
        if (!contains(name))
            return;
        take(name, out);
    }
    template <class T> void read(const char *name, std::optional<T> &out)
    {
        if (!contains(name))
            return;
        if (!has(name)) {
            out.reset();
            return;
        }
        T value{};
        if (take(name, value))
            out = value;
    }

private:
    bool take(const char *name, bool &out)
    {
        const QJsonValue v = get(name);
        if (v.isBool())
            out = v.toBool();
        else
            fail(name, "type.bool", QStringLiteral("value is not a valid boolean"));
        return v.isBool();
    }
    bool take(const char *name, double &out)
    {
        const QJsonValue v = get(name);
        if (v.isDouble())
            out = v.toDouble();
        else
            fail(name, "type.float", QStringLiteral("value is not a valid float"));
        return v.isDouble();
    }
    bool take(const char *name, QString &out)
    {
        const QJsonValue v = get(name);
        if (v.isString())
            out = v.toString();
        else
            fail(name, "type.str", QStringLiteral("str type expected"));
        return v.isString();
    }
    template <class T> bool take(const char *name, T &out)
    {
        if constexpr (std::is_enum_v<T>) {
            const QJsonValue v = get(name);
            const auto e = v.isString() ? enum_from_text<T>(v.toString()) : std::nullopt;
            if (e)
                out = *e;
            else
                fail(name, "type.enum",
                     QStringLiteral("value is not a valid enumeration member of %1")
                         .arg(QLatin1String(EnumInfo<T>::type_name)));
            return bool(e);
        } else {
            static_assert(std::is_integral_v<T>);
            const auto i = to_int<T>(name);
            if (i)
                out = *i;
            return bool(i);
        }
    }

    template <class Int> std::optional<Int> to_int(const char *name)
    {
        const QJsonValue v = get(name);
        const double d = v.toDouble(std::numeric_limits<double>::quiet_NaN());
        // Doubles hold integers exactly up to 2^53; larger values are no longer what was written.
        const double lo =
            std::max<double>(double(std::numeric_limits<Int>::min()), -9007199254740992.0);
        const double hi =
            std::min<double>(double(std::numeric_limits<Int>::max()), 9007199254740992.0);
        if (!v.isDouble() || !std::isfinite(d) || std::floor(d) != d || d < lo || d > hi) {
            fail(name, "type.integer", QStringLiteral("value is not a valid integer"));
            return std::nullopt;
        }
        return Int(d);
    }

    const QJsonObject &m_obj;
    QVector<FieldError> &m_errors;
    VideoRead m_mode;
};

} // namespace tesselo
