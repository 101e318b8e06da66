#pragma once
// The control channel's language: one JSON object per line each way. A request names a command
// and carries a request_id that its reply repeats; events carry an "event" name instead. All of
// it is outside input: a line that is too long, too deep, not an object, or of a command or
// target that does not exist is answered with an error and never reaches the window.

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace tesselo {

// Far above any real request (a list of files to open), low enough that a peer cannot make the
// window hoard.
inline constexpr int CONTROL_LINE_MAX_SIZE = 256 * 1024;
// Deeper than any request needs; deep nesting is refused before the JSON parser sees it.
inline constexpr int CONTROL_MAX_DEPTH = 8;

// Which cells a request means: the active cell, every cell, the cell at a grid index, or the cell
// with an id.
struct ControlTarget
{
    enum class Kind { ACTIVE, ALL, INDEX, ID };
    Kind kind = Kind::ACTIVE;
    int index = 0;
    QString id;

    bool operator==(const ControlTarget &o) const
    {
        return kind == o.kind && index == o.index && id == o.id;
    }
};

// The cell properties a script can read, set and observe.
inline const QStringList CONTROL_PROPERTIES = {
    QStringLiteral("time"),  QStringLiteral("paused"), QStringLiteral("volume"),
    QStringLiteral("muted"), QStringLiteral("speed"),  QStringLiteral("title"),
    QStringLiteral("loop"),  QStringLiteral("offset"),
};

struct ControlRequest
{
    QJsonValue request_id; // a string or a number, repeated in the reply; absent: null
    QString command;
    std::optional<ControlTarget> target;
    QJsonObject body; // the whole request, for the command's own members
};

// The commands a request may name.
inline const QStringList CONTROL_COMMANDS = {
    QStringLiteral("list"),      QStringLiteral("actions"), QStringLiteral("run"),
    QStringLiteral("get"),       QStringLiteral("set"),     QStringLiteral("observe"),
    QStringLiteral("unobserve"), QStringLiteral("open"),    QStringLiteral("save_playlist"),
};

struct ControlParseError
{
    QJsonValue request_id; // when the line told one
    QString error;
};

// One line, without its line feed.
std::variant<ControlRequest, ControlParseError> parse_control_line(const QByteArray &line);

// A target member: "active", "all", a whole number (the grid index) or another text (a cell id).
std::optional<ControlTarget> parse_control_target(const QJsonValue &value, QString *error);

// The lines sent back, each ending in a line feed.
QByteArray control_reply(const QJsonValue &request_id, const QJsonValue &result);
QByteArray control_error(const QJsonValue &request_id, const QString &error);
QByteArray control_event(const QString &event, QJsonObject members);

} // namespace tesselo
