// The window as an MPRIS 2 player on a session bus of its own (ctest runs the suite under
// dbus-run-session), driven by a real client, playerctl: play-pause and stop reach every video,
// the metadata and position follow the focus cell, single-video mode steps with Next, and a
// second window gets a name of its own.
#include "player/managers/mpris_manager.h"

#include "grid_fixture.h"
#include "test_main.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

#include <unistd.h>

using namespace tesselo;

namespace {

// Runs playerctl while this process's event loop answers its calls on the bus.
QString playerctl(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("playerctl"), args);
    if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 10000)) {
        p.kill();
        p.waitForFinished();
        return QStringLiteral("<no answer>");
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString ours(const QStringList &args)
{
    return playerctl(QStringList{"-p", "tesselo"} + args);
}

bool paused(const VideoBlock *b)
{
    return b->video_params()->is_paused;
}

QString file_name(const VideoBlock *b)
{
    return QFileInfo(b->video_params()->uri.text()).fileName();
}

} // namespace

class tst_Mpris : public QObject
{
    Q_OBJECT
    grid_fixture::Fixture f;
    VideoBlock *block(int i) const { return f.blocks().at(i); }

Q_SIGNALS:
    // What the bus's Seeked signal is relayed to.
    void seeked(qlonglong position);

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("needs a session bus (ctest runs the suite under dbus-run-session)");
        if (QStandardPaths::findExecutable(QStringLiteral("playerctl")).isEmpty())
            QSKIP("needs playerctl (scripts/deps.sh)");
        f.init_program();
    }
    void init()
    {
        f.window();
        f.add(3);
    }
    void cleanup() { f.drop_window(); }

    void play_pause_and_stop_reach_every_video()
    {
        QCOMPARE(playerctl({"-l"}), QStringLiteral("tesselo"));
        QCOMPARE(ours({"status"}), QStringLiteral("Playing"));
        ours({"play-pause"});
        for (int i = 0; i < 3; ++i)
            QVERIFY(paused(block(i)));
        QCOMPARE(ours({"status"}), QStringLiteral("Paused"));
        ours({"play-pause"});
        for (int i = 0; i < 3; ++i)
            QVERIFY(!paused(block(i)));
        // Stop pauses every video; nothing closes.
        ours({"stop"});
        for (int i = 0; i < 3; ++i)
            QVERIFY(paused(block(i)));
        QCOMPARE(f.blocks().size(), 3);
        ours({"play"});
        QCOMPARE(ours({"status"}), QStringLiteral("Playing"));
    }

    // The cell under the pointer, else the single-video cell's; its position can be set.
    void metadata_and_position_follow_the_focus_cell()
    {
        f.hover(block(1));
        QCOMPARE(ours({"metadata", "xesam:title"}), file_name(block(1)));
        QVERIFY(ours({"metadata", "mpris:trackid"}).contains(block(1)->id()));
        f.hover(block(2));
        QCOMPARE(ours({"metadata", "xesam:title"}), file_name(block(2)));
        ours({"pause"}); // positions that stay where they are set
        ours({"position", "30"});
        QTRY_COMPARE(block(2)->time(), 30000);
        QVERIFY(block(1)->time() != 30000);
        QCOMPARE(ours({"position"}).toDouble(), 30.0);
        ours({"volume", "0.4"});
        QCOMPARE(block(2)->video_params()->volume, 0.4);

        // Single-video mode: Next and Previous step between the videos.
        f.run(QStringLiteral("toggle_single_video"));
        QVERIFY(f.run(QStringLiteral("is_single_mode")).toBool());
        const QString single = ours({"metadata", "xesam:title"});
        QCOMPARE(single, file_name(block(2)));
        ours({"next"});
        QTRY_VERIFY(ours({"metadata", "xesam:title"}) != single);
        ours({"previous"});
        QTRY_COMPARE(ours({"metadata", "xesam:title"}), single);
    }

    // OpenUri adds a video, as a file handed to the window does; a seek made in the window is
    // announced to the clients as one.
    void open_uri_adds_a_video_and_seeks_are_announced()
    {
        ours({"open", QUrl::fromLocalFile(f.file(7)).toString()});
        QTRY_COMPARE(f.blocks().size(), 4);
        QCOMPARE(f.blocks().last()->video_params()->uri.text(), f.file(7));

        f.hover(block(1));
        QSignalSpy spy(this, &tst_Mpris::seeked);
        QVERIFY(QDBusConnection::sessionBus().connect(
            QStringLiteral("org.mpris.MediaPlayer2.tesselo"),
            QStringLiteral("/org/mpris/MediaPlayer2"),
            QStringLiteral("org.mpris.MediaPlayer2.Player"), QStringLiteral("Seeked"), this,
            SIGNAL(seeked(qlonglong))));
        // Let the poll see the cell once where it plays, then move it by its own keys' seek.
        QTest::qWait(2 * MprisManager::POLL_MS);
        block(1)->seek(50000);
        QTRY_VERIFY(!spy.isEmpty());
        QVERIFY(qAbs(spy.last().at(0).toLongLong() - 50000000) < 2000000);
    }

    // A client sets Fullscreen and the window goes full screen; it reads the window's state back.
    void fullscreen_follows_and_sets_the_window()
    {
        QVERIFY(!f.player().isFullScreen());
        QDBusMessage set = QDBusMessage::createMethodCall(
            QStringLiteral("org.mpris.MediaPlayer2.tesselo"),
            QStringLiteral("/org/mpris/MediaPlayer2"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
        set << QStringLiteral("org.mpris.MediaPlayer2") << QStringLiteral("Fullscreen")
            << QVariant::fromValue(QDBusVariant(true));
        // Not waited for here: this thread answers the call.
        QDBusConnection::sessionBus().asyncCall(set);
        QTRY_VERIFY(f.player().isFullScreen());
        QDBusMessage get = QDBusMessage::createMethodCall(
            QStringLiteral("org.mpris.MediaPlayer2.tesselo"),
            QStringLiteral("/org/mpris/MediaPlayer2"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QStringLiteral("org.mpris.MediaPlayer2") << QStringLiteral("Fullscreen");
        QDBusPendingCall reply = QDBusConnection::sessionBus().asyncCall(get);
        QTRY_VERIFY(reply.isFinished());
        QCOMPARE(QDBusReply<QDBusVariant>(reply.reply()).value().variant().toBool(), true);
    }

    // Each window is a player of its own: the second takes the instance suffix, and the name
    // goes with its window.
    void a_second_window_gets_a_name_of_its_own()
    {
        const QString second_name = QStringLiteral("tesselo.instance%1").arg(::getpid());
        {
            Player second;
            QStringList names = playerctl({"-l"}).split(QLatin1Char('\n'));
            names.sort();
            QCOMPARE(names, QStringList({QStringLiteral("tesselo"), second_name}));
            QCOMPARE(playerctl({"-p", second_name, "status"}), QStringLiteral("Stopped"));
            QCOMPARE(ours({"status"}), QStringLiteral("Playing"));
        }
        QTRY_COMPARE(playerctl({"-l"}), QStringLiteral("tesselo"));
    }
};

TESSELO_TEST_MAIN(tst_Mpris)
#include "tst_mpris.moc"
