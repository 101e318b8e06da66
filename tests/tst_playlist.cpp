// The playlist file: the writer to the character, the reader against hand-written files, and the
// two held against each other under the settings that leave members out.
#include "models/playlist.h"
#include "utils/logging.h"
#include "utils/settings.h"

#include "test_files.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#ifdef Q_OS_LINUX
#include "test_main.h"
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace tesselo;

namespace {
constexpr int OK = -1; // expected error column: the text is accepted

// Both initTestCase() and init() reset the settings named here. A test that sets a setting missing
// from this list leaks it into the tests after it, and into the next run, because the stored
// settings outlive the process.
const char *const RESET_KEYS[] = {
    keys::playlist_save_position.name,      keys::playlist_save_state.name,
    keys::playlist_save_window.name,        keys::playlist_seek_sync_mode.name,
    keys::playlist_shuffle_on_load.name,    keys::playlist_disable_click_pause.name,
    keys::playlist_disable_wheel_seek.name, keys::playlist_grid_mode.name,
    keys::playlist_grid_fit.name,           keys::playlist_grid_size.name,
};

// Reduces a list to its location texts in list order, so that a QCOMPARE can show the strings that
// differ. Comparing the videos themselves with QVERIFY would only say that they are not equal.
QStringList uris(const VideoList &videos)
{
    QStringList out;
    for (const Video &v : videos)
        out << v.uri.text();
    return out;
}

// The failure's message for a QVERIFY2, which evaluates its description in any case.
template <class T> QByteArray why_text(const PlaylistResult<T> &result)
{
    // error() is asked for only on a failed result, because the macro's argument is built on the
    // success path as well.
    return result.ok() ? QByteArray() : result.error().message.toUtf8();
}
// The pointer leads into a temporary QByteArray that lives until the end of the full expression.
// Use the macro directly as the argument of QVERIFY2 and do not keep its result in a variable.
#define WHY(result) why_text(result).constData()

// A video without a title and one with an empty title both give "", so a comparison through this
// helper cannot tell the two apart.
QStringList titles(const VideoList &videos)
{
    QStringList out;
    for (const Video &v : videos)
        out << v.title.value_or(QString());
    return out;
}

// GridState::from_json of the builds before the featured layout, word for word but for the
// modes, which are the texts those builds knew: a mode they do not know rejects the grid state
// (and with it the whole "#P" line), any member they do not know is passed over.
std::optional<GridState> older_grid_state_from_json(const QJsonObject &obj)
{
    // The text is held against this list before enum_from_text() converts it. A mode that GridMode
    // gains later is therefore still refused here, although the conversion would know it.
    static const QStringList OLDER_MODES{QStringLiteral("auto_rows"), QStringLiteral("auto_cols")};
    // Members missing from the object keep the values a default GridState has; only a member that
    // is present with a wrong type or value rejects the whole state.
    GridState g;
    if (obj.contains(QLatin1String("mode"))) {
        const QJsonValue v = obj.value(QLatin1String("mode"));
        const auto mode = v.isString() && OLDER_MODES.contains(v.toString())
                              ? enum_from_text<GridMode>(v.toString())
                              : std::nullopt;
        if (!mode)
            return std::nullopt;
        g.mode = *mode;
    }
    if (obj.contains(QLatin1String("is_fit"))) {
        const QJsonValue v = obj.value(QLatin1String("is_fit"));
        if (!v.isBool())
            return std::nullopt;
        g.is_fit = v.toBool();
    }
    if (obj.contains(QLatin1String("size"))) {
        const QJsonValue v = obj.value(QLatin1String("size"));
        // Anything that is no number becomes -1 and is refused as well by isDouble(). The
        // comparison with the truncated value refuses fractions: 2.5 is cut to 2, which differs
        // from 2.5. Whole numbers from 0 to 1000000 inclusive pass, so the conversion to int below
        // cannot overflow.
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d != double(qint64(d)) || d < 0 || d > 1000000)
            return std::nullopt;
        g.size = int(d);
    }
    return g;
}

// The parameter line of a playlist with the featured layout on, its second video large, and a
// snapshot of the same grid, as this build writes it.
const char *const FEATURED_PARAMETERS =
    "#P:{\"grid_state\": {\"mode\": \"auto_cols\", \"is_fit\": true, \"size\": 0, "
    "\"featured\": true, \"featured_video\": \"a81e6b4f-09c2-4d3b-8e5f-7b6a5c4d3e2f\"}, "
    "\"snapshots\": {\"4\": {\"grid_state\": {\"mode\": \"auto_cols\", \"is_fit\": true, "
    "\"size\": 0, \"featured\": true, \"featured_video\": "
    "\"a81e6b4f-09c2-4d3b-8e5f-7b6a5c4d3e2f\"}, \"videos\": []}}, \"seek_sync_mode\": "
    "\"disabled\", \"shuffle_on_load\": false, \"disable_click_pause\": false, "
    "\"disable_wheel_seek\": false}";
} // namespace

// QTest runs the private slots in the order they are declared: initTestCase() once, then init()
// ahead of each test function and each data row. A slot whose name ends in _data supplies the rows
// for the slot it is named after. The tests work on real files in one temporary folder, because
// the parser leaves out videos whose local file does not exist.
class tst_Playlist : public QObject
{
    Q_OBJECT
private:
    // One folder serves the whole run and is removed together with the test object. File names
    // must not clash between tests: some tests list the folder by a pattern such as "kept.tsls*"
    // and expect exactly one match.
    QTemporaryDir m_dir;
    QHash<QString, QString> m_paths; // placeholder ("{A}") to path

    // An unknown placeholder gives an empty string and no failure, so a typing error in a key
    // shows up only later, in whatever uses the path.
    QString path(const char *placeholder) const
    {
        return m_paths.value(QLatin1String(placeholder));
    }
    // Replaces every occurrence of every placeholder and leaves other text alone. The hash hands
    // out its keys in no fixed order. The result does not depend on it, because no placeholder is
    // part of another and the paths are not expected to contain one.
    QString fill(QString text) const
    {
        for (auto it = m_paths.cbegin(); it != m_paths.cend(); ++it)
            text.replace(it.key(), it.value());
        return text;
    }
    QStringList fill(const QStringList &list) const
    {
        QStringList out;
        for (const QString &s : list)
            out << fill(s);
        return out;
    }
    // The content is no media at all, so the tests that use these files rest on their existence
    // and not on what is in them. A failure ends the whole run through qFatal(), because QVERIFY
    // leaves a function with a plain return and cannot be used in one that returns a value.
    QString make_file(const QString &name)
    {
        const QString p = m_dir.filePath(name);
        if (!write_file(p, QByteArrayLiteral("not decoded here")))
            qFatal("cannot create %s", qPrintable(p));
        return p;
    }
    // For locations that the test itself has chosen, where a refusal means a broken set-up and
    // ends the run. Local files have to exist by the time of the call, so a test that deletes a
    // file creates its video first.
    static Video video(const QString &location)
    {
        auto v = Video::create(location);
        if (!v)
            qFatal("not a valid location: %s", qPrintable(v.failure().text()));
        return v.value();
    }

