// The control channel: a script on the user's local socket runs actions on all cells and on one,
// reads and sets their state, observes changes and the cells' comings and goings while it stays
// connected, opens files and saves the playlist; whatever else it sends gets an error or a closed
// connection, and a flood leaves the window responsive.
#include "models/playlist.h"
#include "player/managers/control_manager.h"
#include "utils/control_server.h"

#include "grid_fixture.h"
#include "instance_fixture.h"
#include "loop_gaps.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <unistd.h>

using namespace tesselo;

namespace {

// A script's end of the channel, on the test's thread: lines go out, the lines that come back
// are collected while the test waits.
class Client
{
public:
    // Waits at most two seconds and reports nothing on failure; a test that cares asks
    // connected(). The handler captures this, so a client has to stay where it was created.
    explicit Client(const QString &path)
    {
        m_socket.connectToServer(path);
        m_socket.waitForConnected(2000);
        QObject::connect(&m_socket, &QLocalSocket::readyRead, [this] {
            m_buffer += m_socket.readAll();
            // One read may bring several lines or a part of one. Complete lines are cut off the
            // front, and the remainder waits for the next read. A line that is no JSON object is
            // kept as an empty object.
            for (int nl = m_buffer.indexOf('\n'); nl >= 0; nl = m_buffer.indexOf('\n')) {
                m_lines << QJsonDocument::fromJson(m_buffer.left(nl)).object();
                m_buffer.remove(0, nl + 1);
            }
        });
    }
    bool connected() const { return m_socket.state() == QLocalSocket::ConnectedState; }
    // Adds the newline that ends a request. The bytes are only queued here and go out as the event
    // loop runs.
    void write(const QByteArray &line) { m_socket.write(line + '\n'); }
    // The reply to one request.
    QJsonObject ask(QJsonObject request)
    {
        const int id = ++m_next_id;
        request.insert(QStringLiteral("request_id"), id);
        write(QJsonDocument(request).toJson(QJsonDocument::Compact));
        QJsonObject reply;
        // Events are passed over even if they carry the same id. A line without an id reads as 0,
        // which is never asked for, as the first id is 1001.
        const auto answered = [&] {
            for (const QJsonObject &line : m_lines)
                if (line.value(QLatin1String("request_id")).toInt() == id &&
                    !line.contains("event")) {
                    reply = line;
                    return true;
                }
            return false;
        };
        // The wait keeps the event loop running, which both the window in this process and the
        // handler above depend on.
        if (!QTest::qWaitFor(answered, 5000))
            qWarning("no reply to %s", QJsonDocument(request).toJson().constData());
        return reply;
    }
    // Gives the events of one name in order of arrival. A line without an "event" reads as an
    // empty name, so asking for an empty name returns the plain replies.
    QList<QJsonObject> events(const QString &name) const
    {
        QList<QJsonObject> out;
        for (const QJsonObject &line : m_lines)
            if (line.value(QLatin1String("event")).toString() == name)
                out << line;
        return out;
    }
    QLocalSocket &socket() { return m_socket; }

private:
    QLocalSocket m_socket;
    QByteArray m_buffer;
    QList<QJsonObject> m_lines;
    int m_next_id = 1000; // apart from the ids of the lines a test writes itself
};

// A missing part on the way gives an empty array, so an error reply looks like a grid without
// cells.
QJsonArray cells_of(const QJsonObject &reply)
{
    return reply.value(QLatin1String("result")).toObject().value(QLatin1String("cells")).toArray();
}

} // namespace

class tst_Control : public QObject
{
    Q_OBJECT
private:
    grid_fixture::Fixture f;
    QTemporaryDir m_runtime;

