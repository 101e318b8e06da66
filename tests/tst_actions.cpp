// The action table and its actions: shortcuts unique in Qt's normal form, every name the table
// uses checked when the window is built, key presses on a window of dummy blocks reaching the
// right command, actions adapted from their predicates, and the README's list of shortcuts.
#include "models/video_fields.h"
#include "params/actions.h"
#include "player/managers/actions_manager.h"
#include "player/managers/window_state_manager.h"
#include "widgets/dynamic_action.h"

#include "grid_fixture.h"
#include "test_main.h"

#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QSignalSpy>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <set>

using namespace tesselo;

namespace {

// The text has to match the README's marker line character for character, since
// readme_lists_every_shortcut finds the list by searching for it. It also tells a reader of the
// README how to regenerate the list: with that variable set, the same test writes the file instead
// of comparing it.
const QString README_BEGIN = QStringLiteral(
    "<!-- Generated from the action table: TESSELO_UPDATE_README=1 build/tests/tst_actions -->");
const QString README_END = QStringLiteral("<!-- End of the generated shortcuts -->");

// Parses the text and prints it back, so two spellings of one key give one string: "ctrl+s" and
// "Ctrl+S" both come out as "Ctrl+S". Comparing the raw texts would miss such a clash.
QString normal_key(const QString &key)
{
    return QKeySequence(key, QKeySequence::PortableText).toString(QKeySequence::PortableText);
}

// The README's list: every action with a shortcut, in table order.
QString shortcuts_markdown(const ActionTable &table)
{
    QString out;
    QTextStream s(&out);
    s << "| Action | Title | Shortcut |\n|---|---|---|\n";
    // Titles of a toggle are joined, so {"On", "Off"} prints as "On / Off". The key is printed as
    // the table spells it, so an action with several keys keeps its "; " separated list in one
    // cell.
    for (const ActionEntry &e : table)
        if (!e.action.key.isEmpty())
            s << "| `" << e.id << "` | " << e.action.title.join(QStringLiteral(" / ")) << " | `"
              << e.action.key << "` |\n";
    // A QTextStream on a QString appends straight to the string, so the result is complete here
    // without a flush.
    return out;
}

// Writes one field of the block's record as text, so that fields of different types can be
// compared in the same way. The name has to be one that find_video_field knows, because its result
// is dereferenced directly.
QString record_text(const VideoBlock *b, const QString &field)
{
    return find_video_field(field)->write(*b->video_params()).dump();
}

// What a key press is expected to change, read from each block.
QString probe(const VideoBlock *b, const QString &name)
{
    // The position and the active state are asked of the block itself; the names handled below are
    // looked up as fields of its record.
    if (name == QLatin1String("time"))
        return QString::number(b->time());
    if (name == QLatin1String("is_active"))
        return QVariant(b->is_active()).toString();
    return record_text(b, name);
}

} // namespace

// The program is set up once, while init() and cleanup() give each test function, and each data
// row of it, a new window. A test can therefore add blocks, pause them or go full screen without
// undoing it, but what it writes to Settings outlives the window and has to be put back by hand.
class tst_Actions : public QObject
{
    Q_OBJECT
private:
    grid_fixture::Fixture f;

    ActionsManager *manager() const
    {
        return f.player().manager<ActionsManager>(QStringLiteral("actions"));
    }
    // Looks up a built action by its id in the table, the untranslated name such as "Play /
    // Pause". An unknown id gives nullptr, and the tests use the result without a check, so an id
    // renamed in the table has to be renamed here too.
    QDynamicAction *action(const QString &id) const
    {
        const ActionMap &all = *f.player().context().value(ctx::actions);
        const auto it = all.find(id);
        return it == all.end() ? nullptr : it->second;
    }
    VideoBlock *block(int i) const { return f.blocks().at(i); }
    // Qt matches a window's shortcuts only while that window is active, so the tests that send
    // keys call this first. A failed QVERIFY returns from this helper alone: the test is marked as
    // failed, but its remaining lines still run.
    void activate_window() const
    {
        f.player().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.player()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        f.init_program();
        // The tests look icons up by name, with hasThemeIcon() and icon().name(), and that needs a
        // named theme that contains them.
        QIcon::setThemeName(QStringLiteral("light"));
    }
    void init() { f.window(); }
    void cleanup() { f.drop_window(); }