    // The two videos of the documented two-video example, in its folder's place.
    VideoList example_videos() const
    {
        // The ids and values match data/playlist_two_videos.tsls, which example_file() compares to
        // the character, so the two have to change together. The second id also stands in
        // FEATURED_PARAMETERS and in the rows of featured_members_round_trip_data().
        Video one = video(path("{A}"));
        one.id = QUuid(QStringLiteral("3f2b8c1e-5d4a-4e6f-9a7b-1c2d3e4f5a6b"));
        one.loop_start = 12000;
        one.loop_end = 34000;
        one.audio_track_id = 1;
        one.video_track_id = 0;
        Video two = video(path("{B}"));
        two.id = QUuid(QStringLiteral("a81e6b4f-09c2-4d3b-8e5f-7b6a5c4d3e2f"));
        two.title = QStringLiteral("Concert");
        two.color = QColor(87, 36, 194);
        two.repeat_mode = VideoRepeat::DIR;
        two.rate = 1.5;
        two.aspect_mode = VideoAspect::NONE;
        // Written out because muted is what a video has when nothing is set: round_trip() expects
        // "is_muted": true for a video it never touches in that respect.
        two.is_muted = false;
        two.scale = 1.2;
        two.crop = VideoCrop{10, 0, 10, 0};
        two.volume = 0.55;
        two.transform = VideoTransform::ROTATE_90;
        two.audio_track_id = 1;
        two.video_track_id = 0;
        two.audio_channel_mode = AudioChannelMode::STEREO;
        return {one, two};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Both names are set ahead of the first use of Settings below, since Qt derives the
        // per-application settings and data locations from them.
        QCoreApplication::setOrganizationName(QStringLiteral("korvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tesselo"));
        QVERIFY(m_dir.isValid());
        // The suite's data directory outlives a run: start from the table's defaults.
        for (const char *key : RESET_KEYS)
            Settings().reset(QString::fromLatin1(key));
        // Has to follow the reset above. It records the values that new playlists take for the
        // grid and the mouse switches, and defaults_follow_their_settings() relies on those being
        // the table's defaults and not leftovers of an earlier run.
        Playlist::note_startup_settings();
        m_paths.insert(QStringLiteral("{A}"), make_file(QStringLiteral("clip one.mp4")));
        m_paths.insert(QStringLiteral("{B}"), make_file(QStringLiteral("concert.mkv")));
        m_paths.insert(QStringLiteral("{C}"), make_file(QStringLiteral("third.webm")));
        // Legal in a file name, and not a line break in the file.
        m_paths.insert(QStringLiteral("{ODD}"),
                       make_file(QStringLiteral("v\u000bf\u000cn\u0085l\u2028p\u2029.mp4")));
        // Only the path is entered and no file is made. No test may create a file of this name,
        // since several count on its absence.
        m_paths.insert(QStringLiteral("{GONE}"), m_dir.filePath(QStringLiteral("gone.mp4")));
    }

    // Runs ahead of each data row too, so the settings that one row of round_trip() stores do not
    // reach the next. The similar loop in initTestCase() is still needed, because the start-up
    // values are recorded there before the first init().
    void init()
    {
        for (const char *key : RESET_KEYS)
            Settings().reset(QString::fromLatin1(key));
    }

    // The documented example, character for character, and back.
    void example_file()
    {
        const QString golden_path = QFINDTESTDATA("data/playlist_two_videos.tsls");
        QVERIFY(!golden_path.isEmpty());
        // The stored example names fixed paths that need not exist on the machine running the
        // test. They are swapped for the temporary files first, as the parser would otherwise drop
        // both videos and the text written here could not match.
        QString golden = read_file(golden_path);
        golden.replace(QStringLiteral("/home/user/videos/clip one.mp4"), path("{A}"));
        golden.replace(QStringLiteral("/home/user/videos/concert.mkv"), path("{B}"));

        Playlist playlist;
        playlist.grid_state = GridState(GridMode::AUTO_ROWS, true, 0);
        // An empty map is not the same as an unset optional, and the playlist parsed back below is
        // compared with this one as a whole.
        playlist.snapshots = Snapshots();
        playlist.videos = example_videos();
        const auto text = playlist.dumps();
        QVERIFY(text.ok());
        QCOMPARE(text.value(), golden);

        const QString file = m_dir.filePath(QStringLiteral("example.tsls"));
        // save() hands back the text it wrote. The returned text and the content on disk are
        // checked separately, so neither can drift from the other unnoticed.
        const auto written = playlist.save(file);
        QVERIFY(written.ok());
        QCOMPARE(written.value(), golden);
        QCOMPARE(read_file(file), golden);

        const auto back = Playlist::parse(golden);
        QVERIFY(back.ok());
        // Compared ahead of the whole playlist, because this check names the location that differs
        // while the QVERIFY after it can only report false.
        QCOMPARE(uris(*back->videos), uris(*playlist.videos));
        QVERIFY(back.value() == playlist);
        const auto from_file = Playlist::read(file);
        QVERIFY(from_file.ok());
        QVERIFY(from_file.value() == playlist);
    }

