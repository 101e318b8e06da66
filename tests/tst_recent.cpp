// The recent lists: the list order and cap, recording through the window's signals, the menus,
// switching recording off, and entries whose file has gone.

#include "models/setting_records.h"
#include "params/actions.h"
#include "player/managers/playlist_manager.h"
#include "player/managers/recent_list_manager.h"

#include "grid_fixture.h"
#include "test_main.h"

using namespace grid_fixture;

// Runs one program instance, held by the fixture and shared by the tests, and checks what its
// recent lists leave in the settings. Videos and playlists are recorded through the manager, while
// choosing, clearing and building menus mostly go through commands run by name. Results are read
// back from the settings store, from the count of open blocks, or from spies on the manager's
// signals. The program and its window have to exist before the manager can be looked up, so
// initTestCase builds them first. Since that instance is shared, init puts the switch, the cap and
// both lists back to a known state.
class TestRecent : public QObject
{
    Q_OBJECT
    Fixture f;
    QTemporaryDir m_dir;

    RecentListManager *recent() const
    {
        return f.player().manager<RecentListManager>(QStringLiteral("recent_list"));
    }
    // Reads through the typed key, which may keep fewer entries than the file holds;
    // add_recent_video looks at the raw store as well for that reason.
    static QStringList stored_videos() { return Settings().get(keys::recent_list_videos).items(); }
    static QStringList stored_playlists()
    {
        return Settings().get(keys::recent_list_playlists).items();
    }
    // The temporary QFile closes at the end of its statement, which leaves an empty file on disk.
    // An existing file of that name is emptied.
    QString scratch_file(const QString &name) const
    {
        const QString path = m_dir.filePath(name);
        QFile(path).open(QIODevice::WriteOnly);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        f.init_program();
        f.window();
    }
    // Qt Test calls this before each test function. It is needed because recording_videos ends
    // with recording off and a cap of 3, and menu_entries with a cap of 2.
    void init()
    {
        Settings().set(keys::player_recent_list_enabled, true);
        Settings().set(keys::player_recent_list_max_size, 10);
        recent()->clear_recent_videos();
        recent()->clear_recent_playlists();
    }

