/*
 * Builds an option list, creates one libVLC instance from it and passes libVLC's log messages on
 * to the program's logger. init_instance() turns the options into C strings, and only a created
 * instance gets the user agent and the log callback. The callback receives the object's own
 * address and runs on libVLC's threads, so the object must stay alive until cleanup_instance() has
 * detached it. The level threshold is the one field those threads read, which is why it is atomic.
 */
#include "vlc_player/instance.h"

#include "params/env.h"
#include "utils/libvlc.h"
#include "utils/logging.h"
#include "utils/settings.h"
#include "utils/vlc_user_options.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tesselo {

namespace {

const Logger &vlc_logger()
{
    // Initialising a function-local static is thread-safe, which matters because log callbacks may
    // come here from several threads at once.
    static const Logger logger(QStringLiteral("VLC"));
    return logger;
}

} // namespace

InstanceVLC::InstanceVLC(int log_level_vlc, QStringList vlc_options)
    : m_vlc_options(std::move(vlc_options))
    , m_log_level(log_level_vlc)
{}

InstanceVLC::~InstanceVLC()
{
    cleanup_instance();
}

QStringList InstanceVLC::init_options() const
{
    QStringList options{QStringLiteral("--quiet"),
                        QStringLiteral("--no-disable-screensaver"),
                        QStringLiteral("--no-sub-autodetect-file"),
                        QStringLiteral("--no-lua"),
                        QStringLiteral("--no-osd"),
                        QStringLiteral("--no-snapshot-preview"),
                        QStringLiteral("--no-spu"),
                        QStringLiteral("--no-interact"),
                        QStringLiteral("--no-stats"),
                        QStringLiteral("--no-keyboard-events"),
                        QStringLiteral("--no-mouse-events")};
    options << m_vlc_options << user_vlc_options();
    // Logged before the plugin cache and audio output options are added, so those do not appear in
    // this line.
    vlc_logger().debug(QStringLiteral("VLC init options: %1").arg(options.join(QLatin1Char(' '))));
    const QString plugins = vlc_location().plugin_folder;
    // Scanning is switched off only when a cache file exists; with neither a scan nor a cache,
    // libVLC would find no plugins.
    if (!plugins.isEmpty() &&
        QFileInfo(QDir(plugins).filePath(QStringLiteral("plugins.dat"))).isFile()) {
        vlc_logger().debug(QStringLiteral("Using plugin cache"));
        options << QStringLiteral("--no-plugins-scan");
    }
    if (env().IS_WINDOWS)
        options << QStringLiteral("--aout=directsound");
    if (env().IS_APPIMAGE)
        options << QStringLiteral("--aout=pulse");
    return options;
}

void InstanceVLC::init_instance()
{
    if (m_instance)
        return;
    const QStringList options = init_options();
    // Owns the UTF-8 bytes that argv points into, so it must outlive the libvlc_new() call.
    std::vector<QByteArray> storage;
    std::vector<const char *> argv;
    for (const QString &o : options)
        storage.push_back(o.toUtf8());
    for (const QByteArray &b : storage)
        argv.push_back(b.constData());
    m_instance = vlc().libvlc_new(int(argv.size()), argv.data());
    // m_instance is still null when this throws, so a later call tries again from the start.
    if (!m_instance)
        throw std::runtime_error(refusal_text().toStdString());
    vlc().libvlc_set_user_agent(m_instance, VLC_USER_AGENT_NAME, VLC_USER_AGENT);
    vlc().libvlc_log_set(m_instance, &InstanceVLC::log_callback, this);
}

QString InstanceVLC::refusal_text()
{
    // Only the user's options can be wrong: ours work with every libVLC 3.
    QString text = QStringLiteral("VLC failed to initialize");
    const QStringList user = user_vlc_options();
    if (!user.isEmpty())
        text += QStringLiteral(" with the options \"%1\", which come from misc/vlc_options in "
                               "%2; correct or remove them there")
                    .arg(user.join(QLatin1Char(' ')), Settings().path());
    const char *why = vlc().libvlc_errmsg();
    if (why && *why)
        text += QStringLiteral(" (VLC: %1)").arg(QString::fromUtf8(why));
    return text;
}

void InstanceVLC::cleanup_instance()
{
    // The member is cleared before anything is released, so a second call, such as the
    // destructor's, finds null and returns.
    libvlc_instance_t *instance = std::exchange(m_instance, nullptr);
    if (!instance)
        return;
    // libvlc_log_unset returns once no callback runs any more.
    vlc().libvlc_log_unset(instance);
    vlc().libvlc_release(instance);
}

int InstanceVLC::map_level(int vlc_level)
{
    switch (vlc_level) {
    case LIBVLC_DEBUG:
        return LogLevel::DEBUG;
    case LIBVLC_NOTICE:
        return LogLevel::INFO;
    case LIBVLC_WARNING:
        return LogLevel::WARNING;
    // Errors and any level not listed above are both logged as errors.
    default:
        return LogLevel::ERROR;
    }
}

QString InstanceVLC::format_message(const char *module, const char *format, va_list args)
{
    // One buffer per call: libVLC logs from any number of threads at once.
    char buffer[1024];
    const int written = std::vsnprintf(buffer, sizeof(buffer), format, args);
    // vsnprintf returns the length the whole text would need, not what it stored: a 3000-byte
    // message gives 3000, cut here to the 1023 bytes in the buffer. A negative result means a
    // formatting failure and leaves the text empty.
    const int length = written < 0 ? 0 : std::min(written, int(sizeof(buffer)) - 1);
    QString text = QString::fromUtf8(buffer, length);
    text.remove(QChar::ReplacementCharacter); // invalid bytes are dropped
    return QStringLiteral("%1: %2").arg(QString::fromUtf8(module ? module : ""), text);
}

void InstanceVLC::log_callback(void *data, int level, const libvlc_log_t *ctx, const char *fmt,
                               va_list args)
{
    const auto *self = static_cast<const InstanceVLC *>(data);
    const int mapped = map_level(level);
    // Tested before any formatting, so a message below the threshold costs little more than the
    // mapping and one atomic read.
    if (mapped < self->m_log_level.load())
        return;
    const char *module = nullptr;
    const char *file = nullptr;
    unsigned line = 0;
    vlc().libvlc_log_get_context(ctx, &module, &file, &line);
    vlc_logger().log(mapped, format_message(module, fmt, args));
}

} // namespace tesselo
