// The logging facility: line layout, levels, rotation, Qt messages and the worker relay.
#include "params/env.h"
#include "utils/log_mask.h"
#include "utils/logging.h"
#include "utils/settings.h"

#include "test_files.h"
#include "test_main.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace tesselo;

class tst_Logging : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("korvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tesselo"));
        QVERIFY(m_dir.isValid());
    }

    void line_layout_and_levels()
    {
        const QString path = m_dir.filePath(QStringLiteral("layout.log"));
        config_log(path, LogLevel::INFO);
        Logger logger(QStringLiteral("GridManager"));
        logger.debug(QStringLiteral("hidden"));
        logger.info(QStringLiteral("first line\ncontinued"));
        logger.critical(QStringLiteral("bad"));
        set_root_level(LogLevel::DEBUG);
        logger.debug(QStringLiteral("now visible"));
        logger.report(LogLevel::INFO, QStringLiteral("a report\n  laid out"));
        const QStringList lines = read_file(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        // A message's line break stays on its record's line; only a report keeps its lines.
        const QRegularExpression re(
            QStringLiteral(
                R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3} \(%1\) \| GridManager \| INFO \| first line\\ncontinued$)")
                .arg(::getpid()));
        QVERIFY2(re.match(lines.at(0)).hasMatch(), qPrintable(lines.at(0)));
        QVERIFY(lines.at(1).endsWith(QStringLiteral(" | GridManager | CRITICAL | bad")));
        QVERIFY(lines.at(2).endsWith(QStringLiteral(" | GridManager | DEBUG | now visible")));
        QVERIFY(lines.at(3).endsWith(QStringLiteral(" | GridManager | INFO | a report")));
        QCOMPARE(lines.at(4), QStringLiteral("  laid out"));
    }

    void level_51_writes_nothing_but_creates_the_file()
    {
        const QString path = m_dir.filePath(QStringLiteral("off.log"));
        config_log(path, LogLevel::DISABLED);
        Logger(QStringLiteral("X")).critical(QStringLiteral("never"));
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    // The log and its folder are the user's alone, a log an older version made readable by
    // others included; and something other than a regular file in the log's place (a FIFO no
    // one reads) neither holds up the start nor is written to.
    void log_private_and_never_a_fifo()
    {
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                            QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther;
        const QString fresh = m_dir.filePath(QStringLiteral("fresh.log"));
        config_log(fresh, LogLevel::INFO);
        QCOMPARE(QFileInfo(fresh).permissions() & others, QFile::Permissions());
        const QString old = m_dir.filePath(QStringLiteral("old.log"));
        QVERIFY(QFile(old).open(QIODevice::WriteOnly));
        QVERIFY(QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                               QFile::ReadOther));
        config_log(old, LogLevel::INFO);
        QCOMPARE(QFileInfo(old).permissions() & others, QFile::Permissions());
        QCOMPARE(QFileInfo(get_app_data_dir()).permissions() & others, QFile::Permissions());

        const QString fifo = m_dir.filePath(QStringLiteral("fifo.log"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        auto configured = std::async(std::launch::async, [&] {
            config_log(fifo, LogLevel::INFO);
            Logger(QStringLiteral("X")).info(QStringLiteral("nobody reads this"));
        });
        QVERIFY(configured.wait_for(std::chrono::seconds(5)) == std::future_status::ready);
        config_log(m_dir.filePath(QStringLiteral("after.log")), LogLevel::INFO);
    }

    void rotation_with_hand_edited_limits()
    {
        // init_log reads the limits; size 0 and backups 0 in the file still rotate at 1 MiB
        // with one backup.
        {
            QFile ini(Settings().path());
            QDir().mkpath(QFileInfo(ini).absolutePath());
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(
                "[logging]\nlog_limit=true\nlog_limit_size=0\nlog_limit_backups=0\nlog_level=10\n");
        }
        Settings().sync();
        const QString path = log_file_path();
        QFile::remove(path);
        init_log();
        const QString chunk(1000, QLatin1Char('x'));
        for (int i = 0; i < 2500; ++i) // about 2.5 MiB
            Logger(QStringLiteral("R")).info(chunk);
        QVERIFY(QFile::exists(path + QStringLiteral(".1")));
        QVERIFY(!QFile::exists(path + QStringLiteral(".2")));
        QVERIFY(QFileInfo(path).size() <= 1024 * 1024);
        QVERIFY(QFileInfo(path + QStringLiteral(".1")).size() <= 1024 * 1024);
        QVERIFY(QFileInfo(path + QStringLiteral(".1")).size() > 1000 * 1000);
    }

    void qt_messages()
    {
        const QString path = m_dir.filePath(QStringLiteral("qt.log"));
        config_log(path, LogLevel::DEBUG);
        install_qt_message_handler();
        qWarning("QWidgetWindow(0x1234) requestActivate() called for a hidden window");
        qWarning("  something odd  ");
        qCritical("broken");
        QMessageLogger("file.cpp", 42, "void f()").warning("with context");
        qInstallMessageHandler(nullptr);
        const QString text = read_file(path);
        QVERIFY(!text.contains(QStringLiteral("requestActivate")));
        QVERIFY(text.contains(QStringLiteral("| QT | WARNING | something odd\n")));
        QVERIFY(text.contains(QStringLiteral("| QT | ERROR | broken\n")));
        QVERIFY(text.contains(QStringLiteral(
            "| QT | WARNING | qt_message_handler: line: 42, func: void f(), file: file.cpp\n")));
    }

    void environment_masks_secrets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("token") << "GITHUB_TOKEN"
                               << "abc"
                               << "******";
        QTest::newRow("password") << "DB_PASSWORD"
                                  << "abc"
                                  << "******";
        QTest::newRow("api key") << "OPENAI_API_KEY"
                                 << "abc"
                                 << "******";
        QTest::newRow("cookie") << "my_cookie"
                                << "abc"
                                << "******";
        QTest::newRow("proxy credentials") << "https_proxy"
                                           << "http://bob:hunter2@proxy:3128"
                                           << "http://bob:******@proxy:3128";
        QTest::newRow("plain") << "HOME"
                               << "/root"
                               << "/root";
        QTest::newRow("plain url") << "URL"
                                   << "https://example.org:8080/x"
                                   << "https://example.org:8080/x";
    }
    void environment_masks_secrets()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(mask_environment_value(name, value), expected);
    }

    void command_line_masks_url_passwords()
    {
        QCOMPARE(
            mask_urls_in(QStringLiteral("tesselo rtsp://cam:s3cret@10.0.0.5/live "
                                        "https://a:b@x.org/v.mp4 /home/u/a:b@c.mp4")),
            QStringLiteral("tesselo rtsp://cam:******@10.0.0.5/live https://a:******@x.org/v.mp4 "
                           "/home/u/a:b@c.mp4"));
    }

    // Everything that writes an address to the log masks it through one helper: passwords,
    // query values (tokens, signatures, the proxy's session ids) and fragments.
    void addresses_masked_for_the_log_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("password and query") << "https://u:pw@h.example/p?token=abc&sig=def"
                                            << "https://u:******@h.example/p?token=***&sig=***";
        QTest::newRow("user name alone") << "https://ghp_TOKEN@h.example/r"
                                         << "https://******@h.example/r";
        QTest::newRow("stream proxy URL")
            << "http://127.0.0.1:4000/?url=https%3A%2F%2Fcdn%2Fa.ts&protocol=http&session_id="
               "4f1c2d7a-0000-3000-8000-000000000000&sig=0a1b"
            << "http://127.0.0.1:4000/?url=***&protocol=***&session_id=***&sig=***";
        QTest::newRow("bare query value and fragment") << "https://h.example/v?s3cret#key=1"
                                                       << "https://h.example/v?***#***";
        QTest::newRow("port and path kept") << "https://example.org:8080/x/y.m3u8"
                                            << "https://example.org:8080/x/y.m3u8";
        QTest::newRow("local path") << "/home/u/a:b@c.mp4?x=1"
                                    << "/home/u/a:b@c.mp4?x=1";
        QTest::newRow("file URI") << "file:///home/u/a%20b.mp4"
                                  << "file:///home/u/a%20b.mp4";
        QTest::newRow("blank inside") << "https://h.example/a b.mp4?t=1"
                                      << "https://h.example/a b.mp4?t=***";
    }
    void addresses_masked_for_the_log()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(mask_url(address), expected);
    }

    // A value from outside cannot pose as a record of its own: every record is one line, its
    // control characters written as escapes.
    void outside_values_stay_on_their_line_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("line feed") << "id\n2026-12-15 03:19:00,123 (1) | main | ERROR | forged"
                                   << "id\\n2026-12-15 03:19:00,123 (1) | main | ERROR | forged";
        QTest::newRow("carriage return") << "a\rb"
                                         << "a\\rb";
        QTest::newRow("escape sequence") << "\x1b[2Jcleared"
                                         << "\\x1b[2Jcleared";
        QTest::newRow("next line") << QString(QChar(0x85)) << "\\x85";
        QTest::newRow("line separator") << QString(QChar(0x2028)) << "\\x2028";
        QTest::newRow("tab and text kept") << "a\tb ä"
                                           << "a\tb ä";
    }
    void outside_values_stay_on_their_line()
    {
        QFETCH(QString, value);
        QFETCH(QString, written);
        const QString path =
            m_dir.filePath(QStringLiteral("one_line_%1.log")
                               .arg(QString::fromLatin1(QTest::currentDataTag())
                                        .replace(QLatin1Char(' '), QLatin1Char('_'))));
        config_log(path, LogLevel::DEBUG);
        Logger(QStringLiteral("Proxy")).info(QStringLiteral("Invalid request: ") + value);
        const QStringList lines = read_file(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(
            lines.at(0).endsWith(QStringLiteral(" | Proxy | INFO | Invalid request: ") + written),
            qPrintable(lines.at(0)));
    }

    // The same warning or error, provoked again and again from outside, is written a few times;
    // the rest is counted, not written. Other records pass.
    void repeated_errors_are_counted()
    {
        const QString path = m_dir.filePath(QStringLiteral("repeated.log"));
        config_log(path, LogLevel::DEBUG);
        const Logger proxy(QStringLiteral("Flooded"));
        for (int i = 0; i < 2000; ++i) {
            proxy.error(QStringLiteral("Invalid request: unknown session"));
            if (i % 500 == 0)
                proxy.error(QStringLiteral("another error %1").arg(i));
            proxy.debug(QStringLiteral("debug records are the user's choice"));
        }
        const QString text = read_file(path);
        QCOMPARE(text.count(QStringLiteral("Invalid request: unknown session")), LOG_REPEAT_LIMIT);
        QCOMPARE(text.count(QStringLiteral("another error")), 4);
        QCOMPARE(text.count(QStringLiteral("debug records")), 2000);
    }

    // Without a word in the settings the log is capped: rotated at 10 MiB with one backup.
    void log_size_capped_by_default()
    {
        SettingsStore store(m_dir.filePath(QStringLiteral("fresh.ini")));
        QVERIFY(store.get(keys::logging_log_limit));
        QCOMPARE(store.get(keys::logging_log_limit_size), 10);
        QCOMPARE(store.get(keys::logging_log_limit_backups), 1);
    }

    // A FIFO in the settings file's place cannot hold up the start: the defaults are used.
    void settings_never_read_from_a_fifo()
    {
        const QString path = m_dir.filePath(QStringLiteral("fifo.ini"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        auto done = std::make_shared<std::promise<int>>();
        std::thread([path, done] {
            SettingsStore store(path);
            done->set_value(store.get(keys::logging_log_level));
        }).detach();
        auto result = done->get_future();
        if (result.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Let the reader go before failing, so the suite can end.
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            QFAIL("reading settings from a FIFO hangs");
        }
        QCOMPARE(result.get(), 30);
    }

    void start_line_only_at_info()
    {
        const QString path = m_dir.filePath(QStringLiteral("env.log"));
        config_log(path, LogLevel::WARNING);
        log_environment({QStringLiteral("Fusion")});
        QVERIFY(!read_file(path).contains(QStringLiteral("starting")));
        qputenv("TESSELO_TEST_SECRET_TOKEN", "do-not-log-me");
        set_root_level(LogLevel::DEBUG);
        log_environment({QStringLiteral("Fusion")});
        const QString text = read_file(path);
        QVERIFY(text.contains(QStringLiteral("| ENV | INFO | Tesselo v.0.5.4 starting")));
        QVERIFY(text.contains(QStringLiteral("| ENV | DEBUG | Environment info")));
        QVERIFY(text.contains(QStringLiteral("| ENV | DEBUG | Qt: ")));
        QVERIFY(!text.contains(QStringLiteral("do-not-log-me")));
    }

    void worker_records_arrive_whole_in_order_at_the_main_level()
    {
        const QString path = m_dir.filePath(QStringLiteral("relay.log"));
        config_log(path, LogLevel::INFO);
        int fds[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds), 0);
        QueueListenerRoot listener(fds[0]);
        listener.start();
        const QString big(20000, QLatin1Char('b'));
        auto sender = [&](const QString &name) {
            for (int i = 0; i < 200; ++i) {
                LogRecord r;
                r.time_ms = QDateTime::currentMSecsSinceEpoch();
                r.pid = 4242;
                r.name = name;
                r.level = (i % 2) ? LogLevel::DEBUG : LogLevel::WARNING;
                r.message = QStringLiteral("%1 %2 ").arg(name).arg(i) + big;
                const QByteArray d = encode_log_record(r);
                ::send(fds[1], d.constData(), size_t(d.size()), MSG_NOSIGNAL);
            }
        };
        std::thread a(sender, QStringLiteral("A"));
        std::thread b(sender, QStringLiteral("B"));
        a.join();
        b.join();
        // Once everything sent so far is written, a level lowered in the main process applies
        // to the next records at once.
        QTRY_VERIFY_WITH_TIMEOUT(read_file(path).count(QLatin1Char('\n')) == 200, 10000);
        set_root_level(LogLevel::DEBUG);
        LogRecord late;
        late.pid = 4242;
        late.name = QStringLiteral("W");
        late.level = LogLevel::DEBUG;
        late.message = QStringLiteral("late debug");
        const QByteArray d = encode_log_record(late);
        ::send(fds[1], d.constData(), size_t(d.size()), MSG_NOSIGNAL);
        ::close(fds[1]);
        listener.stop();

        const QStringList lines = read_file(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        int last_a = -1, last_b = -1, count = 0;
        for (const QString &line : lines) {
            const QStringList parts = line.split(QStringLiteral(" | "));
            QCOMPARE(parts.size(), 4);
            QVERIFY(parts.at(0).endsWith(QStringLiteral("(4242)")));
            if (parts.at(1) == QLatin1String("W"))
                continue;
            QCOMPARE(parts.at(2), QStringLiteral("WARNING"));
            QVERIFY(parts.at(3).endsWith(big));
            const int i = parts.at(3).section(QLatin1Char(' '), 1, 1).toInt();
            int &last = parts.at(1) == QLatin1String("A") ? last_a : last_b;
            QVERIFY(i > last);
            last = i;
            ++count;
        }
        QCOMPARE(count, 200);
        QVERIFY(lines.last().endsWith(QStringLiteral("| W | DEBUG | late debug")));
        QVERIFY(!decode_log_record(QByteArray("\x07garbage")));
    }
};

TESSELO_TEST_GUILESS_MAIN(tst_Logging)
#include "tst_logging.moc"