    void round_trip_data()
    {
        QTest::addColumn<bool>("save_position");
        QTest::addColumn<bool>("save_state");
        QTest::addColumn<bool>("save_window");
        // Counts through all eight combinations of the three switches, one bit for each: 5 is
        // binary 101, which turns position and window on and leaves state off.
        for (int bits = 0; bits < 8; ++bits) {
            const bool pos = bits & 1, state = bits & 2, window = bits & 4;
            QTest::addRow("position %d state %d window %d", pos, state, window)
                << pos << state << window;
        }
    }
    void round_trip()
    {
        QFETCH(bool, save_position);
        QFETCH(bool, save_state);
        QFETCH(bool, save_window);
        // The settings have to be stored before save(), which consults them when it decides which
        // members to write. They stay in force until the end of the row, so the second dumps()
        // below works under the same choice.
        Settings().set(keys::playlist_save_position, save_position);
        Settings().set(keys::playlist_save_state, save_state);
        Settings().set(keys::playlist_save_window, save_window);

        Video a = video(path("{A}"));
        a.title = QStringLiteral("Über \"live\" \\ 🎬");
        a.current_position = 5000;
        a.is_paused = true;
        Video url = video(QStringLiteral("https://example.com/watch?v=1&t=2"));
        url.current_position = 1234;
        url.is_paused = true;
        url.stream_quality = QStringLiteral("720p");
        url.auto_reload_timer_min = 30;
        Video odd = video(path("{ODD}"));
        odd.audio_track_id = -1;
        a.sync_offset = -1500;
        url.sync_offset = 250;

        Playlist playlist;
        playlist.grid_state = GridState(GridMode::AUTO_COLS, false, 3);
        playlist.window_state =
            WindowState{true, false, QStringLiteral("AdnQywADAAAAAAA/AAAA+w==")};
        playlist.videos = VideoList{a, url, odd};
        // Shares its id with the first video of the main list but differs in position and pause
        // state. A reader that filled snapshot videos from the main list, or renewed ids across
        // lists, would fail the comparison below.
        Video moved = a;
        moved.current_position = 777;
        moved.is_paused = false;
        // The keys are given as 3 and then 0, while the check of the parameter line expects "0"
        // directly after the opening brace: the writer puts snapshots in ascending order of their
        // number.
        playlist.snapshots =
            Snapshots{{3, Snapshot(GridState(GridMode::AUTO_ROWS, true, 2), {url, moved, odd})},
                      {0, Snapshot(GridState(GridMode::AUTO_COLS, true, 1), {})}};
        playlist.seek_sync_mode = SeekSyncMode::TIMECODE;
        playlist.shuffle_on_load = true;
        playlist.disable_click_pause = true;
        playlist.disable_wheel_seek = true;
        playlist.sync_lock = true;

        const QString file = m_dir.filePath(QStringLiteral("round trip.tsls"));
        const auto written = playlist.save(file);
        QVERIFY(written.ok());
        const QString text = written.value();
        const QStringList lines = text.split(QLatin1Char('\n'));
        const QString params = lines.value(1);
        const QString v0 = lines.value(2);
        // Members keep their places between their neighbours when the settings let them in.
        QCOMPARE(v0.contains(QLatin1String("\"color\": \"white\", \"current_position\": 5000, "
                                           "\"repeat_mode\"")),
                 save_position);
        // Comparing with the switch, instead of plainly requiring the text, tests both directions:
        // with the switch on the neighbours must read exactly like this, and with it off this
        // sequence must not occur.
        QCOMPARE(v0.contains(QLatin1String("\"is_muted\": true, \"is_paused\": true, \"scale\"")),
                 save_state);
        QCOMPARE(
            params.contains(QLatin1String("\"size\": 3}, \"window_state\": [true, false, "
                                          "\"AdnQywADAAAAAAA/AAAA+w==\"], \"snapshots\": {\"0\"")),
            save_window);
        // The lock's members come last, where a reader that does not know them skips them;
        // a zero offset is left out.
        QVERIFY(v0.endsWith(QLatin1String("\"sync_offset\": -1500}")));
        QVERIFY(!lines.value(4).contains(QLatin1String("sync_offset")));
        QVERIFY(params.endsWith(QLatin1String("\"sync_lock\": true}")));
        QVERIFY(!text.contains(QStringLiteral("Über"))); // non-ASCII only as escapes
        QCOMPARE(lines.size(), 2 + 3 + 3 + 1);           // last line ends too

        Playlist expected = playlist;
        // Only the main list is adjusted. Videos inside snapshots keep their position and pause
        // state whatever the settings say, so expected.snapshots stays as it was built.
        for (Video &v : *expected.videos) {
            // A position left out of the file reads back as the start, not as the 5000 or 1234
            // that were set above.
            if (!save_position)
                v.current_position = 0;
            // A pause state left out takes the default for new videos. It is read from the
            // settings and not assumed, because that key is not among RESET_KEYS.
            if (!save_state)
                v.is_paused = Settings().get(keys::video_defaults_paused);
        }
        if (!save_window)
            expected.window_state.reset();

        const auto back = Playlist::read(file);
        QVERIFY(back.ok());
        QCOMPARE(uris(*back->videos), uris(*expected.videos));
        // Checked before the snapshots as a whole, so that a lost or additional number is reported
        // by name.
        QCOMPARE(back->snapshots->keys(), expected.snapshots->keys());
        QVERIFY(back->snapshots == expected.snapshots); // snapshot videos come back whole
        QVERIFY(back.value() == expected);
        // What was read is written again to the same text.
        QCOMPARE(back->dumps().value(), text);
    }

    void edge_cases_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("error"); // PlaylistError::Kind, or OK
        // Expected locations may hold placeholders, which edge_cases() fills in. Expected titles
        // are compared as they stand.
        QTest::addColumn<QStringList>("uris");
        QTest::addColumn<QStringList>("titles");
        const QStringList none;
        // Each of these lines brings its own line break. The rows for other line endings therefore
        // trim it off and add their own.
        const QString t0 = QStringLiteral("#V0:{\"title\": \"zero\"}\n");
        const QString t1 = QStringLiteral("#V1:{\"title\": \"one\"}\n");
        const QString t2 = QStringLiteral("#V2:{\"title\": \"two\"}\n");

