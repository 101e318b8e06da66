// The command loop: ordering, termination, crash reports, concurrent senders, whole records, and
// a round trip through a real child process that receives its channel inside a message.
// Started with --echo-child, this executable is that child.
#include "multiprocess/command_loop.h"
#include "multiprocess/instance_process.h"
#include "multiprocess/message_records.h"
#include "multiprocess/process_manager.h"
#include "vlc_player/player_messages.h"
#include "vlc_player/player_threaded.h"
#include "vlc_player/video_driver_threaded.h"

#include "test_main.h"
#include "test_waits.h"

#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <set>
#include <sys/wait.h>
#include <thread>

using namespace tesselo;
using namespace std::chrono_literals;

namespace {

// main compares its first argument with this text, and round_trip_through_a_child_process passes
// it when it spawns this same executable, so one constant serves both sides.
const QString ECHO_CHILD = QStringLiteral("--echo-child");

// An entry gives a message name and its argument types. A new entry also needs a handler of that
// name in Recorder and a TESSELO_COMMAND line in its table, since check_handles throws
// std::logic_error for a message without a handler.
#define RECORDER_MESSAGES(X)                                                                       \
    X(note, (QString))                                                                             \
    X(nested, (QString))                                                                           \
    X(slow, (int))                                                                                 \
    X(stop_from_inside, ())                                                                        \
    X(fail, (QString))                                                                             \
    X(burst, (int, int, QByteArray))                                                               \
    X(records, (MediaInput, Media, VideoCrop, AudioChannelMode, VideoAspect, std::pair<int, int>,  \
                QVariantMap, std::optional<int>, double))                                          \
    X(hello, (QString, int))                                                                       \
    X(echoed, (MediaInput, Media, VideoCrop, AudioChannelMode, std::pair<int, int>))
TESSELO_PROTOCOL(RecorderMessages, RECORDER_MESSAGES)
#define ECHO_PLAYER_MESSAGES(X)                                                                    \
    X(echo, (MediaInput, Media, VideoCrop, AudioChannelMode, std::pair<int, int>))
TESSELO_PROTOCOL(EchoPlayerMessages, ECHO_PLAYER_MESSAGES)
#define ECHO_WORKER_MESSAGES(X) X(new_player, (QString, QVariantMap, ChannelPair))
TESSELO_PROTOCOL(EchoWorkerMessages, ECHO_WORKER_MESSAGES)

// Writes a message of any name and arguments to a loop's own queue, as a peer of another build
// or a stray writer could: typed senders cannot.
template <class... A> void post_raw(const CommandLoop &loop, const QString &name, const A &...args)
{
    const MessageWriter w = encode_message(name, args...);
    // A failed QVERIFY returns from this helper, not from the test that called it; the test is
    // marked as failed but runs on.
    QVERIFY(loop.cmd_child_pipe().first.send(w.data(), w.fds()));
}

// The fields that the records and echoed messages have in common, so that verify_echo can check a
// trip through one loop and a trip through the child process in the same way.
struct Echo
{
    MediaInput input;
    Media media;
    VideoCrop crop;
    AudioChannelMode mode = AudioChannelMode::UNSET;
    std::pair<int, int> size;
};

// Records what its handlers saw, in order, for the test thread to wait on.
class Recorder final : public CommandLoopThreaded
{
public:
    Recorder()
        : CommandLoopThreaded(QStringLiteral("Recorder"))
    {}
    explicit Recorder(ChannelPair pipe)
        : CommandLoopThreaded(QStringLiteral("Recorder"), std::move(pipe))
    {}
    // The loop thread uses the members and the virtual command_table of this class, so it has to
    // end here, before they are destroyed. Terminating in a base destructor would come too late.
    // Recorders whose thread was not started pass through here as well.
    ~Recorder() override { cmd_loop_terminate(); }

