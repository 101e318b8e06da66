/*
 * Wraps Qt's palette and translation lookups, picks out log noise by its text, and formats play
 * times by plain arithmetic; nothing here keeps state between calls.
 */
#include "utils/qt_helpers.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

namespace tesselo {

bool is_dark_mode()
{
    // Lightness runs from 0 to 255, so 127 counts as dark and 128 as light.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

QString translate(const char *context, const char *text, const char *disambiguation)
{
    return QCoreApplication::translate(context, text, disambiguation);
}

QString translate(const char *text)
{
    return QCoreApplication::translate("@default", text);
}

QString translate_reported(const char *context, const QString &text)
{
    const QByteArray source = text.toUtf8();
    const QString whole = QCoreApplication::translate(context, source.constData());
    // Qt returns the source text when it finds no translation, so a differing result means the
    // whole text was translated.
    if (whole != text || !text.endsWith(QLatin1Char(')')))
        return whole;
    // The first " (" splits the text: "Failed (a) (b)" looks up "Failed" and keeps " (a) (b)".
    const int open = text.indexOf(QLatin1String(" ("));
    if (open <= 0)
        return whole;
    const QByteArray head = text.left(open).toUtf8();
    return QCoreApplication::translate(context, head.constData()) + text.mid(open);
}

bool is_qt_log_ignored(const QString &message)
{
    return message.contains(QLatin1String("requestActivate() called for"));
}

QString get_time_txt(qint64 seconds, std::optional<qint64> max_seconds, bool strip)
{
    // A maximum below the time is dropped, so 4000 of 300 gives "01:06:40" and keeps its hour.
    if (max_seconds && *max_seconds != 0 && *max_seconds < seconds)
        max_seconds.reset();
    qint64 magnitude = (max_seconds && *max_seconds != 0) ? *max_seconds : seconds;
    qint64 days = 0;
    if (seconds >= 86400) {
        days = seconds / 86400;
        // With days split off, the remainder alone picks the form: 90000 gives "1d 01:00:00".
        magnitude = seconds % 86400;
    }
    const qint64 t = seconds % 86400;
    const qint64 h = t / 3600;
    const qint64 m = (t % 3600) / 60;
    const qint64 s = t % 60;
    auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    QString clock;
    if (magnitude >= 3600)
        clock = two(h) + QLatin1Char(':') + two(m) + QLatin1Char(':') + two(s);
    else if (magnitude >= 60)
        clock = two(m) + QLatin1Char(':') + two(s);
    else
        clock = QStringLiteral("0:") + two(s);
    // 65 turns from "01:05" into "1:05"; the form under a minute keeps its single 0.
    if (strip && magnitude >= 60) {
        int i = 0;
        while (i < clock.size() && clock.at(i) == QLatin1Char('0'))
            ++i;
        clock = clock.mid(i);
    }
    return days > 0 ? QStringLiteral("%1d %2").arg(days).arg(clock) : clock;
}

} // namespace tesselo