        QTest::newRow("only locations")
            << "#TESSELO\n{A}\n{B}\nhttps://example.com/live\n"
            << OK << QStringList{"{A}", "{B}", "https://example.com/live"}
            << QStringList{"", "", ""};
        // Blanks around a line do not count, empty lines may even stand before the header, and the
        // last location needs no line break after it.
        QTest::newRow("blank and indented lines")
            << "\n \n  #TESSELO \t\n\n   #V0:{\"title\": \"zero\"}  \n\n\t{A}   \n \n{B}" << OK
            << QStringList{"{A}", "{B}"} << QStringList{"zero", ""};
        // The winning line stands below its location, so the parser cannot attach members while
        // passing a location. It matches them by number once the lines are collected.
        QTest::newRow("later #V0 wins")
            << "#TESSELO\n#V0:{\"title\": \"old\"}\n{A}\n#V0:{\"title\": \"new\"}\n"
            << OK << QStringList{"{A}"} << QStringList{"new"};
        // Locations are numbered before their files are looked for: {GONE} is 0, {B} is 1 and {C}
        // is 2. The title "zero" falls away with its file and the others do not move up.
        QTest::newRow("missing file keeps the next video's number")
            << "#TESSELO\n" + t0 + t1 + t2 + "{GONE}\n{B}\n{C}\n"
            << OK << QStringList{"{B}", "{C}"} << QStringList{"one", "two"};
        // A file of that name does exist in the temporary folder, but parse() is given text alone
        // and has no folder to resolve it against. The line still uses up number 0, so {A} gets
        // the title "one". Reading from a file is different, as
        // hand_written_file_loads_what_it_can() shows.
        QTest::newRow("relative path") << "#TESSELO\n" + t0 + t1 + "clip one.mp4\n{A}\n"
                                       << OK << QStringList{"{A}"} << QStringList{"one"};
        // The path exists, yet a folder is no video. Like a missing file it is left out and keeps
        // its number.
        QTest::newRow("folder") << "#TESSELO\n" + t0 + t1 + m_dir.path() + "\n{A}\n"
                                << OK << QStringList{"{A}"} << QStringList{"one"};
        // A value out of range is not pulled back into range: the video it belongs to is left out,
        // and the next one still counts as number 1.
        QTest::newRow("invalid member skips only its video")
            << "#TESSELO\n#V0:{\"rate\": 20}\n" + t1 + "{A}\n{B}\n"
            << OK << QStringList{"{B}"} << QStringList{"one"};
        // Number 7 would need an eighth location. Members without a location are dropped without
        // an error and without touching the videos that exist.
        QTest::newRow("#V without a location") << "#TESSELO\n#V7:{\"title\": \"x\"}\n{A}\n"
                                               << OK << QStringList{"{A}"} << QStringList{""};
        // Below the header a second "#TESSELO" is an ordinary comment, like any other line with a
        // hash sign that is neither "#V" nor "#P".
        QTest::newRow("#comment ignored") << "#TESSELO\n#comment\n#\n#TESSELO\n{A}\n"
                                          << OK << QStringList{"{A}"} << QStringList{""};
        // A playlist without locations is accepted. Its video list is set and empty, which
        // edge_cases() relies on when it dereferences the list.
        QTest::newRow("no location") << "#TESSELO\n" + t0 << OK << none << none;
        QTest::newRow("CRLF") << "#TESSELO\r\n" + t1.trimmed() + "\r\n{A}\r\n{B}\r\n"
                              << OK << QStringList{"{A}", "{B}"} << QStringList{"", "one"};
        // A lone carriage return ends a line as well. The doubled one makes an empty line, which
        // takes no number, so {B} remains number 1.
        QTest::newRow("CR") << "#TESSELO\r" + t1.trimmed() + "\r{A}\r\r{B}" << OK
                            << QStringList{"{A}", "{B}"} << QStringList{"", "one"};
        // Were {ODD} split at one of its separators, there would be more locations than three and
        // the title "one" would land on a fragment of the name.
        QTest::newRow("other separators belong to the name")
            << "#TESSELO\n" + t1 + "{A}\n{ODD}\n{B}\n"
            << OK << QStringList{"{A}", "{ODD}", "{B}"} << QStringList{"", "one", ""};

        const int header = PlaylistError::BadHeader;
        QTest::newRow("empty") << "" << header << none << none;
        QTest::newRow("blanks only") << " \n\r\n\t" << header << none << none;
        // The header has to be the first line that is not blank. Finding it further down is not
        // enough.
        QTest::newRow("no header") << "{A}\n#TESSELO\n" << header << none << none;
        QTest::newRow("lower-case header") << "#tesselo\n{A}\n" << header << none << none;
        // Built from the code point: the text conversion of a literal would drop the mark.
        QTest::newRow("byte-order mark") << QString(QChar(0xfeff)) + "#TESSELO\n{A}\n"
                                         << OK << QStringList{"{A}"} << QStringList{""};
        // The line separator does not end the line, so the first line reads as the header with a
        // path stuck to it, and that is not the header.
        QTest::newRow("separator is no line end") << "#TESSELO\u2028{A}\n"
                                                  << header << none << none;

        // A "#V" or "#P" line that is not what it says is skipped; the rest loads.
        const QStringList a{"{A}"};
        const QStringList untitled{""};
        QTest::newRow("#Video") << "#TESSELO\n{A}\n#Video\n" << OK << a << untitled;
        QTest::newRow("#V without colon") << "#TESSELO\n#V0{}\n{A}\n" << OK << a << untitled;
        QTest::newRow("#V no number") << "#TESSELO\n#V:{}\n{A}\n" << OK << a << untitled;
        QTest::newRow("#V not an integer") << "#TESSELO\n#V1.5:{}\n{A}\n" << OK << a << untitled;
        QTest::newRow("#V negative") << "#TESSELO\n#V-1:{}\n{A}\n" << OK << a << untitled;
        // The digits do not fit into any of the usual integer types. The line is skipped, not
        // wrapped round to some other number that could match a video.
        QTest::newRow("#V huge") << "#TESSELO\n#V99999999999999999999999:{}\n{A}\n"
                                 << OK << a << untitled;
        QTest::newRow("#V above the limit") << "#TESSELO\n#V1000000:{}\n{A}\n"
                                            << OK << a << untitled;
        // This is valid JSON but no object, so it holds no members to read.
        QTest::newRow("#V array") << "#TESSELO\n#V0:[1]\n{A}\n" << OK << a << untitled;
        QTest::newRow("#V broken JSON") << "#TESSELO\n#V0:{\"title\": \n{A}\n"
                                        << OK << a << untitled;

