#pragma once
// Reads a Qt translation catalogue source (.ts): its messages with their state, for the build's
// completion figures and the catalogue check of the test command.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <optional>
#include <vector>

namespace catalogue {

struct Message
{
    QString context;
    QString source;
    QString comment;          // the disambiguation
    QString type;             // empty when finished, else "unfinished", "vanished", "obsolete"
    QStringList translations; // one, or one per plural form
    bool numerus = false;

    bool is_finished() const
    {
        if (!type.isEmpty() || translations.isEmpty())
            return false;
        for (const QString &t : translations)
            if (t.trimmed().isEmpty())
                return false;
        return true;
    }
    bool is_current() const
    {
        return type != QLatin1String("vanished") && type != QLatin1String("obsolete");
    }
};

struct Catalogue
{
    QString language;
    std::vector<Message> messages;

    // Per cent of the current messages that are translated, rounded down: a catalogue with one
    // text left never reads 100.
    int completion() const
    {
        int current = 0;
        int finished = 0;
        for (const Message &m : messages)
            if (m.is_current()) {
                ++current;
                finished += m.is_finished() ? 1 : 0;
            }
        return current == 0 ? 0 : finished * 100 / current;
    }
};

inline std::optional<Catalogue> read(const QString &path, QString *error = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    Catalogue out;
    QXmlStreamReader xml(&file);
    QString context;
    Message *message = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            out.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            out.messages.push_back(Message{});
            message = &out.messages.back();
            message->context = context;
            message->numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (message && name == QLatin1String("source")) {
            message->source = xml.readElementText();
        } else if (message && name == QLatin1String("comment")) {
            message->comment = xml.readElementText();
        } else if (message && name == QLatin1String("translation")) {
            message->type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message->numerus)
                message->translations << xml.readElementText();
        } else if (message && name == QLatin1String("numerusform")) {
            message->translations << xml.readElementText();
        }
    }
    if (xml.hasError()) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    return out;
}

} // namespace catalogue