    // Checks the table as data first, then the window built from it. The ids have to be unique
    // because action() and the shortcut messages identify an action by its id alone.
    void table_ids_keys_and_icons_are_sound()
    {
        const ActionTable table = actions_table();
        std::set<QString> ids;
        std::map<QString, QString> keys;
        for (const ActionEntry &e : table) {
            // insert() reports false in its second member when the id is already there, so the
            // message names the repeated id.
            QVERIFY2(ids.insert(e.id).second, qPrintable(e.id));
            // Two titles make sense only with a toggle to choose between them;
            // a_pair_without_toggle_is_an_error shows what adapt() does otherwise.
            QVERIFY2(e.action.title.size() == 1 || e.action.toggle, qPrintable(e.id));
            for (const QString &icon : e.action.icon)
                QVERIFY2(QIcon::hasThemeIcon(icon), qPrintable(e.id + QLatin1String(": ") + icon));
            // One action may have several keys, written as "A; B", and each is checked separately.
            // An action without a key gives an empty list here, and the loop body is skipped.
            for (const QString &key :
                 e.action.key.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
                // A key Qt cannot read would silently never trigger.
                const QKeySequence seq(key, QKeySequence::PortableText);
                // A count of 1 means a single key press. Qt would read "A, B" as two presses in a
                // row, which has a count of 2 and is refused here.
                QVERIFY2(seq.count() == 1 && seq[0] != Qt::Key_unknown, qPrintable(key));
                // The map is shared by the whole table, so a clash between two actions is found as
                // well as one within an action. emplace() leaves an existing entry alone, so on a
                // clash it->second still names the action that had the key first.
                const auto [it, fresh] = keys.emplace(normal_key(key), e.id);
                QVERIFY2(fresh, qPrintable(key + QLatin1String(" of ") + e.id +
                                           QLatin1String(" and ") + it->second));
            }
        }
        // Every action is built and published; only those with a key belong to the window.
        QCOMPARE(f.player().context().value(ctx::actions)->size(), table.size());
        // Counts actions, not keys: an action with two keys adds one here, just as it is one
        // QAction of the window.
        int with_key = 0;
        for (const ActionEntry &e : table)
            with_key += e.action.key.isEmpty() ? 0 : 1;
        QCOMPARE(f.player().actions().size(), with_key);
    }

