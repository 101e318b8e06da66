/*
 * Turns one line of settings text into a list of option strings in two passes. The first splits
 * the text into words character by character, with the current quote as its state; the second goes
 * over the words and joins an option to the value that follows it. With --a "b c" x the words are
 * --a, b c and x, and the result is the single option --a=b c, since x has no leading dash.
 */
#include "utils/vlc_user_options.h"

#include "utils/logging.h"
#include "utils/settings.h"

namespace tesselo {

ShellWords split_shell_words(const QString &text)
{
    ShellWords result;
    QString word;
    // Kept apart from the word's text so that an empty pair of quotes still yields an empty word.
    bool in_word = false;
    enum class Quote { None, Single, Double } quote = Quote::None;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (quote) {
        case Quote::Single:
            // Closing a quote does not end the word: --a='b c'd is read as one word, --a=b cd.
            if (c == QLatin1Char('\''))
                quote = Quote::None;
            else
                word += c;
            break;
        case Quote::Double:
            if (c == QLatin1Char('"')) {
                quote = Quote::None;
            } else if (c == QLatin1Char('\\') && i + 1 < text.size() &&
                       (text.at(i + 1) == QLatin1Char('"') ||
                        text.at(i + 1) == QLatin1Char('\\'))) {
                word += text.at(++i);
            } else {
                word += c;
            }
            break;
        case Quote::None:
            if (c.isSpace()) {
                if (in_word)
                    result.words << word;
                word.clear();
                in_word = false;
            } else if (c == QLatin1Char('\'')) {
                quote = Quote::Single;
                in_word = true;
            } else if (c == QLatin1Char('"')) {
                quote = Quote::Double;
                in_word = true;
            } else if (c == QLatin1Char('\\')) {
                in_word = true;
                if (i + 1 < text.size())
                    word += text.at(++i);
            } else {
                word += c;
                in_word = true;
            }
            break;
        }
    }
    if (in_word)
        result.words << word;
    result.balanced = quote == Quote::None;
    return result;
}

QStringList options_from_words(const QStringList &words)
{
    QStringList options;
    for (int i = 0; i < words.size(); ++i) {
        const QString &word = words.at(i);
        if (!word.startsWith(QLatin1Char('-')))
            continue;
        if (word.contains(QLatin1Char('='))) {
            options << word;
            continue;
        }
        // A value with a leading dash is taken for the next option, so "--a -1" gives --a and -1,
        // while "--a=-1" stays whole.
        if (i + 1 < words.size() && !words.at(i + 1).isEmpty() &&
            !words.at(i + 1).startsWith(QLatin1Char('-'))) {
            options << word + QLatin1Char('=') + words.at(i + 1);
            ++i;
            continue;
        }
        options << word;
    }
    return options;
}

QStringList user_vlc_options()
{
    const QString text = Settings().sync_get(keys::misc_vlc_options);
    const ShellWords split = split_shell_words(text);
    if (!split.balanced)
        Logger(QStringLiteral("InstanceVLC"))
            .warning(
                QStringLiteral("Unbalanced quote in VLC options, read to the end: %1").arg(text));
    return options_from_words(split.words);
}

} // namespace tesselo
