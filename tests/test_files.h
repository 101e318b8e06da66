/*
 * Reads a file whole as UTF-8 text, empty if it cannot be opened, and replaces one with given
 * bytes.
 */
#pragma once
// Small file helpers shared by the suites.

#include <QFile>
#include <QString>

inline QString read_file(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

inline bool write_file(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}
