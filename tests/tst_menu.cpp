// The right-click menu: its sections and submenus for an active block, for videos without one and
// for none, built afresh on every opening, and a right-click on the window showing it.
#include "player/managers/menu_manager.h"
#include "widgets/custom_menu.h"

#include "grid_fixture.h"
#include "test_main.h"

#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>
#include <QTimer>

#include <memory>

using namespace tesselo;
using grid_fixture::submenu;

namespace {

// One line per entry: its text, "---" for a separator, " >" after a submenu, " (disabled)" after
// a disabled entry.
QStringList outline(const QMenu *menu)
{
    QStringList lines;
    for (const QAction *a : menu->actions()) {
        // Separators are dealt with first, so they come out as a bare "---" and never pick up a
        // suffix.
        if (a->isSeparator()) {
            lines << QStringLiteral("---");
            continue;
        }
        QString line = a->text();
        if (a->menu())
            line += QStringLiteral(" >");
        // The suffixes add up, so a disabled submenu would read "Name > (disabled)". "Recent
        // Playlists (disabled)" in PROGRAM therefore also states that the entry carries no submenu
        // while its list is empty.
        if (!a->isEnabled())
            line += QStringLiteral(" (disabled)");
        lines << line;
    }
    return lines;
}

// The recent lists are empty: shown, disabled.
const QStringList PROGRAM = {"Add >",         "Open Playlist",  "Recent Playlists (disabled)",
                             "Save Playlist", "Close Playlist", "---",
                             "Settings",      "About",          "---",
                             "Fullscreen",    "Minimize",       "Quit"};
// Holds no separator at its end: the rows that use it put the "---" between it and PROGRAM
// themselves.
const QStringList VIDEO_ALL = {"[ALL] >", "Seek Sync >", "Grid >", "Snapshots >",
                               "Playlist Settings >"};

} // namespace

// Each test gets a window of its own from init(), so videos, pointer position and grid mode do not
// carry over. Menus are built and read without being shown, except in the right-click test.
class tst_Menu : public QObject
{
    Q_OBJECT
private:
    grid_fixture::Fixture f;

    // Looked up on every call rather than kept in a field, because the window is replaced between
    // tests.
    MenuManager *menus() const { return f.player().manager<MenuManager>(QStringLiteral("menu")); }
    // The caller owns the menu, although the player is its Qt parent as well. It has to be
    // destroyed before the window, or both would delete it; a local in a test is gone before
    // cleanup() drops the window.
    std::unique_ptr<QMenu> build() const { return std::unique_ptr<QMenu>(menus()->build_menu()); }

private Q_SLOTS:
    void initTestCase()
    {
        f.init_program();
        // Icons looked up by name depend on the theme, and the check mark test compares such an
        // icon pixel by pixel, so the theme is fixed before any menu is built.
        QIcon::setThemeName(QStringLiteral("light"));
    }
    void init() { f.window(); }
    void cleanup() { f.drop_window(); }

    void sections_follow_the_pointer_and_the_videos_data()
    {
        QTest::addColumn<int>("videos");
        QTest::addColumn<bool>("over_block");
        QTest::addColumn<QStringList>("expected");
        // Only the program section; saving and closing a playlist need videos.
        QStringList without_videos = PROGRAM;
        // Indexes into PROGRAM count from 0: "Add >" is 0, "Save Playlist" 3 and "Close Playlist"
        // 4. They have to move along when an entry is put in before them.
        without_videos.replace(3, QStringLiteral("Save Playlist (disabled)"));
        without_videos.replace(4, QStringLiteral("Close Playlist (disabled)"));
        QTest::newRow("no videos") << 0 << false << without_videos;
        QTest::newRow("videos, no block under the pointer")
            << 2 << false << VIDEO_ALL + QStringList{"---"} + PROGRAM;
        // Audio is left out whole: a dummy video has no audio track.
        QTest::newRow("active block") << 2 << true
                                      << QStringList{"Play",          "---",    "Enter Single Mode",
                                                     "Make Featured", "---",    "Video >",
                                                     "Playback >",    "Rename", "Reload",
                                                     "Close",         "---"} +
                                             VIDEO_ALL + QStringList{"---"} + PROGRAM;
        // No single-video entry; the separator after it is not doubled.
        QTest::newRow("the only block") << 1 << true
                                        << QStringList{"Play",   "---",    "Video >", "Playback >",
                                                       "Rename", "Reload", "Close",   "---"} +
                                               VIDEO_ALL + QStringList{"---"} + PROGRAM;
    }
    void sections_follow_the_pointer_and_the_videos()
    {
        QFETCH(int, videos);
        QFETCH(bool, over_block);
        QFETCH(QStringList, expected);
        if (videos)
            f.add(videos, true);
        // The point (-5, -5) lies outside the window, so no block is under it. Block 0 is looked
        // up only when over_block is set, which the row without videos never does.
        f.hover(over_block ? f.blocks().at(0)->geometry().center() : QPoint(-5, -5));
        // Checks the starting state first, so that a hover that did not register fails here and
        // not as a puzzling difference between outlines.
        QCOMPARE(f.active_manager()->active_block() != nullptr, over_block);
        const auto menu = build();
        QCOMPARE(outline(menu.get()), expected);
        QCOMPARE(menu->parent(), &f.player());
        QVERIFY(qobject_cast<CustomMenu *>(menu.get()));
    }

