// Media, track and load-request records: derived values, track texts, the start time and the
// encodings that carry them across a process boundary.
#include "models/media.h"
#include "vlc_player/vlc_options.h"

#include "test_main.h"

#include <QtTest>

using namespace tesselo;

// Test data columns keep their cells in QVariant, and addColumn and QFETCH do not compile for a
// type without a metatype declaration. Both lines have to stay at global scope, ahead of the
// tables that use the types.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(tesselo::VideoTransform)

class tst_Media : public QObject
{
    Q_OBJECT
private:
    // Each call gives a new record, so a test can change its fields without touching another test.
    // value() relies on create() accepting this address.
    static Video url_video()
    {
        return Video::create(QStringLiteral("https://example.com/v.mp4")).value();
    }

    // The bitrate is 4096 * 1024, so the text built from it reads 4096 kbps. The description stays
    // unset, which makes info() end with the bare language name.
    static VideoTrack video_track()
    {
        VideoTrack t;
        t.codec = QStringLiteral("H264 - MPEG-4 AVC (part 10) (avc1)");
        t.bitrate = 4194304;
        t.language = QStringLiteral("eng");
        t.video_dimensions = QSize(1920, 1080);
        t.fps = 25.0;
        return t;
    }

    // 131072 is 128 * 1024 and prints as 128 kbps; 44100 prints as 44 kHz. The accented
    // description is there for the encoding test, where text outside ASCII has to survive the
    // round trip.
    static AudioTrack audio_track()
    {
        AudioTrack t;
        t.codec = QStringLiteral("MPEG AAC Audio (mp4a)");
        t.bitrate = 131072;
        t.language = QStringLiteral("fra");
        t.description = QStringLiteral("Commentary \u00e9");
        t.channels = 2;
        t.rate = 44100;
        return t;
    }

    // Gives the derived-value and encoding tests a mix of filled and sparse tracks: the second
    // video track has only a codec, so unset fields go through the round trip as well.
    static Media full_media()
    {
        Media m;
        m.length = 60000;
        m.video_tracks.insert(5, video_track()); // libVLC's order, not sorted by id
        VideoTrack second;
        second.codec = QStringLiteral("VP9");
        m.video_tracks.insert(2, second);
        m.audio_tracks.insert(1, audio_track());
        // Audio track 1 exists although none is selected, so an empty cur_audio_track() can only
        // come from the selection and not from a lack of tracks.
        m.cur_audio_track_id = -1;
        m.cur_video_track_id = 5;
        return m;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Qt derives the default settings location and the application data paths from these two
        // names, so they are set before any test creates a record.
        QCoreApplication::setOrganizationName(QStringLiteral("korvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tesselo"));
    }

    void transform_options_data()
    {
        QTest::addColumn<VideoTransform>("transform");
        QTest::addColumn<QStringList>("options");
        // Builds the whole expected list, one option long: opt("90") gives
        // --video-filter=transform{type='90'}. NONE expects an empty list, not a filter without a
        // type.
        const auto opt = [](const char *t) {
            return QStringList{QStringLiteral("--video-filter=transform{type='%1'}").arg(t)};
        };
        QTest::newRow("none") << VideoTransform::NONE << QStringList{};
        QTest::newRow("90") << VideoTransform::ROTATE_90 << opt("90");
        QTest::newRow("180") << VideoTransform::ROTATE_180 << opt("180");
        QTest::newRow("270") << VideoTransform::ROTATE_270 << opt("270");
        QTest::newRow("hflip") << VideoTransform::HFLIP << opt("hflip");
        QTest::newRow("vflip") << VideoTransform::VFLIP << opt("vflip");
        QTest::newRow("transpose") << VideoTransform::TRANSPOSE << opt("transpose");
        QTest::newRow("antitranspose") << VideoTransform::ANTITRANSPOSE << opt("antitranspose");
    }
    void transform_options()
    {
        QFETCH(VideoTransform, transform);
        QFETCH(QStringList, options);
        Video v = url_video();
        v.transform = transform;
        QCOMPARE(get_vlc_options(v), options);
        // With no video at all there is nothing to transform, so the list is empty in every row.
        QCOMPARE(get_vlc_options(std::optional<Video>()), QStringList{});
    }

