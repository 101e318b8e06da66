// The parts of logging that only use its public side: Qt's own messages and the start-up lines
// about the environment, with secrets masked.
#include "utils/logging.h"

#include "params/env.h"
#include "utils/log_mask.h"
#include "utils/qt_helpers.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QSysInfo>

namespace tesselo {

namespace {

// Qt calls this on whichever thread emitted the message, possibly several at once, so it keeps no
// state of its own. The records are handed on before it returns, which matters for QtFatalMsg,
// since Qt aborts the process afterwards.
void qt_message_handler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (is_qt_log_ignored(msg))
        return;
    int level = LogLevel::DEBUG;
    switch (type) {
    case QtDebugMsg:
        level = LogLevel::DEBUG;
        break;
    case QtInfoMsg:
        level = LogLevel::INFO;
        break;
    case QtWarningMsg:
        level = LogLevel::WARNING;
        break;
    // Qt's critical maps one step down to ERROR, which leaves CRITICAL for the fatal messages that
    // end the process.
    case QtCriticalMsg:
        level = LogLevel::ERROR;
        break;
    case QtFatalMsg:
        level = LogLevel::CRITICAL;
        break;
    }
    const Logger logger(QStringLiteral("QT"));
    // Qt leaves the context's file null when no source location was compiled in, so the location
    // record is optional. It is separate from the text, so the repeat filter counts each under its
    // own key. Function and file go in through one arg call, so a "%3" inside the function name is
    // not substituted.
    if (context.file)
        logger.log(level, QStringLiteral("qt_message_handler: line: %1, func: %2, file: %3")
                              .arg(context.line)
                              .arg(QString::fromUtf8(context.function ? context.function : ""),
                                   QString::fromUtf8(context.file)));
    // A trailing line break would otherwise be written as a visible "\n" escape.
    logger.log(level, msg.trimmed());
}

} // namespace

void install_qt_message_handler()
{
    qInstallMessageHandler(qt_message_handler);
}

// Matches words anywhere in the upper-cased name, so "ssh_auth_sock" is masked because of AUTH.
// The mask has a fixed length and also replaces an empty value, so it tells nothing about the
// content.
QString mask_environment_value(const QString &name, const QString &value)
{
    static const QStringList secret_words = {QStringLiteral("TOKEN"),    QStringLiteral("SECRET"),
                                             QStringLiteral("PASSWORD"), QStringLiteral("PASS"),
                                             QStringLiteral("KEY"),      QStringLiteral("AUTH"),
                                             QStringLiteral("COOKIE"),   QStringLiteral("SESSION")};
    const QString upper = name.toUpper();
    for (const QString &w : secret_words)
        if (upper.contains(w))
            return QStringLiteral("******");
    return mask_urls_in(value);
}

void log_environment(const QStringList &qt_styles)
{
    const Logger logger(QStringLiteral("ENV"));
    logger.info(QStringLiteral("%1 v.%2 starting").arg(app::DISPLAY_NAME, app::VERSION));
    // Until the log is configured the root level is WARNING, so an earlier call would stop here,
    // although the INFO record above is kept for later.
    if (!logger.enabled_for(LogLevel::DEBUG))
        return;
    const Env &e = env();
    const QString sep(8, QLatin1Char('='));
    QStringList lines;
    lines << QStringLiteral("Environment info") << sep
          << QStringLiteral("OS: %1").arg(QSysInfo::kernelType())
          << QStringLiteral("OS Ver: %1").arg(QSysInfo::kernelVersion())
          << QStringLiteral("OS Release: %1").arg(QSysInfo::prettyProductName())
          << QStringLiteral("Runtime: C++ %1, %2").arg(__cplusplus).arg(QStringLiteral(__VERSION__))
          << QStringLiteral("Qt: %1").arg(QString::fromLatin1(qVersion()))
          << QStringLiteral("Worker start method: exec")
          << QStringLiteral("is_packaged: %1")
                 .arg(e.IS_PACKAGED ? QStringLiteral("True") : QStringLiteral("False"));
    if (e.IS_PACKAGED)
        lines << QStringLiteral("Packaged lib root: %1").arg(e.PACKAGED_LIB_ROOT);
    lines << QStringLiteral("is_flatpak: %1").arg(QLatin1String(e.IS_FLATPAK ? "True" : "False"))
          << QStringLiteral("is_snap: %1").arg(QLatin1String(e.IS_SNAP ? "True" : "False"))
          << QStringLiteral("is_appimage: %1").arg(QLatin1String(e.IS_APPIMAGE ? "True" : "False"));
    QFile cmdline(QStringLiteral("/proc/self/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
        QStringList args;
        // Each argument ends with a NUL, so the split leaves an empty last piece, which is dropped
        // along with empty arguments.
        for (const QByteArray &a : cmdline.readAll().split('\0'))
            if (!a.isEmpty())
                args << QString::fromLocal8Bit(a);
        lines << QStringLiteral("Command line: %1").arg(mask_urls_in(args.join(QLatin1Char(' '))));
    }
    lines << QStringLiteral("Executable: %1").arg(executable_path())
          << QStringLiteral("Library path: %1").arg(qEnvironmentVariable("LD_LIBRARY_PATH"))
          << QStringLiteral("Working directory: %1").arg(QDir::currentPath())
          << QStringLiteral("QT Styles: %1").arg(qt_styles.join(QStringLiteral(", "))) << sep;
    const QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
    QStringList names = pe.keys();
    names.sort();
    for (const QString &n : names)
        lines << QStringLiteral("%1: %2").arg(n, mask_environment_value(n, pe.value(n)));
    lines << sep;
    // One record per line, because log() escapes line breaks and a joined text would come out as a
    // single long line. DEBUG records also bypass the repeat filter, so the recurring separators
    // are not counted.
    for (const QString &l : lines)
        if (!l.trimmed().isEmpty())
            logger.debug(l);
}

} // namespace tesselo