        // Wraps one parameter text into a whole playlist with a single location. The rows that use
        // it state that the location still loads, untitled, whatever the parameter line holds;
        // edge_cases() compares locations and titles and does not look at the parameters.
        auto p = [](const char *json) {
            return QStringLiteral("#TESSELO\n#P:%1\n{A}\n").arg(QLatin1String(json));
        };
        QTest::newRow("#P broken JSON") << p("{\"grid_state\":") << OK << a << untitled;
        QTest::newRow("#P array") << p("[]") << OK << a << untitled;
        QTest::newRow("#P unknown seek mode")
            << p("{\"seek_sync_mode\": \"sometimes\"}") << OK << a << untitled;
        QTest::newRow("#P text for a switch")
            << p("{\"shuffle_on_load\": \"yes\"}") << OK << a << untitled;
        QTest::newRow("#P null for a switch")
            << p("{\"disable_wheel_seek\": null}") << OK << a << untitled;
        QTest::newRow("#P grid mode")
            << p("{\"grid_state\": {\"mode\": \"diagonal\"}}") << OK << a << untitled;
        QTest::newRow("#P featured layout switch as text")
            << p("{\"grid_state\": {\"featured\": \"on\"}}") << OK << a << untitled;
        QTest::newRow("#P featured video not an id")
            << p("{\"grid_state\": {\"featured_video\": \"second\"}}") << OK << a << untitled;
        QTest::newRow("#P window state of two")
            << p("{\"window_state\": [true, false]}") << OK << a << untitled;
        QTest::newRow("#P snapshots list") << p("{\"snapshots\": []}") << OK << a << untitled;
        // A valid grid state, so that in the rows using it the snapshot's number, or its missing
        // or wrong video list, is the only thing out of order.
        const char *grid = "{\"mode\": \"auto_rows\", \"is_fit\": true, \"size\": 0}";
        QTest::newRow("#P snapshot 10")
            << p(qPrintable(QStringLiteral("{\"snapshots\": {\"10\": {\"grid_state\": %1, "
                                           "\"videos\": []}}}")
                                .arg(QLatin1String(grid))))
            << OK << a << untitled;
        QTest::newRow("#P snapshot 03")
            << p(qPrintable(QStringLiteral("{\"snapshots\": {\"03\": {\"grid_state\": %1, "
                                           "\"videos\": []}}}")
                                .arg(QLatin1String(grid))))
            << OK << a << untitled;
        QTest::newRow("#P snapshot without grid")
            << p("{\"snapshots\": {\"1\": {\"videos\": []}}}") << OK << a << untitled;
        QTest::newRow("#P snapshot without videos")
            << p(qPrintable(QStringLiteral("{\"snapshots\": {\"1\": {\"grid_state\": %1}}}")
                                .arg(QLatin1String(grid))))
            << OK << a << untitled;
        QTest::newRow("#P snapshot video not an object")
            << p(qPrintable(QStringLiteral("{\"snapshots\": {\"1\": {\"grid_state\": %1, "
                                           "\"videos\": [3]}}}")
                                .arg(QLatin1String(grid))))
            << OK << a << untitled;
        // The first parameter line settles the matter, even an empty one. This is the reverse of
        // the "#V" lines, where the last one of a number wins.
        QTest::newRow("later #P ignored") << "#TESSELO\n#P:{}\n#P:{broken\n{A}\n"
                                          << OK << QStringList{"{A}"} << QStringList{""};
    }
    void edge_cases()
    {
        QFETCH(QString, text);
        QFETCH(int, error);
        // These two locals hide the helper functions of the same names, so the calls below have to
        // be written ::uris and ::titles.
        QFETCH(QStringList, uris);
        QFETCH(QStringList, titles);
        text = fill(text);
        // From text and from the bytes of a file alike.
        for (const auto &result : {Playlist::parse(text), Playlist::parse_utf8(text.toUtf8())}) {
            // A failed result holds no videos to compare. The loop goes on instead of returning,
            // so that the second way of parsing is tested as well.
            if (error != OK) {
                QVERIFY2(!result.ok(), "accepted");
                QCOMPARE(int(result.error().kind), error);
                if (error == PlaylistError::BadHeader)
                    QCOMPARE(result.error().message,
                             QStringLiteral("Playlist format is not valid"));
                continue;
            }
            QVERIFY2(result.ok(), WHY(result));
            QCOMPARE(::uris(*result->videos), fill(uris));
            QCOMPARE(::titles(*result->videos), titles);
        }
    }

    void parameters()
    {
        // Without a parameter line every parameter takes its default; locations get new ids.
        const auto plain = Playlist::parse(fill(QStringLiteral("#TESSELO\n{A}\n{A}\n")));
        QVERIFY(plain.ok());
        Playlist defaults;
        // Locations without an id get random ones, so the parsed videos are copied over and the
        // comparison then rests on the parameters alone.
        defaults.videos = plain->videos;
        QVERIFY(plain.value() == defaults);
        QVERIFY(!plain->snapshots && !plain->window_state);
        // The same file may stand in a playlist twice. The ids keep the two entries apart.
        QVERIFY(plain->videos->at(0).id != plain->videos->at(1).id);

        // Members that are left out take their defaults; other members are ignored.
        const auto some = Playlist::parse(fill(QStringLiteral(
            "#TESSELO\n#P:{\"foo\": 1, \"grid_state\": {\"size\": 4}, \"window_state\": null, "
            "\"seek_sync_mode\": \"percent\", \"disable_click_pause\": true}\n{A}\n")));
        QVERIFY2(some.ok(), WHY(some));
        QCOMPARE(some->grid_state.size, 4);
        // The grid state in the text names only a size. The mode is filled from the settings,
        // which shows that members inside a nested object default one by one.
        QCOMPARE(some->grid_state.mode, Settings().get(keys::playlist_grid_mode));
        // A null here means no window state and does not spoil the line: the other members of the
        // same line were taken over.
        QVERIFY(!some->window_state);
        QCOMPARE(some->seek_sync_mode, SeekSyncMode::PERCENT);
        QCOMPARE(some->disable_click_pause, true);
        QCOMPARE(some->disable_wheel_seek, false);
        // A playlist from before the lock: unlocked, every offset zero.
        QCOMPARE(some->sync_lock, false);
        QCOMPARE(some->videos->at(0).sync_offset, 0);

        // The lock's members are read with the others' rules: a wrong type is refused, an
        // offset beyond a day leaves its video out.
        Playlist::Notes notes;
        const auto wrong = Playlist::parse(
            fill(QStringLiteral("#TESSELO\n#P:{\"sync_lock\": 1}\n#V0:{\"sync_offset\": "
                                "86400001}\n#V1:{\"sync_offset\": -86400000}\n{A}\n{A}\n")),
            &notes);
        QVERIFY2(wrong.ok(), WHY(wrong));
        // The value 1 is a number and not a boolean, so the whole parameter line is refused and
        // the lock takes its default.
        QCOMPARE(wrong->sync_lock, false);
        // The one entry stands for the parameter line. The "#V0" line is readable JSON with a
        // value out of range, so its video is left out without being counted here.
        QCOMPARE(notes.unreadable_lines.size(), 1);
        QCOMPARE(wrong->videos->size(), 1);
        // A day has 24 * 60 * 60 * 1000 = 86400000 milliseconds. The first offset lies one beyond
        // that and costs its video; the second lies exactly on the negative limit and is kept.
        QCOMPARE(wrong->videos->at(0).sync_offset, -86400000);
    }

    // The featured layout's members sit inside the grid state, in the parameter line and in
    // snapshots alike, written only when the layout is on or a video was chosen.
    void featured_members_round_trip_data()
    {
        QTest::addColumn<bool>("featured");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("members"); // what follows "size": 2 in each grid state
        // The text includes the brace that closes the grid state. Each value of the members column
        // ends in that brace, so a further member written after it would break the match.
        const QString id = QStringLiteral("\"featured_video\": "
                                          "\"a81e6b4f-09c2-4d3b-8e5f-7b6a5c4d3e2f\"}");
        QTest::newRow("off") << false << false << "}";
        QTest::newRow("on, the first cell") << true << false << ", \"featured\": true}";
        QTest::newRow("off, a cell chosen") << false << true << ", " + id;
        QTest::newRow("on, a cell chosen") << true << true << ", \"featured\": true, " + id;
    }
    void featured_members_round_trip()
    {
        QFETCH(bool, featured);
        QFETCH(bool, chosen);
        QFETCH(QString, members);
        Playlist playlist;
        playlist.videos = example_videos();
        playlist.grid_state = GridState(GridMode::AUTO_ROWS, false, 2);
        playlist.grid_state.is_featured = featured;
        // The choice is stored as the video's id and not as its place in the list.
        if (chosen)
            playlist.grid_state.featured_video = playlist.videos->at(1).id;
        // The snapshot copies the grid state, so it has to be built after the featured members are
        // set; otherwise the check for equal text in both places would fail.
        playlist.snapshots = Snapshots{{7, Snapshot(playlist.grid_state, *playlist.videos)}};

        const auto text = playlist.dumps();
        QVERIFY(text.ok());
        const QString params = text.value().split(QLatin1Char('\n')).value(1);
        const QString grid = "{\"mode\": \"auto_rows\", \"is_fit\": false, \"size\": 2" + members;
        // The snapshots follow the grid state at once because no window state is set in this test.
        QVERIFY2(params.startsWith("#P:{\"grid_state\": " + grid + ", \"snapshots\""),
                 qPrintable(params));
        QVERIFY2(params.contains("{\"7\": {\"grid_state\": " + grid + ", \"videos\""),
                 qPrintable(params));

        const auto back = Playlist::parse(text.value());
        QVERIFY2(back.ok(), WHY(back));
        QCOMPARE(back->grid_state.is_featured, featured);
        // A choice that was left out reads back as the null id.
        QCOMPARE(back->grid_state.featured_video,
                 chosen ? QUuid(QStringLiteral("a81e6b4f-09c2-4d3b-8e5f-7b6a5c4d3e2f")) : QUuid());
        QVERIFY(back->snapshots->value(7).grid_state == playlist.grid_state);
        QVERIFY(back.value() == playlist);
        QCOMPARE(back->dumps().value(), text.value());
    }

    // A playlist with the featured layout is one an older build opens whole: its grid state
    // passes the older reader with the ordinary mode, so the parameter line is not skipped.
    void featured_playlist_opens_in_an_older_build()
    {
        Playlist playlist;
        playlist.videos = example_videos();
        playlist.grid_state = GridState(GridMode::AUTO_COLS, true, 0);
        playlist.grid_state.is_featured = true;
        playlist.grid_state.featured_video = playlist.videos->at(1).id;
        playlist.snapshots = Snapshots{{4, Snapshot(playlist.grid_state, {})}};
        const auto text = playlist.dumps();
        QVERIFY(text.ok());
        const QString params = text.value().split(QLatin1Char('\n')).value(1);
        QCOMPARE(params, QString::fromLatin1(FEATURED_PARAMETERS));

        QJsonParseError error{};
        // The first three characters are the prefix "#P:". What remains must be complete JSON by
        // itself.
        const QJsonObject obj = QJsonDocument::fromJson(params.mid(3).toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // The older reader has to accept the grid state in the parameter line and the one inside
        // the snapshot, since refusing either would cost the whole line.
        const QList<QJsonObject> grids{obj.value(QLatin1String("grid_state")).toObject(),
                                       obj.value(QLatin1String("snapshots"))
                                           .toObject()
                                           .value(QLatin1String("4"))
                                           .toObject()
                                           .value(QLatin1String("grid_state"))
                                           .toObject()};
        for (const QJsonObject &grid : grids) {
            const auto older = older_grid_state_from_json(grid);
            QVERIFY(older);
            QCOMPARE(older->mode, GridMode::AUTO_COLS);
            QCOMPARE(older->is_fit, true);
            QCOMPARE(older->size, 0);
        }
        // What the older reader would make of the layout written as a mode of its own.
        QVERIFY(
            !older_grid_state_from_json({{QStringLiteral("mode"), QStringLiteral("featured")}}));
        // This build reads the same line with the layout on.
        const auto back = Playlist::parse(text.value());
        QVERIFY2(back.ok(), WHY(back));
        QVERIFY(back->grid_state.is_featured);
        QCOMPARE(back->grid_state.featured_video, playlist.videos->at(1).id);
        QVERIFY(back.value() == playlist);
    }

    // A playlist of an older build has the featured layout off and the first cell large; a
    // featured member of the wrong kind rejects the grid state as any other member would.
    void older_playlist_reads_featured_off()
    {
        // The fixed paths are left as they are this time. Parsing succeeds whether or not those
        // files exist, and only the grid state is looked at.
        const QString golden = read_file(QFINDTESTDATA("data/playlist_two_videos.tsls"));
        QVERIFY(!golden.isEmpty());
        const auto old = Playlist::parse(golden);
        QVERIFY2(old.ok(), WHY(old));
        QVERIFY(!old->grid_state.is_featured);
        QVERIFY(old->grid_state.featured_video.isNull());

        // fromJson() gives an empty object for broken JSON and reports nothing here. A typing
        // error in a text that is meant to be accepted could therefore pass unnoticed.
        auto grid = [](const char *json) {
            return GridState::from_json(QJsonDocument::fromJson(json).object());
        };
        QVERIFY(grid("{\"mode\": \"auto_rows\"}"));
        QVERIFY(!grid("{\"mode\": \"auto_rows\"}")->is_featured);
        QVERIFY(grid("{\"featured\": false}"));
        QVERIFY(!grid("{\"featured\": \"yes\"}"));
        // A null is not the same as a missing member: it is present with the wrong type and
        // rejects the grid state.
        QVERIFY(!grid("{\"featured\": null}"));
        QVERIFY(!grid("{\"featured_video\": \"first\"}"));
        QVERIFY(!grid("{\"featured_video\": 3}"));
        QVERIFY(!grid("{\"featured_video\": null}"));
    }

    void defaults_follow_their_settings()
    {
        // Grid and mouse switches as the settings were at start-up; seek mode and shuffle as now.
        Settings().set(keys::playlist_grid_size, 4);
        Settings().set(keys::playlist_disable_click_pause, true);
        Settings().set(keys::playlist_seek_sync_mode, SeekSyncMode::PERCENT);
        Settings().set(keys::playlist_shuffle_on_load, true);
        // Built only after the settings were changed. The grid size stays 0 and the click switch
        // off because those were recorded by note_startup_settings(), while seek mode and shuffle
        // are read at this moment.
        const Playlist p;
        QCOMPARE(p.grid_state.size, 0);
        QCOMPARE(p.disable_click_pause, false);
        QCOMPARE(p.seek_sync_mode, SeekSyncMode::PERCENT);
        QCOMPARE(p.shuffle_on_load, true);
    }

    void repeated_ids_renewed()
    {
        const QString id = QStringLiteral("3f2b8c1e-5d4a-4e6f-9a7b-1c2d3e4f5a6b");
        const QString v = QStringLiteral("{\"id\": \"%1\", \"uri\": \"{A}\"}").arg(id);
        // The arg() call with two arguments replaces both markers in one pass, so the text put in
        // for %1 is not searched for %2. The {A} inside it is filled in later, just before
        // parsing.
        const QString text =
            QStringLiteral("#TESSELO\n#P:{\"snapshots\": {\"2\": {\"grid_state\": {}, "
                           "\"videos\": [%1, %1]}}}\n#V0:{\"id\": \"%2\"}\n#V1:{\"id\": "
                           "\"%2\"}\n{A}\n{B}\n")
                .arg(v, id);
        const auto result = Playlist::parse(fill(text));
        QVERIFY2(result.ok(), WHY(result));
        // Each list is checked for repeats by itself. The same id opens both lists and stays in
        // both; only the second entry within a list gets a new one.
        for (const VideoList &list : {*result->videos, result->snapshots->value(2).videos}) {
            QCOMPARE(list.size(), 2);
            QCOMPARE(list.at(0).id, QUuid(id));
            QVERIFY(list.at(1).id != QUuid(id));
            QCOMPARE(list.at(1).id.version(), QUuid::Random);
        }
    }

    // One deleted file costs its videos, not the playlist and not its snapshots.
    void snapshot_with_deleted_file()
    {
        // The test makes a file of its own, because deleting one of the shared placeholder files
        // would break the tests that run later.
        const QString doomed = make_file(QStringLiteral("deleted soon.mp4"));
        const VideoList videos{video(path("{A}")), video(doomed)};
        Playlist playlist;
        playlist.videos = videos;
        playlist.snapshots = Snapshots{
            {3, Snapshot(GridState(GridMode::AUTO_ROWS, true, 2), {videos.at(1), videos.at(0)})},
            {5, Snapshot(GridState(GridMode::AUTO_COLS, false, 1), {videos.at(1)})}};
        const QString file = m_dir.filePath(QStringLiteral("snapshots.tsls"));
        QVERIFY(playlist.save(file).ok());
        // The file goes only after its video was created and the playlist saved, so the reader is
        // the first to find it missing.
        QVERIFY(QFile::remove(doomed));

        const QString log = m_dir.filePath(QStringLiteral("playlist.log"));
        config_log(log, LogLevel::DEBUG);
        const auto back = Playlist::read(file);
        // The log is closed before any check, because a failing check returns from the function
        // and would leave logging on for the tests that follow.
        config_log(QString(), LogLevel::DISABLED);

        QVERIFY2(back.ok(), WHY(back));
        QCOMPARE(*back->videos, VideoList{videos.at(0)});
        QCOMPARE(back->snapshots->keys(), (QList<int>{3, 5}));
        QCOMPARE(back->snapshots->value(3).videos, VideoList{videos.at(0)});
        QCOMPARE(back->snapshots->value(3).grid_state, GridState(GridMode::AUTO_ROWS, true, 2));
        // The snapshot lost its only video and is still there, empty and under its number.
        QVERIFY(back->snapshots->value(5).videos.isEmpty());

        const QStringList lines = read_file(log).split(QLatin1Char('\n'));
        const QString failed =
            QStringLiteral(" | Playlist | ERROR | Failed to add video '%1'").arg(doomed);
        // Each video left out is expected to write one error record with its path and one debug
        // record with the reason. The comparisons below add a bool to the count, 1 for each
        // matching line.
        int failures = 0, details = 0;
        for (const QString &line : lines) {
            if (!line.contains(doomed))
                continue; // records kept from before the log was set up
            failures += line.endsWith(failed);
            details += line.contains(QLatin1String(" | Playlist | DEBUG | ")) &&
                       line.contains(QLatin1String("path.not_exists"));
        }
        QCOMPARE(failures, 3); // the location and the two snapshot videos
        QCOMPARE(details, 3);
    }

    void write_failures()
    {
        Playlist playlist;
        playlist.videos = VideoList{video(path("{A}"))};

        const QString no_folder = m_dir.filePath(QStringLiteral("no folder/list.tsls"));
        auto result = playlist.save(no_folder);
        QVERIFY(!result.ok());
        QCOMPARE(result.error().kind, PlaylistError::WriteFailed);
        // Saving does not create missing folders on the way.
        QVERIFY(!QFileInfo::exists(no_folder));

        result = playlist.save(m_dir.path()); // a folder is no file
        QVERIFY(!result.ok());
        QCOMPARE(result.error().kind, PlaylistError::WriteFailed);

        // A legal file name with a line break would split its line; the old file stays whole.
        const QString file = m_dir.filePath(QStringLiteral("kept.tsls"));
        QVERIFY(write_file(file, "old text"));
        // Creating such a video is allowed, so the writer has to refuse it: with one location to a
        // line, this name would be read back as two locations.
        playlist.videos->append(video(make_file(QStringLiteral("two\nlines.mp4"))));
        result = playlist.save(file);
        QVERIFY(!result.ok());
        QCOMPARE(result.error().kind, PlaylistError::BadLocation);
        QCOMPARE(playlist.dumps().error().kind, PlaylistError::BadLocation);
        // The refusal comes before anything is written to the target, so its earlier content is
        // untouched.
        QCOMPARE(read_file(file), QStringLiteral("old text"));

        // With the offending video gone the same playlist saves to the same path, so a refused
        // save leaves nothing behind that blocks the next one.
        playlist.videos->removeLast();
        result = playlist.save(file);
        QVERIFY(result.ok());
        QCOMPARE(read_file(file), result.value());
        // The pattern ends in a star so that a temporary file named after the target would be
        // listed too.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("kept.tsls*")}, QDir::Files),
                 QStringList{QStringLiteral("kept.tsls")}); // no temporary left behind
    }

