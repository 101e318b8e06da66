#pragma once
// Opening a file or a folder with the desktop's default application (a folder in the file
// manager).

#include <QString>

namespace tesselo {

// In a Snap package "xdg-open" is run with the path as its one argument, without a shell, and
// waited for; elsewhere the desktop is asked to open the path's local URL. False when nothing
// could be opened.
bool open_in_desktop(const QString &path);

} // namespace tesselo
