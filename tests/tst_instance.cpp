// The libVLC instance: the user's options, the full option list, log formatting and levels, and
// a real instance that libVLC accepts or refuses.
#include "utils/libvlc.h"
#include "utils/logging.h"
#include "utils/settings.h"
#include "utils/vlc_user_options.h"
#include "vlc_player/instance.h"

#include "test_files.h"
#include "test_main.h"

#include <QtTest>

#include <cstdarg>

using namespace tesselo;

namespace {

// Wraps a printf-style call into the va_list that format_message() takes, so the tests can write
// their arguments inline. Nothing here checks that the arguments match the conversions in `fmt`.
QString format(const char *module, const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    // The result is stored first because va_end() has to run after the last use of `args` and
    // before the function returns.
    QString text = InstanceVLC::format_message(module, fmt, args);
    va_end(args);
    return text;
}

// Plays `path` until the log at `log_path` contains `logged` (or 10 s have passed): what
// libVLC logs meanwhile is what the test looks at.
void play_until_logged(libvlc_instance_t *instance, const QString &path, const QString &log_path,
                       const QString &logged)
{
    // The encoded path is a temporary that lives until the end of this statement, so its pointer
    // must not be kept for later.
    libvlc_media_t *media =
        vlc().libvlc_media_new_path(instance, QFile::encodeName(path).constData());
    libvlc_media_list_t *list = vlc().libvlc_media_list_new(instance);
    vlc().libvlc_media_list_add_media(list, media);
    libvlc_media_list_player_t *player = vlc().libvlc_media_list_player_new(instance);
    vlc().libvlc_media_list_player_set_media_list(player, list);
    // The list holds a single item, hence index 0. The call returns at once and playback goes on
    // in libVLC's threads, so the wait below polls the log file.
    vlc().libvlc_media_list_player_play_item_at_index(player, 0);
    (void)QTest::qWaitFor([&] { return read_file(log_path).contains(logged); }, 10000);
    // A timeout ends up here too, as the result of the wait is dropped: callers must check the log
    // themselves. Playback stops before the references go, and each of the three objects created
    // above is released once.
    vlc().libvlc_media_list_player_stop(player);
    vlc().libvlc_media_list_player_release(player);
    vlc().libvlc_media_list_release(list);
    vlc().libvlc_media_release(media);
}

} // namespace

