// The Video record: locations, defaults from the settings, validation and its JSON form.
#include "models/recent_list.h"
#include "models/video.h"
#include "models/video_block_mime.h"
#include "params/extensions.h"
#include "utils/mime_uris.h"
#include "utils/settings.h"

#include "test_main.h"

#include <QMimeData>
#include <QtTest>

#include <limits>

using namespace tesselo;

// Checks how a Video record is made from a location or from JSON, and how it is written back.
// initTestCase creates one small regular file in a temporary folder, and most of the tests build
// their records from that path, so it has to run first, as Qt Test ensures. The `_data` slots fill
// tables whose rows the slot of the same name fetches one at a time. Around the record itself, the
// tests follow locations through the text filter, the clipboard and drag data, the recent list and
// the extension lists. Tests that change the settings or the working directory affect the whole
// process, so later tests see whatever is left behind.
class tst_Video : public QObject
{
    Q_OBJECT
private:
    // Lives as long as the test object, so files and folders that one test creates here are still
    // present for the later ones; the folder is deleted with the object.
    QTemporaryDir m_dir;
    QString m_file; // an existing regular file

    // Builds a URL exactly one character over the limit. The head is 20 characters, so with a
    // limit of 2083 the padding is 2083 + 1 - 20 = 2064 letters and the whole text is 2084 long.
    QString long_url() const
    {
        const QString head = QStringLiteral("https://example.com/");
        return head + QString(VIDEO_URL_MAX_LENGTH + 1 - head.size(), QLatin1Char('a'));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // QSettings and QStandardPaths derive their locations from these two names, so they are
        // set before any test touches Settings.
        QCoreApplication::setOrganizationName(QStringLiteral("korvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tesselo"));
        QVERIFY(m_dir.isValid());
        // The space in the name matters: it becomes %20 in a `file:` URI, which lets file_uris
        // tell a decoded path from one that was merely cut out of the text.
        m_file = m_dir.filePath(QStringLiteral("clip one.mp4"));
        QFile f(m_file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte is enough, as the checks accept the file by its path and kind without needing
        // playable content.
        f.write("x");
    }

    void locations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("is_file");
        QTest::addColumn<bool>("is_http");
        // Only invalid rows use the code, and only valid rows use the two flags; the unused
        // columns still need a value in each row.
        QTest::addColumn<QString>("code"); // an expected failure code

        QTest::newRow("https") << "https://example.com/v?x=1" << true << false << true << "";
        QTest::newRow("http upper-case scheme")
            << "HTTP://example.com/a" << true << false << true << "";
        QTest::newRow("rtsp") << "rtsp://127.0.0.1:8554/cam" << true << false << false << "";
        QTest::newRow("udp") << "udp://239.0.0.1:1234" << true << false << false << "";
        QTest::newRow("ftp") << "ftp://example.com/a.mp4" << false << false << false
                             << "url.scheme";
        QTest::newRow("no host") << "http:///a.mp4" << false << false << false << "url.no_host";
        // The longest URL accepted: 20 characters of prefix and 2063 of padding. Together with the
        // next row it pins the limit from both sides.
        QTest::newRow("2083 chars")
            << QStringLiteral("https://example.com/") + QString(2083 - 20, 'a') << true << false
            << true << "";
        QTest::newRow("2084 chars") << long_url() << false << false << false << "url.too_long";
        QTest::newRow("file") << m_file << true << true << false << "";
        QTest::newRow("relative") << "clip one.mp4" << false << false << false
                                  << "path.not_absolute";
        // An existing folder is refused with a different code from a missing path, because a
        // single record needs a regular file. Expanding a folder is the work of filter_video_uris.
        QTest::newRow("folder") << m_dir.path() << false << false << false << "path.not_a_file";
        QTest::newRow("missing") << m_dir.filePath("gone.mp4") << false << false << false
                                 << "path.not_exists";
        // Empty text is judged as a path, and it fails as one that is not absolute rather than as
        // one that does not exist.
        QTest::newRow("empty") << "" << false << false << false << "path.not_absolute";
    }
    void locations()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, is_file);
        QFETCH(bool, is_http);
        QFETCH(QString, code);
        const auto video = Video::create(text);
        QCOMPARE(video.ok(), valid);
        if (valid) {
            QCOMPARE(video->is_local_file(), is_file);
            QCOMPARE(video->is_http_url(), is_http);
            QCOMPARE(video->uri.text(), text);
            // A file is named by its last path component, while a URL is named by its whole text.
            QCOMPARE(video->uri_name(), is_file ? QStringLiteral("clip one.mp4") : text);
            QCOMPARE(video->id.version(), QUuid::Random);
        } else {
            // A refused location can carry several errors, one for each way it was read, so the
            // expected code may be anywhere in the list. Each of them must still name the uri
            // field.
            bool found = false;
            for (const FieldError &e : video.failure().errors) {
                QCOMPARE(e.field, QStringLiteral("uri"));
                found = found || e.code == code;
            }
            QVERIFY2(found, qPrintable(video.failure().text()));
        }
    }

    void not_absolute_message()
    {
        const auto e = VideoURI::check_path(QStringLiteral("a.mp4"));
        QVERIFY(e);
        QCOMPARE(e->code, QStringLiteral("path.not_absolute"));
        QCOMPARE(e->message, QStringLiteral("path \"a.mp4\" is not absolute"));
    }

    // Runs a mixed list through the filter. Relative names are resolved against the working
    // directory here, although Video::create refuses them, so the test moves into the temporary
    // folder first.
    void filter_texts()
    {
        const QString old_cwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        QStringList skipped;
        const QString empty = m_dir.filePath(QStringLiteral("empty"));
        QVERIFY(QDir().mkpath(empty));
        // Of the six texts, three become videos and three are skipped. The relative name and
        // m_file are the same file and both are kept, so duplicates are not merged, and an empty
        // folder counts as skipped because it yields no video.
        const VideoList videos = filter_video_uris(
            {QStringLiteral("clip one.mp4"), QStringLiteral("ftp://example.com/a"), empty,
             QStringLiteral("rtsp://127.0.0.1/cam"), QStringLiteral("nothing.mp4"), m_file},
            &skipped);
        // Restored before the results are compared, since a failing QCOMPARE returns from the
        // function at once and would leave the later tests in the temporary folder.
        QDir::setCurrent(old_cwd);
        QCOMPARE(videos.size(), 3);
        QCOMPARE(skipped, QStringList({"ftp://example.com/a", empty, "nothing.mp4"}));
        // The resolved path may be spelt differently from m_file when the temporary folder is
        // reached through a symbolic link, so the canonical forms are compared.
        QCOMPARE(QFileInfo(videos[0].uri.text()).canonicalFilePath(),
                 QFileInfo(m_file).canonicalFilePath());
        QVERIFY(QDir::isAbsolutePath(videos[0].uri.text()));
        QCOMPARE(videos[1].uri.text(), QStringLiteral("rtsp://127.0.0.1/cam"));
        QCOMPARE(videos[2].uri.text(), m_file);
    }

    // A folder given or dropped stands for its videos: media files only, not its subfolders,
    // in the order a file manager shows them; relative to the working directory like a file.
    void folder_opens_its_videos()
    {
        const QString shows = m_dir.filePath(QStringLiteral("shows"));
        QVERIFY(QDir().mkpath(shows + QStringLiteral("/extra")));
        for (const char *name : {"ep 10.mkv", "ep 2.mp4", "Ep 1.webm", "notes.txt", "extra/x.mp4"})
            QVERIFY(
                QFile(shows + QLatin1Char('/') + QLatin1String(name)).open(QIODevice::WriteOnly));
        const QString old_cwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        QStringList skipped;
        const VideoList videos = filter_video_uris({QStringLiteral("shows")}, &skipped);
        QDir::setCurrent(old_cwd);
        QStringList names;
        for (const Video &v : videos)
            names << v.uri.name();
        // Numbers compare by value and case is ignored, giving 1, 2, 10; a plain text sort would
        // put "ep 10.mkv" before "ep 2.mp4". The text file and the video in the subfolder are left
        // out, and neither is reported as skipped.
        QCOMPARE(names, QStringList({"Ep 1.webm", "ep 2.mp4", "ep 10.mkv"}));
        QVERIFY(skipped.isEmpty());
        QMimeData dropped;
        // The same folder arriving as a dropped URL must give the same three videos, this time
        // without a list to collect the skipped texts.
        dropped.setUrls({QUrl::fromLocalFile(shows)});
        QCOMPARE(filter_video_uris(extract_mime_uris(&dropped)).size(), 3);
    }

    // What file managers copy and desktop entries pass: a `file:` URI is the local path it
    // names, on the command line, the clipboard and in playlists alike.
    void file_uris_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        const QString encoded = QUrl::fromLocalFile(m_file).toString(QUrl::FullyEncoded);
        // Guards the table itself: without an encoded space, the rows below would not exercise
        // decoding.
        QVERIFY(encoded.contains(QLatin1String("clip%20one.mp4")));
        const QString path = encoded.mid(int(strlen("file://")));
        QTest::newRow("empty host") << encoded << true;
        QTest::newRow("localhost") << QStringLiteral("file://localhost") + path << true;
        QTest::newRow("upper-case scheme") << QStringLiteral("FILE://") + path << true;
        // A host other than an empty one or localhost is refused even though the path after it
        // exists here.
        QTest::newRow("other host") << QStringLiteral("file://example.com") + path << false;
        QTest::newRow("missing file")
            << QUrl::fromLocalFile(m_dir.filePath("gone.mp4")).toString() << false;
        QTest::newRow("folder") << QUrl::fromLocalFile(m_dir.path()).toString() << false;
        QTest::newRow("relative") << "file:clip%20one.mp4" << false;
    }
    void file_uris()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const auto video = Video::create(text);
        QCOMPARE(video.ok(), valid);
        if (valid) {
            QVERIFY(video->is_local_file());
            QCOMPARE(video->uri.text(), m_file);
        }
        const VideoList filtered = filter_video_uris({text});
        QCOMPARE(filtered.size(), valid ? 1 : 0);
        // A text that cannot be turned into the path still has an entry in the result, so at(0) is
        // valid for each row and merely differs from m_file.
        QCOMPARE(file_uris_as_paths({text}).at(0) == m_file, valid);

        // Copied as text, one per line, after the "copy" line of some file managers.
        QMimeData data;
        data.setText(QStringLiteral("copy\n") + text + QLatin1Char('\n'));
        // The whole list is compared, so neither the leading "copy" line nor the final line break
        // may produce an entry of its own.
        QCOMPARE(extract_mime_uris(&data) == QStringList{m_file}, valid);
    }

    // A default is read at the moment a record is created. The first record therefore stays muted
    // after the setting changes, and the two records of one file still differ in their id.
    void defaults_follow_settings()
    {
        Settings().set(keys::video_defaults_muted, true);
        const Video before = Video::create(m_file).value();
        Settings().set(keys::video_defaults_muted, false);
        const Video after = Video::create(m_file).value();
        QVERIFY(before.is_muted);
        QVERIFY(!after.is_muted);
        QVERIFY(before.id != after.id);
        // Missing JSON members take the current default too; stored ones keep their value.
        const QJsonObject stored{{"uri", m_file}, {"is_muted", true}};
        // The setting is false at this point, so the missing member reads as not muted, while the
        // stored true in the next check wins over it.
        QVERIFY(!Video::from_json({{"uri", m_file}})->is_muted);
        QVERIFY(Video::from_json(stored)->is_muted);
        Settings().reset(QStringLiteral("video_defaults/muted"));
    }

    void colours_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("text");
        QTest::newRow("red") << QColor(255, 0, 0) << "red";
        QTest::newRow("white") << QColor(Qt::white) << "white";
        QTest::newRow("black") << QColor(0, 0, 0) << "black";
        // A colour without a name is written as two hexadecimal digits per channel: 87, 36 and 194
        // are 57, 24 and c2.
        QTest::newRow("purple-ish") << QColor(87, 36, 194) << "#5724c2";
        // Each channel keeps its leading zero. Written as "#123", this colour would fall into the
        // short form, which the reader expands by doubling each digit, and come back as a
        // different one.
        QTest::newRow("leading zeros") << QColor(1, 2, 3) << "#010203";
    }
    void colours()
    {
        QFETCH(QColor, color);
        QFETCH(QString, text);
        QCOMPARE(color_text(color), text);
        QCOMPARE(color_from_text(text), std::optional<QColor>(color));
    }

    // Covers forms that are read but not written: "#f00" stands for "#ff0000", and names are
    // matched in any case. Other lengths and non-hexadecimal digits are refused, and so is
    // "transparent", which QColor itself knows as a name.
    void colour_reading()
    {
        QCOMPARE(color_from_text(QStringLiteral("#f00")), std::optional<QColor>(QColor(255, 0, 0)));
        QCOMPARE(color_from_text(QStringLiteral("Cyan")),
                 std::optional<QColor>(QColor(0, 255, 255)));
        QVERIFY(!color_from_text(QStringLiteral("#ff00")));
        QVERIFY(!color_from_text(QStringLiteral("#gg0000")));
        QVERIFY(!color_from_text(QStringLiteral("notacolour")));
        QVERIFY(!color_from_text(QStringLiteral("transparent")));
    }

    // Writes a record with mostly non-default values and reads it back. The values stay within the
    // ranges that out_of_range_json tests, such as a loop start below the loop end and -1 for the
    // audio track.
    void json_round_trip()
    {
        Video v = Video::create(m_file).value();
        v.title = QStringLiteral("Caf\u00e9 \U0001F600");
        v.color = QColor(87, 36, 194);
        v.current_position = 1234;
        v.loop_start = 10;
        v.loop_end = 20000;
        v.repeat_mode = VideoRepeat::DIR_SHUFFLE;
        v.is_start_random = true;
        // In binary floating point this sum is 0.30000000000000004, not 0.3, so it only survives
        // if the writer gives enough digits to restore the same double.
        v.rate = 0.1 + 0.2;
        v.aspect_mode = VideoAspect::STRETCH;
        v.is_paused = true;
        v.scale = 2.5;
        v.crop = VideoCrop{1, 2, 3, 4};
        v.volume = 0.55;
        v.transform = VideoTransform::ANTITRANSPOSE;
        v.stream_quality = QStringLiteral("720p");
        v.auto_reload_timer_min = 5;
        v.audio_track_id = -1;
        v.video_track_id = 3;
        v.audio_channel_mode = AudioChannelMode::HEADPHONES;
        const QString text = v.to_json().dump();
        // Text is written in ASCII only: é becomes one escape, and the emoji, which lies above
        // U+FFFF, becomes a surrogate pair of two.
        QVERIFY(text.contains(QLatin1String("\"title\": \"Caf\\u00e9 \\ud83d\\ude00\"")));
        QVERIFY(text.contains(QLatin1String("\"rate\": 0.30000000000000004")));
        const auto back = Video::from_json_text(text.toUtf8());
        QVERIFY2(back.ok(), back.ok() ? "" : qPrintable(back.failure().text()));
        QCOMPARE(back.value(), v);
        // Comparing the text as well catches changes in member order or number format that equal
        // records would hide.
        QCOMPARE(back->to_json().dump(), text);
    }

    void playlist_examples_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("V0")
            << R"({"id": "3f2b8c1e-5d4a-4e6f-9a7b-1c2d3e4f5a6b", "color": "white", "loop_start": 12000, "loop_end": 34000, "repeat_mode": "single_file", "is_start_random": false, "rate": 1.0, "aspect_mode": "fit", "is_muted": true, "scale": 1.0, "crop": [0, 0, 0, 0], "volume": 1.0, "transform": "none", "stream_quality": "best", "auto_reload_timer_min": 0, "audio_track_id": 1, "video_track_id": 0, "audio_channel_mode": "unset"})";
        QTest::newRow("V1")
            << R"({"id": "a81e6b4f-09c2-4d3b-8e5f-7b6a5c4d3e2f", "title": "Concert", "color": "#5724c2", "repeat_mode": "dir", "is_start_random": false, "rate": 1.5, "aspect_mode": "none", "is_muted": false, "scale": 1.2, "crop": [10, 0, 10, 0], "volume": 0.55, "transform": "rotate_90", "stream_quality": "best", "auto_reload_timer_min": 0, "audio_track_id": 1, "video_track_id": 0, "audio_channel_mode": "stereo"})";
    }
    // Reads a stored line and expects exactly the same characters back. QJsonObject does not keep
    // the order of the members, so the order must come from the writer, as must the form of
    // numbers: 1.0 for a rate but 12000 for a loop start.
    void playlist_examples()
    {
        QFETCH(QString, line);
        QJsonObject obj = QJsonDocument::fromJson(line.toUtf8()).object();
        obj.insert(QStringLiteral("uri"), m_file);
        const auto video = Video::from_json(obj);
        QVERIFY2(video.ok(), video.ok() ? "" : qPrintable(video.failure().text()));
        VideoJsonOptions opts;
        // The lines simply lack members without a value, such as the title in V0 and the loop
        // limits in V1; otherwise these would come out as null.
        opts.omit_absent = true;
        // The uri was added above only to make the record valid, and the other two are filled in
        // by the reader, so none of the three is in the original line.
        opts.exclude = QStringList{"uri", "current_position", "is_paused"};
        QCOMPARE(video->to_json(opts).dump(), line);
    }

    // Without options, a member that has no value is still written, as null, and the members keep
    // a fixed order that starts with id and uri.
    void absent_as_null()
    {
        const Video v = Video::create(m_file).value();
        const QString text = v.to_json().dump();
        QVERIFY(text.contains(QLatin1String("\"title\": null, \"color\": \"white\"")));
        QVERIFY(text.contains(QLatin1String("\"loop_start\": null, \"loop_end\": null")));
        QVERIFY(text.startsWith(
            QStringLiteral("{\"id\": \"%1\", \"uri\": ").arg(v.id.toString(QUuid::WithoutBraces))));
    }

    void invalid_json_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("valid");
        // Unknown members are ignored rather than refused.
        QTest::newRow("extra member") << "foo" << QJsonValue(1) << true;
        QTest::newRow("rate 20") << "rate" << QJsonValue(20) << false;
        QTest::newRow("rate 12") << "rate" << QJsonValue(12) << true;
        QTest::newRow("rate 0.1") << "rate" << QJsonValue(0.1) << false;
        QTest::newRow("scale 0.5") << "scale" << QJsonValue(0.5) << false;
        // A well-formed UUID, but its third group starts with 1, which marks version 1; records
        // take only random ones, version 4.
        QTest::newRow("v1 id") << "id" << QJsonValue("c232ab00-9414-11ec-b3c8-9f6bdeced846")
                               << false;
        QTest::newRow("bad id") << "id" << QJsonValue("nope") << false;
        QTest::newRow("unknown enum") << "transform" << QJsonValue("rotate_45") << false;
        QTest::newRow("enum upper case") << "aspect_mode" << QJsonValue("FIT") << false;
        // Types are not converted: 1 does not pass for true, nor does 1.5 get rounded to a whole
        // position.
        QTest::newRow("bool as int") << "is_muted" << QJsonValue(1) << false;
        QTest::newRow("fractional int") << "current_position" << QJsonValue(1.5) << false;
        // Null is accepted only where a value may be absent, as for the loop end in the next row;
        // the volume must have one.
        QTest::newRow("null required") << "volume" << QJsonValue(QJsonValue::Null) << false;
        QTest::newRow("null optional") << "loop_end" << QJsonValue(QJsonValue::Null) << true;
        QTest::newRow("crop of three") << "crop" << QJsonValue(QJsonArray{1, 2, 3}) << false;
        QTest::newRow("bad colour") << "color" << QJsonValue("#12345") << false;
        QTest::newRow("ftp uri") << "uri" << QJsonValue("ftp://example.com/a") << false;
    }
    void invalid_json()
    {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(bool, valid);
        QJsonObject obj{{"uri", m_file}};
        // insert replaces a member that is already there, so the row for the uri overwrites the
        // good path, while the other rows add to it.
        obj.insert(member, value);
        const auto video = Video::from_json(obj);
        QCOMPARE(video.ok(), valid);
        if (!valid) {
            // A location lists why it is neither a URL nor a file; every error names the field.
            for (const FieldError &e : video.failure().errors)
                QCOMPARE(e.field, member);
        }
    }

    void out_of_range_json_data()
    {
        QTest::addColumn<QJsonObject>("members");
        QTest::addColumn<QString>("field"); // the field named in the failure; empty: valid
        QTest::newRow("volume 100") << QJsonObject{{"volume", 100}} << "volume";
        QTest::newRow("volume -0.1") << QJsonObject{{"volume", -0.1}} << "volume";
        QTest::newRow("volume 0") << QJsonObject{{"volume", 0}} << "";
        QTest::newRow("volume 1") << QJsonObject{{"volume", 1}} << "";
        QTest::newRow("negative position")
            << QJsonObject{{"current_position", -1}} << "current_position";
        QTest::newRow("loop start after end")
            << QJsonObject{{"loop_start", 30000}, {"loop_end", 10000}} << "loop_start";
        // The start must lie strictly before the end, so 10000 with 10000 is refused. A wrong
        // order is reported once, on loop_start.
        QTest::newRow("loop start at end")
            << QJsonObject{{"loop_start", 10000}, {"loop_end", 10000}} << "loop_start";
        QTest::newRow("loop start before end")
            << QJsonObject{{"loop_start", 10000}, {"loop_end", 20000}} << "";
        QTest::newRow("negative loop start") << QJsonObject{{"loop_start", -5}} << "loop_start";
        QTest::newRow("negative loop end") << QJsonObject{{"loop_end", -5}} << "loop_end";
        QTest::newRow("negative crop") << QJsonObject{{"crop", QJsonArray{0, -1, 0, 0}}} << "crop";
        QTest::newRow("negative reload")
            << QJsonObject{{"auto_reload_timer_min", -5}} << "auto_reload_timer_min";
        // -1 is the one negative track number allowed; -2 and -7 in the next rows are out of
        // range.
        QTest::newRow("audio disabled") << QJsonObject{{"audio_track_id", -1}} << "";
        QTest::newRow("audio track -2") << QJsonObject{{"audio_track_id", -2}} << "audio_track_id";
        QTest::newRow("video track -7") << QJsonObject{{"video_track_id", -7}} << "video_track_id";
    }
    void out_of_range_json()
    {
        QFETCH(QJsonObject, members);
        QFETCH(QString, field);
        QJsonObject obj = members;
        obj.insert(QStringLiteral("uri"), m_file);
        const auto video = Video::from_json(obj);
        QCOMPARE(video.ok(), field.isEmpty());
        if (field.isEmpty())
            return;
        // Each row breaks a single rule, so exactly one error is expected and no other field may
        // be blamed along with it.
        QCOMPARE(video.failure().errors.size(), 1);
        QCOMPARE(video.failure().errors.at(0).field, field);
        QCOMPARE(video.failure().errors.at(0).code, QStringLiteral("value.range"));
        // A record the program encoded itself is trusted with its ranges.
        QVERIFY(Video::from_json(obj, VideoRead::Trusted).ok());
    }

    // JSON has no notation for NaN or infinity, so the writer puts null in their place. Reading
    // that back fails even in Trusted mode: it waives the ranges, but a required number still has
    // to be there.
    void non_finite_numbers_are_never_written()
    {
        Video v = Video::create(m_file).value();
        v.volume = std::numeric_limits<double>::quiet_NaN();
        v.rate = std::numeric_limits<double>::infinity();
        const QString text = v.to_json().dump();
        QVERIFY2(!text.contains(QLatin1String("NaN")) && !text.contains(QLatin1String("Infinity")),
                 qPrintable(text));
        QVERIFY(text.contains(QLatin1String("\"rate\": null")));
        QVERIFY(text.contains(QLatin1String("\"volume\": null")));
        // The text is still JSON, so the reader names the fields instead of refusing it whole.
        const auto back = Video::from_json_text(text.toUtf8(), VideoRead::Trusted);
        QVERIFY(!back.ok());
        QStringList fields;
        for (const FieldError &e : back.failure().errors)
            fields << e.field;
        QCOMPARE(fields, QStringList({"rate", "volume"}));
    }

    // Reading does not stop at the first bad member: the location and the wrongly typed is_paused
    // must both be in one failure.
    void failure_lists_every_field()
    {
        const auto video =
            Video::from_json({{"uri", "relative.mp4"}, {"rate", 20}, {"is_paused", "yes"}});
        QVERIFY(!video.ok());
        QStringList fields;
        for (const FieldError &e : video.failure().errors)
            fields << e.field;
        QVERIFY(fields.contains("uri"));
        QVERIFY(fields.contains("is_paused"));
        QVERIFY(!Video::from_json({{"title", "x"}}).ok()); // no location
    }

    // The fields are public and can be changed without any check, so validate repeats the checks
    // on a finished record. Two errors are expected, one for the rate above its range and one for
    // the version 1 id.
    void validate_changed_record()
    {
        Video v = Video::create(m_file).value();
        v.rate = 20;
        v.id = QUuid::fromString(QStringLiteral("c232ab00-9414-11ec-b3c8-9f6bdeced846"));
        const auto checked = Video::validate(v);
        QVERIFY(!checked.ok());
        QCOMPARE(checked.failure().errors.size(), 2);
    }

    // Packs a block id and its video into the program's own MIME format and unpacks them again.
    // The block id is plain text, not a UUID, and absent video members travel as null.
    void drag_payload()
    {
        Video v = Video::create(m_file).value();
        v.title = QStringLiteral("T");
        const VideoBlockMime payload{QStringLiteral("0123456789abcdef"), v};
        const auto mime = payload.to_mime_data();
        QVERIFY(mime->hasFormat(QStringLiteral("application/x-tesselo-video")));
        const QString text =
            QString::fromUtf8(mime->data(QStringLiteral("application/x-tesselo-video")));
        QVERIFY(
            text.startsWith(QLatin1String("{\"id\": \"0123456789abcdef\", \"video\": {\"id\": ")));
        QVERIFY(text.contains(QLatin1String("\"loop_start\": null")));
        const auto back = VideoBlockMime::from_mime_data(mime.get());
        QVERIFY(back);
        QCOMPARE(back->id, payload.id);
        QCOMPARE(back->video, v);
        // Malformed data gives an empty result instead of a partly filled payload; here the id is
        // a number and the video has no location. A null QMimeData is accepted as input and also
        // gives an empty result.
        QVERIFY(!VideoBlockMime::from_bytes("{\"id\": 1, \"video\": {}}"));
        QVERIFY(!VideoBlockMime::from_mime_data(nullptr));
    }

    // A list of records must survive being stored in a QVariant, which needs the type to be known
    // to Qt's metatype system.
    void metatypes()
    {
        const Video v = Video::create(m_file).value();
        const QVariant var = QVariant::fromValue(VideoList{v});
        QCOMPARE(var.value<VideoList>().first(), v);
    }

    // Stored entries that are no longer valid locations are dropped without an error, and the rest
    // keep their order. Unlike filter_video_uris, this neither opens a folder nor resolves a
    // relative name.
    void recent_videos_validate_locations()
    {
        const auto list = RecentListVideos::from_stored(
            {m_file, QStringLiteral("ftp://example.com/a"), m_dir.path(), long_url(),
             QStringLiteral("rtsp://127.0.0.1/cam"), QStringLiteral("relative.mp4")});
        QCOMPARE(list.items(), (QStringList{m_file, QStringLiteral("rtsp://127.0.0.1/cam")}));
    }

    void extensions()
    {
        QCOMPARE(SUPPORTED_AUDIO_EXT.size(), 56);
        QCOMPARE(SUPPORTED_VIDEO_EXT.size(), 66);
        // The combined list holds each extension once: 56 + 66 - 2 = 120, as two extensions, ogg
        // among them, are in both lists. Adding or removing an extension means adjusting these
        // counts.
        QCOMPARE(SUPPORTED_MEDIA_EXT.size(), 56 + 66 - 2);
        QVERIFY(SUPPORTED_AUDIO_EXT.contains("ogg") && SUPPORTED_VIDEO_EXT.contains("ogg"));
        QVERIFY(has_supported_media_ext(QStringLiteral("/a/b/Clip.MKV")));
        QVERIFY(has_supported_media_ext(QStringLiteral("x.dvr-ms")));
        // The extension is what follows a dot in the file name, so a file that is just called
        // "mkv" has none.
        QVERIFY(!has_supported_media_ext(QStringLiteral("/a/mkv")));
        QVERIFY(!has_supported_media_ext(QStringLiteral("notes.txt")));
    }
};

// The test class is declared in a source file rather than a header, so the code moc generates for
// its Q_OBJECT has to be included here, after the class.
TESSELO_TEST_GUILESS_MAIN(tst_Video)
#include "tst_video.moc"
