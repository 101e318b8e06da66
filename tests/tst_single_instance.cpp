// Single-instance delegation: two real program processes on the offscreen platform with a
// runtime folder of their own, and the listener in this process against raw peers (silent,
// oversized, of another process or user).
#include "main/startup.h"

#include "instance_fixture.h"
#include "test_main.h"
#include "thread_spy.h"

#include <QSignalSpy>

#include <csignal>
#include <fcntl.h>
#include <future>
#include <sys/resource.h>

using namespace tesselo;
using namespace instance_fixture;

Q_DECLARE_METATYPE(InstanceFrame::State)

class tst_SingleInstance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Between two real processes

    // The second start hands its arguments over and ends at once without a window; the first
    // opens them, whatever the second's working directory was.
    void second_start_hands_its_arguments_over_data()
    {
        QTest::addColumn<QString>("cwd");      // below the media folder; the primary's is above
        QTest::addColumn<QString>("argument"); // {media} stands for the media folder
        QTest::newRow("absolute path") << ""
                                       << "{media}/b.mp4";
        QTest::newRow("relative path") << "."
                                       << "b.mp4";
        QTest::newRow("relative path with a parent") << "sub"
                                                     << "../b.mp4";
        // What a desktop entry passes.
        QTest::newRow("file URI") << "sub"
                                  << "file://{media}/b.mp4";
    }
    void second_start_hands_its_arguments_over()
    {
        QFETCH(QString, cwd);
        QFETCH(QString, argument);
        Setup s;
        QProcess *primary = s.start_primary({s.media(QStringLiteral("a.mp4"))});
        QVERIFY(s.listening(primary));
        QTRY_COMPARE(s.videos_lines(primary->processId()).size(), 1);

        qint64 second = 0;
        const QString dir = cwd.isEmpty() ? s.root() : QDir(s.media()).filePath(cwd);
        QCOMPARE(
            s.run({QString(argument).replace(QStringLiteral("{media}"), s.media())}, dir, &second),
            0);
        QVERIFY(s.logged(second, QStringLiteral("main | INFO | Command line handed to the "
                                                "running instance")));
        // It never got as far as the application.
        QVERIFY(s.log(second).filter(QStringLiteral("vlc_loader")).isEmpty());

        const QString expected =
            QStringLiteral("test | WARNING | Videos: %1 | %2")
                .arg(s.media(QStringLiteral("a.mp4")), s.media(QStringLiteral("b.mp4")));
        QTRY_VERIFY2_WITH_TIMEOUT(s.logged(primary->processId(), expected),
                                  qPrintable(s.log(primary->processId()).join('\n')), 10000);
        QVERIFY(s.log(primary->processId()).filter(QStringLiteral("Skipped argument")).isEmpty());
    }

    void empty_argument_list_is_ignored()
    {
        Setup s;
        QProcess *primary = s.start_primary({});
        QVERIFY(s.listening(primary));
        const qint64 pid = primary->processId();
        QCOMPARE(s.run({}), 0);
        // A later start with a file shows that the empty one was taken and passed over.
        QCOMPARE(s.run({s.media(QStringLiteral("b.mp4"))}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(s.videos_lines(pid).size(), 1, 10000);
        QVERIFY(s.videos_lines(pid)[0].endsWith(QStringLiteral("Videos: ") +
                                                s.media(QStringLiteral("b.mp4"))));
        QCOMPARE(s.log(pid).filter(QStringLiteral("Files from another instance")).size(), 1);
        QVERIFY(s.log(pid).filter(QStringLiteral("box")).isEmpty()); // no error box
    }

    // What a primary that ended without cleaning up, or anything else, left at the socket path
    // is replaced: the new start becomes the primary and takes the next one's arguments.
    void leftover_at_the_socket_path_is_replaced_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::newRow("stale socket") << "socket";
        QTest::newRow("regular file") << "file";
    }
    void leftover_at_the_socket_path_is_replaced()
    {
        QFETCH(QString, leftover);
        Setup s;
        QDir().mkpath(s.folder());
        ::chmod(QFile::encodeName(s.folder()).constData(), 0700);
        if (leftover == QLatin1String("socket")) {
            const int fd = listen_at(s.socket());
            QVERIFY(fd >= 0);
            ::close(fd); // the file stays; nobody listens
        } else {
            touch(s.socket());
        }
        QProcess *primary = s.start_primary({s.media(QStringLiteral("a.mp4"))});
        QVERIFY(s.listening(primary));
        struct stat st
        {
        };
        QCOMPARE(::lstat(QFile::encodeName(s.socket()).constData(), &st), 0);
        QVERIFY(S_ISSOCK(st.st_mode));
        QCOMPARE(s.run({s.media(QStringLiteral("b.mp4"))}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            s.logged(primary->processId(),
                     QStringLiteral("test | WARNING | Videos: %1 | %2")
                         .arg(s.media(QStringLiteral("a.mp4")), s.media(QStringLiteral("b.mp4")))),
            10000);
    }

    // The program ends without unwinding (Ctrl+C in its terminal): its socket file goes too.
    void interrupted_primary_leaves_no_socket()
    {
        Setup s;
        QProcess *primary = s.start_primary({});
        QVERIFY(s.listening(primary));
        QVERIFY(QFileInfo::exists(s.socket()));
        ::kill(pid_t(primary->processId()), SIGINT);
        QVERIFY(primary->waitForFinished(10000));
        QVERIFY(!QFileInfo::exists(s.socket()));
    }

    void with_the_setting_off_every_start_opens_its_window()
    {
        Setup s(false);
        QProcess *first = s.start({s.media(QStringLiteral("a.mp4"))});
        QProcess *second = s.start({s.media(QStringLiteral("b.mp4"))});
        for (QProcess *p : {first, second})
            QTRY_VERIFY_WITH_TIMEOUT(
                s.logged(p->processId(), QStringLiteral("Listener | WARNING | Couldn't start "
                                                        "single instance listener")),
                20000);
        QTRY_COMPARE_WITH_TIMEOUT(s.videos_lines(second->processId()).size(), 1, 10000);
        QCOMPARE(first->state(), QProcess::Running);
        QCOMPARE(second->state(), QProcess::Running);
        QVERIFY(!QFileInfo::exists(s.socket()));
    }

    // The socket's folder is for this user alone, whether it is new or was left more open.
    void socket_folder_is_private_data()
    {
        QTest::addColumn<int>("existing_mode"); // 0: no folder yet
        QTest::newRow("created") << 0;
        QTest::newRow("left open") << 0755;
    }
    void socket_folder_is_private()
    {
        QFETCH(int, existing_mode);
        Setup s;
        if (existing_mode) {
            QDir().mkpath(s.folder());
            ::chmod(QFile::encodeName(s.folder()).constData(), mode_t(existing_mode));
        }
        QVERIFY(s.listening(s.start_primary({})));
        struct stat st
        {
        };
        QCOMPARE(::lstat(QFile::encodeName(s.folder()).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
        QCOMPARE(st.st_uid, ::geteuid());
    }

    // Whoever owns the folder could listen in the primary's place: a folder of another user is
    // not used, and nothing is sent to what listens there.
    void socket_folder_of_another_user_is_not_used()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to give the folder to another user");
        Setup s;
        QDir().mkpath(s.folder());
        QVERIFY(::chown(QFile::encodeName(s.folder()).constData(), NOBODY, NOBODY) == 0);
        ::chmod(QFile::encodeName(s.folder()).constData(), 0777);
        const int listener = listen_at(s.socket());
        QVERIFY(listener >= 0);

        QProcess *p = s.start({s.media(QStringLiteral("a.mp4"))});
        QTRY_COMPARE_WITH_TIMEOUT(s.videos_lines(p->processId()).size(), 1, 20000);
        QCOMPARE(p->state(), QProcess::Running);
        QVERIFY(s.logged(p->processId(),
                         QStringLiteral("single_instance | WARNING | Single instance folder %1 "
                                        "belongs to another user; not using it")
                             .arg(s.folder())));
        QVERIFY(s.logged(p->processId(), QStringLiteral("Listener | WARNING | Couldn't start "
                                                        "single instance listener")));
        QCOMPARE(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC), -1); // nobody came
        ::close(listener);
    }

    // A connection of another user is refused, even when the folder lets that user through.
    void peer_of_another_user_is_refused()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to connect as another user");
        Setup s;
        QProcess *primary = s.start_primary({s.media(QStringLiteral("a.mp4"))});
        QVERIFY(s.listening(primary));
        const qint64 pid = primary->processId();
        QTRY_COMPARE(s.videos_lines(pid).size(), 1);
        for (const QString &dir : {s.root(), s.runtime(), s.folder()})
            ::chmod(QFile::encodeName(dir).constData(), 0755);
        ::chmod(QFile::encodeName(s.socket()).constData(), 0777);

        const QByteArray message =
            encode_instance_message(InstanceMessage::open({s.media(QStringLiteral("b.mp4"))}));
        // It connects; the primary may close before the message is all written.
        const int sent = send_from_child(s.socket(), message, NOBODY);
        QVERIFY2(sent == 0 || sent == 5, qPrintable(QString::number(sent)));
        QTRY_VERIFY_WITH_TIMEOUT(
            s.logged(pid, QStringLiteral("single_instance | WARNING | Refused instance "
                                         "connection from user %1")
                              .arg(NOBODY)),
            10000);
        // The same message from this user is taken: the refusal was about the user alone.
        QCOMPARE(send_from_child(s.socket(), message), 0);
        QTRY_COMPARE_WITH_TIMEOUT(s.videos_lines(pid).size(), 2, 10000);
        QCOMPARE(s.log(pid).filter(QStringLiteral("Files from another instance")).size(), 1);
    }

    // The listener in this process

    void frames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<InstanceFrame::State>("state");
        QTest::addColumn<QString>("message"); // kind and arguments, or "" for none
        using S = InstanceFrame::State;
        QTest::newRow("ping") << encode_instance_message(InstanceMessage::ping()) << S::DONE
                              << "ping";
        QTest::newRow("open") << encode_instance_message(
                                     InstanceMessage::open({"/a b.mp4", "https://x/ä"}))
                              << S::DONE << "open:/a b.mp4|https://x/ä";
        QTest::newRow("open, empty")
            << encode_instance_message(InstanceMessage::open({})) << S::DONE << "open:";
        QTest::newRow("stop") << encode_instance_message(InstanceMessage::stop()) << S::DONE
                              << "stop";
        QTest::newRow("other text") << frame_of(R"(["pong"])") << S::DONE << "";
        QTest::newRow("number") << frame_of("[1]") << S::DONE << "";
        QTest::newRow("list with a number") << frame_of(R"([["a", 1]])") << S::DONE << "";
        QTest::newRow("two payloads") << frame_of(R"(["ping", "ping"])") << S::DONE << "";
        QTest::newRow("not JSON") << frame_of("ping") << S::DONE << "";
        QTest::newRow("no bytes") << QByteArray() << S::INCOMPLETE << "";
        QTest::newRow("part of the header") << QByteArray(2, '\0') << S::INCOMPLETE << "";
        QTest::newRow("part of the body")
            << encode_instance_message(InstanceMessage::ping()).chopped(1) << S::INCOMPLETE << "";
        QByteArray too_long(INSTANCE_FRAME_HEADER, '\0');
        qToBigEndian(quint32(INSTANCE_MESSAGE_MAX_SIZE + 1), too_long.data());
        QTest::newRow("longer than the limit") << too_long << S::TOO_LONG << "";
    }
    void frames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(InstanceFrame::State, state);
        QFETCH(QString, message);
        const InstanceFrame frame = decode_instance_frame(bytes);
        QCOMPARE(frame.state, state);
        QString text;
        if (frame.message) {
            const char *kinds[] = {"ping", "open", "stop"};
            text = QString::fromLatin1(kinds[int(frame.message->kind)]);
            if (frame.message->kind == InstanceMessage::Kind::OPEN)
                text += QLatin1Char(':') + frame.message->arguments.join(QLatin1Char('|'));
        }
        QCOMPARE(text, message);
    }

    void absolute_arguments_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("expected"); // {cwd} stands for the working directory
        QTest::newRow("relative") << "a.mp4"
                                  << "{cwd}/a.mp4";
        QTest::newRow("relative with parent") << "../x/a.mp4"
                                              << "{parent}/x/a.mp4";
        QTest::newRow("absolute") << "/m/a.mp4"
                                  << "/m/a.mp4";
        QTest::newRow("URL") << "https://example.org/v.m3u8"
                             << "https://example.org/v.m3u8";
        QTest::newRow("playlist") << "p.tsls"
                                  << "{cwd}/p.tsls";
        QTest::newRow("empty") << ""
                               << "";
    }
    void absolute_arguments()
    {
        QFETCH(QString, argument);
        QFETCH(QString, expected);
        QDir parent = QDir::current();
        parent.cdUp();
        expected.replace(QStringLiteral("{cwd}"), QDir::currentPath())
            .replace(QStringLiteral("{parent}"), parent.path());
        QCOMPARE(tesselo::absolute_arguments({argument}), QStringList{expected});
    }

    // A peer that connects and says nothing holds up neither the next message nor the close,
    // and is cut off after the read time-out.
    void silent_peer_holds_up_nothing()
    {
        Listening l;
        const int silent = connect_to(l.path());
        QVERIFY(silent >= 0);
        QVERIFY(send_message(l.path(), InstanceMessage::open({QStringLiteral("/x.mp4")})));
        QTRY_COMPARE_WITH_TIMEOUT(l.spy().size(), 1, 5000);
        QCOMPARE(l.spy().at(0).at(0).toStringList(), QStringList{QStringLiteral("/x.mp4")});

        QVERIFY(closed_by_peer(silent, INSTANCE_READ_TIMEOUT_MS + 5000));
        ::close(silent);
        QVERIFY(l.log().contains(QStringLiteral("WARNING Instance connection from process %1 "
                                                "timed out")
                                     .arg(::getpid())));

        // Closing the window while a peer is silent.
        const int another = connect_to(l.path());
        QVERIFY(another >= 0);
        l.cleanup_within(5000);
        ::close(another);
    }

    // A frame that announces more than the limit is not waited for.
    void oversized_message_is_cut_off()
    {
        Listening l;
        QByteArray header(INSTANCE_FRAME_HEADER, '\0');
        qToBigEndian(quint32(INSTANCE_MESSAGE_MAX_SIZE + 1), header.data());
        const int fd = connect_to(l.path());
        QVERIFY(fd >= 0);
        QCOMPARE(::send(fd, header.constData(), size_t(header.size()), MSG_NOSIGNAL),
                 ssize_t(header.size()));
        QTRY_VERIFY_WITH_TIMEOUT(l.log().contains(QStringLiteral("is too long; connection closed")),
                                 INSTANCE_READ_TIMEOUT_MS - 500);
        QVERIFY(closed_by_peer(fd, 1000));
        ::close(fd);
        QVERIFY(l.spy().isEmpty());
    }

    // Only this process stops its own listener.
    void stop_from_another_process_is_ignored()
    {
        Listening l;
        QCOMPARE(send_from_child(l.path(), encode_instance_message(InstanceMessage::stop())), 0);
        QTRY_VERIFY_WITH_TIMEOUT(l.log().contains(QStringLiteral("Stop message from process")),
                                 5000);
        QVERIFY(send_message(l.path(), InstanceMessage::open({QStringLiteral("/y.mp4")})));
        QTRY_COMPARE_WITH_TIMEOUT(l.spy().size(), 1, 5000);
        l.cleanup_within(5000);
    }

    // A running instance that never takes the arguments (stuck, or out of descriptors) is not
    // handed them: the start says so and opens them itself.
    void unanswered_hand_over_is_not_claimed()
    {
        QTemporaryDir runtime;
        auto log = std::make_shared<CapturedLog>();
        set_root_outputs({log}, LogLevel::DEBUG);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QString path = instance_channel_name();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        ::chmod(QFile::encodeName(QFileInfo(path).path()).constData(), 0700);
        const int stuck = listen_at(path); // listens, never accepts
        QVERIFY(stuck >= 0);
        QVERIFY(!is_delegated_to_primary({QStringLiteral("/x.mp4")}));
        QVERIFY(log->contains(QStringLiteral("WARNING The running instance did not take the "
                                             "command line")));
        ::close(stuck);
    }

    // Out of descriptors, the listener turns a waiting connection away unanswered (its sender
    // then opens its arguments itself) instead of finding it ready again and again; once
    // descriptors are free, the next message is taken.
    void listener_out_of_descriptors_turns_connections_away()
    {
        Listening l;
        // The listener is serving (and holds what it needs) before the descriptors run out.
        QVERIFY(send_message(l.path(), InstanceMessage::open({QStringLiteral("/first.mp4")})));
        QTRY_COMPARE_WITH_TIMEOUT(l.spy().size(), 1, 5000);
        const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(client >= 0);
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
        // Every descriptor up to a lowered limit taken; the limit stays above every descriptor
        // open now, the listener's among them.
        int highest = 0;
        for (const QString &name : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System))
            highest = std::max(highest, name.toInt());
        rlimit lowered = before;
        lowered.rlim_cur = rlim_t(highest + 16);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
        std::vector<int> taken;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            taken.push_back(fd);
        const QByteArray message =
            encode_instance_message(InstanceMessage::open({QStringLiteral("/lost.mp4")}));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(l.path());
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        const bool connected =
            ::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        // The listener may close it before the message is all written.
        const bool sent = connected && ::send(client, message.constData(), size_t(message.size()),
                                              MSG_NOSIGNAL) == message.size();
        const bool turned_away = connected && (!sent || closed_by_peer(client, 5000));
        for (int fd : taken)
            ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &before);
        ::close(client);
        QVERIFY(connected);
        QVERIFY(turned_away);
        // Turned away for want of a descriptor, or (when one came free meanwhile) taken.
        // Written once the connection is closed.
        QTRY_VERIFY_WITH_TIMEOUT(
            l.spy().size() == 2 ||
                l.log().contains(QStringLiteral("WARNING Couldn't accept an instance connection")),
            5000);
        const bool taken_after_all = l.spy().size() == 2;
        QVERIFY(send_message(l.path(), InstanceMessage::open({QStringLiteral("/z.mp4")})));
        QTRY_COMPARE_WITH_TIMEOUT(l.spy().size(), taken_after_all ? 3 : 2, 5000);
        QCOMPARE(l.spy().last().at(0).toStringList(), QStringList{QStringLiteral("/z.mp4")});
        l.cleanup_within(5000);
    }