    void list_add_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("after");
        // "/b" is in both lists, so its old place is given up and the three added items go ahead
        // of "/d": four items, below the limit of 10.
        QTest::newRow("listed item moves to the front")
            << QStringList{"/b", "/d"} << QStringList{"/a", "/b", "/c"} << 10
            << QStringList{"/a", "/b", "/c", "/d"};
        // Adding gives five items; cutting to 3 takes them from the end, so the old "/x" goes, and
        // so does "/d", the last of the new ones.
        QTest::newRow("capped, newest kept in given order")
            << QStringList{"/x"} << QStringList{"/a", "/b", "/c", "/d"} << 3
            << QStringList{"/a", "/b", "/c"};
    }
    // Works on the list value alone, without settings or manager. Adding does not cap the list:
    // the limit is a separate step after the merge.
    void list_add()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, added);
        QFETCH(int, limit);
        QFETCH(QStringList, after);
        RecentListPlaylists list = RecentListPlaylists::from_stored(before);
        list.add(added);
        list.truncate(limit);
        QCOMPARE(list.items(), after);
    }

    // Added and dropped videos are recorded newest first and capped; command-line and playlist
    // videos are not; nothing is recorded while off.
    void recording_videos()
    {
        Settings().set(keys::player_recent_list_max_size, 3);
        recent()->add_recent_videos(f.videos(2));
        // This batch is files 2 to 4. With files 0 and 1 already recorded that makes five, so the
        // cap of 3 pushes out the older two.
        recent()->add_recent_videos(f.videos(3, false, 2));
        QCOMPARE(stored_videos(), (QStringList{f.file(2), f.file(3), f.file(4)}));
        QVERIFY(f.run(QStringLiteral("is_any_recent_videos")).toBool());

        // Writing the setting alone only stops recording: the three stored entries stay, and file
        // 9 is not added.
        Settings().set(keys::player_recent_list_enabled, false);
        recent()->add_recent_videos(f.videos(1, false, 9));
        QCOMPARE(stored_videos().size(), 3);
        QVERIFY(!f.run(QStringLiteral("is_recent_list_enabled")).toBool());

        recent()->set_recent_list_state(true);
        QCOMPARE(stored_videos().size(), 3);
        // Gives the playlist list an entry, so that switching off below has something to clear in
        // both lists.
        recent()->add_recent_playlist(scratch_file(QStringLiteral("p.tsls")));
        // Unlike writing the setting, this call also empties both lists.
        recent()->set_recent_list_state(false);
        QVERIFY(stored_videos().isEmpty());
        QVERIFY(stored_playlists().isEmpty());
        QVERIFY(recent()->menu_generator_recent_videos().isEmpty());
    }

    // A chosen recent video is added as a block and moves to the front; one whose file has gone
    // is dropped with "File not found!" and adds nothing.
    void add_recent_video()
    {
        const QString gone = scratch_file(QStringLiteral("gone.mp4"));
        recent()->add_recent_videos(f.videos(1) + VideoList{Video::create(gone).value()});
        // Removed only after it was recorded, so the list still offers an entry whose file is
        // gone.
        QFile::remove(gone);
        QSignalSpy errors(recent(), &RecentListManager::error);
        // Blocks may be left from earlier tests in the shared window, so the checks below compare
        // with this count instead of a fixed number.
        const int blocks = f.blocks().size();

        f.run(QStringLiteral("add_video"), {gone});
        QCOMPARE(errors.count(), 1);
        QVERIFY(errors.at(0).at(0).toString().startsWith(QStringLiteral("File not found!")));
        QCOMPARE(f.blocks().size(), blocks);
        // Gone from the store itself, not only from what a read keeps.
        QCOMPARE(Settings().get(keys::stored::recent_list_videos).items, QStringList{f.file(0)});

        f.run(QStringLiteral("add_video"), {f.file(0)});
        f.settle();
        QCOMPARE(f.blocks().size(), blocks + 1);
        QCOMPARE(stored_videos(), QStringList{f.file(0)});
    }

    // A chosen recent playlist is loaded and recorded; one that has gone is dropped with the
    // error instead of being offered again.
    void open_recent_playlist()
    {
        const QString kept = scratch_file(QStringLiteral("kept.tsls"));
        const QString gone = scratch_file(QStringLiteral("gone.tsls"));
        recent()->add_recent_playlist(kept);
        recent()->add_recent_playlist(gone);
        QFile::remove(gone);
        QSignalSpy opened(recent(), &RecentListManager::playlist_opened);
        QSignalSpy errors(recent(), &RecentListManager::error);
        // The gone playlist was recorded last and the kept one before it; only the chosen entry
        // may disappear.
        f.run(QStringLiteral("open_recent_playlist"), {gone});
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("File not found!\n\n") + gone);
        QCOMPARE(stored_playlists(), QStringList{kept});
        f.run(QStringLiteral("open_recent_playlist"), {kept});
        // The spy has watched both commands, so a count of one also shows that the gone playlist
        // did not signal an opening.
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), kept);
    }

    // The menu: one entry per item, a separator, "Clear List"; a lowered limit shortens the list.
    void menu_entries()
    {
        QVERIFY(recent()->menu_generator_recent_playlists().isEmpty());
        recent()->add_recent_videos(f.videos(3));
        // No add follows the lowered cap, so the list has to shorten without one. Three entries
        // become two, and with the separator and "Clear List" the menu has four.
        Settings().set(keys::player_recent_list_max_size, 2);
        const QVariantList entries = f.run(QStringLiteral("menu_generator_recent_videos")).toList();
        QCOMPARE(entries.size(), 4);
        QCOMPARE(stored_videos().size(), 2);
        const ActionTemplate first = action_template_from_variant(entries.at(0));
        QCOMPARE(first.title, QStringList{f.file(0)});
        QVERIFY(is_action_separator(entries.at(2)));
        QCOMPARE(action_template_from_variant(entries.at(3)).title,
                 QStringList{QStringLiteral("Clear List")});
        f.run(QStringLiteral("clear_recent_videos"));
        QVERIFY(!f.run(QStringLiteral("is_any_recent_videos")).toBool());
    }

    void short_form_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("is_path");
        QTest::addColumn<QString>("shown");
        const QString name = QStringLiteral("twenty-chars-12.mp4");
        const QString long_path = QStringLiteral("/") + QString(130, QChar('d')) + "/" + name;
        const QString url = QStringLiteral("https://") + QString(142, QChar('u'));
        const QString long_name = QStringLiteral("/") + QString(120, QChar('n'));
        QTest::newRow("short") << QStringLiteral("/a/b.mp4") << true << QStringLiteral("/a/b.mp4");
        // The path has 1 + 130 + 1 + 19 = 151 characters; dropping the folders is enough, and the
        // name stays whole.
        QTest::newRow("long path, short name") << long_path << true << name;
        // A URL of 8 + 142 = 150 characters has no folder to drop, so its middle is cut out: 50 +
        // 3 + 50 = 103 remain.
        QTest::newRow("long URL") << url << false
                                  << url.left(50) + QStringLiteral("...") + url.right(50);
        // Here the name alone has 120 characters, so it is cut too. mid(1, 50) skips the slash:
        // the cut applies to the name, not to the path.
        QTest::newRow("long file name")
            << long_name << true << long_name.mid(1, 50) + "..." + long_name.right(50);
    }
    void short_form()
    {
        QFETCH(QString, item);
        QFETCH(bool, is_path);
        QFETCH(QString, shown);
        QCOMPARE(RecentListManager::short_form(item, is_path), shown);
    }
};

TESSELO_TEST_MAIN(TestRecent)
#include "tst_recent.moc"
