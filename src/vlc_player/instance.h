#pragma once
// One libVLC instance with the program's fixed option list, its HTTP user agent and a log
// callback that forwards libVLC's messages above a threshold to the "VLC" logger.

#include <QString>
#include <QStringList>
#include <atomic>
#include <vlc/vlc.h>

namespace tesselo {

inline constexpr const char *VLC_USER_AGENT_NAME = "Mozilla";
inline constexpr const char *VLC_USER_AGENT =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/99.0.7113.93 Safari/537.36";

class InstanceVLC final
{
public:
    // Stores both; creates nothing until init_instance().
    InstanceVLC(int log_level_vlc, QStringList vlc_options);
    ~InstanceVLC(); // releases the instance when the owner did not
    InstanceVLC(const InstanceVLC &) = delete;
    InstanceVLC &operator=(const InstanceVLC &) = delete;

    // Fixed options, this instance's own, the user's, then the plugin cache and system options.
    QStringList init_options() const;
    // Throws std::runtime_error when libVLC refuses: "VLC failed to initialize", naming the
    // user's options and where they come from, with libVLC's own message when it gives one.
    void init_instance();
    // Detaches the log callback, then releases the instance. Idempotent.
    void cleanup_instance();
    // Takes effect with the next message.
    void set_log_level_vlc(int level) { m_log_level = level; }
    int log_level_vlc() const { return m_log_level.load(); }

    libvlc_instance_t *vlc_instance() const { return m_instance; }
    QStringList &vlc_options() { return m_vlc_options; }
    const QStringList &vlc_options() const { return m_vlc_options; }

    // libVLC's level as the program's log level.
    static int map_level(int vlc_level);
    // "{module}: {text}" of one libVLC message, formatted into 1024 bytes at most (1023 kept).
    static QString format_message(const char *module, const char *format, va_list args);

private:
    static QString refusal_text();
    static void log_callback(void *data, int level, const libvlc_log_t *ctx, const char *fmt,
                             va_list args);

    libvlc_instance_t *m_instance = nullptr;
    QStringList m_vlc_options;
    std::atomic<int> m_log_level;
};

} // namespace tesselo
