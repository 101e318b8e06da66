#pragma once
// The playable files of a video's folder, for moving to the next, previous or a random file.
// Scans are kept per folder and read again when the folder changed since.

#include <QString>
#include <QStringList>
#include <optional>

namespace tesselo {

// The regular files of `folder` with a supported media extension, hidden ones only when asked
// for, as native absolute paths in no particular order.
QStringList media_files_in(const QString &folder, bool with_hidden);

// Regular files with a supported media extension, sorted by name (ignoring case on Windows).
QStringList folder_siblings(const QString &file);

enum class SiblingStep { Next, Previous, Random };
// The sibling after, before, or at random other than the file; wraps around. Absent when the
// file is not among its siblings (deleted, moved, unsupported extension).
std::optional<QString> sibling_file(const QString &file, SiblingStep step);

} // namespace tesselo