    void submenus_hold_what_applies()
    {
        f.add(2, true);
        f.hover(f.blocks().at(0));
        const auto menu = build();
        QCOMPARE(outline(submenu(menu.get(), QStringLiteral("Video"))),
                 (QStringList{"Video Track >", "Zoom >", "Aspect >", "Crop >", "Transform >"}));
        const QMenu *playback = submenu(menu.get(), QStringLiteral("Playback"));
        QCOMPARE(outline(playback),
                 (QStringList{"Play Previous File", "Play Next File", "---", "Jump (to) >",
                              "Sync Others >", "Loop >", "Speed >"}));
        const QMenu *jump = submenu(playback, QStringLiteral("Jump (to)"));
        // Only the first five entries are pinned down; whatever follows "Next frame" is left open.
        QCOMPARE(outline(jump).mid(0, 5),
                 (QStringList{"Percent >", "Timecode", "Random", "---", "Next frame"}));
        QCOMPARE(outline(submenu(jump, QStringLiteral("Percent"))).size(), 10);
        // The [ALL] branch: no audio entries for videos without audio, no live-only entry.
        const QMenu *all = submenu(menu.get(), QStringLiteral("[ALL]"));
        QCOMPARE(outline(all), (QStringList{"Play / Pause", "Play", "Pause", "---", "Video >",
                                            "Playback >", "---", "Reload"}));
        QCOMPARE(outline(submenu(submenu(all, QStringLiteral("Video")), QStringLiteral("Zoom"))),
                 (QStringList{"Zoom In", "Zoom Out", "Zoom Reset"}));
        // Checked entries read the current state.
        const QMenu *grid = submenu(menu.get(), QStringLiteral("Grid"));
        QCOMPARE(outline(grid),
                 (QStringList{"Shuffle", "Shuffle On Load", "---", "Rows First", "Columns First",
                              "---", "Fit Cells", "Size: Auto", "---", "Featured Layout"}));
        // Separators count as actions too: 0 "Shuffle", 1 "Shuffle On Load", 2 "---", 3 "Rows
        // First", 4 "Columns First". A new window starts with rows first.
        QVERIFY(grid->actions().at(3)->isChecked());
        QVERIFY(!grid->actions().at(4)->isChecked());
    }

    // Make Featured is left out over the cell that is already large, and only there; the
    // layout's switch shows its state.
    void make_featured_only_where_it_changes_something()
    {
        f.add(3, true);
        // Moves the pointer, builds a new menu and returns two values: whether "Make Featured" is
        // offered, and whether the last Grid entry, "Featured Layout", is checked. The menu dies
        // on return, so only copies leave the lambda. The pointer stays on the block, which the
        // commands run afterwards rely on.
        auto entries = [this](const VideoBlock *under) {
            f.hover(under);
            const auto menu = build();
            const QMenu *grid = submenu(menu.get(), QStringLiteral("Grid"));
            return std::make_pair(outline(menu.get()).contains(QStringLiteral("Make Featured")),
                                  grid->actions().last()->isChecked());
        };
        QCOMPARE(entries(f.blocks().at(0)), std::make_pair(true, false));
        f.run(QStringLiteral("make_featured"));
        QCOMPARE(entries(f.blocks().at(0)), std::make_pair(false, true));
        QCOMPARE(entries(f.blocks().at(2)), std::make_pair(true, true));
        // The pointer is still over block 2 from the last call, so the large cell moves from block
        // 0 to block 2 and the layout stays on.
        f.run(QStringLiteral("make_featured"));
        QCOMPARE(entries(f.blocks().at(0)), std::make_pair(true, true));
        QCOMPARE(entries(f.blocks().at(2)), std::make_pair(false, true));
    }