#ifdef Q_OS_LINUX
    // A write that fails half-way (disk full, quota) leaves the old file whole and is reported.
    void failed_write_keeps_old_file_data()
    {
        QTest::addColumn<int>("count");
        // Both counts have to produce more than the 1024 bytes allowed below. The small one must
        // also fit into the write buffer, so that the error appears only when the buffer is
        // flushed at the end; the large one overflows the buffer earlier.
        QTest::newRow("buffered, fails at commit") << 6;
        QTest::newRow("fails while writing") << 200;
    }
    void failed_write_keeps_old_file()
    {
        QFETCH(int, count);
        Playlist playlist;
        playlist.videos = VideoList();
        for (int i = 0; i < count; ++i)
            playlist.videos->append(video(path("{A}")));
        const QString file = m_dir.filePath(QStringLiteral("full disk.tsls"));
        QVERIFY(write_file(file, "old text"));

        // A file size limit stands in for a full disk: writes past it fail with EFBIG.
        struct rlimit old_limit
        {
        };
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
        // Passing the size limit raises SIGXFSZ, which ends the process by default. Ignoring it
        // turns the event into an ordinary write error that save() can report.
        const auto old_handler = signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old_limit;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again without special rights.
        small.rlim_cur = 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const auto result = playlist.save(file);
        // The limit holds for the whole process, test output included. Limit and handler are put
        // back before the first check, because a failing check returns at once and would leave
        // them in force.
        setrlimit(RLIMIT_FSIZE, &old_limit);
        signal(SIGXFSZ, old_handler);

        QVERIFY(!result.ok());
        QCOMPARE(result.error().kind, PlaylistError::WriteFailed);
        QCOMPARE(read_file(file), QStringLiteral("old text"));
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("full disk.tsls*")}, QDir::Files),
                 QStringList{QStringLiteral("full disk.tsls")});
    }