    void note(const QString &text) { record(text); }
    // Posts to its own queue in the middle of a handler. If the loop ran the posted note at once,
    // "a posted" would land between "a begin" and "a end"; the log shows it last because the loop
    // takes the next message after this handler returns.
    void nested(const QString &text)
    {
        record(text + QStringLiteral(" begin"));
        cmd_send_self(RecorderMessages::note, text + QStringLiteral(" posted"));
        std::this_thread::sleep_for(50ms); // give the posted message every chance to overtake
        record(text + QStringLiteral(" end"));
    }
    // Records after the sleep, so an entry in the log proves that the handler ran to its end and
    // was not cut off by a terminate.
    void slow(int ms)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        record(QStringLiteral("slow done"));
    }
    void stop_from_inside()
    {
        cmd_loop_terminate(); // must not wait for its own thread
        // Reached because terminating from inside a handler returns at once; the entry shows that
        // the running handler still completes.
        record(QStringLiteral("after terminate"));
    }
    // Lets an exception leave the handler, which ends the loop and passes the text to the crash
    // function.
    void fail(const QString &why) { throw std::runtime_error(why.toStdString()); }
    void burst(int sender, int seq, const QByteArray &payload)
    {
        // Length and fill byte both follow from sender and seq, so a cut, padded or mixed payload
        // shows. Sender 1 with seq 777 must bring 1000 + 277 = 1277 bytes, each of them 'b'.
        const bool whole = payload.size() == 1000 + seq % 500 &&
                           payload.count(char('a' + sender)) == payload.size();
        std::lock_guard lock(m_mutex);
        if (!whole)
            ++m_broken;
        // The set swallows a repeated pair while the counter below does not, so comparing both
        // with the expected number tells a duplicate from a lost message.
        m_burst.insert({sender, seq});
        ++m_burst_count;
        m_cv.notify_all();
    }
    // Fields and log entry are written under one lock, so a test that has seen the entry through
    // wait_for_log also sees the values that came with it.
    void records(const MediaInput &input, const Media &media, const VideoCrop &crop,
                 AudioChannelMode mode, VideoAspect aspect, const std::pair<int, int> &size,
                 const QVariantMap &data, const std::optional<int> &absent, double rate)
    {
        std::lock_guard lock(m_mutex);
        m_echo = Echo{input, media, crop, mode, size};
        m_aspect = aspect;
        m_data = data;
        m_absent = absent;
        m_rate = rate;
        m_log << QStringLiteral("records");
        m_cv.notify_all();
    }
    // Serves two tests: OutboxSender names it as a message of which the newest one waiting is
    // enough, and the child process sends it once its player runs.
    void hello(const QString &player_id, int win_id)
    {
        record(QStringLiteral("hello %1 %2").arg(player_id).arg(win_id));
    }
    void echoed(const MediaInput &input, const Media &media, const VideoCrop &crop,
                AudioChannelMode mode, const std::pair<int, int> &size)
    {
        std::lock_guard lock(m_mutex);
        m_echo = Echo{input, media, crop, mode, size};
        m_log << QStringLiteral("echoed");
        m_cv.notify_all();
    }

    // Takes m_mutex itself, and std::mutex is not recursive. A handler that already holds the lock
    // must append to m_log directly, as records and echoed do, or it would deadlock.
    void record(const QString &text)
    {
        std::lock_guard lock(m_mutex);
        m_log << text;
        m_cv.notify_all();
    }
    // Counts entries since construction, not new ones: a second wait in the same test has to ask
    // for the higher total. Returns at once if the log is already long enough, and false when the
    // timeout passes.
    bool wait_for_log(int count, std::chrono::seconds timeout = 20s)
    {
        std::unique_lock lock(m_mutex);
        return m_cv.wait_for(lock, timeout, [&] { return m_log.size() >= count; });
    }
    bool wait_for_burst(int count)
    {
        std::unique_lock lock(m_mutex);
        return m_cv.wait_for(lock, 60s, [&] { return m_burst_count >= count; });
    }
    // Hands out a copy made under the lock, so a test can compare it while the loop thread goes on
    // appending.
    QStringList log() const
    {
        std::lock_guard lock(m_mutex);
        return m_log;
    }

    // Guards the fields below, which the loop thread writes. Tests read them directly only after
    // the loop has ended or after wait_for_log has seen the entry written along with them. Mutable
    // because log() is const.
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    QStringList m_log;
    std::set<std::pair<int, int>> m_burst;
    int m_burst_count = 0;
    int m_broken = 0;
    std::optional<Echo> m_echo;
    VideoAspect m_aspect = VideoAspect::FIT;
    QVariantMap m_data;
    // Starts with a value, so that an empty optional that arrived can be told from a field that
    // was not written.
    std::optional<int> m_absent{7};
    double m_rate = 0;

protected:
    const CommandTable &command_table() const override
    {
        // Built on the first call and shared by all Recorders; the language makes the
        // initialisation of a local static thread-safe, which matters as several loop threads may
        // ask for it at once.
        static const CommandTable table = [] {
            CommandTable t;
            TESSELO_COMMAND(t, Recorder, RecorderMessages, note);
            TESSELO_COMMAND(t, Recorder, RecorderMessages, nested);
            TESSELO_COMMAND(t, Recorder, RecorderMessages, slow);
            TESSELO_COMMAND(t, Recorder, RecorderMessages, stop_from_inside);
            TESSELO_COMMAND(t, Recorder, RecorderMessages, fail);
            TESSELO_COMMAND(t, Recorder, RecorderMessages, burst);
            TESSELO_COMMAND(t, Recorder, RecorderMessages, records);
            TESSELO_COMMAND(t, Recorder, RecorderMessages, hello);
            TESSELO_COMMAND(t, Recorder, RecorderMessages, echoed);
            // Throws std::logic_error if a message of the protocol has no entry above, so a
            // forgotten line shows as soon as the table is built.
            t.check_handles<RecorderMessages>();
            return t;
        }();
        return table;
    }
};

