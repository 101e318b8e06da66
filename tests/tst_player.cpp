// The player core with real libVLC on clips made by ffmpeg: the loading stages and their reports,
// the initial state, errors, snapshots, and cleanup at every stage. The player runs on its own
// command-loop thread and reports to a driver-side loop, as in a worker.
#include "multiprocess/message_records.h"
#include "utils/libvlc.h"
#include "utils/logging.h"
#include "utils/settings.h"
#include "vlc_player/instance.h"
#include "vlc_player/player_messages.h"
#include "vlc_player/player_threaded.h"
#include "vlc_player/tracks.h"

#include "test_files.h"
#include "test_main.h"
#include "test_waits.h"

#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <random>
#include <thread>

using namespace tesselo;
using namespace std::chrono_literals;

namespace {

// The test's own marker, posted behind everything the player may still send.
#define MARKER_MESSAGES(X) X(marker, ())
TESSELO_PROTOCOL(MarkerMessages, MARKER_MESSAGES)

struct Report
{
    QString name;
    QString text;
    // Its meaning depends on the name: the percentage of a status, milliseconds for time and
    // length, 1 or 0 for paused or playing. Other reports leave it at 0.
    qint64 number = 0;
};

// The driver side: records every message the player sends, in order.
class Driver final : public CommandLoopThreaded
{
public:
    Driver()
        : CommandLoopThreaded(QStringLiteral("TestDriver"))
    {
        // Started in the constructor body, when the mutex, the list and this class's
        // command_table() are already in place, because the thread may need them as soon as it
        // runs.
        cmd_loop_start_thread();
    }
    // The loop is ended here and not left to the base class: by the time the base destructor runs,
    // the report list, the mutex and this class's handlers are gone.
    ~Driver() override { cmd_loop_terminate(); }

    void update_status_emit(const QString &status, int percent)
    {
        add({"status", status, percent});
    }
    void error_state(const QString &text) { add({"error", text, 0}); }
    void time_changed_emit(qint64 ms, qint64) { add({"time", {}, ms}); }
    void length_changed_emit(qint64 ms) { add({"length", {}, ms}); }
    void playback_status_changed_emit(bool is_paused) { add({"paused", {}, is_paused ? 1 : 0}); }
    void load_video_done(const Media &media)
    {
        // The media is stored and the report filed under one lock, so a waiter woken by "loaded"
        // finds the media in place. It calls push() and not add(), since add() would lock the same
        // non-recursive mutex again.
        std::lock_guard lock(m_mutex);
        m_media = media;
        push({"loaded", {}, 0});
    }
    void snapshot_taken_emit(const QString &path) { add({"snapshot", path, 0}); }
    void video_dimensions_changed_emit(int, const QSize &size)
    {
        // The size goes into the text as width x height, such as "320x240"; the first argument is
        // dropped.
        add({"dimensions", QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), 0});
    }
    void marker() { add({"marker", {}, 0}); }

    // Waits until a report with this name (and text, when given) has arrived.
    bool wait_for(const QString &name, std::chrono::seconds timeout = 60s, const QString &text = {})
    {
        // The search covers the whole history, so a report that came before the call counts and
        // the wait ends at once. To wait for a further report of the same name, watch the growing
        // list instead, as the tests do with reports(). False means the time ran out.
        std::unique_lock lock(m_mutex);
        return m_cv.wait_for(lock, timeout, [&] { return index_of(name, text) >= 0; });
    }
    bool wait_for_any(const QStringList &names, std::chrono::seconds timeout)
    {
        // Tells only that one of the names arrived, not which. Callers look it up afterwards with
        // index(), where -1 means that name is absent.
        std::unique_lock lock(m_mutex);
        return m_cv.wait_for(lock, timeout, [&] {
            for (const QString &n : names)
                if (index_of(n, {}) >= 0)
                    return true;
            return false;
        });
    }
    std::vector<Report> reports() const
    {
        // Returns a copy, so a test can walk the list without the lock while the driver's thread
        // goes on appending.
        std::lock_guard lock(m_mutex);
        return m_reports;
    }
    int index(const QString &name, const QString &text = {}) const
    {
        // Gives the position of the first match, or -1. Reports are only ever appended, so a
        // position stays valid and two positions can be compared to tell which report came first.
        std::lock_guard lock(m_mutex);
        return index_of(name, text);
    }
    Media media() const
    {
        // Call this only after a "loaded" report: until then the optional is empty and must not be
        // dereferenced.
        std::lock_guard lock(m_mutex);
        return *m_media;
    }

protected:
    const CommandTable &command_table() const override
    {
        // Built once, at the first call, and shared by all Driver objects. The initialisation of a
        // local static is thread-safe, so it does not matter which thread asks first.
        static const CommandTable table = [] {
            CommandTable t;
            TESSELO_COMMAND(t, Driver, DriverMessages, update_status_emit);
            TESSELO_COMMAND(t, Driver, DriverMessages, error_state);
            TESSELO_COMMAND(t, Driver, DriverMessages, time_changed_emit);
            TESSELO_COMMAND(t, Driver, DriverMessages, length_changed_emit);
            TESSELO_COMMAND(t, Driver, DriverMessages, playback_status_changed_emit);
            TESSELO_COMMAND(t, Driver, DriverMessages, load_video_done);
            TESSELO_COMMAND(t, Driver, DriverMessages, snapshot_taken_emit);
            TESSELO_COMMAND(t, Driver, DriverMessages, video_dimensions_changed_emit);
            TESSELO_COMMAND(t, Driver, MarkerMessages, marker);
            t.check_handles<DriverMessages>();
            return t;
        }();
        return table;
    }

private:
    void add(Report r)
    {
        std::lock_guard lock(m_mutex);
        push(std::move(r));
    }
    void push(Report r)
    {
        // The caller holds m_mutex. All waiters are woken because each one checks its own
        // condition against the new list.
        m_reports.push_back(std::move(r));
        m_cv.notify_all();
    }
    int index_of(const QString &name, const QString &text) const
    {
        // The caller holds m_mutex. An empty text matches any text, so this cannot look for a
        // report whose text is empty; tests for that read the report itself.
        for (size_t i = 0; i < m_reports.size(); ++i)
            if (m_reports[i].name == name && (text.isEmpty() || m_reports[i].text == text))
                return int(i);
        return -1;
    }
    // Mutable so that the const readers can lock it. It guards both the report list and the media,
    // which the driver's thread writes and the test thread reads.
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<Report> m_reports;
    std::optional<Media> m_media;
};