    // Looked up on each call, because the window is dropped after each test and the server pointer
    // must not be kept from one to the next.
    ControlServer *server() const
    {
        return f.player().manager<ControlManager>(QStringLiteral("control"))->server();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QFile::setPermissions(m_runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Set before the program is initialised. Child processes inherit it too, which matters for
        // the --send runs: their command lines name no socket.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        f.init_program();
    }
    void init()
    {
        f.window();
        // An empty path means there is no channel, and the test stops here instead of failing
        // later on a connection.
        QVERIFY(!server()->path().isEmpty());
    }
    void cleanup() { f.drop_window(); }

    // Actions on every cell and on one, by index and by id, and what they did read back.
    void actions_and_properties_on_all_and_on_one_cell()
    {
        f.add(3);
        Client c(server()->path());
        QVERIFY(c.connected());
        const QJsonArray cells = cells_of(c.ask({{"command", "list"}}));
        QCOMPARE(cells.size(), 3);
        QCOMPARE(cells.at(1).toObject().value("index").toInt(), 1);
        QCOMPARE(cells.at(1).toObject().value("title").toString(), QStringLiteral("video1.mp4"));

        // The action is a toggle: the cells are playing, so one run pauses all three, and the
        // second run below, on a single id, sets that cell playing again while the others stay
        // paused.
        QJsonObject reply =
            c.ask({{"command", "run"}, {"action", "Play / Pause"}, {"target", "all"}});
        QVERIFY2(reply.value("ok").toBool(), qPrintable(reply.value("error").toString()));
        for (VideoBlock *b : f.blocks().list())
            QVERIFY(b->video_params()->is_paused);
        for (const QJsonValue &cell :
             cells_of(c.ask({{"command", "get"}, {"target", "all"}, {"property", "paused"}})))
            QCOMPARE(cell.toObject().value("paused").toBool(), true);

        // A string target is a cell's id, a number is its index, and "all" means every cell.
        const QString id = f.blocks().at(2)->id();
        c.ask({{"command", "run"}, {"action", "Play / Pause"}, {"target", id}});
        QVERIFY(!f.blocks().at(2)->video_params()->is_paused);
        QVERIFY(f.blocks().at(0)->video_params()->is_paused);

        // Cell 0 is checked as well, to show that the change reached only the cell named.
        reply = c.ask({{"command", "set"}, {"target", 1}, {"property", "speed"}, {"value", 1.5}});
        QVERIFY2(reply.value("ok").toBool(), qPrintable(reply.value("error").toString()));
        QCOMPARE(f.blocks().at(1)->video_params()->rate, 1.5);
        QCOMPARE(f.blocks().at(0)->video_params()->rate, 1.0);
        // The replies of these three requests are not looked at; the get that follows reads the
        // values back.
        c.ask({{"command", "set"}, {"target", 0}, {"property", "title"}, {"value", "Left camera"}});
        c.ask({{"command", "set"}, {"target", "all"}, {"property", "muted"}, {"value", false}});
        c.ask({{"command", "set"},
               {"target", 0},
               {"property", "loop"},
               {"value", QJsonObject{{"start", 1000}, {"end", 3000}}}});
        // Without a property the reply holds the cell's values together, title, mute state and
        // loop among them.
        const QJsonObject first =
            cells_of(c.ask({{"command", "get"}, {"target", 0}})).at(0).toObject();
        QCOMPARE(first.value("title").toString(), QStringLiteral("Left camera"));
        QCOMPARE(first.value("muted").toBool(), false);
        QCOMPARE(first.value("loop").toObject().value("start").toInt(), 1000);
        // A cell's offset in the transport lock, as the record keeps it.
        reply =
            c.ask({{"command", "set"}, {"target", 2}, {"property", "offset"}, {"value", -1250}});
        QVERIFY2(reply.value("ok").toBool(), qPrintable(reply.value("error").toString()));
        QCOMPARE(f.blocks().at(2)->video_params()->sync_offset, -1250);
        // Uses the list form "properties", where the earlier request used the single "property".
        // Negative offsets must survive both ways.
        QCOMPARE(
            cells_of(
                c.ask({{"command", "get"}, {"target", 2}, {"properties", QJsonArray{"offset"}}}))
                .at(0)
                .toObject()
                .value("offset")
                .toInt(),
            -1250);
        QCOMPARE(f.blocks().at(0)->video_params()->title, std::optional<QString>("Left camera"));
        // Each entry has the action's id, as "run" takes it, and tells whether it acts on cells.
        const QJsonArray actions =
            c.ask({{"command", "actions"}}).value("result").toObject().value("actions").toArray();
        QVERIFY(std::any_of(actions.begin(), actions.end(), [](const QJsonValue &a) {
            return a.toObject().value("id") == QLatin1String("Play / Pause") &&
                   a.toObject().value("on_cells").toBool();
        }));
        // An action of the window itself takes no target.
        reply = c.ask({{"command", "run"}, {"action", "Shuffle Grid On Load"}});
        QVERIFY2(reply.value("ok").toBool(), qPrintable(reply.value("error").toString()));
    }

    // Each bad request gets an error reply naming what was wrong, and the connection goes on.
    void bad_requests_get_an_error_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("error");
        QTest::newRow("not JSON") << QByteArray("{\"command\": ") << "malformed JSON";
        QTest::newRow("not an object") << QByteArray("[1, 2]") << "a request is a JSON object";
        QTest::newRow("no command") << QByteArray("{\"request_id\": 1}") << "command missing";
        QTest::newRow("unknown command")
            << QByteArray("{\"command\": \"format_disk\"}") << "unknown command \"format_disk\"";
        QTest::newRow("unknown action")
            << QByteArray("{\"command\": \"run\", \"action\": \"Launch\", \"target\": \"all\"}")
            << "unknown action \"Launch\"";
        QTest::newRow("unknown property")
            << QByteArray("{\"command\": \"get\", \"target\": 0, \"property\": \"password\"}")
            << "unknown property \"password\"";
        // Well formed, but the grid has one cell. The negative index in the next row is turned
        // down earlier, as no valid target at all.
        QTest::newRow("no such cell")
            << QByteArray("{\"command\": \"get\", \"target\": 99}") << "no cell at index 99";
        QTest::newRow("negative index")
            << QByteArray("{\"command\": \"get\", \"target\": -1}") << "target must be";
        // Valid JSON, yet larger than any 64-bit integer, and converting such a double to an
        // integer is undefined in C++. The range must be checked before the conversion.
        QTest::newRow("huge time")
            << QByteArray("{\"command\": \"set\", \"target\": 0, \"property\": \"time\", "
                          "\"value\": 1e300}")
            << "time must be a number";
        QTest::newRow("speed as text")
            << QByteArray("{\"command\": \"set\", \"target\": 0, \"property\": \"speed\", "
                          "\"value\": \"fast\"}")
            << "speed must be a number";
        // A day is 24 * 60 * 60 * 1000 = 86400000 milliseconds, so this is the first value past
        // the limit.
        QTest::newRow("offset beyond a day")
            << QByteArray("{\"command\": \"set\", \"target\": 0, \"property\": \"offset\", "
                          "\"value\": 86400001}")
            << "offset must be a number of milliseconds";
        // The command is known and the JSON is valid; the depth alone is refused, even under a key
        // the command does not use.
        QTest::newRow("deep nesting") << QByteArray("{\"command\": \"list\", \"x\": "
                                                    "[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]}")
                                      << "request nested too deeply";
        QTest::newRow("request_id of the wrong kind")
            << QByteArray("{\"command\": \"list\", \"request_id\": {\"a\": 1}}")
            << "request_id must be";
        // What a relative name means depends on the working folder, which a script and the window
        // need not share.
        QTest::newRow("relative file")
            << QByteArray("{\"command\": \"open\", \"items\": [\"video.mp4\"]}")
            << "\"video.mp4\" is neither an absolute path nor a URL";
        QTest::newRow("playlist of another kind")
            << QByteArray("{\"command\": \"save_playlist\", \"path\": \"/tmp/notes.txt\"}")
            << "path must be an absolute file name ending in .tsls";
    }
    void bad_requests_get_an_error()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, error);
        // One cell, so that the rows with target 0 name a real cell and fail for their value or
        // property.
        f.add(1);
        Client c(server()->path());
        c.write(line);
        // The reply to a good request after it: the bad line was answered before.
        QVERIFY(c.ask({{"command", "list"}}).value("ok").toBool());
        // The replies without an event name, in order: the one to the bad line comes first.
        // value(0) gives an empty object if there is none.
        const QJsonObject first = c.events(QString()).value(0);
        // The default of true makes a reply without "ok" fail the check as well.
        QCOMPARE(first.value("ok").toBool(true), false);
        QVERIFY2(first.value("error").toString().startsWith(error),
                 qPrintable(first.value("error").toString()));
    }

    // A line past the size limit is answered and the connection closed; so is a connection that
    // floods the window with more waiting lines than it takes.
    void an_overlong_line_closes_the_connection()
    {
        Client c(server()->path());
        // Written straight to the socket, without the newline write() would add. The limit has to
        // take effect while the line is still incomplete, or a sender that never ends its line
        // could fill the memory.
        c.socket().write(QByteArray(CONTROL_LINE_MAX_SIZE + 10, 'x'));
        QTRY_COMPARE(c.socket().state(), QLocalSocket::UnconnectedState);
        // The server must drop its own record of the connection too, not just close the socket.
        QTRY_COMPARE(server()->connection_count(), 0);
    }

    // Observed values come as events while the connection stays open, with the cells' comings
    // and goings; a closed connection is forgotten.
    void observe_sends_changes_until_the_connection_closes()
    {
        f.add(2);
        Client c(server()->path());
        QJsonObject reply =
            c.ask({{"command", "observe"}, {"properties", QJsonArray{"paused", "speed"}}});
        QVERIFY2(reply.value("ok").toBool(), qPrintable(reply.value("error").toString()));
        // The first look sends every observed value once.
        QTRY_COMPARE(c.events("changed").size(), 4);
        f.blocks().at(1)->set_pause(true);
        // Just one more: the speed and the other cell did not change, so they send nothing.
        QTRY_COMPARE(c.events("changed").size(), 5);
        const QJsonObject change = c.events("changed").last();
        QCOMPARE(change.value("cell").toString(), f.blocks().at(1)->id());
        QCOMPARE(change.value("property").toString(), QStringLiteral("paused"));
        QCOMPARE(change.value("value").toBool(), true);

        f.blocks_manager()->add_videos(f.videos(1, false, 5));
        QTRY_COMPARE(c.events("cell_added").size(), 1);
        QTRY_COMPARE(c.events("cell_loaded").size(), 1);
        // The id is read before closing, since the block may not be used afterwards.
        const QString gone = f.blocks().at(0)->id();
        f.blocks().at(0)->close();
        QTRY_COMPARE(c.events("cell_closed").size(), 1);
        QCOMPARE(c.events("cell_closed").at(0).value("cell").toString(), gone);
        QTRY_VERIFY(!c.events("grid").isEmpty());

        // Time events while a cell plays, rising.
        Client timed(server()->path());
        timed.ask(
            {{"command", "observe"}, {"target", f.blocks().last()->id()}, {"property", "time"}});
        QTRY_VERIFY(timed.events("changed").size() >= 3);
        const QList<QJsonObject> times = timed.events("changed");
        // Compares the second and third event. The one before them is the first look, sent whether
        // the cell moves on or not.
        QVERIFY(times.at(2).value("value").toDouble() > times.at(1).value("value").toDouble());

        c.socket().disconnectFromServer();
        timed.socket().disconnectFromServer();
        // Both connections must be gone, so the server has noticed each of them closing.
        QTRY_COMPARE(server()->connection_count(), 0);
    }

    // Files and URLs open as from a command line; the playlist goes to the file named, and
    // nowhere else.
    void open_and_save_playlist()
    {
        Client c(server()->path());
        QJsonObject reply =
            c.ask({{"command", "open"}, {"items", QJsonArray{f.file(3), f.file(4)}}});
        QVERIFY2(reply.value("ok").toBool(), qPrintable(reply.value("error").toString()));
        // The request is accepted before the cells need to exist, so their number is waited for.
        QTRY_COMPARE(f.blocks().size(), 2);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("from script.tsls"));
        reply = c.ask({{"command", "save_playlist"}, {"path", path}});
        QVERIFY2(reply.value("ok").toBool(), qPrintable(reply.value("error").toString()));
        // Read back with the program's own reader, which shows that the file is a valid playlist
        // and not merely present.
        const auto saved = Playlist::read(path);
        QVERIFY(saved);
        QCOMPARE(saved.value().videos.value().size(), 2);
        // A folder in the playlist's place is not written over.
        QDir(dir.path()).mkdir(QStringLiteral("folder.tsls"));
        reply = c.ask({{"command", "save_playlist"}, {"path", dir.filePath("folder.tsls")}});
        QCOMPARE(reply.value("ok").toBool(true), false);
    }

    // tesselo --send: the program sends one request and prints the reply.
    void send_from_the_command_line()
    {
        f.add(2);
        QProcess send;
        send.start(QStringLiteral(TESSELO_BINARY),
                   {QStringLiteral("--send"),
                    QStringLiteral("{\"request_id\": 7, \"command\": \"list\"}")});
        // Polling keeps this process's event loop turning, and the window that has to answer lives
        // in this process. waitForFinished would block it, and the program would wait for a reply
        // that cannot come.
        QTRY_COMPARE_WITH_TIMEOUT(send.state(), QProcess::NotRunning, 10000);
        QCOMPARE(send.exitCode(), 0);
        const QJsonObject reply = QJsonDocument::fromJson(send.readAllStandardOutput()).object();
        // The id comes back unchanged, so a script can match replies to its requests.
        QCOMPARE(reply.value("request_id").toInt(), 7);
        QCOMPARE(cells_of(reply).size(), 2);

        send.start(QStringLiteral(TESSELO_BINARY),
                   {QStringLiteral("--send"), QStringLiteral("{\"command\": \"nothing\"}")});
        QTRY_COMPARE_WITH_TIMEOUT(send.state(), QProcess::NotRunning, 10000);
        // An error reply sets the exit code, which lets a shell script notice the failure without
        // reading the JSON.
        QCOMPARE(send.exitCode(), 1);
    }

    // The real program as the window, and scripts in processes of their own: what one script
    // does, the next one reads back.
    void the_running_program_answers_its_scripts()
    {
        instance_fixture::Setup setup;
        QProcess *window = setup.start_primary({setup.media("a.mp4"), setup.media("b.mp4")});
        const QString control = setup.folder() + QStringLiteral("/tesselo-control.socket");
        // The log line is written when the channel is open. Sending before that would find no
        // socket to connect to.
        QTRY_VERIFY_WITH_TIMEOUT(
            setup.logged(window->processId(),
                         QStringLiteral("ControlServer | INFO | Control channel on ") + control),
            20000);
        // Holds the exit code of the latest send, because the lambda below overwrites it on each
        // call.
        int code = 0;
        const auto send = [&](const char *json) {
            const QJsonObject reply =
                QJsonDocument::fromJson(
                    setup.run_output({QStringLiteral("--send"), QString::fromUtf8(json)}, &code))
                    .object();
            return reply;
        };
        // True once both files play. The count is tested first, as all_of is true for an empty
        // list, which is also what a failed reply gives.
        const auto loaded = [&] {
            const QJsonArray cells = cells_of(send("{\"command\": \"list\"}"));
            return cells.size() == 2 &&
                   std::all_of(cells.begin(), cells.end(), [](const QJsonValue &c) {
                       return c.toObject().value("state").toString() == QLatin1String("playing");
                   });
        };
        // Each look starts a new process, so the polling is slower here than elsewhere.
        QTRY_VERIFY_WITH_TIMEOUT(loaded(), 20000);
        QCOMPARE(code, 0);
        QVERIFY(send("{\"command\": \"run\", \"action\": \"Play / Pause\", \"target\": "
                     "\"all\"}")
                    .value("ok")
                    .toBool());
        const QJsonArray cells =
            cells_of(send("{\"command\": \"get\", \"target\": \"all\", \"property\": "
                          "\"paused\"}"));
        QCOMPARE(cells.size(), 2);
        for (const QJsonValue &c : cells)
            QCOMPARE(c.toObject().value("paused").toBool(), true);
        // An unknown action is refused by name, before a target is needed. The exit code checked
        // after it belongs to this call.
        QCOMPARE(send("{\"command\": \"run\", \"action\": \"No such\"}").value("ok").toBool(true),
                 false);
        QCOMPARE(code, 1);
    }

    // The example script of the README lists the cells and pauses the one furthest on.
    void the_example_script_pauses_the_cell_that_played_longest()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        f.add(3);
        // Puts the middle cell well ahead of the other two, so the script has one clear answer
        // that is neither the first nor the last cell.
        f.blocks().at(1)->seek(4000);
        QProcess script;
        // The script gets no arguments; what it knows of this window comes through the environment
        // it inherits.
        script.start(python,
                     {QStringLiteral(TESSELO_SOURCE_DIR "/tools/control/pause_longest.py")});
        // Polled for the same reason as in send_from_the_command_line: the window answers from
        // this event loop.
        QTRY_COMPARE_WITH_TIMEOUT(script.state(), QProcess::NotRunning, 10000);
        const QString out = QString::fromUtf8(script.readAllStandardOutput());
        QVERIFY2(script.exitCode() == 0, qPrintable(out + script.readAllStandardError()));
        QVERIFY2(out.contains(QLatin1String("paused 1 (video1.mp4)")), qPrintable(out));
        QVERIFY(f.blocks().at(1)->video_params()->is_paused);
        QVERIFY(!f.blocks().at(0)->video_params()->is_paused);
    }

    // Another user cannot get in: the folder is the user's alone, and a peer of another user
    // that reached the socket would be refused.
    void another_users_connection_is_refused()
    {
        // Only root may switch to another user id, so the test is skipped for ordinary users.
        if (::geteuid() != 0)
            QSKIP("needs root to run a client as another user");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("setpriv (util-linux) is not installed");
        QProcess send;
        // The program runs under another user and group id. Clearing the supplementary groups
        // matters too, because otherwise it would keep root's group rights.
        send.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                             QStringLiteral("--clear-groups"), QStringLiteral(TESSELO_BINARY),
                             QStringLiteral("--send"), QStringLiteral("{\"command\": \"list\"}")});
        QTRY_COMPARE_WITH_TIMEOUT(send.state(), QProcess::NotRunning, 10000);
        QCOMPARE(send.exitCode(), 1);
        QVERIFY(send.readAllStandardOutput().isEmpty());
        // The inner QFileInfo strips the socket's name and the outer one looks at the folder.
        // Masked with the group's and others' rights to read and enter, nothing may be left.
        QCOMPARE(QFileInfo(QFileInfo(server()->path()).path()).permissions() &
                     (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup),
                 QFileDevice::Permissions());
    }

    // A thousand requests a second for five seconds: every one answered, and the window's event
    // loop is never away for long. The sanitizer build, there to find memory faults, unwinds
    // every allocation and answers more slowly: it is flooded at a fifth of the rate.
    void a_flood_of_requests_leaves_the_window_responsive()
    {
#ifdef TESSELO_SANITIZED
        constexpr int per_request_us = 5000;
#else
        constexpr int per_request_us = 1000;
#endif
        // 5000 ms * 1000 / 1000 us makes 5000 requests, or 1000 at the slower rate of 5000 us.
        constexpr int expected = 5000 * 1000 / per_request_us;
        f.add(9);
        // Written by the script's thread and read by the test's, hence atomic.
        std::atomic<int> answered{0};
        std::atomic<bool> done{false};
        const QString path = server()->path();
        // The thread works on this function's locals by reference, so it must have ended before
        // they go. The socket is created inside it, because a socket belongs to the thread that
        // made it. If the connection fails, done stays false and the test times out.
        QThread *script = QThread::create([&] {
            QLocalSocket socket;
            socket.connectToServer(path);
            if (!socket.waitForConnected(2000))
                return;
            QElapsedTimer clock;
            clock.start();
            int sent = 0;
            QByteArray buffer;
            while (clock.elapsed() < 5000) {
                // Sends as many requests as are due by now: after 3.5 ms that is 3500 / 1000 = 3.
                // A pass that was held up is made good in the next, so the rate holds on average.
                while (sent < clock.nsecsElapsed() / 1000 / per_request_us) {
                    socket.write(QByteArrayLiteral(
                        "{\"command\": \"get\", \"target\": \"all\", \"property\": \"time\"}\n"));
                    ++sent;
                }
                socket.waitForBytesWritten(1);
                if (socket.waitForReadyRead(1)) {
                    buffer += socket.readAll();
                    // Each reply ends in a newline, so counting them counts replies. What follows
                    // the last newline is kept for the next read; with no newline, lastIndexOf
                    // gives -1 and nothing is removed.
                    answered += buffer.count('\n');
                    buffer.remove(0, buffer.lastIndexOf('\n') + 1);
                }
            }
            // Collects the replies still under way and gives up after two seconds of silence. done
            // is set either way, and the count decides.
            while (answered < sent && socket.waitForReadyRead(2000)) {
                buffer += socket.readAll();
                answered += buffer.count('\n');
                buffer.remove(0, buffer.lastIndexOf('\n') + 1);
            }
            done = true;
        });
        // A failed check returns from the function at once. The guard is declared after the
        // atomics and so destroyed before them, which means the thread is joined while they still
        // exist.
        const auto join = qScopeGuard([script] {
            script->wait();
            delete script;
        });
        // Measuring starts before the first request and ends once the last reply is in.
        LoopGaps gaps;
        script->start();
        // Runs the window's event loop for the whole flood. The limit leaves room beyond the five
        // seconds of sending for the late replies.
        QTRY_VERIFY_WITH_TIMEOUT(done, 15000);
        const qint64 longest = gaps.stop();
        // The last few requests may fall due after the sender's final pass and never be sent, so
        // ten may be missing: 4990 of 5000 are enough.
        QVERIFY2(answered >= expected - 10, qPrintable(QString::number(answered)));
        QVERIFY2(longest < 100, qPrintable(QStringLiteral("%1 ms").arg(longest)));
    }
};

// As the class is declared in this .cpp file, its moc output is included right after.
TESSELO_TEST_MAIN(tst_Control)
#include "tst_control.moc"