// Sends through an outbox to a peer that reads only when the test lets it.
class OutboxSender final : public CommandLoopThreaded
{
public:
    explicit OutboxSender(int limit)
        : CommandLoopThreaded(QStringLiteral("OutboxSender"))
    {
        // The list names the messages kept once while they wait: a later hello takes the place of
        // a waiting one. The limit is the number of waiting messages past which
        // cmd_outbox_overflow is called. Set up before the thread starts.
        cmd_use_outbox({RecorderMessages::hello.name()}, limit);
        cmd_loop_start_thread();
    }
    ~OutboxSender() override { cmd_loop_terminate(); }
    // Mutable because the hook that counts is const, and atomic so that the test can read it
    // whichever thread the hook runs on.
    mutable std::atomic<int> overflows{0};

protected:
    void cmd_outbox_overflow() const override { ++overflows; }
};

// One record for the whole run: a fresh record would get a fresh id.
Video sample_video()
{
    static const Video video = [] {
        Video v = Video::create(QStringLiteral("https://example.com/clip.mp4")).value();
        // A letter outside ASCII, so the comparison also covers how text is encoded.
        v.title = QStringLiteral("T\u00eftle");
        v.current_position = 4500;
        v.loop_start = 1000;
        v.is_paused = true;
        v.crop = VideoCrop{1, 2, 3, 4};
        v.transform = VideoTransform::ROTATE_270;
        v.audio_channel_mode = AudioChannelMode::HEADPHONES;
        v.audio_track_id = 2;
        return v;
    }();
    return video;
}

MediaInput sample_input()
{
    MediaInput in;
    in.uri = QStringLiteral("http://127.0.0.1:8080/stream?x=1");
    in.is_live = false;
    in.is_audio_only = true;
    in.size = QSize(640, 360);
    in.video = sample_video();
    in.length = 61234;
    // verify_echo looks for exactly this number in cached_initial_time after the trip, and for
    // 61234 in length, so a change here needs one there.
    in.set_initial_time(1234);
    return in;
}

Media sample_media()
{
    Media m;
    m.length = 61234;
    VideoTrack v;
    v.codec = QStringLiteral("H264 - MPEG-4 AVC (part 10) (avc1)");
    v.video_dimensions = QSize(320, 240);
    v.fps = 29.97;
    v.language = QStringLiteral("eng");
    // Track ids are sent as keys and are neither consecutive nor equal to a position, so a
    // receiver that renumbered tracks would fail the comparison.
    m.video_tracks.insert(7, v);
    AudioTrack a;
    a.codec = QStringLiteral("MPEG AAC Audio (mp4a)");
    a.channels = 2;
    a.rate = 44100;
    a.description = QStringLiteral("Commentary");
    m.audio_tracks.insert(3, a);
    a.language = QStringLiteral("fra");
    // Inserted after track 3 on purpose: verify_echo expects the keys as 3, 1, and a container
    // that sorts them would give 1, 3. Apart from the id, the two tracks differ in language.
    m.audio_tracks.insert(1, a);
    m.cur_video_track_id = 7;
    m.cur_audio_track_id = -1;
    return m;
}

// The crop, mode and size below are literals that both callers, records_arrive_whole and
// round_trip_through_a_child_process, must send unchanged. The input is compared with a second
// sample_input(), which works because sample_video returns the same record for the whole run.
void verify_echo(const Echo &e)
{
    const MediaInput expected = sample_input();
    QCOMPARE(e.input, expected);
    QCOMPARE(e.input.video, expected.video);
    QCOMPARE(e.input.cached_initial_time(), std::optional<qint64>(1234));
    QCOMPARE(e.input.length, std::optional<qint64>(61234));
    QCOMPARE(e.media, sample_media());
    QCOMPARE(e.media.audio_tracks.keys(), (QVector<int>{3, 1})); // libVLC's order kept
    QVERIFY(e.crop == (VideoCrop{5, 6, 7, 8}));
    QCOMPARE(e.mode, AudioChannelMode::DOLBYS);
    QCOMPARE(e.size, std::make_pair(1920, 1080));
}

// ---- the child side of the cross-process round trip ----------------------------------------

class EchoPlayer final : public CommandLoopThreaded
{
public:
    explicit EchoPlayer(ChannelPair pipe)
        : CommandLoopThreaded(QStringLiteral("EchoPlayer"), std::move(pipe))
    {}
    // Waits for the player's thread to end while its members still exist; run_echo_child relies on
    // this when it resets m_player.
    ~EchoPlayer() override { cmd_loop_terminate(); }
    // Sends back the decoded values, not the received bytes, so what the parent compares has been
    // encoded and decoded twice.
    void echo(const MediaInput &input, const Media &media, const VideoCrop &crop,
              AudioChannelMode mode, const std::pair<int, int> &size)
    {
        cmd_send(RecorderMessages::echoed, input, media, crop, mode, size);
    }

protected:
    const CommandTable &command_table() const override
    {
        static const CommandTable table = [] {
            CommandTable t;
            TESSELO_COMMAND(t, EchoPlayer, EchoPlayerMessages, echo);
            return t;
        }();
        return table;
    }
};