private:
    static bool send_message(const QString &path, const InstanceMessage &m)
    {
        const QByteArray bytes = encode_instance_message(m);
        const int fd = connect_to(path);
        const bool ok = fd >= 0 && ::send(fd, bytes.constData(), size_t(bytes.size()),
                                          MSG_NOSIGNAL) == bytes.size();
        if (fd >= 0)
            ::close(fd);
        return ok;
    }

    // A primary's listener in this process, on a runtime folder of its own, with its log.
    class Listening
    {
    public:
        Listening()
            : m_log(std::make_shared<CapturedLog>())
        {
            set_root_outputs({m_log}, LogLevel::DEBUG);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
            if (is_delegated_to_primary({}))
                qFatal("no primary expected");
            m_listener.start();
            m_spy = std::make_unique<ThreadSpy>(&m_listener, &Listener::open_files);
            if (!m_listener.is_running())
                qFatal("listener not started");
        }
        ~Listening() { m_listener.cleanup(); }
        QString path() const { return instance_channel_name(); }
        ThreadSpy &spy() { return *m_spy; }
        const CapturedLog &log() const { return *m_log; }
        void cleanup_within(int ms)
        {
            auto done = std::async(std::launch::async, [this] { m_listener.cleanup(); });
            if (done.wait_for(std::chrono::milliseconds(ms)) != std::future_status::ready) {
                qWarning("the listener's cleanup hangs");
                ::_exit(1);
            }
        }

    private:
        QTemporaryDir m_runtime;
        std::shared_ptr<CapturedLog> m_log;
        Listener m_listener;
        std::unique_ptr<ThreadSpy> m_spy;
    };
};

TESSELO_TEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_single_instance.moc"