#endif

    void read_failures()
    {
        auto result = Playlist::read(path("{GONE}"));
        QCOMPARE(result.error().kind, PlaylistError::FileNotFound);
        // A folder does exist, so it is reported as unreadable and not as missing.
        QCOMPARE(Playlist::read(m_dir.path()).error().kind, PlaylistError::Unreadable);

        const QString latin1 = m_dir.filePath(QStringLiteral("latin1.tsls"));
        // In UTF-8 the byte E9 opens a sequence of three bytes, but an ordinary dot follows it.
        // The file is refused as a whole, not loaded with a replacement character in the path.
        QVERIFY(write_file(latin1, "#TESSELO\n/tmp/caf\xe9.mp4\n"));
        result = Playlist::read(latin1);
        QCOMPARE(result.error().kind, PlaylistError::NotUtf8);

        const QString cut = m_dir.filePath(QStringLiteral("cut.tsls"));
        // The byte C3 opens a sequence of two and the file ends there. A decoder can take this for
        // input still to come, so the end of the file needs its own check.
        QVERIFY(write_file(cut, "#TESSELO\n/tmp/caf\xc3"));
        QCOMPARE(Playlist::read(cut).error().kind, PlaylistError::NotUtf8);

        const QString bom = m_dir.filePath(QStringLiteral("bom.tsls"));
        // The mark alone in front of the header does no harm, and a file without locations counts
        // as readable.
        QVERIFY(write_file(bom, "\xef\xbb\xbf#TESSELO\n"));
        QVERIFY(Playlist::read(bom).ok());
    }

    // A file larger than any arrangement is refused before it is read, so it can neither
    // exhaust the memory nor hold up the window; a FIFO in a playlist's place is not opened.
    void oversized_or_special_files_refused()
    {
        const QString big = m_dir.filePath(QStringLiteral("big.tsls"));
        QVERIFY(write_file(big, "#TESSELO\n"));
        // Sparse: as large as the limit says to the reader, without the disk space.
        QVERIFY(::truncate(QFile::encodeName(big).constData(), PLAYLIST_MAX_FILE_SIZE + 1) == 0);
        auto result = Playlist::read(big);
        QVERIFY(!result.ok());
        QCOMPARE(result.error().kind, PlaylistError::TooLarge);
        QVERIFY(result.error().message.contains(QStringLiteral("larger than 2 MiB")));
        // At the limit it is read (and parsed: a long comment line is no video).
        QVERIFY(::truncate(QFile::encodeName(big).constData(), PLAYLIST_MAX_FILE_SIZE) == 0);
        // One byte less than above and the file is accepted, so the limit itself is still allowed.
        // The whole size must come back, with nothing cut off.
        QCOMPARE(Playlist::read_bytes(big).value().size(), int(PLAYLIST_MAX_FILE_SIZE));

        const QString fifo = m_dir.filePath(QStringLiteral("fifo.tsls"));
        // If the reader ever opened the pipe, this test would hang and not fail, so a run that
        // stops here points to the check of the file type.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        result = Playlist::read(fifo); // would wait for a writer if it were opened
        QCOMPARE(result.error().kind, PlaylistError::Unreadable);
    }

    // A playlist written by hand: a byte-order mark, a comment that looks like a "#V" line, a
    // broken one, a location relative to the playlist's folder and a missing file. What can be
    // read loads; each line left out is named with its number.
    void hand_written_file_loads_what_it_can()
    {
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("hand/media")));
        const QString clip = m_dir.filePath(QStringLiteral("hand/media/near.mp4"));
        QVERIFY(write_file(clip, "x"));
        const QString file = m_dir.filePath(QStringLiteral("hand/list.tsls"));
        QVERIFY(write_file(file, "\xef\xbb\xbf#TESSELO\n"
                                 "#Videos of the evening\n"
                                 "#V1:{\"title\": \"broken\"\n"
                                 "#V0:{\"title\": \"Near\"}\n"
                                 "\n"
                                 "media/near.mp4\n"
                                 "missing.mp4\n"));
        QStringList left_out;
        const auto read = Playlist::read(file, &left_out);
        QVERIFY2(read.ok(), WHY(read));
        QCOMPARE(read->videos->size(), 1);
        // The relative location comes back as the full path, resolved against the folder of the
        // playlist and not the current directory.
        QCOMPARE(read->videos->at(0).uri.text(), clip);
        QCOMPARE(read->videos->at(0).title, QStringLiteral("Near"));
        QCOMPARE(left_out.size(), 3);
        // "#Videos" starts like a member line, so it is listed as left out, while other comments
        // pass without a note.
        QVERIFY2(left_out.at(0).startsWith(QLatin1String("line 2: ")), qPrintable(left_out.at(0)));
        QVERIFY2(left_out.at(1).startsWith(QLatin1String("line 3: ")), qPrintable(left_out.at(1)));
        // The message names the location as it was written in the file, followed by the reason in
        // brackets.
        QVERIFY2(left_out.at(2).startsWith(QLatin1String("line 7: missing.mp4 (")),
                 qPrintable(left_out.at(2)));
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the code that moc generates for it has
// to be included here, below the class it refers to.
TESSELO_TEST_GUILESS_MAIN(tst_Playlist)
#include "tst_playlist.moc"