// Runs its loop on the child's main thread through cmd_loop_run, while the player it creates gets
// a thread and a channel of its own.
class EchoWorker final : public CommandLoop
{
public:
    using CommandLoop::CommandLoop;
    // The pipe came as descriptors inside the message. The hello goes out over it and carries the
    // id and win_id, so its arrival shows that text, map and channel all survived. A missing
    // win_id would be reported as 0.
    void new_player(const QString &player_id, const QVariantMap &data, const ChannelPair &pipe)
    {
        // Assigning a second player would destroy the first, and its destructor waits for that
        // player's thread.
        m_player = std::make_unique<EchoPlayer>(pipe);
        m_player->cmd_loop_start_thread();
        m_player->cmd_send(RecorderMessages::hello, player_id, data.value("win_id").toInt());
    }
    std::unique_ptr<EchoPlayer> m_player;

protected:
    const CommandTable &command_table() const override
    {
        static const CommandTable table = [] {
            CommandTable t;
            TESSELO_COMMAND(t, EchoWorker, EchoWorkerMessages, new_player);
            return t;
        }();
        return table;
    }
};

// One row per protocol: every name a sender can use, and the table of the receiver.
struct ProtocolCase
{
    const char *title;
    QStringList names;
    // A function, not a reference: the table is built when the test row calls it, so a
    // std::logic_error thrown while building is caught there and fails that row.
    const CommandTable &(*table)();
};

template <class Protocol> QStringList names_of()
{
    QStringList names;
    for (const char *name : Protocol::names)
        names << QString::fromLatin1(name);
    return names;
}

// The driver hears from two peers, so its row joins two protocols. They must not share a name: the
// joined list would hold it twice, while a table refuses a second entry, and the final comparison
// would fail.
std::vector<ProtocolCase> protocols()
{
    return {
        {"driver to player", names_of<PlayerMessages>(), &VlcPlayerThreaded::commands},
        {"player and process manager to driver",
         names_of<DriverMessages>() + names_of<OwnerMessages>(), &VLCVideoDriverThreaded::commands},
        {"main process to worker", names_of<WorkerMessages>(), &InstanceProcessWorker::commands},
        {"worker to process manager", names_of<ManagerMessages>(), &ProcessManager::commands},
    };
}

int run_echo_child()
{
    // The parent's end of the first channel is descriptor 3; when the parent closes it, the
    // loop sees the end of file and the child ends.
    EchoWorker worker(ChannelPair{ChannelEnd::adopt(CHILD_CHANNEL_FD), ChannelEnd()});
    // The exit code carries the reason to the parent: 0 if the loop ended because the channel
    // closed, 3 for another end. The round trip test expects 0.
    const bool closed = worker.cmd_loop_run() == CommandLoop::LoopEnd::ChannelClosed;
    // Ends the player's thread before the worker itself goes away.
    worker.m_player.reset();
    return closed ? 0 : 3;
}

} // namespace

