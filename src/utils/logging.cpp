#include "utils/logging.h"

#include "params/env.h"
#include "utils/settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>
#include <vector>

namespace tesselo {

namespace {

std::atomic<int> g_root_level{LogLevel::WARNING};
std::atomic<int> g_log_fd{-1};
std::atomic<bool> g_log_configured{false};
bool g_data_dir_unwritable = false; // found by init_log on the main thread
// Local time offset from UTC in seconds, noted at each configuration for the signal-safe writer,
// which cannot consult the time zone database.
std::atomic<long> g_utc_offset_s{0};
QString g_log_path;

// Outputs are replaced only by configuration calls; writers take a snapshot. These live until
// the process is gone: a thread left running at exit (an abandoned URL resolution) may still
// log while static objects are destroyed.
std::mutex &g_outputs_mutex = *new std::mutex;
std::vector<std::shared_ptr<LogOutput>> &g_outputs = *new std::vector<std::shared_ptr<LogOutput>>;

// Records made before the first configuration (the settings store is opened before the log
// exists) wait here, whatever their level, and are written once the outputs and level are known.
constexpr size_t MAX_EARLY_RECORDS = 1000;
bool g_configured = false; // guarded by g_outputs_mutex
std::vector<LogRecord> &g_early_records = *new std::vector<LogRecord>;

std::vector<std::shared_ptr<LogOutput>> outputs_snapshot()
{
    std::lock_guard lock(g_outputs_mutex);
    return g_outputs;
}

// True when the record was kept for later.
bool keep_early_record(const LogRecord &record)
{
    std::lock_guard lock(g_outputs_mutex);
    if (g_configured)
        return false;
    if (g_early_records.size() < MAX_EARLY_RECORDS)
        g_early_records.push_back(record);
    return true;
}

// Called with the new outputs in place and the level set.
void flush_early_records()
{
    std::vector<LogRecord> early;
    {
        std::lock_guard lock(g_outputs_mutex);
        g_configured = true;
        early.swap(g_early_records);
    }
    for (const LogRecord &r : early)
        if (r.level >= g_root_level.load())
            dispatch_record(r);
}

bool write_all(int fd, const QByteArray &data)
{
    const char *p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

class StderrOutput final : public LogOutput
{
public:
    void write(const LogRecord &record) override
    {
        const QByteArray line = format_record(record).toUtf8() + '\n';
        std::lock_guard lock(m_mutex);
        write_all(STDERR_FILENO, line);
    }

private:
    std::mutex m_mutex;
};

// Appends to the log file; with limits, rotates before a record would make it exceed the size.
class FileOutput final : public LogOutput
{
public:
    FileOutput(QString path, std::optional<qint64> max_size, std::optional<int> backups)
        : m_path(std::move(path))
        , m_max_size(max_size)
        , m_backups(backups.value_or(0))
    {
        open();
    }
    ~FileOutput() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    void write(const LogRecord &record) override
    {
        const QByteArray line = format_record(record).toUtf8() + '\n';
        std::lock_guard lock(m_mutex);
        if (m_fd < 0)
            return;
        if (m_max_size && m_size > 0 && m_size + line.size() > *m_max_size)
            rotate();
        if (write_all(m_fd, line))
            m_size += line.size();
    }

private:
    void open()
    {
        const QByteArray p = QFile::encodeName(m_path);
        // The log holds the user's addresses and titles: theirs alone. Non-blocking, so that a
        // FIFO or a device put in its place cannot hold up the start; only a regular file is
        // written.
        m_fd = ::open(p.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
        struct stat st
        {
        };
        if (m_fd >= 0 && (fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(m_fd);
            m_fd = -1;
            std::fprintf(stderr, "The log file %s is not a regular file: not writing to it\n",
                         p.constData());
        }
        if (m_fd >= 0) {
            ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
            // A log an older version created readable by others is made private too.
            if (st.st_uid == ::geteuid())
                ::fchmod(m_fd, st.st_mode & 0600);
        }
        m_size = m_fd >= 0 ? qint64(st.st_size) : 0;
        g_log_fd.store(m_fd);
    }

    void rotate()
    {
        ::close(m_fd);
        m_fd = -1;
        g_log_fd.store(-1);
        if (m_backups > 0) {
            QFile::remove(m_path + QLatin1Char('.') + QString::number(m_backups));
            for (int i = m_backups - 1; i >= 1; --i) {
                const QString from = m_path + QLatin1Char('.') + QString::number(i);
                if (QFile::exists(from))
                    QFile::rename(from, m_path + QLatin1Char('.') + QString::number(i + 1));
            }
            QFile::rename(m_path, m_path + QStringLiteral(".1"));
        } else {
            QFile::remove(m_path);
        }
        open();
    }

    std::mutex m_mutex;
    QString m_path;
    std::optional<qint64> m_max_size;
    int m_backups;
    int m_fd = -1;
    qint64 m_size = 0;
};

// Counts identical warnings and errors (same logger, level and text) per window: the first
// LOG_REPEAT_LIMIT are written, the rest summed up in one record when the window has passed.
class RepeatFilter
{
public:
    bool admit(const LogRecord &record)
    {
        std::lock_guard lock(m_mutex);
        const QString key = record.name + QLatin1Char('\0') + QString::number(record.level) +
                            QLatin1Char('\0') + record.message;
        auto it = m_seen.find(key);
        if (it == m_seen.end()) {
            if (m_seen.size() >= MAX_KEYS)
                forget_oldest();
            it = m_seen.emplace(key, Seen{record, record.time_ms, 0, 0}).first;
        }
        Seen &seen = it->second;
        if (++seen.count <= LOG_REPEAT_LIMIT)
            return true;
        ++seen.suppressed;
        return false;
    }

    // Summaries of the windows that have passed; their counts start again.
    std::vector<LogRecord> summaries_due(qint64 now_ms)
    {
        std::vector<LogRecord> out;
        std::lock_guard lock(m_mutex);
        for (auto it = m_seen.begin(); it != m_seen.end();) {
            if (now_ms - it->second.window_start_ms < qint64(LOG_REPEAT_WINDOW_S) * 1000) {
                ++it;
                continue;
            }
            if (it->second.suppressed > 0)
                out.push_back(summary(it->second, now_ms));
            it = m_seen.erase(it);
        }
        return out;
    }

private:
    struct Seen
    {
        LogRecord record;
        qint64 window_start_ms;
        int count;
        int suppressed;
    };
    static constexpr size_t MAX_KEYS = 256;

    static LogRecord summary(const Seen &seen, qint64 now_ms)
    {
        LogRecord r = seen.record;
        r.time_ms = now_ms;
        r.pid = qint64(::getpid());
        r.message = QStringLiteral("%1 (repeated %2 more times)")
                        .arg(seen.record.message)
                        .arg(seen.suppressed);
        return r;
    }

    void forget_oldest()
    {
        auto oldest = m_seen.begin();
        for (auto it = m_seen.begin(); it != m_seen.end(); ++it)
            if (it->second.window_start_ms < oldest->second.window_start_ms)
                oldest = it;
        m_seen.erase(oldest);
    }

    std::mutex m_mutex;
    std::map<QString, Seen> m_seen;
};

RepeatFilter &repeat_filter()
{
    static RepeatFilter filter;
    return filter;
}

} // namespace

bool Logger::enabled_for(int level) const
{
    return level >= g_root_level.load(std::memory_order_relaxed);
}

void Logger::log(int level, const QString &message) const
{
    write(level, message, false);
}

void Logger::report(int level, const QString &message) const
{
    write(level, message, true);
}

void Logger::write(int level, const QString &message, bool keeps_lines) const
{
    // Before the first configuration the level is not known yet: keep everything.
    const bool early = !g_log_configured.load(std::memory_order_acquire);
    if (!early && !enabled_for(level))
        return;
    LogRecord record;
    record.time_ms = QDateTime::currentMSecsSinceEpoch();
    record.pid = qint64(::getpid());
    record.name = m_name;
    record.level = level;
    record.message = message;
    record.keeps_lines = keeps_lines;
    if (early && (keep_early_record(record) || !enabled_for(level)))
        return;
    if (level >= LogLevel::WARNING) {
        // Warnings and errors that others can provoke (a flood of bad requests) are written a
        // few times and then counted.
        for (const LogRecord &summary : repeat_filter().summaries_due(record.time_ms))
            dispatch_record(summary);
        if (!repeat_filter().admit(record))
            return;
    }
    dispatch_record(record);
}

QString escape_log_text(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\t' ||
            (u >= 0x20 && u != 0x7f && !(u >= 0x80 && u < 0xa0) && u != 0x2028 && u != 0x2029)) {
            out += c;
        } else if (u == '\n') {
            out += QLatin1String("\\n");
        } else if (u == '\r') {
            out += QLatin1String("\\r");
        } else {
            out += QStringLiteral("\\x%1").arg(u, u > 0xff ? 4 : 2, 16, QLatin1Char('0'));
        }
    }
    return out;
}

QString level_name(int level)
{
    switch (level) {
    case LogLevel::DEBUG:
        return QStringLiteral("DEBUG");
    case LogLevel::INFO:
        return QStringLiteral("INFO");
    case LogLevel::WARNING:
        return QStringLiteral("WARNING");
    case LogLevel::ERROR:
        return QStringLiteral("ERROR");
    case LogLevel::CRITICAL:
        return QStringLiteral("CRITICAL");
    default:
        return QStringLiteral("Level %1").arg(level);
    }
}

QString format_record(const LogRecord &record)
{
    // In the C locale whatever the user's: an Arabic session would write its own digits.
    const QString time = QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(record.time_ms),
                                               QStringLiteral("yyyy-MM-dd HH:mm:ss,zzz"));
    QString message;
    if (record.keeps_lines) {
        QStringList lines = record.message.split(QLatin1Char('\n'));
        for (QString &line : lines)
            line = escape_log_text(line);
        message = lines.join(QLatin1Char('\n'));
    } else {
        message = escape_log_text(record.message);
    }
    return QStringLiteral("%1 (%2) | %3 | %4 | %5")
        .arg(time, QString::number(record.pid), escape_log_text(record.name),
             level_name(record.level), message);
}

void dispatch_record(const LogRecord &record)
{
    for (const auto &out : outputs_snapshot())
        out->write(record);
}

void config_log(const QString &log_path, int log_level, std::optional<qint64> max_log_size,
                std::optional<int> max_log_backups)
{
    std::vector<std::shared_ptr<LogOutput>> outs;
    outs.push_back(std::make_shared<StderrOutput>());
    outs.push_back(std::make_shared<FileOutput>(log_path, max_log_size, max_log_backups));
    {
        std::lock_guard lock(g_outputs_mutex);
        g_log_path = log_path;
    }
    set_root_outputs(std::move(outs), log_level);
}

void set_root_outputs(std::vector<std::shared_ptr<LogOutput>> outputs, int level)
{
    {
        std::lock_guard lock(g_outputs_mutex);
        g_outputs = std::move(outputs);
    }
    set_root_level(level);
    g_utc_offset_s.store(long(QDateTime::currentDateTime().offsetFromUtc()));
    g_log_configured.store(true, std::memory_order_release);
    flush_early_records();
}

void set_root_level(int level)
{
    g_root_level.store(level);
}

int root_level()
{
    return g_root_level.load();
}

int log_file_fd()
{
    return g_log_fd.load();
}

namespace {

// A fixed buffer filled with async-signal-safe operations only.
struct SignalSafeLine
{
    char buf[512];
    size_t len = 0;
    void add(const char *s)
    {
        while (s && *s && len < sizeof(buf) - 1)
            buf[len++] = *s++;
    }
    void add_number(long v, int width = 0)
    {
        char digits[24];
        int n = 0;
        const bool neg = v < 0;
        unsigned long u = neg ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
        do {
            digits[n++] = char('0' + u % 10);
            u /= 10;
        } while (u && n < 20);
        while (n < width && n < 20)
            digits[n++] = '0';
        if (neg)
            add("-");
        while (n > 0 && len < sizeof(buf) - 1)
            buf[len++] = digits[--n];
    }
};

const char *level_name_c(int level)
{
    switch (level) {
    case LogLevel::DEBUG:
        return "DEBUG";
    case LogLevel::INFO:
        return "INFO";
    case LogLevel::WARNING:
        return "WARNING";
    case LogLevel::ERROR:
        return "ERROR";
    default:
        return "CRITICAL";
    }
}

} // namespace

void write_line_signal_safe(const char *name, int level, const char *message)
{
    if (level < g_root_level.load())
        return;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const long long local = (long long)now.tv_sec + g_utc_offset_s.load();
    long long days = local / 86400;
    long long secs = local % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long day = doy - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);