bool run_ffmpeg(const QStringList &args)
{
    QProcess p;
    // With -y an existing file is overwritten without a question, which nobody could answer here.
    // A program that cannot be started, runs over two minutes or exits with a code other than 0
    // gives false.
    p.start(QStringLiteral("ffmpeg"), QStringList{"-y", "-v", "error"} + args);
    return p.waitForFinished(120000) && p.exitCode() == 0;
}

double probe_duration_ms(const QString &path)
{
    QProcess p;
    // These options reduce the output to the bare number of seconds, so "6.000000" becomes 6000.0.
    // If the run fails, the text is empty and the result 0, which makes the caller's comparison
    // fail.
    p.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "format=duration", "-of",
                                        "default=noprint_wrappers=1:nokey=1", path});
    p.waitForFinished(30000);
    return p.readAllStandardOutput().trimmed().toDouble() * 1000.0;
}

// The media player's own track ids of one kind, without libVLC's leading "Disable" entry.
QList<int> player_track_ids(libvlc_media_player_t *mp, bool video)
{
    // The list may be null when the player has no tracks yet, which gives an empty result; that
    // lets callers poll this function until the streams are found.
    libvlc_track_description_t *list = video ? vlc().libvlc_video_get_track_description(mp)
                                             : vlc().libvlc_audio_get_track_description(mp);
    QList<int> ids;
    // Starts at the second entry and leaves the head pointer alone, because the release below
    // needs the head to free the whole chain. The ids are plain numbers and outlive it.
    for (libvlc_track_description_t *d = list ? list->p_next : nullptr; d; d = d->p_next)
        ids << d->i_id;
    if (list)
        vlc().libvlc_track_description_list_release(list);
    return ids;
}

// A player whose loaded media the test makes up, to see what travels and what cannot.
class ReportingPlayer final : public VlcPlayerThreaded
{
public:
    using VlcPlayerThreaded::VlcPlayerThreaded;
    // Makes the notification callable from the test, which runs it on its own thread without
    // loading anything.
    void report(const Media &media) { notify_load_video_done(media); }
};

int closed_port()
{
    QTcpServer server;
    // Port 0 lets the system choose a free port, so the number is one that nothing else was
    // listening on.
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort(); // closed again when the server goes
}

} // namespace