    // One video keeps libVLC's own choice; more share the cores, one thread each at least.
    void decoder_threads_share_the_cores_data()
    {
        QTest::addColumn<int>("videos");
        QTest::addColumn<int>("cores");
        QTest::addColumn<int>("threads");
        // A result of 0 leaves the number of threads to libVLC. Zero videos take the same branch
        // as one, so the share is not computed with a divisor of zero.
        QTest::newRow("none yet") << 0 << 2 << 0;
        QTest::newRow("one video") << 1 << 2 << 0;
        QTest::newRow("one video, many cores") << 1 << 16 << 0;
        QTest::newRow("as many as cores") << 2 << 2 << 1;
        // 2 cores over 16 videos is 0 in whole numbers, which would hand the choice back to libVLC
        // for each video; the floor of one thread prevents that.
        QTest::newRow("more than cores") << 16 << 2 << 1;
        QTest::newRow("two of eight cores") << 2 << 8 << 4;
        // The share is rounded down: 8 / 3 gives 2 threads each, so the videos together do not ask
        // for more than the cores.
        QTest::newRow("three of eight cores") << 3 << 8 << 2;
        // A core count of -1 means it could not be found out; the floor of one thread covers this
        // too.
        QTest::newRow("unknown cores") << 4 << -1 << 1;
        // An even share would be 64 / 2 = 32 threads, so this row expects the constant that caps
        // the result.
        QTest::newRow("libVLC's limit") << 2 << 64 << MAX_DECODER_THREADS;
    }
    void decoder_threads_share_the_cores()
    {
        QFETCH(int, videos);
        QFETCH(int, cores);
        QFETCH(int, threads);
        QCOMPARE(decoder_threads(videos, cores), threads);
    }

    void derived_values()
    {
        Media m = full_media();
        QVERIFY(!m.is_live() && !m.is_audio_only());
        QCOMPARE(*m.cur_video_track(), video_track());
        QVERIFY(!m.cur_audio_track()); // switched off
        // Deselecting video is enough to make the media audio-only, even though both video tracks
        // are still in the map.
        m.cur_video_track_id = DISABLED_TRACK;
        QVERIFY(m.is_audio_only());
        QVERIFY(!m.cur_video_track());
        // An unset id is a separate state from DISABLED_TRACK, yet it gives no current track
        // either.
        m.cur_video_track_id.reset();
        QVERIFY(!m.cur_video_track());

        Media audio;
        // A length of -1 marks a live stream. Video id 3 is selected but has no track behind it,
        // so the media still counts as audio-only.
        audio.length = -1;
        audio.cur_video_track_id = 3;
        QVERIFY(audio.is_live() && audio.is_audio_only());
        // Zero is a valid track id: a plain truth test on the id would wrongly treat it as no
        // track.
        QVERIFY(is_no_track(std::nullopt) && is_no_track(-1) && !is_no_track(0));
        // The keys come back in insertion order. A container sorted by key would give 2, 5 and
        // lose libVLC's order.
        QCOMPARE(m.video_tracks.keys(), (QVector<int>{5, 2}));
    }

    void track_texts()
    {
        const VideoTrack v = video_track();
        // The parts are joined in a fixed order, with the bitrate divided by 1024 (4194304 / 1024
        // = 4096) and the language code turned into its name.
        QCOMPARE(v.info(), v.codec + QStringLiteral(", 1920x1080, 25.0 FPS, 4096 kbps, English"));

        // Starts with a codec only and adds one field at a time: parts that are unset leave
        // neither a gap nor a stray comma.
        VideoTrack bare;
        bare.codec = QStringLiteral("C");
        QCOMPARE(bare.codec_info(), QStringLiteral("C"));
        // Two decimals are kept here, while 25 prints as 25.0 above: the text has at least one
        // decimal but does not round 29.97 to 30.0.
        bare.fps = 29.97;
        QCOMPARE(bare.codec_info(), QStringLiteral("C, 29.97 FPS"));
        // With no language the description is an ordinary part after a comma; it goes into
        // parentheses only when it follows a language name.
        bare.language = QString();
        bare.description = QStringLiteral("Commentary");
        QCOMPARE(bare.info(), QStringLiteral("C, 29.97 FPS, Commentary"));

        AudioTrack a = audio_track();
        a.description = QStringLiteral("Commentary");
        QCOMPARE(a.info(),
                 a.codec + QStringLiteral(", 2 ch, 44 kHz, 128 kbps, French (Commentary)"));
        // The call goes through a base reference and must still list channels and sample rate,
        // which belong to the audio track. Code that holds only a MediaTrack depends on this.
        const MediaTrack &base = a; // the track's own texts through its base
        QCOMPARE(base.codec_info(), a.codec + QStringLiteral(", 2 ch, 44 kHz, 128 kbps"));
    }