    SignalSafeLine line;
    line.add_number(long(year), 4);
    line.add("-");
    line.add_number(long(month), 2);
    line.add("-");
    line.add_number(long(day), 2);
    line.add(" ");
    line.add_number(long(secs / 3600), 2);
    line.add(":");
    line.add_number(long(secs / 60 % 60), 2);
    line.add(":");
    line.add_number(long(secs % 60), 2);
    line.add(",");
    line.add_number(long(now.tv_nsec / 1000000), 3);
    line.add(" (");
    line.add_number(long(::getpid()));
    line.add(") | ");
    line.add(name);
    line.add(" | ");
    line.add(level_name_c(level));
    line.add(" | ");
    line.add(message);
    line.add("\n");
    for (int fd : {int(STDERR_FILENO), g_log_fd.load()})
        if (fd >= 0) [[maybe_unused]]
            const ssize_t n = ::write(fd, line.buf, line.len);
}

QString log_file_path()
{
    return QDir(get_app_data_dir()).filePath(app::NAME.toLower() + QStringLiteral(".log"));
}

void init_log()
{
    SettingsStore &s = Settings();
    std::optional<qint64> max_size;
    std::optional<int> backups;
    if (s.get(keys::logging_log_limit)) {
        // 64-bit: the size setting allows up to 1 TiB.
        max_size = qint64(qMax(s.get(keys::logging_log_limit_size), 1)) * 1024 * 1024;
        backups = qMax(s.get(keys::logging_log_limit_backups), 1);
    }
    config_log(log_file_path(), s.get(keys::logging_log_level), max_size, backups);
    install_qt_message_handler();
    const QString dir = get_app_data_dir();
    if (!QFileInfo(dir).isDir() || log_file_fd() < 0) {
        // Said once here (standard error is the only output left) and once to the user at start.
        g_data_dir_unwritable = true;
        Logger(QStringLiteral("main"))
            .warning(QStringLiteral(
                         "Data directory %1 cannot be written: settings and the log are not kept")
                         .arg(dir));
    }
}

bool data_dir_unwritable()
{
    return g_data_dir_unwritable;
}

} // namespace tesselo
