// Keep-awake on Linux against a stand-in inhibition service in another process on a private
// session bus (the suite runs under dbus-run-session), and without any session bus.
#include "player/managers/screensaver_manager.h"
#include "utils/keep_awake.h"
#include "utils/logging.h"

#include "grid_fixture.h"
#include "test_main.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace tesselo;

namespace {

const QString SCREENSAVER = QStringLiteral("org.freedesktop.ScreenSaver");
const QString POWER = QStringLiteral("org.freedesktop.PowerManagement.Inhibit");
const QString MATE = QStringLiteral("org.mate.SessionManager");
const QString GNOME = QStringLiteral("org.gnome.SessionManager");

QStringList service_args(const QString &service)
{
    if (service == SCREENSAVER)
        return {SCREENSAVER, QStringLiteral("/ScreenSaver"), QStringLiteral("app")};
    if (service == POWER)
        return {POWER, QStringLiteral("/org/freedesktop/PowerManagement"), QStringLiteral("app")};
    if (service == MATE)
        return {MATE, QStringLiteral("/org/mate/SessionManager"), QStringLiteral("session")};
    return {GNOME, QStringLiteral("/org/gnome/SessionManager"), QStringLiteral("session")};
}

// The stand-in service process and the calls it has printed.
class StandIn
{
public:
    bool start(const QStringList &services, bool fail = false)
    {
        QStringList args;
        if (fail)
            args << QStringLiteral("--fail");
        for (const QString &s : services)
            args << service_args(s);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(KEEP_AWAKE_SERVICE), args);
        if (!m_process.waitForStarted())
            return false;
        while (!m_lines.contains(QStringLiteral("ready"))) {
            if (!m_process.waitForReadyRead(10000))
                return false;
            read();
        }
        // Drops the `ready` line, so that the first recorded call has index 0.
        m_lines.clear();
        return true;
    }
    ~StandIn()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // Every line printed so far; the stand-in prints before it answers, so a call that has
    // returned is there once the pipe is read.
    QStringList calls()
    {
        m_process.waitForReadyRead(200);
        read();
        return m_lines;
    }

private:
    // Moves the complete lines from the buffer to the list. Output can arrive cut in the middle of
    // a line, so the rest waits for the next read: with `ab\ncd` in the buffer, n is 2, `ab` is
    // added, three bytes are removed and `cd` stays.
    void read()
    {
        m_buffer += m_process.readAllStandardOutput();
        while (m_buffer.contains('\n')) {
            const int n = m_buffer.indexOf('\n');
            m_lines << QString::fromUtf8(m_buffer.left(n));
            m_buffer.remove(0, n + 1);
        }
    }
    QProcess m_process;
    QByteArray m_buffer;
    QStringList m_lines;
};

// Keeps each record as its level, a space and the message, such as `DEBUG New DBus Cookie: 7`. The
// tests look lines up with QStringList::contains(), which compares whole entries, so an expected
// text must include the level and the full message.
class CapturedLog final : public LogOutput
{
public:
    void write(const LogRecord &record) override
    {
        lines << level_name(record.level) + QStringLiteral(" ") + record.message;
    }
    QStringList lines;
};

// A file that cannot be opened reads as empty text. The last test relies on this, as it polls for
// a log that the started program may not have created yet.
QString read_text(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The cookie at the end of an Inhibit line.
QString cookie_of(const QString &line)
{
    // Index -1 selects the last field, however many arguments come before it:
    // `Inhibit|name|Tesselo|0|Playing media.|12|7` gives `7`.
    return line.section(QLatin1Char('|'), -1);
}

} // namespace