    // A track's language reads as its name, whichever form of ISO 639 code the file has; an
    // undetermined or unknown one is left out rather than shown as a code.
    void track_languages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("639-2/T") << "deu"
                                 << "C, German";
        QTest::newRow("639-2/B") << "ger"
                                 << "C, German";
        QTest::newRow("two letters") << "ja"
                                     << "C, Japanese";
        QTest::newRow("upper case") << "SPA"
                                    << "C, Spanish";
        QTest::newRow("undetermined") << "und"
                                      << "C";
        // This code lies in the range that ISO 639-2 reserves for local use, so no language name
        // can exist for it.
        QTest::newRow("unknown") << "qaa"
                                 << "C";
        QTest::newRow("not a code") << "xx"
                                    << "C";
    }
    void track_languages()
    {
        QFETCH(QString, code);
        QFETCH(QString, shown);
        VideoTrack t;
        t.codec = QStringLiteral("C");
        t.language = code;
        QCOMPARE(t.info(), shown);
        t.description = QStringLiteral("Director");
        // The expected text follows from the row: "C, German" becomes "C, German (Director)",
        // while a row whose language was dropped gives "C, Director".
        QCOMPARE(t.info(), shown + (shown == QLatin1String("C") ? ", Director" : " (Director)"));
    }

    void media_encoding()
    {
        const Media m = full_media();
        const auto back = Media::decode(m.encode());
        QVERIFY(back);
        QCOMPARE(*back, m);
        // The order of the tracks is checked on its own, so this test does not depend on whether
        // comparing two records takes order into account.
        QCOMPARE(back->video_tracks.keys(), (QVector<int>{5, 2}));
        // Bad input gives an empty result instead of a half-filled record, both for JSON that does
        // not fit the record and for text that is not JSON.
        QVERIFY(!Media::decode("{\"length\": 1.5}"));
        QVERIFY(!Media::decode("not json"));

        // The record also has to pass through QVariant unchanged, since queued signals and signal
        // spies carry it that way.
        const QVariant var = QVariant::fromValue(m);
        QCOMPARE(var.value<Media>(), m);
    }

    void input_encoding()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("clip.mp4"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();

        MediaInput in;
        in.uri = QStringLiteral("http://127.0.0.1:5555/stream/abc");
        // Live and a length of 120000 are set together on purpose of coverage: encoding carries
        // each field as it stands and does not reconcile them.
        in.is_live = true;
        in.is_audio_only = true;
        in.size = QSize(640, 360);
        in.video = Video::create(path).value();
        in.video.title = QStringLiteral("\u65e5\u672c");
        in.video.loop_end = 9000;
        in.video.audio_track_id = -1;
        in.video.rate = 12.5; // out of range after a block's change: still carried as it is
        in.length = 120000;
        // The start time is fixed before encoding. The receiver must get this very value;
        // otherwise a random start could be drawn again there and differ.
        in.set_initial_time(4321);
        QVERIFY(f.remove()); // the other side need not see the file any more

        const auto back = MediaInput::decode(in.encode());
        QVERIFY(back);
        QCOMPARE(*back, in);
        QCOMPARE(back->cached_initial_time(), std::optional<qint64>(4321));
        QCOMPARE(back->video.uri, in.video.uri);
        QVERIFY(back->video.is_local_file());

        // Fields that were not set must come back unset. An absent start time decoded as 0 would
        // look like a decision to begin at zero.
        MediaInput fresh;
        fresh.video = url_video();
        const auto fresh_back = MediaInput::decode(fresh.encode());
        QVERIFY(fresh_back);
        QVERIFY(!fresh_back->cached_initial_time() && !fresh_back->length);
        QCOMPARE(*fresh_back, fresh);
        QVERIFY(!MediaInput::decode("{\"uri\": \"x\"}"));
    }

    // Walks through the order of precedence: a saved position first, then 0 for live streams, then
    // a random point. Only the last needs the length, so the first two cases leave it unset.
    void initial_time()
    {
        MediaInput in;
        in.video = url_video();
        in.video.current_position = 777;
        in.video.is_start_random = true;
        QCOMPARE(in.initial_time(), qint64(777)); // a saved position wins

        MediaInput live;
        live.video = url_video();
        live.is_live = true;
        live.video.is_start_random = true;
        QCOMPARE(live.initial_time(), qint64(0));

        MediaInput random;
        random.video = url_video();
        random.video.is_start_random = true;
        random.video.loop_start = 10000;
        // A random point cannot be drawn without a length. The macro checks the type of the
        // exception, and the second call is there to read its message.
        QVERIFY_EXCEPTION_THROWN(random.initial_time(), std::logic_error);
        try {
            random.initial_time();
        } catch (const std::logic_error &e) {
            QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Length is not set"));
        }
        // The same record is used after the failed calls, so a failure must not leave a cached
        // start time behind.
        random.length = 60000;
        const qint64 t = random.initial_time();
        QVERIFY(t >= 10000 && t <= 60000);
        // The point is drawn once and then kept. Separate draws from the 50001 values between
        // 10000 and 60000 would practically not agree twenty times.
        for (int i = 0; i < 20; ++i)
            QCOMPARE(random.initial_time(), t);
        // An explicit time replaces the one already drawn, and it may lie outside the loop: 5 is
        // below the loop start of 10000.
        random.set_initial_time(5);
        QCOMPARE(random.initial_time(), qint64(5));
    }

    void random_point_data()
    {
        QTest::addColumn<std::optional<qint64>>("start");
        QTest::addColumn<std::optional<qint64>>("end");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("lo");
        QTest::addColumn<qint64>("hi");
        using O = std::optional<qint64>;
        // The LL suffixes matter: a cell must have exactly the type of its column, and a plain
        // 1000 is an int, not a qint64.
        QTest::newRow("whole") << O() << O() << 1000LL << 0LL << 1000LL;
        QTest::newRow("zero ends mean whole") << O(0) << O(0) << 1000LL << 0LL << 1000LL;
        QTest::newRow("loop") << O(100) << O(200) << 1000LL << 100LL << 200LL;
        QTest::newRow("single point") << O(300) << O(300) << 1000LL << 300LL << 300LL;
        // An end before the start is raised to the start, so the range shrinks to the single point
        // 500 instead of being swapped.
        QTest::newRow("inverted") << O(500) << O(200) << 1000LL << 500LL << 500LL;
        // The start is cut to the length, which leaves 1000 as the only possible point.
        QTest::newRow("start beyond length") << O(5000) << O() << 1000LL << 1000LL << 1000LL;
        QTest::newRow("end beyond length") << O(900) << O(5000) << 1000LL << 900LL << 1000LL;
        QTest::newRow("negative start") << O(-50) << O(10) << 1000LL << 0LL << 10LL;
        QTest::newRow("empty media") << O() << O() << 0LL << 0LL << 0LL;
        // A length of -1 is treated like an empty media: the result is 0 even though the loop
        // starts at 100.
        QTest::newRow("unknown length") << O(100) << O() << -1LL << 0LL << 0LL;
    }
    void random_point()
    {
        QFETCH(std::optional<qint64>, start);
        QFETCH(std::optional<qint64>, end);
        QFETCH(qint64, length);
        QFETCH(qint64, lo);
        QFETCH(qint64, hi);
        bool seen_lo = false, seen_hi = false;
        // With 101 equally likely values, as in the loop row, the chance that 2000 draws miss a
        // given end is about two in a billion.
        for (int i = 0; i < 2000; ++i) {
            const qint64 t = random_loop_point(start, end, length);
            QVERIFY2(t >= lo && t <= hi, qPrintable(QString::number(t)));
            seen_lo = seen_lo || t == lo;
            seen_hi = seen_hi || t == hi;
        }
        // Wider ranges are left out: with 1001 values, 2000 draws would miss a given end in
        // roughly one run out of seven, and the test would fail by chance.
        if (hi - lo <= 100) // both ends are reachable
            QVERIFY(seen_lo && seen_hi);
    }
};

TESSELO_TEST_GUILESS_MAIN(tst_Media)
#include "tst_media.moc"
