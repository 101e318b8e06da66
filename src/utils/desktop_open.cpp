#include "utils/desktop_open.h"

#include "params/env.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace tesselo {

bool open_in_desktop(const QString &path)
{
    // A path is never handed to a shell: blanks, quotes and ";" in it stay part of the name.
    if (env().IS_SNAP)
        return QProcess::execute(QStringLiteral("xdg-open"), {path}) == 0;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace tesselo