class tst_KeepAwake : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_fixture.init_program(); }

    // Runs before each test and each data row. The fresh log keeps earlier lines from satisfying a
    // check, and the setting is turned on again because the window test switches it off.
    void init()
    {
        m_log = std::make_shared<CapturedLog>();
        // Many of the expected lines are logged at DEBUG, so a higher threshold would hide them.
        set_root_outputs({m_log}, LogLevel::DEBUG);
        Settings().set(keys::player_inhibit_screensaver, true);
    }

    // Runs first: no stand-in has been on the bus yet.
    void no_service_on_the_bus_warns_and_holds_nothing()
    {
        require_bus();
        auto keep_awake = KeepAwake::create();
        // Creating the object tries all four services and logs a line for each one it cannot use.
        for (const QString &s : {SCREENSAVER, POWER, MATE, GNOME})
            QVERIFY(m_log->lines.contains(
                QStringLiteral("DEBUG DBus interface %1 is not valid").arg(s)));
        // With no service to call, the request only logs a warning and the state stays as it was.
        keep_awake->screensaver_off();
        QVERIFY(!keep_awake->is_screensaver_off());
        QVERIFY(m_log->lines.contains(QStringLiteral("WARNING DBus interface is not initialized")));
    }

    // Each service gets its own method names and signature; a call the real service would refuse
    // (the session managers' four arguments, their Uninhibit) is refused by the stand-in too.
    void each_service_is_called_with_its_own_signature_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("inhibit_args");
        QTest::addColumn<QString>("uninhibit_method");
        QTest::newRow("freedesktop screen saver") << SCREENSAVER << "Tesselo|Playing media."
                                                  << "UnInhibit";
        QTest::newRow("freedesktop power management") << POWER << "Tesselo|Playing media."
                                                      << "UnInhibit";
        // The session managers take two numbers besides the name and the reason, and spell their
        // release method with a small `i`.
        QTest::newRow("MATE session manager") << MATE << "Tesselo|0|Playing media.|12"
                                              << "Uninhibit";
        QTest::newRow("GNOME session manager") << GNOME << "Tesselo|0|Playing media.|12"
                                               << "Uninhibit";
    }
    void each_service_is_called_with_its_own_signature()
    {
        QFETCH(QString, service);
        QFETCH(QString, inhibit_args);
        QFETCH(QString, uninhibit_method);
        require_bus();
        StandIn stand_in;
        QVERIFY(stand_in.start({service}));
        auto keep_awake = KeepAwake::create();

        keep_awake->screensaver_off();
        QVERIFY(keep_awake->is_screensaver_off());
        QStringList calls = stand_in.calls();
        QCOMPARE(calls.size(), 1);
        // Only the start is compared, because the line ends with a cookie that the service
        // chooses.
        QVERIFY2(calls[0].startsWith(QStringLiteral("Inhibit|%1|%2|").arg(service, inhibit_args)),
                 qPrintable(calls[0]));
        const QString cookie = cookie_of(calls[0]);
        QVERIFY(m_log->lines.contains(QStringLiteral("DEBUG New DBus Cookie: ") + cookie));

        // Held already: no second call.
        keep_awake->screensaver_off();
        QCOMPARE(stand_in.calls().size(), 1);

        keep_awake->screensaver_on();
        QVERIFY(!keep_awake->is_screensaver_off());
        calls = stand_in.calls();
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[1],
                 QStringLiteral("UnInhibit|%1|%2|%3").arg(service, uninhibit_method, cookie));

        // Nothing held: no call; a new inhibition gets a new cookie.
        keep_awake->screensaver_on();
        QCOMPARE(stand_in.calls().size(), 2);
        keep_awake->screensaver_off();
        calls = stand_in.calls();
        QCOMPARE(calls.size(), 3);
        // Were the old cookie still in use, a later release would name an inhibition that has
        // already been given back.
        QVERIFY(cookie_of(calls[2]) != cookie);
    }

    void first_valid_service_in_table_order_is_used_data()
    {
        QTest::addColumn<QStringList>("services");
        QTest::addColumn<QString>("used");
        QTest::newRow("screen saver before GNOME")
            << QStringList{GNOME, SCREENSAVER} << SCREENSAVER;
        QTest::newRow("power management before MATE") << QStringList{MATE, POWER} << POWER;
        QTest::newRow("MATE before GNOME") << QStringList{GNOME, MATE} << MATE;
    }
    void first_valid_service_in_table_order_is_used()
    {
        QFETCH(QStringList, services);
        QFETCH(QString, used);
        require_bus();
        StandIn stand_in;
        QVERIFY(stand_in.start(services));
        auto keep_awake = KeepAwake::create();
        keep_awake->screensaver_off();
        const QStringList calls = stand_in.calls();
        // A single call also shows that the second service is left alone.
        QCOMPARE(calls.size(), 1);
        QVERIFY2(calls[0].startsWith(QStringLiteral("Inhibit|") + used + QLatin1Char('|')),
                 qPrintable(calls[0]));
    }

    void refused_inhibition_is_not_held()
    {
        require_bus();
        StandIn stand_in;
        QVERIFY(stand_in.start({SCREENSAVER}, true));
        auto keep_awake = KeepAwake::create();
        keep_awake->screensaver_off();
        QVERIFY(!keep_awake->is_screensaver_off());
        // The D-Bus error arrives as a name and a message, and each gets its own log line.
        QVERIFY(m_log->lines.contains(
            QStringLiteral("DEBUG DBUS Error: org.freedesktop.DBus.Error.AccessDenied")));
        QVERIFY(m_log->lines.contains(QStringLiteral("DEBUG DBUS Error Message: Not allowed")));
        // Nothing to give back.
        keep_awake->screensaver_on();
        // Compares the whole list: the refused attempt is there, and no release was sent for an
        // inhibition that was never granted.
        QCOMPARE(stand_in.calls(),
                 QStringList{QStringLiteral("Failed|%1|Inhibit").arg(SCREENSAVER)});
    }

    // The window inhibits while any of its videos plays, and not at all with the setting off.
    void window_follows_its_playing_videos()
    {
        require_bus();
        StandIn stand_in;
        // Started before the window is made, so the service is on the bus whenever the window's
        // manager looks for it.
        QVERIFY(stand_in.start({GNOME}));
        m_fixture.window();
        auto *screensaver =
            m_fixture.player().manager<ScreensaverManager>(QStringLiteral("screensaver"));

        // Two videos, of which only the second plays, so pausing that one is enough to end the
        // inhibition.
        m_fixture.add(1, true);
        m_fixture.add(1, false, 1);
        // The play state reaches the manager through the event loop, so the result is polled for
        // instead of checked at once.
        QTRY_VERIFY(screensaver->keep_awake().is_screensaver_off());
        QCOMPARE(stand_in.calls().size(), 1);
        const QString cookie = cookie_of(stand_in.calls().at(0));

        VideoBlock *playing = m_fixture.blocks().at(1);
        playing->set_pause(true);
        QTRY_VERIFY(!screensaver->keep_awake().is_screensaver_off());
        // value() gives an empty string if the second call is missing, so the comparison fails
        // with a readable message where at() would stop the program.
        QCOMPARE(stand_in.calls().value(1),
                 QStringLiteral("UnInhibit|%1|Uninhibit|%2").arg(GNOME, cookie));

        playing->set_pause(false);
        QTRY_VERIFY(screensaver->keep_awake().is_screensaver_off());
        QCOMPARE(stand_in.calls().size(), 3);

        // Turning the setting off gives the inhibition back (the settings announce the count
        // again), and playing then takes none.
        Settings().set(keys::player_inhibit_screensaver, false);
        // The count is passed by hand: one video is still playing, so the release can only come
        // from the setting.
        screensaver->screensaver_check(1);
        QVERIFY(!screensaver->keep_awake().is_screensaver_off());
        playing->set_pause(true);
        playing->set_pause(false);
        // Polling is no use for something that must not happen, as it would succeed at once.
        // Pending events are worked off first, and then the state is checked.
        m_fixture.settle();
        QVERIFY(!screensaver->keep_awake().is_screensaver_off());
        // The four calls are inhibit, release on pause, inhibit on resume and release with the
        // setting off. Pausing and playing again added none.
        QCOMPARE(stand_in.calls().size(), 4);
        m_fixture.drop_window();
    }

    // Without a session bus the program plays on and says why nothing is inhibited.
    void without_a_session_bus_the_program_warns_and_plays()
    {
        QTemporaryDir data;
        // This folder lies below the XDG_DATA_HOME given to the program, so it reads the settings
        // written here and puts its log beside them.
        const QString app_dir = data.filePath(QStringLiteral("korvane/Tesselo"));
        QDir().mkpath(app_dir);
        QFile ini(app_dir + QStringLiteral("/settings.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[logging]\nlog_level=10\n[player]\nvideo_driver=dummy\none_instance=false\n");
        ini.close();
        const QString video = data.filePath(QStringLiteral("a.mp4"));
        // An empty file is enough for the dummy video driver. The temporary QFile creates it and
        // closes it at the end of the statement.
        QFile(video).open(QIODevice::WriteOnly);

        QProcess p;
        // Starts from the current environment, so that variables the program needs to run remain,
        // and then replaces just the ones that matter here.
        QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
        pe.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        pe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Points to a socket that nobody creates, so connecting fails even though the suite itself
        // runs with a working bus. That is why this test does not call require_bus().
        pe.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                  QStringLiteral("unix:path=") + data.filePath(QStringLiteral("no-bus")));
        pe.insert(QStringLiteral("TESSELO_TEST_REPORT_VIDEOS"), QStringLiteral("1"));
        p.setProcessEnvironment(pe);
        p.start(QStringLiteral(TESSELO_BINARY), {video});
        QVERIFY(p.waitForStarted());
        const QString log_path = app_dir + QStringLiteral("/tesselo.log");
        QString text;
        // The comma expression reads the log again on every poll. Its outer parentheses keep the
        // preprocessor from splitting it into two macro arguments. `text` holds the last read
        // afterwards, and the next two checks use it.
        QTRY_VERIFY_WITH_TIMEOUT((text = read_text(log_path),
                                  text.contains(QStringLiteral("| KeepAwake | WARNING | DBus "
                                                               "interface is not initialized"))),
                                 20000);
        QVERIFY(text.contains(QStringLiteral("| KeepAwake | WARNING | DBus failed to connect")));
        QVERIFY(text.contains(QStringLiteral("| test | WARNING | Videos: ") + video));
        ::kill(pid_t(p.processId()), SIGINT);
        // After SIGINT the program has ten seconds to close down, and it must report success.
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
    }

private:
    void require_bus()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus (the suite runs under dbus-run-session)");
    }

    grid_fixture::Fixture m_fixture;
    std::shared_ptr<CapturedLog> m_log;
};

TESSELO_TEST_MAIN(tst_KeepAwake)
#include "tst_keep_awake.moc"
