#pragma once
// The member order of a JSON object, which QJsonObject does not keep: the live extractor lists
// its streams worst first, and that order is the quality order.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace tesselo {

// The member names, in text order, of the object that is the value of `member` in the top-level
// object of `json`. Absent when the text is not such a document.
std::optional<QStringList> object_member_order(const QByteArray &json, const QString &member);

} // namespace tesselo