// Each test builds its own loops and lets their destructors end the threads. What the tests share
// is the log file in m_log_dir, which initTestCase sets up once before the first of them.
class tst_CommandLoop : public QObject
{
    Q_OBJECT
    QTemporaryDir m_log_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_log_dir.isValid());
        // The level must let warnings through, because an_unknown_name_is_logged searches this
        // file for one.
        config_log(m_log_dir.filePath(QStringLiteral("tesselo.log")), LogLevel::WARNING);
    }

    void self_posted_message_waits_for_the_handler()
    {
        Recorder r;
        r.cmd_loop_start_thread();
        r.cmd_send_self(RecorderMessages::nested, QStringLiteral("a"));
        QVERIFY(r.wait_for_log(3));
        QCOMPARE(r.log(), (QStringList{"a begin", "a end", "a posted"}));
    }

    void peer_and_self_sends_reach_the_right_loop()
    {
        Recorder x;
        Recorder y(x.cmd_child_pipe());
        x.cmd_loop_start_thread();
        y.cmd_loop_start_thread();
        x.cmd_send(RecorderMessages::note, QStringLiteral("x to y"));
        x.cmd_send_self(RecorderMessages::note, QStringLiteral("x to x"));
        y.cmd_send(RecorderMessages::note, QStringLiteral("y to x"));
        y.cmd_send_self(RecorderMessages::note, QStringLiteral("y to y"));
        // A loop has one queue for its own and its peer's messages, and the four sends come from
        // one thread, so both orders are fixed: x got its own message before the one from y, and y
        // got the one from x first.
        QVERIFY(x.wait_for_log(2));
        QVERIFY(y.wait_for_log(2));
        QCOMPARE(x.log(), (QStringList{"x to x", "y to x"}));
        QCOMPARE(y.log(), (QStringList{"x to y", "y to y"}));
    }

    void terminate_from_the_loop_thread_does_not_wait()
    {
        Recorder r;
        r.cmd_loop_start_thread();
        r.cmd_send_self(RecorderMessages::stop_from_inside);
        // Polls, because a terminate from the loop thread does not wait for the end. Once the loop
        // is down nothing can append to the log, so it can be compared without a further wait.
        QTRY_VERIFY(!r.is_loop_running());
        r.cmd_send_self(RecorderMessages::note, QStringLiteral("too late"));
        QCOMPARE(r.log(), QStringList{"after terminate"});
    }

    void terminate_from_another_thread_waits_for_the_end()
    {
        Recorder r;
        r.cmd_loop_start_thread();
        r.cmd_send_self(RecorderMessages::slow, 300);
        // Called while the 300 ms handler is still due or running. If it returned early, the loop
        // would still be running or the log would be empty.
        r.cmd_loop_terminate();
        QVERIFY(!r.is_loop_running());
        QCOMPARE(r.log(), QStringList{"slow done"});
    }

    void messages_behind_loop_stop_are_not_handled()
    {
        Recorder r;
        // The queue exists before the thread does, so all three messages are in place, in this
        // order, when the loop starts. That keeps the test free of timing.
        r.cmd_send_self(RecorderMessages::note, QStringLiteral("before"));
        r.cmd_send_self(LOOP_STOP);
        r.cmd_send_self(RecorderMessages::note, QStringLiteral("behind"));
        r.cmd_loop_start_thread();
        QTRY_VERIFY(!r.is_loop_running());
        QCOMPARE(r.log(), QStringList{"before"});
    }

    void unknown_and_malformed_messages_are_ignored()
    {
        Recorder r;
        r.cmd_loop_start_thread();
        post_raw(r, QStringLiteral("no_such_operation"), 1, 2);
        post_raw(r, QStringLiteral("record"));   // a member, but not in the table
        post_raw(r, QStringLiteral("note"), 42); // wrong argument type
        post_raw(r, QStringLiteral("note"));     // too few
        // One argument more than note takes: the message is refused as a whole, not handled with
        // the surplus dropped.
        post_raw(r, QStringLiteral("note"), QStringLiteral("x"), QStringLiteral("y"));
        // Marks the end: messages are handled in order, so once this note is logged, the five
        // before it have been dealt with.
        r.cmd_send_self(RecorderMessages::note, QStringLiteral("still alive"));
        QVERIFY(r.wait_for_log(1));
        r.cmd_loop_terminate();
        QCOMPARE(r.log(), QStringList{"still alive"});
    }

    void an_unknown_name_is_logged()
    {
        Recorder r;
        r.cmd_loop_start_thread();
        post_raw(r, QStringLiteral("no_such_operation"), 1, 2);
        r.cmd_send_self(RecorderMessages::note, QStringLiteral("after"));
        QVERIFY(r.wait_for_log(1));
        r.cmd_loop_terminate();
        QFile file(m_log_dir.filePath(QStringLiteral("tesselo.log")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(file.readAll());
        QVERIFY2(
            log.contains(QStringLiteral(
                "| Recorder | WARNING | Message no_such_operation ignored: no such operation")),
            qPrintable(log));
    }

    // Sends every name a sender can use through a channel, as the sender does, and looks it up
    // in the receiver's table; the table holds no name that no sender can use.
    void every_name_a_sender_uses_is_in_the_receivers_table_data()
    {
        // A row carries an index into protocols(), so ProtocolCase needs no column type of its
        // own.
        QTest::addColumn<int>("row");
        const std::vector<ProtocolCase> cases = protocols();
        for (size_t i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].title) << int(i);
    }
    void every_name_a_sender_uses_is_in_the_receivers_table()
    {
        QFETCH(int, row);
        const ProtocolCase protocol = protocols().at(size_t(row));
        const CommandTable *built = nullptr;
        try {
            built = &protocol.table(); // built, and checked against its protocol, here
        } catch (const std::logic_error &e) {
            QFAIL(e.what());
        }
        const CommandTable &table = *built;
        QVERIFY(!protocol.names.isEmpty());
        const ChannelPair channel = make_channel();
        for (const QString &name : protocol.names) {
            // The lookup goes by name alone, so the message is sent without arguments and is not
            // decoded.
            const MessageWriter w = encode_message(name);
            QVERIFY(channel.first.send(w.data(), w.fds()));
            std::optional<MessageReader> received = MessageReader::parse(channel.second.receive());
            QVERIFY(received);
            QVERIFY2(table.find(received->name()), qPrintable(name));
        }
        QStringList handled = table.names();
        QStringList sent = protocol.names;
        // The order of registration does not matter. Equal sorted lists mean that no name is
        // missing from the table and that the table has none a sender lacks.
        handled.sort();
        sent.sort();
        QCOMPARE(handled, sent);
    }

    // A peer that stops reading never makes a sender wait: what the channel cannot take waits in
    // memory, the latest-state messages only once, and goes out in order once the peer reads.
    void a_sender_never_waits_for_a_peer_that_stops_reading()
    {
        OutboxSender sender(1000);
        Recorder peer(sender.cmd_child_pipe()); // not reading yet
        const QString payload(20000, QLatin1Char('x'));
        int sent = 0;
        // Sends large notes until the first one no longer fits and has to wait in the outbox. The
        // number in front of a note is its sequence number, and the cap of 10000 keeps the loop
        // from running forever.
        while (sender.cmd_outbox_size() == 0 && sent < 10000) {
            QVERIFY(
                sender.cmd_send(RecorderMessages::note, QStringLiteral("%1 ").arg(sent) + payload));
            ++sent;
        }
        QVERIFY2(sender.cmd_outbox_size() == 1, "the channel never filled up");
        for (int i = 0; i < 2000; ++i) {
            sender.cmd_send(RecorderMessages::hello, QStringLiteral("view"), i);
            if (i % 100 == 0)
                sender.cmd_send(RecorderMessages::note, QStringLiteral("%1 ").arg(sent++));
        }
        // Waiting are the note that ended the first loop, the 20 notes sent at i = 0, 100, ...
        // 1900, and a single hello standing for 2000. That is 22, far below the limit of 1000, so
        // no overflow is reported.
        QCOMPARE(sender.cmd_outbox_size(), 1 + 20 + 1);
        QCOMPARE(sender.overflows.load(), 0);

        peer.cmd_loop_start_thread();
        // sent now includes the 20 later notes; the one more entry is the surviving hello.
        QVERIFY(peer.wait_for_log(sent + 1));
        QTest::qWait(test_waits::SETTLED_MS); // anything sent twice would be on its way
        const QStringList log = peer.log();
        QCOMPARE(log.size(), sent + 1);
        int next = 0;
        for (const QString &line : log)
            if (!line.startsWith(QStringLiteral("hello")))
                QCOMPARE(line.section(QLatin1Char(' '), 0, 0).toInt(), next++);
        QCOMPARE(log.filter(QStringLiteral("hello")),
                 QStringList{QStringLiteral("hello view 1999")});
        // The one waiting view went out after the notes that were waiting before it.
        QVERIFY(log.indexOf(QStringLiteral("hello view 1999")) > sent - 20 - 1);
        peer.cmd_loop_terminate();
    }

    void an_outbox_past_its_bound_reports_once()
    {
        OutboxSender sender(10);
        Recorder peer(sender.cmd_child_pipe()); // not reading
        const QString payload(20000, QLatin1Char('x'));
        for (int i = 0; i < 2000; ++i)
            sender.cmd_send(RecorderMessages::note, payload);
        // The hook is called when the bound is passed, not again for each further message.
        QCOMPARE(sender.overflows.load(), 1);
        // Passing the bound drops nothing: the outbox goes on growing, and the wait below sees all
        // 2000 notes arrive.
        QVERIFY(sender.cmd_outbox_size() > 10);
        peer.cmd_loop_start_thread(); // drains the channel, so both can end
        QVERIFY(peer.wait_for_log(2000));
    }

    // A message larger than the channel carries is refused at the sender, which goes on.
    void a_message_too_large_is_refused_not_thrown()
    {
        Recorder sender;
        Recorder peer(sender.cmd_child_pipe());
        peer.cmd_loop_start_thread();
        // A text of this many characters cannot fit, since the message also carries its name.
        // cmd_send reports that with false, and the small note after it proves the channel still
        // works.
        QVERIFY(
            !sender.cmd_send(RecorderMessages::note, QString(MAX_MESSAGE_SIZE, QLatin1Char('x'))));
        QVERIFY(sender.cmd_send(RecorderMessages::note, QStringLiteral("small")));
        QVERIFY(peer.wait_for_log(1));
        QCOMPARE(peer.log(), QStringList{QStringLiteral("small")});
    }

    void failing_init_reaches_the_crash_function()
    {
        Recorder r;
        QString crash;
        std::mutex m;
        r.set_crash_function([&](const QString &text) {
            std::lock_guard lock(m);
            crash = text;
        });
        r.cmd_send_self(RecorderMessages::note, QStringLiteral("queued"));
        // The function passed in runs on the loop thread before the queue is read, so the note
        // already queued is not handled when it throws.
        r.cmd_loop_start_thread([] { throw std::runtime_error("init broke"); });
        QTRY_VERIFY(!r.is_loop_running());
        std::lock_guard lock(m);
        QVERIFY2(crash.startsWith(QStringLiteral("Exception in thread\nRecorder\n")),
                 qPrintable(crash));
        QVERIFY(crash.contains(QStringLiteral("init broke")));
        QVERIFY(r.log().isEmpty());
    }

    void failing_handler_ends_the_loop_with_a_crash()
    {
        Recorder r;
        std::atomic<int> crashes{0};
        r.set_crash_function([&](const QString &text) {
            if (text.contains(QStringLiteral("handler broke")))
                ++crashes;
        });
        r.cmd_loop_start_thread();
        r.cmd_send_self(RecorderMessages::fail, QStringLiteral("handler broke"));
        // Queued behind the failing message; the empty log shows that the loop takes nothing more
        // after a handler has thrown.
        r.cmd_send_self(RecorderMessages::note, QStringLiteral("never"));
        QTRY_VERIFY(!r.is_loop_running());
        QCOMPARE(crashes.load(), 1);
        QVERIFY(r.log().isEmpty());
    }

    void closed_channel_ends_the_loop_and_is_reported()
    {
        ChannelPair channel = make_channel();
        // The loop gets one end and an empty second one. If it held the other end too, the channel
        // would stay open and the end of file would not come.
        Recorder r(ChannelPair{channel.first, ChannelEnd()});
        channel = ChannelPair(); // the only holder of the other end lets go
        std::atomic<int> reports{0};
        r.set_crash_function([&](const QString &text) {
            if (text.startsWith(QStringLiteral("Command channel closed")))
                ++reports;
        });
        r.cmd_loop_start_thread();
        QTRY_VERIFY(!r.is_loop_running());
        QCOMPARE(reports.load(), 1);
    }

    void concurrent_senders_arrive_whole_and_once()
    {
        Recorder r;
        r.cmd_loop_start_thread();
        // Used just for sending, so its own loop is not started. Both threads below share it,
        // which puts two senders on one channel at the same time.
        CommandLoop peer(r.cmd_child_pipe());
        constexpr int per_sender = 2000;
        auto send_all = [&](int sender) {
            for (int seq = 0; seq < per_sender; ++seq)
                peer.cmd_send(RecorderMessages::burst, sender, seq,
                              QByteArray(1000 + seq % 500, char('a' + sender)));
        };
        std::thread first(send_all, 0);
        std::thread second(send_all, 1);
        first.join();
        second.join();
        QVERIFY(r.wait_for_burst(2 * per_sender));
        // Ends the loop before the fields are read without the lock. A duplicate queued ahead of
        // the stop is still handled and would push the count above 4000.
        r.cmd_loop_terminate();
        QCOMPARE(r.m_burst_count, 2 * per_sender);
        QCOMPARE(int(r.m_burst.size()), 2 * per_sender);
        QCOMPARE(r.m_broken, 0);
    }

    // Bytes a worker may receive that no sender of this build writes: each is refused as a
    // malformed message, without building what it describes.
    void malformed_arguments_are_refused_data()
    {
        QTest::addColumn<QByteArray>("arguments");
        // Picks the message the bytes belong to: 0 for new_player, 1 for init_worker.
        QTest::addColumn<int>("message");
        auto bytes = [](const std::function<void(QDataStream &)> &fill) {
            QByteArray b;
            QDataStream ds(&b, QIODevice::WriteOnly);
            // The same stream version as real messages, so a refusal is due to the content and not
            // to a different encoding.
            ds.setVersion(MESSAGE_STREAM_VERSION);
            fill(ds);
            return b;
        };
        // new_player: id, initial data, two ends.
        QTest::newRow("a picture in the initial data") << bytes([](QDataStream &ds) {
            // As QDataStream writes a map holding a pixmap-typed variant; reading one
            // in a worker, which has no GUI application, aborts.
            ds << QStringLiteral("id") << quint32(1) << QStringLiteral("win_id")
               << quint32(QMetaType::QPixmap) << qint8(0) << quint32(0) << qint32(-1) << qint32(-1);
        }) << 0;
        QTest::newRow("a nested map in the initial data") << bytes([](QDataStream &ds) {
            ds << QStringLiteral("id") << quint32(1) << QStringLiteral("k") << quint8('m');
        }) << 0;
        // The count claims 4294967295 entries and no bytes follow it, so a reader that reserved
        // room by the count would fail before it noticed.
        QTest::newRow("an initial data map of 2^32-1 entries")
            << bytes([](QDataStream &ds) { ds << QStringLiteral("id") << quint32(0xffffffff); })
            << 0;
        // Claims 1073741824 bytes of text, but just 7 follow: the four-byte length of the array
        // and its three letters.
        QTest::newRow("an id claiming a gibibyte")
            << bytes([](QDataStream &ds) { ds << quint32(0x40000000) << QByteArray("abc"); }) << 0;
        // init_worker: kind, id, then the options list.
        QTest::newRow("an option list of 2^28 texts") << bytes([](QDataStream &ds) {
            ds << QStringLiteral("InstanceProcessVLCHW") << QStringLiteral("id")
               << quint32(0x10000000) << QStringLiteral("--x");
        }) << 1;
    }
    void malformed_arguments_are_refused()
    {
        QFETCH(QByteArray, arguments);
        QFETCH(int, message);
        const bool is_new_player = message == 0;
        QByteArray data;
        {
            QDataStream ds(&data, QIODevice::WriteOnly);
            ds.setVersion(MESSAGE_STREAM_VERSION);
            // A header the reader accepts: version, name and a one-byte argument count. new_player
            // has 4, as its channel pair counts as two ends, and init_worker has 1, a WorkerStart.
            ds << MESSAGE_VERSION
               << (is_new_player ? WorkerMessages::new_player.name()
                                 : WorkerStartMessages::init_worker.name())
               << quint8(is_new_player ? 4 : 1);
        }
        // Appended as raw bytes; streaming the array would put its length in front and shift
        // everything the decoder reads.
        data += arguments;
        ChannelEnd::Received received;
        received.status = ChannelEnd::Received::Status::Message;
        received.data = data;
        std::optional<MessageReader> reader = MessageReader::parse(std::move(received));
        // The header has to parse, so that the refusal under test is the one made by
        // decode_arguments.
        QVERIFY(reader);
        if (is_new_player) {
            std::tuple<QString, QVariantMap, ChannelEnd, ChannelEnd> args;
            QVERIFY(!decode_arguments(*reader, args));
        } else {
            std::tuple<WorkerStart> args;
            QVERIFY(!decode_arguments(*reader, args));
        }
    }

    void records_arrive_whole()
    {
        Recorder r;
        r.cmd_loop_start_thread();
        QVariantMap data{{QStringLiteral("win_id"), 0x4a00007}};
        // Values differ from what a fresh Recorder holds, such as STRETCH against FIT and 1.25
        // against 0, so a field that was not delivered shows.
        r.cmd_send_self(RecorderMessages::records, sample_input(), sample_media(),
                        VideoCrop{5, 6, 7, 8}, AudioChannelMode::DOLBYS, VideoAspect::STRETCH,
                        std::make_pair(1920, 1080), data, std::optional<int>(), 1.25);
        QVERIFY(r.wait_for_log(1));
        r.cmd_loop_terminate();
        verify_echo(*r.m_echo);
        QCOMPARE(r.m_aspect, VideoAspect::STRETCH);
        QCOMPARE(r.m_data, data);
        QCOMPARE(r.m_absent, std::optional<int>());
        QCOMPARE(r.m_rate, 1.25);
    }

    void duplicate_message_names_are_refused()
    {
        CommandTable t;
        TESSELO_COMMAND(t, Recorder, RecorderMessages, note);
        QVERIFY_EXCEPTION_THROWN(TESSELO_COMMAND(t, Recorder, RecorderMessages, note),
                                 std::logic_error);
        // Refused although this table has not registered the name and the handler's type fits:
        // loop_stop is reserved for the loop itself.
        QVERIFY_EXCEPTION_THROWN(
            t.add<Recorder>(MessageName<QString>("loop_stop"), &Recorder::note), std::logic_error);
        // A table that misses a message of its protocol fails when it is built.
        QVERIFY_EXCEPTION_THROWN(t.check_handles<RecorderMessages>(), std::logic_error);
    }

    void round_trip_through_a_child_process()
    {
        // The worker-side channel reaches the child as descriptor 3; the driver's channel then
        // travels inside a message, and the child uses it in both directions.
        ChannelPair bootstrap = make_channel();
        const pid_t pid = spawn_with_channel(QCoreApplication::applicationFilePath(), {ECHO_CHILD},
                                             bootstrap.second);
        bootstrap.second = ChannelEnd(); // only the child holds that end now
        QVERIFY(pid > 0);

        Recorder driver;
        driver.cmd_loop_start_thread();
        // Used for sending alone. It holds another copy of the parent's end, so both it and
        // bootstrap have to go before the child can see the end of file.
        auto parent_side =
            std::make_unique<CommandLoop>(ChannelPair{bootstrap.first, ChannelEnd()});
        parent_side->cmd_send(EchoWorkerMessages::new_player, QStringLiteral("00112233aabbccdd"),
                              QVariantMap{{QStringLiteral("win_id"), 77}}, driver.cmd_child_pipe());
        QVERIFY(driver.wait_for_log(1));
        QCOMPARE(driver.log().first(), QStringLiteral("hello 00112233aabbccdd 77"));

        driver.cmd_send(EchoPlayerMessages::echo, sample_input(), sample_media(),
                        VideoCrop{5, 6, 7, 8}, AudioChannelMode::DOLBYS,
                        std::make_pair(1920, 1080));
        QVERIFY(driver.wait_for_log(2));
        verify_echo(*driver.m_echo);

        // Closing the first channel ends the child's loop with end of file, and the child exits.
        bootstrap = ChannelPair();
        parent_side.reset();
        int status = -1;
        bool reaped = false;
        // Polls for at most 400 times 50 ms, 20 seconds. WNOHANG makes waitpid return 0 while the
        // child runs, so a child that hangs fails the test instead of blocking it.
        for (int i = 0; i < 400 && !reaped; ++i) {
            reaped = ::waitpid(pid, &status, WNOHANG) == pid;
            if (!reaped)
                std::this_thread::sleep_for(50ms);
        }
        QVERIFY(reaped);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
};

int main(int argc, char **argv)
{
    // Decided before the isolation, the application object and QTest come into play, so the child
    // runs the echo worker and no tests.
    if (argc > 1 && ECHO_CHILD == QString::fromLocal8Bit(argv[1]))
        return run_echo_child();
    test_main::Isolation isolation;
    QCoreApplication app(argc, argv);
    tst_CommandLoop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_command_loop.moc"