    // The error column holds the whole message, as it is compared for equality. It names each
    // clashing key once and in Qt's normal form, so "u" and "U" together are reported as 'U'.
    void duplicate_shortcuts_stop_the_window_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("error");
        QTest::newRow("same text")
            << QStringList{"Ctrl+S", "B", "Ctrl+S"} << "Duplicate shortcuts found: {'Ctrl+S'}";
        QTest::newRow("same key, other spelling") << QStringList{"ctrl+s", "Ctrl+S", "u", "U"}
                                                  << "Duplicate shortcuts found: {'Ctrl+S', 'U'}";
        QTest::newRow("three times, named once")
            << QStringList{"F5", "F5", "F5"} << "Duplicate shortcuts found: {'F5'}";
    }
    void duplicate_shortcuts_stop_the_window()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, error);
        ActionTable table;
        for (const QString &key : keys) {
            ActionTemplate t;
            t.title = QStringList{key};
            t.key = key;
            // The position in the table is added to the id, so the first row gives "Ctrl+S0", "B1"
            // and "Ctrl+S2". The ids stay distinct and the shortcuts are the one thing that
            // clashes.
            table.push_back({key + QString::number(table.size()), t});
        }
        try {
            // The check is static and takes the table as an argument, so a faulty table can be
            // tried without building a window from it.
            ActionsManager::check_shortcuts(table);
            QFAIL("no error");
        } catch (const std::logic_error &e) {
            QCOMPARE(QString::fromStdString(e.what()), error);
        }
    }

    // Gives the check one wrong reference at a time and looks for the name at fault in the
    // message. The names lie at different depths: the command itself, an operand of a combination,
    // the operation passed to a route, the operation passed to manual_seek, and a record field.
    void wrong_names_stop_the_window()
    {
        // Builds a reference with arguments, for commands whose first argument is itself a name
        // that has to be checked, such as the operation for "active".
        auto call = [](const char *name, QVariantList args) {
            return CommandRef::call(QString::fromLatin1(name), args);
        };
        // Each case pairs a reference with the quoted name its error has to contain. For the
        // combination that is the inner operand, 'is_active_flying', and not the valid one beside
        // it.
        const std::vector<std::pair<CommandRef, QString>> cases = {
            {CommandRef("no_such_command"), "'no_such_command'"},
            // Operands of combinations, which are otherwise looked up only when evaluated.
            {AND({"is_active_seekable", NOT("is_active_flying")}), "'is_active_flying'"},
            {call("active", {"fly"}), "'fly'"},
            // An operation that exists, but not on the all-blocks route.
            {call("all", {"play_pause"}), "'play_pause'"},
            {call("active", {"manual_seek", "rate_reset"}), "'rate_reset'"},
            {call("is_active_param_set_to", {"is_flying", true}), "'is_flying'"},
        };
        for (const auto &[ref, named] : cases) {
            try {
                // "Fly" is not an action of the table; it is the label the check is to repeat, so
                // that whoever reads the error knows which action to correct.
                manager()->check_reference(QStringLiteral("Fly"), ref);
                QFAIL(qPrintable(QLatin1String("no error for ") + named));
            } catch (const std::logic_error &e) {
                const QString message = QString::fromStdString(e.what());
                // Both names are required: the action says where to look in the table, the other
                // one says which word there is wrong.
                QVERIFY2(message.contains(QLatin1String("'Fly'")) && message.contains(named),
                         qPrintable(message));
            }
        }
        // The whole table passes.
        for (const ActionEntry &e : actions_table())
            for (const CommandRef *ref : e.action.references())
                manager()->check_reference(e.id, *ref);
    }

    // A window whose managers leave a command of the table unregistered is not built.
    void a_missing_command_stops_the_window()
    {
        // A window with a single manager, so the commands that other managers would register are
        // absent. init() runs in this constructor and is expected to throw there, so w is never
        // completed.
        struct OnlyActions : ManagersManager
        {
            OnlyActions()
            {
                managers = {{QStringLiteral("actions"), factory<ActionsManager>()}};
                init();
            }
        };
        try {
            OnlyActions w;
            QFAIL("the window was built");
        } catch (const std::logic_error &e) {
            // The whole text is compared, so it also fixes which problem is reported: the action
            // "Play / Pause" and its command "active".
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("action 'Play / Pause' names unknown command 'active'"));
        }
    }

    // Each row gives a key, the value to read from the blocks, whether block 1's value changes,
    // and how many of the other three change. A key for the active block has 0 in the last column
    // and a key for all blocks has 3, so a key wired to the wrong route fails on that number.
    void key_presses_reach_their_command_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<bool>("active_changes");
        QTest::addColumn<int>("others_changed");
        // Four paused blocks; block 1 is active.
        QTest::newRow("Ctrl+Space plays the active block") << "Ctrl+Space"
                                                           << "is_paused" << true << 0;
        QTest::newRow("Space plays every block") << "Space"
                                                 << "is_paused" << true << 3;
        QTest::newRow("5 jumps to 50%") << "5"
                                        << "time" << true << 0;
        QTest::newRow("Alt+5 jumps all to 50%") << "Alt+5"
                                                << "time" << true << 3;
        QTest::newRow("Right +1%") << "Right"
                                   << "time" << true << 0;
        QTest::newRow("Shift+Right +1% all") << "Shift+Right"
                                             << "time" << true << 3;
        QTest::newRow("Ctrl+Right +5s") << "Ctrl+Right"
                                        << "time" << true << 0;
        QTest::newRow("Ctrl+Shift+Right +5s all") << "Ctrl+Shift+Right"
                                                  << "time" << true << 3;
        QTest::newRow("C faster") << "C"
                                  << "rate" << true << 0;
        QTest::newRow("Shift+C faster all") << "Shift+C"
                                            << "rate" << true << 3;
        QTest::newRow("+ zooms in") << "+"
                                    << "scale" << true << 0;
        // The last plus sign is the key itself and the first one the separator, so this reads as
        // Alt together with "+".
        QTest::newRow("Alt++ zooms all in") << "Alt++"
                                            << "scale" << true << 3;
        QTest::newRow("the play key plays the active block") << "Media Play"
                                                             << "is_paused" << true << 0;
        QTest::newRow("Shift and the play key play every block") << "Shift+Media Play"
                                                                 << "is_paused" << true << 3;
        QTest::newRow("u crops left") << "u"
                                      << "crop" << true << 0;
        QTest::newRow("Alt+u crops right") << "Alt+u"
                                           << "crop" << true << 0;
        QTest::newRow("Shift+Alt+u crops all right") << "Shift+Alt+u"
                                                     << "crop" << true << 3;
        // The active state passes from block 1 to one neighbour, so block 1 changes and exactly
        // one other block does too.
        QTest::newRow("Tab moves the active block") << "Tab"
                                                    << "is_active" << true << 1;
        QTest::newRow("Shift+Tab moves it back") << "Shift+Tab"
                                                 << "is_active" << true << 1;
    }
    // Takes the probed value of every block before and after the key press and compares the two
    // texts. The size or direction of a change is not checked here, just which blocks the key
    // reached.
    void key_presses_reach_their_command()
    {
        QFETCH(QString, key);
        QFETCH(QString, probe);
        QFETCH(bool, active_changes);
        QFETCH(int, others_changed);
        f.add(4, true);
        activate_window();
        f.hover(block(1));
        // The expected columns assume that block 1 is the active one, so that is settled before
        // the key is sent.
        QCOMPARE(f.active_manager()->active_block(), block(1));
        QStringList before;
        // The fetched column is also called probe and hides the function of that name, hence the
        // leading "::" here and below.
        for (const VideoBlock *b : f.blocks())
            before << ::probe(b, probe);

        // PortableText matches how the table's keys are parsed; the native form of a key name may
        // differ between platforms and languages.
        QTest::keySequence(&f.player(), QKeySequence(key, QKeySequence::PortableText));
        f.settle();

        QCOMPARE(::probe(block(1), probe) != before.at(1), active_changes);
        int changed = 0;
        // The indices leave out block 1, which was compared on its own above.
        for (int i : {0, 2, 3})
            changed += ::probe(block(i), probe) != before.at(i) ? 1 : 0;
        QCOMPARE(changed, others_changed);
    }

    // Goes through three states of one window: no blocks, blocks but none active, and an active
    // block that is closed. The first loop has no check of its own; it passes if the keys do no
    // harm.
    void keys_work_without_an_active_block_or_videos()
    {
        activate_window();
        // No videos: the commands ignore the keys.
        for (const char *key : {"Ctrl+Space", "Space", "5", "Tab", "Ctrl+F4"})
            QTest::keySequence(&f.player(), QKeySequence(QString::fromLatin1(key)));
        f.add(2, true);
        // The pointer off every block: active-block keys reach nobody, all-block keys everyone.
        f.hover(QPoint(-5, -5));
        QVERIFY(!f.active_manager()->active_block());
        QTest::keySequence(&f.player(), QKeySequence(QStringLiteral("Ctrl+Space")));
        // Both blocks were added paused, so finding them still paused shows that Ctrl+Space
        // reached neither.
        QVERIFY(block(0)->video_params()->is_paused && block(1)->video_params()->is_paused);
        QTest::keySequence(&f.player(), QKeySequence(QStringLiteral("Space")));
        QVERIFY(!block(0)->video_params()->is_paused && !block(1)->video_params()->is_paused);
        // Ctrl+F4 closes the active block.
        f.hover(block(0));
        QTest::keySequence(&f.player(), QKeySequence(QStringLiteral("Ctrl+F4")));
        f.delete_later_now();
        QCOMPARE(f.blocks().size(), 1);
    }

    // Quit takes the path of the window's close button: the playlist is asked, then the
    // process ends. Fullscreen is checked while the window is full screen.
    void program_keys()
    {
        // F and F11 are tried one after the other, on and off, because both have to switch full
        // screen in either direction.
        f.add(1, true);
        activate_window();
        auto *window_state = f.player().manager<WindowStateManager>(QStringLiteral("window_state"));
        QTest::keySequence(&f.player(), QKeySequence(QStringLiteral("F")));
        QVERIFY(f.player().isFullScreen());
        QDynamicAction *fullscreen = action(QStringLiteral("Fullscreen"));
        // The check mark is brought up to date by adapt(), not by the window changing state, so it
        // is called before isChecked() is read.
        fullscreen->adapt();
        QVERIFY(fullscreen->isChecked());
        QTest::keySequence(&f.player(), QKeySequence(QStringLiteral("F")));
        QVERIFY(!f.player().isFullScreen());
        QTest::keySequence(&f.player(), QKeySequence(QStringLiteral("F11")));
        QVERIFY(f.player().isFullScreen());
        QTest::keySequence(&f.player(), QKeySequence(QStringLiteral("F11")));
        QVERIFY(!f.player().isFullScreen());

        int exits = 0;
        // A counter takes the place of the real exit, so the test program survives the Q key and
        // can see that quitting was asked for exactly once.
        window_state->set_exit_handler([&] { ++exits; });
        Settings().set(keys::playlist_track_changes, false); // no save question here
        QTest::keySequence(&f.player(), QKeySequence(QStringLiteral("Q")));
        // Put back before the comparisons below: a failed QCOMPARE leaves the function at once,
        // and the changed setting would carry over into later tests.
        Settings().set(keys::playlist_track_changes, true);
        QCOMPARE(exits, 1);
        QVERIFY(f.blocks().isEmpty());
    }

    // Walks one window through the kinds of action: toggle, check, value and generated menu, then
    // the condition that hides an action. After a change of state adapt() is called before the
    // title, icon or check mark is read, while is_skipped() answers without it.
    void adapt_follows_the_predicates()
    {
        f.add(2, true);
        f.hover(block(0));
        // Toggle: title and icon follow the active block's pause.
        QDynamicAction *play = action(QStringLiteral("Play / Pause"));
        QVERIFY(!play->is_skipped());
        play->adapt();
        // The blocks were added paused, so the toggle picks the first title, which names what a
        // click would do. Triggering the action starts the video and the second title takes over.
        QCOMPARE(play->text(), QStringLiteral("Play"));
        QCOMPARE(play->icon().name(), QStringLiteral("play"));
        play->trigger();
        play->adapt();
        QCOMPARE(play->text(), QStringLiteral("Pause"));
        QCOMPARE(play->icon().name(), QStringLiteral("pause"));

        // Check: one grid mode checked at a time.
        QDynamicAction *rows = action(QStringLiteral("Rows First"));
        QDynamicAction *cols = action(QStringLiteral("Columns First"));
        cols->trigger();
        // Both actions are adapted, since choosing one grid mode has to clear the mark of the
        // other as well as set its own.
        rows->adapt();
        cols->adapt();
        QVERIFY(rows->isCheckable() && !rows->isChecked());
        QVERIFY(cols->isChecked());

        // Value: %v filled from the grid size.
        QDynamicAction *size = action(QStringLiteral("Size: %v"));
        size->adapt();
        // Without a chosen size the placeholder becomes the word "Auto"; with a size of 3 it
        // becomes the number.
        QCOMPARE(size->text(), QStringLiteral("Size: Auto"));
        f.grid()->set_grid_size(3);
        size->adapt();
        QCOMPARE(size->text(), QStringLiteral("Size: 3"));

        // Menu generator: the dummy video has one video track and no audio.
        QDynamicAction *video_track = action(QStringLiteral("Video Track"));
        QVERIFY(!video_track->is_skipped());
        video_track->adapt();
        QVERIFY(video_track->menu());
        const QList<QAction *> entries = video_track->menu()->actions();
        // Two entries: the one that disables the picture, and the dummy's single track, which is
        // the one playing and therefore checked.
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0)->text(), QStringLiteral("Disable Video"));
        QVERIFY(!entries.at(0)->isChecked());
        QVERIFY(entries.at(1)->isChecked());
        QVERIFY(action(QStringLiteral("Audio Track"))->is_skipped());

        // Shown-when: with no active block the active actions are skipped, the all-block ones
        // not.
        f.hover(QPoint(-5, -5));
        // play and video_track have not been adapted since the pointer left the blocks, yet they
        // are skipped: the condition is evaluated when is_skipped() is called.
        QVERIFY(play->is_skipped());
        QVERIFY(video_track->is_skipped());
        QVERIFY(!action(QStringLiteral("Play / Pause [ALL]"))->is_skipped());

        // A generated entry runs its command on the active block, which refuses to be left
        // without any track.
        f.hover(block(0));
        QSignalSpy refused(block(0), &VideoBlock::warning);
        // With no audio track, disabling the picture would leave nothing to play, so the block
        // answers with one warning. That warning also proves that the entry's command arrived at
        // block 0.
        entries.at(0)->trigger();
        QCOMPARE(refused.count(), 1);
    }

    // Each row makes just one of the two lists a pair, so each of the two messages is reached on
    // its own.
    void a_pair_without_toggle_is_an_error_data()
    {
        QTest::addColumn<QStringList>("title");
        QTest::addColumn<QStringList>("icon");
        QTest::addColumn<QString>("error");
        QTest::newRow("title") << QStringList{"On", "Off"} << QStringList{"play"}
                               << "Title is tuple with no toggle function";
        QTest::newRow("icon") << QStringList{"On"} << QStringList{"play", "pause"}
                              << "Icon ID is tuple with no toggle function";
    }
    void a_pair_without_toggle_is_an_error()
    {
        QFETCH(QStringList, title);
        QFETCH(QStringList, icon);
        QFETCH(QString, error);
        QDynamicAction a(title, icon, nullptr);
        // The mistake surfaces in adapt() and not in the constructor, because a toggle may still
        // be set between the two, as is done below.
        try {
            a.adapt();
            QFAIL("no error");
        } catch (const std::logic_error &e) {
            QCOMPARE(QString::fromLatin1(e.what()), error);
        }
        // A toggle that returns true selects the second of a pair. last() fits both rows, since in
        // a list of one it is that one: the first row expects "Off" with "play", the second "On"
        // with "pause".
        a.set_toggle([] { return true; });
        a.adapt();
        QCOMPARE(a.text(), title.last());
        QCOMPARE(a.icon().name(), icon.last());
    }

    // The enabled state is refreshed by adapt() alone. Adding a video does not enable the action,
    // and Qt does not trigger a disabled action by its shortcut, so Ctrl+S stays without effect
    // until the next adapt().
    void a_disabled_shortcut_waits_for_the_next_adapt()
    {
        activate_window();
        QDynamicAction *save = action(QStringLiteral("Save Playlist"));
        QSignalSpy triggered(save, &QAction::triggered);
        save->adapt(); // a menu opened with no videos
        QVERIFY(!save->isEnabled());
        f.add(1);
        QTest::keySequence(&f.player(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(triggered.count(), 0);
        save->adapt();
        // Saving opens the save dialog; it is cancelled.
        QTimer::singleShot(0, [] {
            if (QWidget *dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        QTest::keySequence(&f.player(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(triggered.count(), 1);
    }

    // Compares the text between the two README markers with the list generated from the table.
    // With TESSELO_UPDATE_README set to a number other than 0 it replaces that text instead and
    // returns without comparing.
    void readme_lists_every_shortcut()
    {
        const QString path = QFINDTESTDATA("../README.md");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QString readme = QString::fromUtf8(file.readAll());
        file.close();
        const int begin = readme.indexOf(README_BEGIN);
        const int end = readme.indexOf(README_END);
        // indexOf() gives -1 for a missing marker. Markers in the wrong order are refused too, as
        // end - from is used as a length below.
        QVERIFY2(begin >= 0 && end > begin, "README has no generated shortcut list");
        // The extra 1 steps over the line break after the first marker, so the list starts at its
        // header row. The list ends with a line break of its own, which puts the closing marker on
        // its own line.
        const int from = begin + README_BEGIN.size() + 1;
        const QString expected = shortcuts_markdown(actions_table());
        if (qEnvironmentVariableIntValue("TESSELO_UPDATE_README")) {
            readme.replace(from, end - from, expected);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
            file.write(readme.toUtf8());
            return;
        }
        QCOMPARE(readme.mid(from, end - from), expected);
    }
};

// The test class has Q_OBJECT and is declared in this source file, so the code moc generates for
// it has to be included here, after the class.
TESSELO_TEST_MAIN(tst_Actions)
#include "tst_actions.moc"
