#include "utils/settings_file.h"

#include "utils/logging.h"
#include "utils/qt_helpers.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace tesselo {

namespace {

Logger &logger()
{
    static Logger l(QStringLiteral("Settings"));
    return l;
}

// "settings.ini.unreadable", then "settings.ini.unreadable-2" …: an earlier copy is never
// replaced.
QString free_copy_name(const QString &path)
{
    const QString base = path + QStringLiteral(".unreadable");
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QStringLiteral("-%1").arg(n);
    return name;
}

// How Qt reads the file. Qt keeps one parsed copy per path for every QSettings of the process,
// and only the first to open it (the store) sees the status: a copy of the file is read instead.
QSettings::Status ini_status(const QString &path)
{
    const QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("settings.ini"));
    if (!dir.isValid() || !QFile::copy(path, copy))
        return QSettings::AccessError;
    return QSettings(copy, QSettings::IniFormat).status();
}

} // namespace

std::optional<QString> check_settings_file(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    // Anything but a plain file (a folder, a pipe) is never opened here: reading a pipe would
    // wait for a writer.
    QSettings::Status status = QSettings::AccessError;
    if (info.isFile())
        status = ini_status(path);
    if (status == QSettings::NoError)
        return std::nullopt;
    if (status == QSettings::AccessError) {
        logger().warning(
            QStringLiteral("Settings file %1 cannot be read: defaults are used, nothing is saved")
                .arg(path));
        return translate("Warning", "The settings file {path} cannot be read: the default "
                                    "settings are used and changes will not be kept.")
            .replace(QStringLiteral("{path}"), path);
    }
    const QString copy = free_copy_name(path);
    if (!QFile::copy(path, copy)) {
        logger().error(QStringLiteral("Settings file %1 cannot be read whole and cannot be "
                                      "copied to %2")
                           .arg(path, copy));
        return translate("Warning", "The settings file {path} cannot be read whole: the default "
                                    "settings are used for what it could not give, and saving "
                                    "settings will rewrite it.")
            .replace(QStringLiteral("{path}"), path);
    }
    logger().warning(QStringLiteral("Settings file %1 cannot be read whole: defaults are used for "
                                    "what it could not give; the file was copied to %2")
                         .arg(path, copy));
    return translate("Warning", "The settings file {path} cannot be read whole: the default "
                                "settings are used for what it could not give. The file as it "
                                "was is kept in {copy}.")
        .replace(QStringLiteral("{path}"), path)
        .replace(QStringLiteral("{copy}"), copy);
}

} // namespace tesselo