    // The active block's current aspect, transform and track are checked when the menu opens,
    // and show a check mark in place of their icon (a menu draws an icon where the check
    // indicator would be); the other entries of each choice are checkable and unchecked.
    void current_choices_show_a_check_mark()
    {
        f.add(2, true);
        f.hover(f.blocks().at(0));
        // The "active" command passes the rest on to the block under the pointer, hence the hover
        // before it.
        f.run(QStringLiteral("active"),
              {QStringLiteral("set_aspect"), enum_text(VideoAspect::STRETCH)});
        f.run(QStringLiteral("active"),
              {QStringLiteral("set_transform"), enum_text(VideoTransform::HFLIP)});
        const auto menu = build();
        const QMenu *video = submenu(menu.get(), QStringLiteral("Video"));
        QVERIFY(video);
        // QIcon has no comparison operator, so icons are compared as images rendered at the same
        // size.
        const QImage check_image =
            QIcon::fromTheme(QStringLiteral("checkmark")).pixmap(ICON_SIZE).toImage();
        const struct
        {
            const char *submenu;
            // Empty means that no label is known: every entry except "Disable Video" is then
            // expected to be checked.
            QString checked;
        } choices[] = {
            {"Aspect", QStringLiteral("Aspect Stretch")},
            {"Transform", QStringLiteral("Flip Horizontally")},
            {"Video Track", QString()}, // the dummy's one track, whatever its text
        };
        for (const auto &choice : choices) {
            const QMenu *sub = submenu(video, QString::fromLatin1(choice.submenu));
            QVERIFY2(sub, choice.submenu);
            int checked = 0;
            for (const QAction *a : sub->actions()) {
                QVERIFY2(a->isCheckable(), qPrintable(a->text()));
                const bool expected = choice.checked.isEmpty()
                                          ? a->text() != QLatin1String("Disable Video")
                                          : a->text() == choice.checked;
                QCOMPARE(a->isChecked(), expected);
                // Works both ways: it fails when a checked entry keeps its own icon, and when an
                // unchecked one shows the check mark.
                QCOMPARE(a->icon().pixmap(ICON_SIZE).toImage() == check_image, expected);
                checked += a->isChecked() ? 1 : 0;
            }
            // Needed besides the loop: if "Aspect Stretch" were absent from its submenu, each
            // remaining entry would rightly be unchecked and the loop alone would pass.
            QCOMPARE(checked, 1);
        }
    }

    void the_menu_is_built_afresh_on_every_opening()
    {
        f.add(2, true);
        f.hover(f.blocks().at(0));
        // The temporary menu lives until the end of the statement, long enough for outline() to
        // copy its texts.
        QCOMPARE(outline(build().get()).first(), QStringLiteral("Play"));
        f.run(QStringLiteral("active"), {QStringLiteral("play_pause")});
        QCOMPARE(outline(build().get()).first(), QStringLiteral("Pause"));
        f.run(QStringLiteral("set_grid_mode"), {QStringLiteral("auto_cols")});
        const auto menu = build();
        QVERIFY(submenu(menu.get(), QStringLiteral("Grid"))->actions().at(4)->isChecked());
    }

    void the_palette_of_the_moment_colours_the_menu()
    {
        const QPalette original = QApplication::palette();
        const std::unique_ptr<QMenu> light(menus()->make_menu());
        QVERIFY(light->styleSheet().contains(QLatin1String("background-color: #eee")));
        QPalette dark = original;
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        QApplication::setPalette(dark);
        const std::unique_ptr<QMenu> next(menus()->make_menu());
        // The palette belongs to the whole application, and a failing QVERIFY returns at once, so
        // it is restored before the checks. The menu keeps the style sheet it got while the dark
        // palette was set.
        QApplication::setPalette(original);
        QVERIFY(next->styleSheet().contains(QLatin1String("background-color: #444")));
        QVERIFY(next->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(next->style()->pixelMetric(QStyle::PM_SmallIconSize), ICON_SIZE);
    }

    void right_click_shows_the_menu_and_takes_the_event()
    {
        f.add(1, true);
        f.hover(f.blocks().at(0));
        QStringList shown;
        // Queued before the event is sent, because sendEvent() does not come back while the menu
        // is open: the timer fires inside the menu's own event loop, reads the entries and closes
        // it. With no popup open, shown stays empty and the test fails below.
        QTimer::singleShot(0, [&shown] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                shown = outline(menu);
                menu->close();
            }
        });
        const QPoint pos = f.blocks().at(0)->geometry().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, f.player().mapToGlobal(pos));
        // A new event counts as accepted, so it is ignored first; otherwise isAccepted() would
        // hold even if nobody had handled it.
        event.ignore();
        QApplication::sendEvent(&f.player(), &event);
        QVERIFY(event.isAccepted());
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.first(), QStringLiteral("Play"));
        QCOMPARE(shown.last(), QStringLiteral("Quit"));
    }
};

TESSELO_TEST_MAIN(tst_Menu)
#include "tst_menu.moc"
