#pragma once
// The state of the settings file as the program starts. Qt reads what it can of a damaged INI
// file and, at the first write, rewrites it with only that: the file is copied aside first, so
// nothing the user wrote is lost without a word.

#include <QString>
#include <optional>

namespace tesselo {

// Checks the settings file at `path` before anything writes to it. A file that cannot be read
// whole is copied to a name of its own beside it; a file that cannot be read at all is left as
// it is (it cannot be written either). Returns the warning for the user, also logged, or nothing
// when the file is sound or absent.
std::optional<QString> check_settings_file(const QString &path);

} // namespace tesselo
