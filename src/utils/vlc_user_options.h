#pragma once
// The user's extra libVLC options (setting misc/vlc_options): shell-like words turned into
// "--name=value" options.

#include <QString>
#include <QStringList>

namespace tesselo {

struct ShellWords
{
    QStringList words;
    bool balanced = true; // false when a quote was left open; its text then runs to the end
};

// Splits like a POSIX shell: blanks separate words, single quotes keep everything, double quotes
// keep everything but \" and \\, a backslash outside quotes takes the next character as it is.
ShellWords split_shell_words(const QString &text);

// Options from the words: words not starting with "-" are skipped, "--a=b" is taken whole,
// "--a b" becomes "--a=b" when b exists, is not empty and does not start with "-".
QStringList options_from_words(const QStringList &words);

// The options of misc/vlc_options, read afresh from the settings file. An open quote is
// logged and tolerated.
QStringList user_vlc_options();

} // namespace tesselo