// Qt Test runs the private slots in order of declaration and calls a slot named with `_data` first
// to fill the rows of its test. Settings and the log target belong to the whole process, so what
// one test leaves there reaches the next.
class tst_Instance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { init_vlc(); }

    void split_like_a_shell_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("balanced");
        QTest::newRow("blanks") << "  --a   b\t--c " << QStringList{"--a", "b", "--c"} << true;
        QTest::newRow("empty") << "" << QStringList{} << true;
        // Inside single quotes a backslash is an ordinary character, so `\c` keeps it.
        QTest::newRow("single quotes keep all")
            << "--x 'a \"b\" \\c'" << QStringList{"--x", "a \"b\" \\c"} << true;
        QTest::newRow("double quotes") << "--x \"a 'b' \\\"c\\\" \\\\ \\n\""
                                       << QStringList{"--x", "a 'b' \"c\" \\ \\n"} << true;
        QTest::newRow("backslash escapes")
            << "--x a\\ b \\\"c" << QStringList{"--x", "a b", "\"c"} << true;
        // Quotes end the quoting, not the word: `--f=`, `a b` and `c` touch each other and become
        // the one word `--f=a bc`.
        QTest::newRow("joined quotes") << "--f='a b'\"c\"" << QStringList{"--f=a bc"} << true;
        // An empty pair of quotes makes an empty word, whereas blanks alone make none.
        QTest::newRow("empty quoted word") << "--x '' --y" << QStringList{"--x", "", "--y"} << true;
        // An unclosed quote still yields the word collected so far; only `balanced` tells the
        // caller about it.
        QTest::newRow("open single quote") << "--a 'b c" << QStringList{"--a", "b c"} << false;
        QTest::newRow("open double quote") << "--a \"b" << QStringList{"--a", "b"} << false;
        // A backslash with nothing after it starts a word that stays empty, and does not count as
        // an open quote.
        QTest::newRow("trailing backslash") << "--a \\" << QStringList{"--a", ""} << true;
    }
    void split_like_a_shell()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QFETCH(bool, balanced);
        const ShellWords split = split_shell_words(text);
        QCOMPARE(split.words, words);
        QCOMPARE(split.balanced, balanced);
    }

    void options_from_user_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("pairs and flags")
            << "--network-caching 3000 --no-audio --sout-keep"
            << QStringList{"--network-caching=3000", "--no-audio", "--sout-keep"};
        // An option and the value after it are joined with `=` into one entry: `--avcodec-hw none`
        // becomes `--avcodec-hw=none`.
        QTest::newRow("value") << "--avcodec-hw none" << QStringList{"--avcodec-hw=none"};
        QTest::newRow("with equals") << "--a=1 --b" << QStringList{"--a=1", "--b"};
        QTest::newRow("stray word") << "value --c" << QStringList{"--c"};
        // A word that starts with a dash is not taken as a value, so `-1` becomes an entry of its
        // own. Such a value has to be written with `=`.
        QTest::newRow("dash value stands alone") << "--a -1" << QStringList{"--a", "-1"};
        // The empty word is dropped, leaving `--a` rather than `--a=`.
        QTest::newRow("empty value") << "--a '' --b" << QStringList{"--a", "--b"};
        QTest::newRow("quoted value")
            << "--http-referrer \"http://x/a b\"" << QStringList{"--http-referrer=http://x/a b"};
        QTest::newRow("open quote tolerated") << "--a 'x y" << QStringList{"--a=x y"};
    }
    void options_from_user_text()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, options);
        // user_vlc_options() takes no text but reads the stored setting, so each row has to be
        // stored before the call.
        Settings().set(keys::misc_vlc_options, text);
        Settings().sync();
        QCOMPARE(user_vlc_options(), options);
    }

    // Checks the list by position: 0 to 10 are fixed, 11 is the option given to the constructor,
    // 12 is the user's, and 13 is `--no-plugins-scan` if present. init_instance() is not called,
    // so libVLC never sees the made-up options.
    void option_list_order()
    {
        Settings().set(keys::misc_vlc_options, QStringLiteral("--user-a 1"));
        Settings().sync();
        InstanceVLC instance(LogLevel::DISABLED, {QStringLiteral("--own")});
        const QStringList options = instance.init_options();
        QCOMPARE(options.mid(0, 11),
                 (QStringList{"--quiet", "--no-disable-screensaver", "--no-sub-autodetect-file",
                              "--no-lua", "--no-osd", "--no-snapshot-preview", "--no-spu",
                              "--no-interact", "--no-stats", "--no-keyboard-events",
                              "--no-mouse-events"}));
        QCOMPARE(options.mid(11, 2), (QStringList{"--own", "--user-a=1"}));
        // Whether a plugin cache exists depends on the machine, so the test asks for the option
        // exactly when the file is there.
        const bool cache = QFileInfo::exists(vlc_location().plugin_folder + "/plugins.dat");
        QCOMPARE(options.contains(QStringLiteral("--no-plugins-scan")), cache);
        if (cache)
            QCOMPARE(options.at(13), QStringLiteral("--no-plugins-scan"));
        // The setting outlives this test, and the real instance created further down would
        // otherwise be given `--user-a=1`.
        Settings().set(keys::misc_vlc_options, QString());
    }

    void log_messages_are_formatted_and_cut()
    {
        QCOMPARE(format("avcodec", "using %s %d", "ffmpeg", 59),
                 QStringLiteral("avcodec: using ffmpeg 59"));
        // A null module name counts as empty, but the separator stays.
        QCOMPARE(format(nullptr, "x"), QStringLiteral(": x"));
        // The limit applies to the message without its prefix: of 3000 letters 1023 remain, and
        // with `m: ` the result is 1026 characters long.
        const QByteArray long_text(3000, 'a');
        QCOMPARE(format("m", "%s", long_text.constData()),
                 QStringLiteral("m: ") + QString(1023, 'a'));
        // The byte 0xff never occurs in UTF-8. It is dropped without a replacement character,
        // which leaves the two spaces around it side by side.
        QCOMPARE(format("m", "bad \xff byte"), QStringLiteral("m: bad  byte"));
    }

    void log_levels_map()
    {
        QCOMPARE(InstanceVLC::map_level(LIBVLC_DEBUG), LogLevel::DEBUG);
        QCOMPARE(InstanceVLC::map_level(LIBVLC_NOTICE), LogLevel::INFO);
        QCOMPARE(InstanceVLC::map_level(LIBVLC_WARNING), LogLevel::WARNING);
        QCOMPARE(InstanceVLC::map_level(LIBVLC_ERROR), LogLevel::ERROR);
    }

    void real_instance_and_threshold()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.log"));
        // The log itself accepts DEBUG, so a debug line missing below can only have been held back
        // by the instance's own WARNING threshold.
        config_log(path, LogLevel::DEBUG);
        // The dummy outputs let the test play without a sound device or a display.
        InstanceVLC instance(LogLevel::WARNING,
                             {QStringLiteral("--aout=adummy"), QStringLiteral("--vout=vdummy")});
        instance.init_instance();
        QVERIFY(instance.vlc_instance());
        // A file type box and nothing playable behind it: the mp4 demuxer warns as it gives up.
        const QString odd = dir.filePath(QStringLiteral("odd.mp4"));
        // The literal is split after each hex escape because the `f` that follows is itself a hex
        // digit and would be read as part of the escape. The first box gives its size as 0x14, or
        // 20 bytes: 4 for the size, 8 for `ftypisom`, 4 zeros and 4 for `isom`.
        const QByteArray boxes("\0\0\0\x14"
                               "ftypisom\0\0\0\0isom"
                               "\0\0\0\x10"
                               "free",
                               24);
        QVERIFY(write_file(odd, boxes + QByteArray(8, 'x')));
        play_until_logged(instance.vlc_instance(), odd, path,
                          QStringLiteral("| VLC | WARNING | mp4: "));
        QString text = read_file(path);
        // This has to hold before the two absence checks mean anything, since they would also pass
        // if no libVLC message reached the log.
        QVERIFY2(text.contains(QStringLiteral("| VLC | WARNING | mp4: ")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("| VLC | DEBUG | main: ")));
        QVERIFY(!text.contains(QStringLiteral("| VLC | INFO |")));

        // Lowered at run time: the next messages pass.
        instance.set_log_level_vlc(LogLevel::DEBUG);
        QCOMPARE(instance.log_level_vlc(), LogLevel::DEBUG);
        // The log file still holds the first run's lines, so the wait is for a debug line, which
        // was shown to be absent above.
        play_until_logged(instance.vlc_instance(), odd, path,
                          QStringLiteral("| VLC | DEBUG | main: "));
        text = read_file(path);
        QVERIFY(text.contains(QStringLiteral("| VLC | DEBUG | main: ")));

        instance.cleanup_instance();
        instance.cleanup_instance(); // once is enough
        QVERIFY(!instance.vlc_instance());
        // Logging is turned off before `dir` deletes the folder with the log file at the end of
        // the function.
        config_log(QString(), LogLevel::DISABLED);
    }

    void refused_options_fail_to_initialize()
    {
        // Construction stays outside the try block because it must succeed even with a bad option;
        // libVLC sees the options only in init_instance().
        InstanceVLC instance(LogLevel::DISABLED, {QStringLiteral("--no-such-option-at-all")});
        try {
            instance.init_instance();
            QFAIL("no failure");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("VLC failed to initialize"));
        }
    }
};

TESSELO_TEST_GUILESS_MAIN(tst_Instance)
#include "tst_instance.moc"
