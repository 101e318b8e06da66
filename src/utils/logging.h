#pragma once
// One logging facility: named loggers write records through a common root to standard error and
// the log file. Worker processes send their records to the main process over a socket.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace tesselo {

namespace LogLevel {
inline constexpr int DEBUG = 10;
inline constexpr int INFO = 20;
inline constexpr int WARNING = 30;
inline constexpr int ERROR = 40;
inline constexpr int CRITICAL = 50;
inline constexpr int DISABLED = 51;
} // namespace LogLevel

struct LogRecord
{
    qint64 time_ms = 0; // local wall clock, milliseconds since the epoch
    qint64 pid = 0;
    QString name;
    int level = LogLevel::INFO;
    QString message;
    // A report laid out on several lines by the program itself (a crash report with its call
    // trace); every other message is written on one line.
    bool keeps_lines = false;
};

class LogOutput
{
public:
    virtual ~LogOutput() = default;
    virtual void write(const LogRecord &record) = 0;
};

class Logger
{
public:
    explicit Logger(QString name)
        : m_name(std::move(name))
    {}
    const QString &name() const { return m_name; }
    bool enabled_for(int level) const;
    void log(int level, const QString &message) const;
    void debug(const QString &m) const { log(LogLevel::DEBUG, m); }
    void info(const QString &m) const { log(LogLevel::INFO, m); }
    void warning(const QString &m) const { log(LogLevel::WARNING, m); }
    void error(const QString &m) const { log(LogLevel::ERROR, m); }
    void critical(const QString &m) const { log(LogLevel::CRITICAL, m); }
    // A record whose line breaks are the program's own layout: the caller has put every outside
    // value through escape_log_text.
    void report(int level, const QString &message) const;

private:
    void write(int level, const QString &message, bool keeps_lines) const;
    QString m_name;
};

// Control characters (line breaks, carriage returns, escape sequences) as visible escapes, so
// that a value from outside stays on its record's line and cannot pose as another record.
QString escape_log_text(const QString &text);
// The same identical warning or error is written this many times per window; the rest are
// counted and summed up in one record ("... (repeated N more times)").
inline constexpr int LOG_REPEAT_LIMIT = 10;
inline constexpr int LOG_REPEAT_WINDOW_S = 60;

QString level_name(int level);
// "2026-12-15 03:19:00,123 (4242) | Name | LEVEL | message", on one line unless the record
// keeps its lines.
QString format_record(const LogRecord &record);

// Root configuration: stderr plus the log file; rotation when both limits are given.
void config_log(const QString &log_path, int log_level, std::optional<qint64> max_log_size = {},
                std::optional<int> max_log_backups = {});
void set_root_level(int level);
int root_level();
// Replaces the root's outputs and sets its level; records made before the first configuration
// are written then. config_log and the worker relay configure the root through it.
void set_root_outputs(std::vector<std::shared_ptr<LogOutput>> outputs, int level);
// Hands a record to the root's outputs without a level check (the caller decided).
void dispatch_record(const LogRecord &record);
// The open log file for the crash path, which may only use write(2); -1 when there is none.
int log_file_fd();

// For signal handlers: one line in the usual layout, local time included, to standard error and
// the log file, made with async-signal-safe calls only. Written when the level passes the root.
void write_line_signal_safe(const char *name, int level, const char *message);

QString log_file_path();
void init_log();
// init_log found that the data directory cannot hold the log (and so neither the settings).
bool data_dir_unwritable();
void install_qt_message_handler();
// The start's environment at DEBUG, with the widget styles the start-up hands in.
void log_environment(const QStringList &qt_styles);
// Replaces values that look like secrets; used by log_environment.
QString mask_environment_value(const QString &name, const QString &value);

// Worker side: the root gets one output, the socket to the main process, and the given level.
void child_process_config(int fd, int level);

// Main side: reads worker records from a socket on its own thread and writes those at or above
// the main root's current level through the main outputs, in the order they arrive.
class QueueListenerRoot
{
public:
    explicit QueueListenerRoot(int fd); // takes ownership of fd
    ~QueueListenerRoot();
    QueueListenerRoot(const QueueListenerRoot &) = delete;
    QueueListenerRoot &operator=(const QueueListenerRoot &) = delete;
    void start();
    // Delivers what is already queued, then ends the thread.
    void stop();

private:
    void run();
    int m_fd;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
};

// Encoding of one record on the worker socket (one datagram per record).
QByteArray encode_log_record(const LogRecord &record);
std::optional<LogRecord> decode_log_record(const QByteArray &data);

} // namespace tesselo
