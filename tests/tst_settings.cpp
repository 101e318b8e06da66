// The settings store over a real INI file in a temporary folder.
#include "models/setting_records.h"
#include "models/shared_records.h"
#include "utils/logging.h"
#include "utils/settings.h"

#include "test_files.h"
#include "test_main.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tesselo;

// Drives the settings store against INI files in a temporary folder, from both sides. Some cases
// let a store write a file and then open a second store on it, or search its raw text; others lay
// down hand-written text and check what the typed reads make of it. Values set reach the disk with
// sync(), so the cases that inspect the file call it first. The data-driven cases that need a
// given file write or remove it anew for each row, which keeps rows independent of their order.
// The last case leaves the temporary folder and works on the program-wide Settings().
class tst_Settings : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString ini(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    // Runs before the other cases, and a failure here stops the suite. Qt builds the application's
    // data folder from these two names, so they have to be set before anything asks for that
    // folder.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("korvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tesselo"));
        QVERIFY(m_dir.isValid());
    }

    void table_is_complete()
    {
        // A setting added to or taken from the table means changing this number and the one below
        // together. The set drops repeated keys: 56 rows with one key used twice would pass here
        // and then give 55 names.
        QCOMPARE(int(SettingsStore::table().size()), 56);
        QSet<QString> names;
        for (const SettingDef &def : SettingsStore::table())
            names.insert(def.key);
        QCOMPARE(names.size(), 56);
    }

    void fresh_install_reads_defaults()
    {
        // No file exists at this path yet, so the values below can come from nothing but the
        // defaults.
        SettingsStore s(ini(QStringLiteral("fresh.ini")));
        QCOMPARE(s.get(keys::player_video_driver), VideoDriver::VLC_HW);
        QCOMPARE(s.get(keys::player_video_driver_players), 4);
        QCOMPARE(s.get(keys::video_defaults_stream_quality), QStringLiteral("best"));
        QCOMPARE(s.get(keys::logging_log_level_vlc), 51);
        QCOMPARE(s.get(keys::player_hidden_stop_decoding), false);
        QVERIFY(s.get(keys::recent_list_videos).is_empty());
        QVERIFY(s.get(keys::streaming_resolver_priority_patterns).items.empty());
        // Defaults are not written out: a sync with nothing set must not even create the file. The
        // first set value followed by a sync does create it.
        s.sync();
        QVERIFY(!QFile::exists(ini(QStringLiteral("fresh.ini"))));
        s.set(keys::misc_overlay_timeout, 7);
        s.sync();
        QVERIFY(QFile::exists(ini(QStringLiteral("fresh.ini"))));
    }

    void round_trip_every_kind()
    {
        const QString path = ini(QStringLiteral("round.ini"));
        ResolverPatterns patterns;
        patterns.items.push_back({QStringLiteral("*.example.org"),
                                  ResolverPatternType::WILDCARD_HOST, URLResolver::DIRECT});
        // The comma inside the expression checks that a pattern's own text does not split the
        // stored list.
        patterns.items.push_back({QStringLiteral("^https://a,b"), ResolverPatternType::REGEX,
                                  URLResolver::SITE_EXTRACTOR});
        RecentListPlaylists playlists;
        playlists.add({QStringLiteral("/tmp/one.tsls"), QStringLiteral("/tmp/two.tsls")});
        {
            // This store ends with its block, so the values compared further down are read by a
            // new store and not answered from the one that set them.
            SettingsStore s(path);
            s.set(keys::player_stay_on_top, true);
            s.set(keys::player_video_driver_players, 9);
            // Double quotes, a comma with a blank after it and single quotes in one text:
            // characters an INI file would otherwise take as quoting or as a list separator.
            s.set(keys::misc_vlc_options, QStringLiteral("--a=\"x, y\" 'z'"));
            s.set(keys::playlist_grid_mode, GridMode::AUTO_COLS);
            s.set(keys::video_defaults_audio_mode, AudioChannelMode::RSTEREO);
            s.set(keys::streaming_resolver_priority_patterns, patterns);
            s.set(keys::recent_list_playlists, playlists);
            s.sync();
        }
        // The raw text is checked as well as the round trip, because the spelling in the file is a
        // format of its own: enumerations as lower-case names, booleans as true. A renamed text
        // would still round-trip here while files written earlier stopped being understood.
        const QString text = read_file(path);
        QVERIFY2(text.contains(QStringLiteral("grid_mode=auto_cols")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("audio_mode=rstereo")));
        QVERIFY(text.contains(QStringLiteral("stay_on_top=true")));
        SettingsStore s(path);
        QCOMPARE(s.get(keys::player_stay_on_top), true);
        QCOMPARE(s.get(keys::player_video_driver_players), 9);
        QCOMPARE(s.get(keys::misc_vlc_options), QStringLiteral("--a=\"x, y\" 'z'"));
        QCOMPARE(s.get(keys::playlist_grid_mode), GridMode::AUTO_COLS);
        QCOMPARE(s.get(keys::video_defaults_audio_mode), AudioChannelMode::RSTEREO);
        QVERIFY(s.get(keys::streaming_resolver_priority_patterns) == patterns);
        QCOMPARE(s.get(keys::recent_list_playlists).items(), playlists.items());
        // The exact text is fixed, down to the field order and the blanks after colons and commas.
        // An empty list is written as [] and not as an empty text.
        QCOMPARE(
            patterns.to_json(),
            QStringLiteral("[{\"pattern\": \"*.example.org\", \"pattern_type\": \"wildcard_host\", "
                           "\"resolver\": \"direct\"}, {\"pattern\": \"^https://a,b\", "
                           "\"pattern_type\": \"regex\", \"resolver\": \"site_extractor\"}]"));
        QCOMPARE(ResolverPatterns().to_json(), QStringLiteral("[]"));
    }

    void unknown_enumeration_text_is_kept_until_written()
    {
        const QString path = ini(QStringLiteral("enum.ini"));
        // vlc_future is no driver known to the program, so reading it falls back to the default,
        // VLC_HW.
        QVERIFY(write_file(path, "[player]\nvideo_driver=vlc_future\none_instance=false\n"));
        {
            SettingsStore s(path);
            QCOMPARE(s.get(keys::player_video_driver), VideoDriver::VLC_HW);
            // Writing a different key must leave the unknown driver text in the file. A store that
            // replaced it with the default while reading or syncing would lose what the user had.
            s.set(keys::player_one_instance, true);
            s.sync();
        }
        QVERIFY(read_file(path).contains(QStringLiteral("video_driver=vlc_future")));
        SettingsStore s(path);
        // Setting the driver itself is what finally replaces the unknown text.
        s.set(keys::player_video_driver, VideoDriver::DUMMY);
        s.sync();
        QVERIFY(read_file(path).contains(QStringLiteral("video_driver=dummy")));
    }

    void hand_edited_values_data()
    {
        // Numbers out of range are moved to the nearest limit: -1 players becomes 1 and 1000
        // becomes 64. A zero init timeout is within its range and stays 0. Text that is no number
        // gives the default, 5, and so does "1, 2", which is a list and must not be read as its
        // first number.
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("players -1") << QByteArray("[player]\nvideo_driver_players=-1\n")
                                    << "player/video_driver_players" << 1;
        QTest::newRow("players 1000") << QByteArray("[player]\nvideo_driver_players=1000\n")
                                      << "player/video_driver_players" << 64;
        QTest::newRow("overlay 0")
            << QByteArray("[misc]\noverlay_timeout=0\n") << "misc/overlay_timeout" << 1;
        QTest::newRow("recent 0") << QByteArray("[player]\nrecent_list_max_size=0\n")
                                  << "player/recent_list_max_size" << 1;
        QTest::newRow("log size 0")
            << QByteArray("[logging]\nlog_limit_size=0\n") << "logging/log_limit_size" << 1;
        QTest::newRow("init timeout 0 kept")
            << QByteArray("[player]\nvideo_init_timeout=0\n") << "player/video_init_timeout" << 0;
        QTest::newRow("not a number")
            << QByteArray("[misc]\nmouse_hide_timeout=soon\n") << "misc/mouse_hide_timeout" << 5;
        QTest::newRow("a list") << QByteArray("[misc]\nmouse_hide_timeout=1, 2\n")
                                << "misc/mouse_hide_timeout" << 5;
    }
    void hand_edited_values()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, key);
        QFETCH(int, expected);
        // The fetched column is named ini and hides the method of that name, hence this->.
        const QString path = this->ini(QStringLiteral("edited.ini"));
        QVERIFY(write_file(path, ini));
        SettingsStore s(path);
        // std::get throws if the store returns another alternative than int, so the type is
        // checked along with the value.
        QCOMPARE(std::get<int>(s.get(key)), expected);
    }

    void unquoted_comma_text_reads_as_written_data()
    {
        // An unquoted comma makes the INI reader see a list; the expected texts are what the user
        // typed. Blanks around commas survive, as in "a, b ,  c", a trailing comma stays, and a
        // comment after the value is cut off together with the blank before it.
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("vlc options")
            << QByteArray("[misc]\nvlc_options=--video-filter=adjust,sharpen --no-xlib\n")
            << "misc/vlc_options"
            << "--video-filter=adjust,sharpen --no-xlib";
        QTest::newRow("blanks kept")
            << QByteArray("[misc]\nvlc_options=a, b ,  c\n") << "misc/vlc_options"
            << "a, b ,  c";
        QTest::newRow("comment after it")
            << QByteArray("[misc]\nvlc_options=a,b ; mine\n") << "misc/vlc_options"
            << "a,b";
        QTest::newRow("trailing comma") << QByteArray("[video_defaults]\nstream_quality=720p,\n")
                                        << "video_defaults/stream_quality"
                                        << "720p,";
        QTest::newRow("other sections alike")
            << QByteArray("[video_defaults]\nstream_quality=best\n[player]\nlanguage=de_DE,fr_FR\n")
            << "player/language"
            << "de_DE,fr_FR";
    }
    void unquoted_comma_text_reads_as_written()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const QString path = this->ini(QStringLiteral("comma.ini"));
        const QString log = this->ini(QStringLiteral("comma.log"));
        // Messages of the previous row would spoil the count below, so each row starts with a new
        // log.
        QFile::remove(log);
        config_log(log, LogLevel::WARNING);
        QVERIFY(write_file(path, ini));
        SettingsStore s(path);
        QCOMPARE(std::get<QString>(s.get(key)), expected);
        // The second read is there for the log: a warning given at each read would make the count
        // 2.
        QCOMPARE(std::get<QString>(s.get(key)), expected);
        // The user hears about it once, not at every read.
        const QString text = read_file(log);
        QCOMPARE(
            text.count(
                QStringLiteral("| Settings | WARNING | Setting %1 was read as a list").arg(key)),
            1);
        // Written back by the program, the text is quoted and reads as itself without a word.
        s.set(key, SettingValue(expected));
        s.sync();
        // The log is emptied and set up again, so its text at the end stands for the rewritten
        // file alone.
        QFile::remove(log);
        config_log(log, LogLevel::WARNING);
        SettingsStore again(path);
        QCOMPARE(std::get<QString>(again.get(key)), expected);
        QCOMPARE(read_file(log), QString());
    }

    void program_written_texts_round_trip_data()
    {
        // Each text holds something the INI format treats specially, such as a separator, a quote,
        // an escape, a comment sign, a line break or outer blanks, or is empty or not ASCII. The
        // text also serves as the row's name.
        QTest::addColumn<QString>("value");
        for (const char *v : {"a,b", "a, b", ", leading comma", "trailing comma,", " blank around ",
                              "@at sign", "semi;colon", "quote \"d\"", "back\\slash", "", ",",
                              "#hash", "k=v", "line\nbreak", "caf\u00e9 \u2603"})
            QTest::newRow(v) << QString::fromUtf8(v);
    }
    void program_written_texts_round_trip()
    {
        QFETCH(QString, value);
        const QString path = ini(QStringLiteral("texts.ini"));
        QFile::remove(path);
        {
            SettingsStore s(path);
            s.set(keys::misc_vlc_options, value);
            // The default here is "best", so the row with the empty text shows that a stored empty
            // value comes back as empty and is not taken for a missing one.
            s.set(keys::video_defaults_stream_quality, value);
            s.sync();
        }
        SettingsStore s(path);
        QCOMPARE(s.get(keys::misc_vlc_options), value);
        QCOMPARE(s.get(keys::video_defaults_stream_quality), value);
    }

    void unreadable_values_read_as_default()
    {
        const QString path = ini(QStringLiteral("bad.ini"));
        // Three kinds of bad value: a word that is no boolean, a quoted text with a comma that
        // names no driver, and JSON that parses but has a number where the pattern text belongs.
        // The last one gives an empty list.
        QVERIFY(write_file(path, "[player]\none_instance=maybe\nvideo_driver=\"vlc_hw, vlc_sw\"\n"
                                 "[streaming]\nresolver_priority_patterns=[{\"pattern\": 1}]\n"));
        SettingsStore s(path);
        QCOMPARE(s.get(keys::player_one_instance), true);
        QCOMPARE(s.get(keys::player_video_driver), VideoDriver::VLC_HW);
        QVERIFY(s.get(keys::streaming_resolver_priority_patterns).items.empty());
    }

    void lists_in_numeric_order_and_empty_lists_leave_no_section()
    {
        const QString path = ini(QStringLiteral("lists.ini"));
        QByteArray text = "[recent_list_playlists]\n";
        // The entries are written from 11 down to 0, so neither the order in the file nor a sort
        // by text (0, 1, 10, 11, 2) gives the expected 0 to 11.
        for (int i = 11; i >= 0; --i)
            text += QByteArray::number(i) + "=/p/" + QByteArray::number(i) + ".tsls\n";
        QVERIFY(write_file(path, text));
        SettingsStore s(path);
        QStringList expected;
        for (int i = 0; i < 12; ++i)
            expected << QStringLiteral("/p/%1.tsls").arg(i);
        QCOMPARE(s.get(keys::recent_list_playlists).items(), expected);

        s.set(keys::recent_list_playlists, RecentListPlaylists());
        s.set(keys::recent_list_videos, RecentListVideos());
        s.sync();
        // One search covers both sections, since their names share this beginning. An emptied list
        // must take its section header with it.
        QVERIFY(!read_file(path).contains(QStringLiteral("recent_list")));
        s.reset(QStringLiteral("recent_list_playlists"));
        QVERIFY(s.get(keys::recent_list_playlists).is_empty());
    }

    void set_checks_the_exact_type_data()
    {
        // No conversion is made on the way in, not even where C++ would do it silently, as from
        // int to bool. The text row uses "vlc_hw", a valid driver name, and is still refused
        // because the setting holds a VideoDriver.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("kind"); // 0 int, 1 bool, 2 text
        QTest::addColumn<QString>("message");
        QTest::newRow("int on bool")
            << "player/one_instance" << 0
            << "Setting player/one_instance is of type bool but value is of type int";
        QTest::newRow("bool on int")
            << "player/video_driver_players" << 1
            << "Setting player/video_driver_players is of type int but value is of type bool";
        QTest::newRow("text on enum")
            << "player/video_driver" << 2
            << "Setting player/video_driver is of type VideoDriver but value is of type str";
    }
    void set_checks_the_exact_type()
    {
        QFETCH(QString, key);
        QFETCH(int, kind);
        QFETCH(QString, message);
        SettingsStore s(ini(QStringLiteral("types.ini")));
        // in_place_type names the variant's alternative outright, so the value surely has the type
        // the row asks for.
        const SettingValue v = kind == 0   ? SettingValue(std::in_place_type<int>, 1)
                               : kind == 1 ? SettingValue(std::in_place_type<bool>, true)
                                           : SettingValue(QStringLiteral("vlc_hw"));
        try {
            s.set(key, v);
            // QFAIL returns from the function, so the unknown key below is tried only after the
            // right exception was caught.
            QFAIL("set accepted a value of the wrong type");
        } catch (const SettingsError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
        QVERIFY_EXCEPTION_THROWN(s.get(QStringLiteral("player/no_such_key")), SettingsError);
    }

    void record_defaults_follow_the_settings_at_creation()
    {
        Settings().set(keys::playlist_grid_fit, false);
        Settings().set(keys::playlist_grid_size, 3);
        // The record takes its defaults from the settings while it is constructed. Changing them
        // afterwards must not reach it: first keeps false and 3 although the settings then say
        // true and 5.
        const GridState first;
        Settings().set(keys::playlist_grid_fit, true);
        Settings().set(keys::playlist_grid_size, 5);
        const GridState second;
        QCOMPARE(first.is_fit, false);
        QCOMPARE(first.size, 3);
        QCOMPARE(second.is_fit, true);
        QCOMPARE(second.size, 5);
        // Settings() writes to a real file, so its path is checked to lie below XDG_DATA_HOME.
        QVERIFY(Settings().path().startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
    }
};

TESSELO_TEST_GUILESS_MAIN(tst_Settings)
#include "tst_settings.moc"