class tst_Player : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_clip;
    // Has to be empty between tests: failed_snapshot_leaves_no_folder lists it and accepts no
    // entry at all, so a test that puts something here removes it again.
    QString m_tmp;
    std::unique_ptr<InstanceVLC> m_instance;

    MediaInput input_for(const QString &uri, bool paused = false, qint64 position = 0)
    {
        MediaInput in;
        in.uri = uri;
        // A 16:9 cell, while the test clip is 4:3. A test that depends on the picture filling the
        // cell uncut sets its own size, as the first snapshot test does.
        in.size = QSize(640, 360);
        in.video = Video(VideoURI::trusted(uri));
        in.video.is_paused = paused;
        // In milliseconds, the same unit as the "time" reports it is compared with.
        in.video.current_position = position;
        return in;
    }

    struct Session
    {
        // Declared before the player so that it is destroyed after it: members go in reverse
        // order, and the player reports through a pipe it got from this driver.
        std::unique_ptr<Driver> driver = std::make_unique<Driver>();
        std::unique_ptr<VlcPlayerThreaded> player;
    };

    Session start(const MediaInput &input)
    {
        Session s;
        // The player takes its end of the pipe from the driver, so the driver must exist first.
        // The load then goes through the driver's queue to the player's loop, and this function
        // returns without waiting for it; tests wait for the reports they need.
        s.player = std::make_unique<VlcPlayerThreaded>(m_instance->vlc_instance(),
                                                       s.driver->cmd_child_pipe());
        s.player->start();
        s.driver->cmd_send(PlayerMessages::load_video, input);
        return s;
    }

    // Cleans the player up through its own queue, destroys it, and proves that nothing it
    // sends can arrive behind a marker posted afterwards.
    void end_and_check_silence(Session &s)
    {
        // The session's player is null after this function, but the driver lives on with its
        // reports, so callers can still read them. A failed check returns from this helper only; a
        // caller that goes on with other work has to ask QTest::currentTestFailed().
        s.driver->cmd_send(PlayerMessages::cleanup);
        s.player.reset();
        s.driver->cmd_send_self(MarkerMessages::marker);
        QVERIFY(s.driver->wait_for(QStringLiteral("marker"), 10s));
        // Anything still on its way would arrive behind the marker.
        std::this_thread::sleep_for(std::chrono::milliseconds(test_waits::SETTLED_MS));
        // The marker must be the last entry, not just present: a single report filed after it
        // means that the player was still sending when it should have been gone.
        const auto reports = s.driver->reports();
        QCOMPARE(reports.back().name, QStringLiteral("marker"));
    }

    void set_init_timeout(int seconds)
    {
        // The value goes into the stored settings and not into a player, so it stays for later
        // tests. Whoever changes it puts 30 back.
        Settings().set(keys::player_video_init_timeout, seconds);
        Settings().sync();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_tmp = m_dir.filePath(QStringLiteral("tmp"));
        QDir().mkpath(m_tmp);
        // Set only after m_dir was made, so m_dir itself stays in the system's usual place and
        // only temporary folders made from here on land in m_tmp.
        qputenv("TMPDIR", QFile::encodeName(m_tmp)); // snapshot folders land here
        init_vlc();
        m_clip = m_dir.filePath(QStringLiteral("clip.mp4"));
        // Three generated inputs are mapped in a fixed order: picture, then the tone tagged eng,
        // then the one tagged fra. Other tests rely on the details: 320x240 at 25 frames a second,
        // six seconds, a key frame at least every 25 frames and so each second, and the index
        // moved to the front by +faststart.
        QVERIFY(run_ffmpeg({"-f",
                            "lavfi",
                            "-i",
                            "testsrc=size=320x240:rate=25:duration=6",
                            "-f",
                            "lavfi",
                            "-i",
                            "sine=frequency=440:duration=6",
                            "-f",
                            "lavfi",
                            "-i",
                            "sine=frequency=660:duration=6",
                            "-map",
                            "0:v",
                            "-map",
                            "1:a",
                            "-map",
                            "2:a",
                            "-c:v",
                            "libx264",
                            "-pix_fmt",
                            "yuv420p",
                            "-g",
                            "25",
                            "-c:a",
                            "aac",
                            "-metadata:s:a:0",
                            "language=eng",
                            "-metadata:s:a:1",
                            "language=fra",
                            "-movflags",
                            "+faststart",
                            m_clip}));
        // The dummy outputs let libVLC play at normal speed without a sound device or a window, so
        // the tests run on a machine that has neither.
        m_instance = std::make_unique<InstanceVLC>(LogLevel::DISABLED,
                                                   QStringList{"--aout=adummy", "--vout=vdummy"});
        m_instance->init_instance();
        set_init_timeout(30);
    }

    // Each test ends its own players first, so nothing made from the instance is in use when it
    // goes.
    void cleanupTestCase() { m_instance.reset(); }

    void loads_in_stages_and_describes_the_media()
    {
        Session s = start(input_for(m_clip));
        QVERIFY(s.driver->wait_for(QStringLiteral("loaded")));
        // The first time report comes after "loaded" and "paused", so waiting for it ensures that
        // the two entries read behind "loaded" below exist.
        QVERIFY(s.driver->wait_for(QStringLiteral("time")));
        const int buffering =
            s.driver->index(QStringLiteral("status"), QStringLiteral("Buffering"));
        const int preparing =
            s.driver->index(QStringLiteral("status"), QStringLiteral("Preparing video output"));
        const int loaded = s.driver->index(QStringLiteral("loaded"));
        // This check and the two below also prove that all three reports arrived. A missing
        // "Preparing" would be -1 and fail against buffering, and a missing "loaded" would fail
        // against preparing.
        QVERIFY(buffering >= 0);
        QVERIFY(buffering < preparing);
        QVERIFY(preparing < loaded);
        const auto reports = s.driver->reports();
        // Right behind "loaded" the player states its initial state in a fixed order: first
        // whether it is paused, then its time. Here that is playing (0) at 0 ms.
        QCOMPARE(reports.at(size_t(loaded) + 1).name, QStringLiteral("paused"));
        QCOMPARE(reports.at(size_t(loaded) + 1).number, 0);
        QCOMPARE(reports.at(size_t(loaded) + 2).name, QStringLiteral("time"));
        QCOMPARE(reports.at(size_t(loaded) + 2).number, 0);
        QCOMPARE(s.driver->index(QStringLiteral("error")), -1);

        const Media media = s.driver->media();
        // The player and ffprobe each work out the duration in their own way, so a difference of
        // up to 50 ms is accepted.
        QVERIFY2(std::abs(double(media.length) - probe_duration_ms(m_clip)) <= 50,
                 qPrintable(QString::number(media.length)));
        QCOMPARE(media.video_tracks.size(), 1);
        const VideoTrack &video = media.video_tracks.begin()->second;
        QCOMPARE(video.video_dimensions, QSize(320, 240));
        QCOMPARE(video.fps, std::optional<double>(25.0));
        QCOMPARE(media.audio_tracks.size(), 2);
        QStringList languages;
        for (const auto &entry : media.audio_tracks)
            languages << entry.second.language.value_or(QString());
        QCOMPARE(languages, (QStringList{"eng", "fra"}));
        QCOMPARE(media.cur_video_track_id, std::optional<int>(media.video_tracks.begin()->first));
        QVERIFY(media.cur_audio_track_id.has_value());
        QVERIFY(!media.is_live());
        end_and_check_silence(s);
    }

    // A file's track titles can be as long as it likes: they arrive cut with an ellipsis, and
    // the description travels where the titles alone would be larger than the channel.
    void long_track_titles_arrive_trimmed()
    {
        const QString path = m_dir.filePath(QStringLiteral("titles.mkv"));
        QStringList args{"-f", "lavfi", "-i",   "color=c=gray:size=160x120:rate=25:duration=3",
                         "-f", "lavfi", "-i",   "anullsrc=r=8000:cl=mono",
                         "-t", "3",     "-map", "0:v"};
        // Sixty audio tracks come from the same silent input, each with its own title: its number
        // followed by 4000 times é. That makes over 240,000 characters, and each é takes two bytes
        // in UTF-8 as well as in UTF-16, so the titles alone come to about 480,000 bytes.
        for (int i = 0; i < 60; ++i)
            args << "-map"
                 << "1:a" << QStringLiteral("-metadata:s:a:%1").arg(i)
                 << QStringLiteral("title=%1%2").arg(i).arg(QString(4000, QChar(0x00e9)));
        args << "-c:v"
             << "libx264"
             << "-pix_fmt"
             << "yuv420p"
             << "-c:a"
             << "pcm_s16le" << path;
        QVERIFY(run_ffmpeg(args));
        Session s = start(input_for(path));
        // Waits for an error as well, so that a failed load shows at once in the next check
        // instead of using up the minute. The media may be read only after that check.
        QVERIFY(s.driver->wait_for_any({QStringLiteral("loaded"), QStringLiteral("error")}, 60s));
        QCOMPARE(s.driver->index(QStringLiteral("error")), -1);
        const Media media = s.driver->media();
        QCOMPARE(media.audio_tracks.size(), 60);
        int titled = 0;
        for (const auto &entry : media.audio_tracks) {
            const std::optional<QString> &title = entry.second.description;
            // Shorter or missing titles are skipped here and not failed; the count after the loop
            // catches them, as it must reach all 60.
            if (!title || title->size() < MAX_TRACK_TEXT)
                continue;
            ++titled;
            // The limit includes the ellipsis: a cut title is exactly MAX_TRACK_TEXT characters
            // long, the last one being the ellipsis.
            QCOMPARE(title->size(), MAX_TRACK_TEXT);
            QVERIFY(title->endsWith(QChar(0x2026)));
        }
        QCOMPARE(titled, 60);
        end_and_check_silence(s);
    }

    void a_description_too_large_fails_only_its_video()
    {
        auto driver = std::make_unique<Driver>();
        // This player is never started and loads nothing; report() is called directly. It is
        // declared after the driver, so it is destroyed first.
        auto player =
            std::make_unique<ReportingPlayer>(m_instance->vlc_instance(), driver->cmd_child_pipe());
        Media media;
        // Each text is exactly at the limit for a single one, so cutting texts cannot make this
        // fit. The size comes from the number of them: 3000 tracks with three texts each are 9000
        // texts of full length.
        for (int i = 0; i < 3000; ++i) {
            AudioTrack track;
            track.codec = QString(MAX_TRACK_TEXT, QLatin1Char('c'));
            track.language = QString(MAX_TRACK_TEXT, QLatin1Char('l'));
            track.description = QString(MAX_TRACK_TEXT, QLatin1Char('d'));
            media.audio_tracks.insert(i, track);
        }
        player->report(media);
        QVERIFY(
            driver->wait_for(QStringLiteral("error"), 10s,
                             QStringLiteral("The media's description is too large to pass on")));
        // The error takes the place of the description: nothing of the media that was too large
        // reaches the driver as loaded.
        QCOMPARE(driver->index(QStringLiteral("loaded")), -1);
        // The channel still carries the next description.
        player->report(Media{});
        QVERIFY(driver->wait_for(QStringLiteral("loaded"), 10s));
    }

    void paused_start_stays_paused()
    {
        Session s = start(input_for(m_clip, true, 2000));
        QVERIFY(s.driver->wait_for(QStringLiteral("loaded")));
        QVERIFY(s.driver->wait_for(QStringLiteral("time")));
        // A playing player reports its time several times a second.
        constexpr auto quiet = 1s;
        // The quiet time begins after the first time report, so a player that wrongly runs on
        // would have added more reports before the list is read.
        std::this_thread::sleep_for(quiet);
        const auto reports = s.driver->reports();
        const int loaded = s.driver->index(QStringLiteral("loaded"));
        QCOMPARE(s.driver->index(QStringLiteral("error")), -1); // the paused event was silent
        QCOMPARE(reports.at(size_t(loaded) + 1).name, QStringLiteral("paused"));
        QCOMPARE(reports.at(size_t(loaded) + 1).number, 1);
        QCOMPARE(reports.at(size_t(loaded) + 2).number, 2000);
        // With "loaded" at position n, "paused" is n + 1 and the time n + 2, which makes n + 3
        // entries. One more report of whatever kind breaks the count.
        QCOMPARE(int(reports.size()), loaded + 3); // no time and no playing report since
        end_and_check_silence(s);
    }

    void initial_time_is_reached()
    {
        Session s = start(input_for(m_clip, false, 3000));
        QVERIFY(s.driver->wait_for(QStringLiteral("loaded")));
        // More than n + 4 entries, with "loaded" at n, means at least two reports beyond the
        // initial paused and time. So the loop below sees more than the start position the player
        // was told.
        QTRY_VERIFY_WITH_TIMEOUT(s.driver->reports().size() > size_t(s.driver->index("loaded")) + 4,
                                 10000);
        const auto reports = s.driver->reports();
        // Starts at the initial time report, two behind "loaded". No time may lie below 3000 ms: a
        // player that began at 0 and jumped afterwards would give itself away here.
        for (size_t i = size_t(s.driver->index(QStringLiteral("loaded"))) + 2; i < reports.size();
             ++i)
            if (reports[i].name == QLatin1String("time"))
                QVERIFY2(reports[i].number >= 3000, qPrintable(QString::number(reports[i].number)));
        end_and_check_silence(s);
    }

    void failures_end_in_an_error_text_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("text");
        // libVLC makes a media of any path; a missing file or a refused connection fails when it
        // is opened, which libVLC reports as a bare error event: the text names the cause the
        // file system or the network gives.
        QTest::newRow("missing file")
            << QStringLiteral("/nonexistent/none.mp4") << QStringLiteral("File not found");
        // Short words in the first column are not addresses but keys: the test turns each into a
        // file it writes itself. The missing file and the unreachable address are passed on as
        // they stand.
        QTest::newRow("empty file") << QStringLiteral("empty") << QStringLiteral("Empty file");
        // No demuxer finds a picture, so the input ends before it was ever loaded.
        QTest::newRow("truncated file")
            << QStringLiteral("truncated") << QStringLiteral("Damaged file");
        // A recording cut short: the header box, then pictures, but never the index.
        QTest::newRow("no index") << QStringLiteral("no index") << QStringLiteral("Damaged file");
        QTest::newRow("random bytes")
            << QStringLiteral("random") << QStringLiteral("Unknown or unsupported format");
        QTest::newRow("not media") << QStringLiteral("text") << QStringLiteral("Not a media file");
        QTest::newRow("unreachable url")
            << QStringLiteral("http://127.0.0.1:%1/x.mp4").arg(closed_port())
            << QStringLiteral("Connection refused");
    }
    void failures_end_in_an_error_text()
    {
        QFETCH(QString, uri);
        QFETCH(QString, text);
        if (uri == QLatin1String("truncated")) {
            uri = m_dir.filePath(QStringLiteral("truncated.mp4"));
            // Cutting the front off works because the clip has its index there. The files are
            // local to this block, so they are flushed and closed before the player opens the
            // result; the same holds for the blocks below.
            QFile in(m_clip), out(uri);
            QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
            out.write(in.read(1024)); // the header is cut inside the track table
        } else if (uri == QLatin1String("no index")) {
            uri = m_dir.filePath(QStringLiteral("no_index.mp4"));
            QFile out(uri);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QByteArray::fromHex("00000018667479706973736f6d0000020069736f6d6d703431"));
            // The box's length counts its own 8 bytes of header as well: 0x10000 bytes of content
            // plus 8 give 0x00010008. The box is therefore complete, and what the file lacks is
            // only the index.
            QByteArray mdat = QByteArray::fromHex("00010008") + "mdat";
            mdat += QByteArray(0x10000, '\x5a');
            out.write(mdat);
        } else if (uri == QLatin1String("random")) {
            uri = m_dir.filePath(QStringLiteral("random.mp4"));
            QFile out(uri);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // The fixed seed writes the same bytes in each run, so a result can be repeated. The
            // loop makes 12,500 words of 4 bytes, 50,000 bytes in all.
            QRandomGenerator generator(26);
            for (int i = 0; i < 50000 / 4; ++i) {
                const quint32 word = generator.generate();
                out.write(reinterpret_cast<const char *>(&word), sizeof(word));
            }
        } else if (uri == QLatin1String("empty")) {
            uri = m_dir.filePath(QStringLiteral("empty.mp4"));
            QFile out(uri);
            // Opening the file for writing creates it with no content, which is all this case
            // needs.
            QVERIFY(out.open(QIODevice::WriteOnly));
        } else if (uri == QLatin1String("text")) {
            uri = m_dir.filePath(QStringLiteral("notes.mp4"));
            QFile out(uri);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QByteArray("These are notes, not a video.\n").repeated(200));
        }
        set_init_timeout(8);
        Session s = start(input_for(uri));
        const bool ended =
            s.driver->wait_for_any({QStringLiteral("error"), QStringLiteral("loaded")}, 60s);
        // Put back before the first check, because a failed QVERIFY returns from the test at once
        // and would leave the short timeout to the tests that follow.
        set_init_timeout(30);
        QVERIFY(ended);
        const int error = s.driver->index(QStringLiteral("error"));
        // One of the two reports has arrived by now, so no error here means the media was loaded.
        // The check also keeps -1 from being used as a position below.
        QVERIFY2(error >= 0, "the failed media was reported as loaded");
        QCOMPARE(s.driver->reports().at(size_t(error)).text, text);
        end_and_check_silence(s);
    }

    // The list player plays a file again and again; a short audio file is stopped on the
    // way back now and then, which is no error.
    void short_audio_files_loop_without_error_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("codec");
        QTest::newRow("flac") << QStringLiteral("loop.flac") << QStringLiteral("flac");
        QTest::newRow("opus") << QStringLiteral("loop.opus") << QStringLiteral("libopus");
    }
    void short_audio_files_loop_without_error()
    {
        QFETCH(QString, name);
        QFETCH(QString, codec);
        const QString path = m_dir.filePath(name);
        QVERIFY(run_ffmpeg(
            {"-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-c:a", codec, path}));
        Session s = start(input_for(path));
        QVERIFY(s.driver->wait_for(QStringLiteral("loaded")));
        // A loop shows as time going backwards: 0, 1400, 2800, 100 counts one. The last value
        // starts at -1, below any real time, so the first report is not counted.
        const auto loops = [&] {
            int count = 0;
            qint64 last = -1;
            for (const Report &r : s.driver->reports())
                if (r.name == QLatin1String("time")) {
                    if (r.number < last)
                        ++count;
                    last = r.number;
                }
            return count;
        };
        // An error ends the wait too, as no further loops are to be expected then. Ten rounds of
        // three seconds take about half of the minute allowed.
        QTRY_VERIFY_WITH_TIMEOUT(loops() >= 10 || s.driver->index(QStringLiteral("error")) >= 0,
                                 60000);
        const int error = s.driver->index(QStringLiteral("error"));
        const QString text = error < 0 ? QString() : s.driver->reports().at(size_t(error)).text;
        // The player is ended before the results are checked, so it is cleaned up in order even
        // when they fail. The loops can still be counted afterwards, as the driver keeps its
        // reports.
        end_and_check_silence(s);
        QVERIFY2(error < 0, qPrintable(text));
        QVERIFY(loops() >= 10);
    }

    // A local file is never live, even when libVLC cannot tell its length (an elementary
    // stream has no container to say it): it plays as a file of unknown length.
    void local_file_without_length_is_not_live()
    {
        const QString path = m_dir.filePath(QStringLiteral("raw.h264"));
        // Ten seconds of picture, so that the three seconds of watching below end well before the
        // stream does.
        QVERIFY(run_ffmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=10", "-c:v",
                            "libx264", "-f", "h264", path}));
        Session s = start(input_for(path));
        QVERIFY(s.driver->wait_for(QStringLiteral("loaded")));
        const Media media = s.driver->media();
        // A length of 0 stands for unknown, and is_live() must not take it for a live stream.
        QCOMPARE(media.length, qint64(0));
        QVERIFY(!media.is_live());
        // It plays on as a file: no live handling and no error through three of the player's
        // once-a-second dimension checks.
        constexpr int plays_on_ms = 3000;
        QTest::qWait(plays_on_ms);
        const int error = s.driver->index(QStringLiteral("error"));
        const QString text = error < 0 ? QString() : s.driver->reports().at(size_t(error)).text;
        end_and_check_silence(s);
        QVERIFY2(error < 0, qPrintable(text));
    }

    void zero_init_timeout_still_ends()
    {
        // Every wait takes 5 s and stage 3 gives up at its first failed attempt: the load ends
        // either loaded or with the extraction error, never waiting on.
        set_init_timeout(0);
        Session s = start(input_for(m_clip));
        const bool ended =
            s.driver->wait_for_any({QStringLiteral("error"), QStringLiteral("loaded")}, 40s);
        set_init_timeout(30);
        QVERIFY(ended);
        const int error = s.driver->index(QStringLiteral("error"));
        // Both outcomes are accepted, as the speed of the machine decides. If it is an error, it
        // has to be this one and no other.
        if (error >= 0)
            QCOMPARE(s.driver->reports().at(size_t(error)).text,
                     QStringLiteral("Timed out to extract media track"));
        end_and_check_silence(s);
    }

    void tracks_are_paired_translated_and_switched()
    {
        QTemporaryDir logs;
        const QString log_path = logs.filePath(QStringLiteral("t.log"));
        // Some of the checks below read the log, as a refused switch leaves no other trace. Debug
        // level is needed for the "Set audio track" lines.
        config_log(log_path, LogLevel::DEBUG);
        libvlc_instance_t *instance = m_instance->vlc_instance();
        libvlc_media_t *media =
            vlc().libvlc_media_new_path(instance, QFile::encodeName(m_clip).constData());
        libvlc_media_list_t *list = vlc().libvlc_media_list_new(instance);
        vlc().libvlc_media_list_add_media(list, media);
        libvlc_media_list_player_t *list_player = vlc().libvlc_media_list_player_new(instance);
        vlc().libvlc_media_list_player_set_media_list(list_player, list);
        libvlc_media_player_t *mp = vlc().libvlc_media_list_player_get_media_player(list_player);
        // Runs on every way out, including a failed check in the middle. The player is stopped
        // before anything is released, and mp is released on its own because the list player
        // handed out a reference that belongs to the caller. The log is closed here too, before
        // its folder, declared earlier, is removed.
        const auto release = qScopeGuard([&] {
            vlc().libvlc_media_list_player_stop(list_player);
            vlc().libvlc_media_player_release(mp);
            vlc().libvlc_media_list_player_release(list_player);
            vlc().libvlc_media_list_release(list);
            vlc().libvlc_media_release(media);
            config_log(QString(), LogLevel::DISABLED);
        });
        vlc().libvlc_media_list_player_play_item_at_index(list_player, 0);
        // Playing starts in the background, so the ids are polled for. The clip has two audio
        // tracks and one video track.
        QTRY_COMPARE_WITH_TIMEOUT(player_track_ids(mp, false).size(), 2, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(player_track_ids(mp, true).size(), 1, 20000);
        // The lists fill as the streams are found; a track is chosen just after.
        QTRY_VERIFY_WITH_TIMEOUT(vlc().libvlc_video_get_track(mp) != -1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(vlc().libvlc_audio_get_track(mp) != -1, 20000);
        const QList<int> player_video = player_track_ids(mp, true);
        const QList<int> player_audio = player_track_ids(mp, false);

        // The media's own list, converted.
        libvlc_media_track_t **tracks = nullptr;
        const unsigned count = vlc().libvlc_media_tracks_get(media, &tracks);
        {
            const TracksManager real(mp, tracks, count, false);
            QCOMPARE(real.video_tracks().size(), 1);
            QCOMPARE(real.video_tracks().begin()->second.video_dimensions, QSize(320, 240));
            QStringList languages;
            for (const auto &entry : real.audio_tracks())
                languages << entry.second.language.value_or(QString());
            QCOMPARE(languages, (QStringList{"eng", "fra"}));
            // The last argument asks for audio only: the same tracks then give no video entry.
            QVERIFY(TracksManager(mp, tracks, count, true).video_tracks().isEmpty());
        }

        // The same tracks under program ids unlike the player's, with one audio track more than
        // the player lists: ids pair by position, and the extra one pairs with nothing.
        std::vector<libvlc_media_track_t> copies;
        // The copies are shallow: their texts and format details still belong to the list from
        // libVLC. That list must therefore stay until the TracksManager below has been built from
        // them.
        for (unsigned i = 0; i < count; ++i)
            copies.push_back(*tracks[i]);
        int next_video = 10, next_audio = 20;
        // Numbered by kind in the order of the list: the picture gets 10, the two sounds 20 and
        // 21. None of the checks can then pass by using a player id where a program id belongs,
        // unless the two happen to be equal.
        for (libvlc_media_track_t &t : copies)
            t.i_id = t.i_type == libvlc_track_video ? next_video++ : next_audio++;
        // Walks over a temporary copy of the vector, because push_back on the vector being walked
        // could move its elements and leave the loop and t pointing at freed memory.
        for (const libvlc_media_track_t &t : std::vector(copies))
            if (t.i_type == libvlc_track_audio && t.i_id == 20) {
                copies.push_back(t);
                copies.back().i_id = 22;
            }
        std::vector<libvlc_media_track_t *> pointers;
        // The addresses are taken only now that the vector has stopped growing; an earlier pointer
        // could be left dangling by a push_back.
        for (libvlc_media_track_t &t : copies)
            pointers.push_back(&t);
        TracksManager tm(mp, pointers.data(), unsigned(pointers.size()), false);
        // Released while tm is still in use below, so tm must keep its own copies of what it needs
        // and no pointers into this list.
        vlc().libvlc_media_tracks_release(tracks, count);
        // The extra track 22 is listed like the others; only the map below leaves it out.
        QCOMPARE(tm.audio_tracks().keys(), (QVector<int>{20, 21, 22}));
        QMap<int, int> expected;
        // The map leads from the player's id to the program's id. The first player audio track
        // pairs with 20 and the second with 21, which leaves none for 22.
        expected.insert(player_video.at(0), 10);
        expected.insert(player_audio.at(0), 20);
        expected.insert(player_audio.at(1), 21);
        QCOMPARE(tm.tracks_map(), expected);
        QCOMPARE(tm.current_video_track_id(), std::optional<int>(10));
        QCOMPARE(tm.current_audio_track_id(), std::optional<int>(20));

        // Switched by program id, read back from the player.
        tm.set_audio_track_id(21);
        QCOMPARE(vlc().libvlc_audio_get_track(mp), player_audio.at(1));
        QCOMPARE(tm.current_audio_track_id(), std::optional<int>(21));
        QVERIFY(read_file(log_path).contains(
            QStringLiteral("| TracksManager | DEBUG | Set audio track 21 [%1]")
                .arg(player_audio.at(1))));
        // Ids no player track maps to, and an absent id, change nothing.
        tm.set_audio_track_id(22);
        tm.set_audio_track_id(99);
        tm.set_audio_track_id(std::nullopt);
        // The player's own answer shows that the choice made before still stands; the log shows
        // that no switch was even announced.
        QCOMPARE(vlc().libvlc_audio_get_track(mp), player_audio.at(1));
        QVERIFY(!read_file(log_path).contains(QStringLiteral("Set audio track 22")));
        QVERIFY(!read_file(log_path).contains(QStringLiteral("Set audio track 99")));

        // One kind may be switched off, not both.
        tm.set_video_track_id(DISABLED_TRACK);
        // The player reports -1 when no track of a kind is selected. The manager gives this as an
        // absent id and not as a number.
        QCOMPARE(vlc().libvlc_video_get_track(mp), -1);
        QCOMPARE(tm.current_video_track_id(), std::nullopt);
        tm.set_audio_track_id(DISABLED_TRACK);
        // With the picture already off, the request to switch off the sound is refused, and the
        // track chosen earlier plays on.
        QCOMPARE(vlc().libvlc_audio_get_track(mp), player_audio.at(1));
        QVERIFY(read_file(log_path).contains(QStringLiteral(
            "| TracksManager | WARNING | Cannot disable both audio & video tracks")));
        // Once the picture is back, the same request that was just refused is carried out: the
        // rule looks at the current state of the other kind, not at earlier requests.
        tm.set_video_track_id(10);
        QCOMPARE(vlc().libvlc_video_get_track(mp), player_video.at(0));
        tm.set_audio_track_id(DISABLED_TRACK);
        QCOMPARE(vlc().libvlc_audio_get_track(mp), -1);
        QCOMPARE(tm.current_audio_track_id(), std::nullopt);
    }

    void snapshot_is_a_png_of_the_video_size()
    {
        // A cell of the picture's own proportions: no cut to the cell, which a snapshot shows.
        MediaInput in = input_for(m_clip);
        in.size = QSize(640, 480);
        Session s = start(in);
        QVERIFY(s.driver->wait_for(QStringLiteral("loaded")));
        s.driver->cmd_send(PlayerMessages::snapshot, QString());
        QVERIFY(s.driver->wait_for(QStringLiteral("snapshot"), 30s));
        const QString path = s.driver->reports().at(size_t(s.driver->index("snapshot"))).text;
        QVERIFY(!path.isEmpty());
        // The image is read into memory first, so the file and its folder can be removed before
        // the checks. A failing check then leaves nothing behind in m_tmp for the next test to
        // trip over.
        const QImage image(path);
        QFile::remove(path);
        QDir().rmdir(QFileInfo(path).absolutePath());
        // The video's own size, not the 640x480 of the cell.
        QCOMPARE(image.size(), QSize(320, 240));
        QVERIFY(path.endsWith(QStringLiteral("/snapshot.png")));
        end_and_check_silence(s);
    }

    void failed_snapshot_leaves_no_folder()
    {
        MediaInput in = input_for(m_clip);
        in.is_audio_only = true; // no picture to take
        Session s = start(in);
        QVERIFY(s.driver->wait_for(QStringLiteral("loaded")));
        s.driver->cmd_send(PlayerMessages::snapshot, QString());
        QVERIFY(s.driver->wait_for(QStringLiteral("snapshot"), 30s));
        // A failed snapshot is still reported, with an empty path, so whoever asked is not left
        // waiting.
        QCOMPARE(s.driver->reports().at(size_t(s.driver->index("snapshot"))).text, QString());
        QCOMPARE(QDir(m_tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(s.driver->media().video_tracks.isEmpty());
        end_and_check_silence(s);
    }

    void operations_after_cleanup_do_nothing()
    {
        Session s = start(input_for(m_clip));
        QVERIFY(s.driver->wait_for(QStringLiteral("loaded")));
        // The commands are queued in this order, so the ones below reach a player that has already
        // been cleaned up. The helper at the end sends cleanup a second time, which has to be
        // harmless as well.
        s.driver->cmd_send(PlayerMessages::cleanup);
        s.driver->cmd_send(PlayerMessages::play);
        s.driver->cmd_send(PlayerMessages::set_time, 1000);
        s.driver->cmd_send(PlayerMessages::adjust_view, QSize(100, 100), VideoAspect::FIT, 2.0,
                           VideoCrop{});
        s.driver->cmd_send(PlayerMessages::snapshot, QString());
        s.driver->cmd_send(PlayerMessages::set_pause, true);
        end_and_check_silence(s);
    }

    void cleanup_during_each_stage_data()
    {
        QTest::addColumn<QString>("after");
        // Stages that depend on timing are run several times, as a single run may miss the moment
        // that matters.
        QTest::addColumn<int>("runs");
        QTest::newRow("at once") << QString() << 10;
        QTest::newRow("buffering") << QStringLiteral("Buffering") << 10;
        QTest::newRow("preparing") << QStringLiteral("Preparing video output") << 10;
        QTest::newRow("loaded") << QStringLiteral("loaded") << 5;
        QTest::newRow("random") << QStringLiteral("random") << 15;
    }
    void cleanup_during_each_stage()
    {
        QFETCH(QString, after);
        QFETCH(int, runs);
        // A fixed seed gives the same row of delays each time; only the speed of the machine
        // varies.
        std::mt19937 random(42);
        for (int run = 0; run < runs; ++run) {
            // Varies the start along the way: odd runs are paused, and every third run, from run 0
            // on, starts at 0 instead of 1000 ms. Run 0 plays from 0, run 1 is paused at 1000, run
            // 2 plays from 1000, run 3 is paused at 0.
            Session s = start(input_for(m_clip, run % 2 == 1, run % 3 == 0 ? 0 : 1000));
            // An empty name, the "at once" case, matches no branch and goes straight to the
            // cleanup. The random case waits 0 to 599 ms, so the cleanup falls anywhere in the
            // load or shortly after it.
            if (after == QLatin1String("loaded"))
                QVERIFY(s.driver->wait_for(QStringLiteral("loaded")));
            else if (after == QLatin1String("random"))
                std::this_thread::sleep_for(std::chrono::milliseconds(random() % 600));
            else if (!after.isEmpty())
                s.driver->wait_for(QStringLiteral("status"), 30s, after);
            end_and_check_silence(s);
            // A failed check inside the helper returns only from the helper, so the loop has to
            // stop itself here.
            if (QTest::currentTestFailed())
                return;
        }
    }
};

TESSELO_TEST_GUILESS_MAIN(tst_Player)
#include "tst_player.moc"
