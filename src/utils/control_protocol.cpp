#include "utils/control_protocol.h"

#include <QJsonDocument>
#include <cmath>

namespace tesselo {

namespace {

constexpr int REQUEST_ID_MAX_SIZE = 256;
constexpr int CELL_ID_MAX_SIZE = 128;
constexpr int ECHO_MAX_SIZE = 64; // of a bad name quoted in an error

// The deepest nesting of arrays and objects, strings skipped; stops counting past the limit.
int nesting_depth(const QByteArray &line)
{
    int depth = 0;
    int deepest = 0;
    bool in_string = false;
    for (int i = 0; i < line.size(); ++i) {
        const char c = line.at(i);
        if (in_string) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > CONTROL_MAX_DEPTH)
                return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') +
           (text.size() > ECHO_MAX_SIZE ? text.left(ECHO_MAX_SIZE) + QStringLiteral("...") : text) +
           QLatin1Char('"');
}

QByteArray line_of(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

std::optional<ControlTarget> parse_control_target(const QJsonValue &value, QString *error)
{
    if (value.isString()) {
        const QString text = value.toString();
        if (text == QLatin1String("active"))
            return ControlTarget{ControlTarget::Kind::ACTIVE, 0, {}};
        if (text == QLatin1String("all"))
            return ControlTarget{ControlTarget::Kind::ALL, 0, {}};
        if (!text.isEmpty() && text.size() <= CELL_ID_MAX_SIZE)
            return ControlTarget{ControlTarget::Kind::ID, 0, text};
    } else if (value.isDouble()) {
        const double n = value.toDouble();
        // A grid index: whole, not negative, and within what a window can hold.
        if (std::isfinite(n) && n >= 0 && n < 1e6 && std::floor(n) == n)
            return ControlTarget{ControlTarget::Kind::INDEX, int(n), {}};
    }
    if (error)
        *error = QStringLiteral("target must be \"active\", \"all\", a cell index or a cell id");
    return std::nullopt;
}

std::variant<ControlRequest, ControlParseError> parse_control_line(const QByteArray &line)
{
    if (line.size() > CONTROL_LINE_MAX_SIZE)
        return ControlParseError{QJsonValue(), QStringLiteral("request too long")};
    if (nesting_depth(line) > CONTROL_MAX_DEPTH)
        return ControlParseError{QJsonValue(), QStringLiteral("request nested too deeply")};
    QJsonParseError parse_error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &parse_error);
    if (parse_error.error != QJsonParseError::NoError)
        return ControlParseError{QJsonValue(),
                                 QStringLiteral("malformed JSON: ") + parse_error.errorString()};
    if (!doc.isObject())
        return ControlParseError{QJsonValue(), QStringLiteral("a request is a JSON object")};

    ControlRequest request;
    request.body = doc.object();
    const QJsonValue id = request.body.value(QLatin1String("request_id"));
    if (id.isString() && id.toString().size() <= REQUEST_ID_MAX_SIZE)
        request.request_id = id;
    else if (id.isDouble() && std::isfinite(id.toDouble()))
        request.request_id = id;
    else if (!id.isUndefined() && !id.isNull())
        return ControlParseError{QJsonValue(),
                                 QStringLiteral("request_id must be a short text or a number")};

    const QJsonValue command = request.body.value(QLatin1String("command"));
    if (!command.isString())
        return ControlParseError{request.request_id, QStringLiteral("command missing")};
    request.command = command.toString();
    if (!CONTROL_COMMANDS.contains(request.command))
        return ControlParseError{request.request_id,
                                 QStringLiteral("unknown command ") + quoted(request.command)};

    const QJsonValue target = request.body.value(QLatin1String("target"));
    if (!target.isUndefined()) {
        QString error;
        request.target = parse_control_target(target, &error);
        if (!request.target)
            return ControlParseError{request.request_id, error};
    }
    return request;
}

QByteArray control_reply(const QJsonValue &request_id, const QJsonValue &result)
{
    QJsonObject reply{{QStringLiteral("request_id"), request_id}, {QStringLiteral("ok"), true}};
    if (!result.isUndefined())
        reply.insert(QStringLiteral("result"), result);
    return line_of(reply);
}

QByteArray control_error(const QJsonValue &request_id, const QString &error)
{
    return line_of({{QStringLiteral("request_id"), request_id},
                    {QStringLiteral("ok"), false},
                    {QStringLiteral("error"), error}});
}

QByteArray control_event(const QString &event, QJsonObject members)
{
    members.insert(QStringLiteral("event"), event);
    return line_of(members);
}

} // namespace tesselo
