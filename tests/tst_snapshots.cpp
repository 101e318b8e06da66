// Numbered snapshots of the arrangement: saving and loading every block's state with the grid's
// order and shape, the store emptied by a change in the number of videos, kept in a saved
// playlist, the warnings while a video is not ready, and the snapshot actions.
#include "models/playlist.h"
#include "player/managers/menu_manager.h"
#include "player/managers/playlist_manager.h"
#include "player/managers/snapshots_manager.h"
#include "widgets/dynamic_action.h"
#include "widgets/featured_layout.h"

#include "grid_fixture.h"
#include "test_main.h"

#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace tesselo;
using grid_fixture::ids;
using grid_fixture::submenu;

namespace {

QStringList texts(const QMenu *menu)
{
    QStringList lines;
    for (const QAction *a : menu->actions())
        lines << a->text() + (a->menu() ? QStringLiteral(" >") : QString());
    return lines;
}

} // namespace

class tst_Snapshots : public QObject
{
    Q_OBJECT
private:
    grid_fixture::Fixture f;
    QTemporaryDir m_dir;

    SnapshotsManager *manager() const
    {
        return f.player().manager<SnapshotsManager>(QStringLiteral("snapshots"));
    }
    QVariant run(const char *command, int n) const
    {
        return f.run(QString::fromLatin1(command), {n});
    }
    bool exists(int n) const { return run("is_snapshot_exists", n).toBool(); }
    QDynamicAction *action(const QString &id) const
    {
        return f.player().context().value(ctx::actions)->at(id);
    }
    // A block whose engine failed is not initialized.
    static void fail(VideoBlock *block)
    {
        Q_EMIT block->video_driver()->error(QStringLiteral("Media is not playable"));
        QVERIFY(!block->is_video_initialized());
    }

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<GridState>();
        f.init_program();
        QApplication::setQuitOnLastWindowClosed(false);
        Settings().set(keys::playlist_shuffle_on_load, false);
        // No question before a changed arrangement is replaced by a playlist.
        Settings().set(keys::playlist_track_changes, false);
    }
    void init() { f.window(); }
    void cleanup() { f.drop_window(); }

    // Loading puts back every block's state, the order of the blocks and the grid's shape; the
    // order comes back whether it was changed by a swap, by a shuffle or not at all.
    void load_restores_state_order_and_grid_data()
    {
        QTest::addColumn<QString>("reorder");
        QTest::newRow("same order") << "none";
        QTest::newRow("two blocks swapped") << "swap";
        QTest::newRow("reversed") << "reverse";
    }
    void load_restores_state_order_and_grid()
    {
        QFETCH(QString, reorder);
        f.add(4, true);
        const GridState saved_grid(GridMode::AUTO_COLS, false, 3);
        f.grid()->set_grid_state(saved_grid);
        f.blocks().at(0)->set_rate(1.5);
        f.blocks().at(2)->seek(40000);
        f.blocks().at(3)->set_scale(1.3);
        const VideoList saved = f.blocks().videos();
        run("save_snapshot", 1);
        QVERIFY(exists(1));
        QVERIFY(!exists(2));

        for (VideoBlock *b : f.blocks()) {
            b->set_rate(0.5);
            b->seek(70000);
            b->set_scale(2.0);
            b->set_loop_start_time(60000);
        }
        VideoBlocks &blocks = *f.player().context().value(ctx::video_blocks);
        if (reorder == QLatin1String("swap")) {
            QVERIFY(blocks.swap(blocks.at(0), blocks.at(3)));
        } else if (reorder == QLatin1String("reverse")) {
            QList<QUuid> order = ids(blocks);
            std::reverse(order.begin(), order.end());
            blocks.reorder_by_video_ids(order);
        }
        f.grid()->reload_video_grid();
        f.grid()->set_grid_state(GridState(GridMode::AUTO_ROWS, true, 0));
        QVERIFY(f.blocks().videos() != saved);

        QSignalSpy grid_loaded(manager(), &SnapshotsManager::grid_state_loaded);
        run("load_snapshot", 1);
        f.settle();
        QCOMPARE(grid_loaded.count(), 1);
        const VideoList now = f.blocks().videos();
        QCOMPARE(ids(f.blocks()), [&] {
            QList<QUuid> l;
            for (const Video &v : saved)
                l << v.id;
            return l;
        }());
        for (int i = 0; i < now.size(); ++i) {
            QCOMPARE(now[i].rate, saved[i].rate);
            QCOMPARE(now[i].current_position, saved[i].current_position);
            QCOMPARE(now[i].scale, saved[i].scale);
            QCOMPARE(now[i].loop_start, saved[i].loop_start);
            QCOMPARE(f.blocks().at(i)->time(), saved[i].current_position);
        }
        QCOMPARE(now, saved);
        QCOMPARE(f.grid()->grid_state(), saved_grid);
        // The grid lays the cells out in the restored order: 3 rows, filled column by column.
        QCOMPARE(f.grid()->dimensions().rows, 3);
        for (int i = 0; i < f.blocks().size(); ++i) {
            int row = -1, col = -1, rs = 0, cs = 0;
            const int at = f.grid()->grid_layout()->indexOf(f.blocks().at(i));
            QVERIFY(at >= 0);
            f.grid()->grid_layout()->getItemPosition(at, &row, &col, &rs, &cs);
            QCOMPARE(row, i % 3);
            QCOMPARE(col, i / 3);
        }
        // A snapshot stays after loading and can be loaded again.
        QVERIFY(exists(1));
    }

    // The featured layout and its large cell come back with the snapshot.
    void load_restores_the_featured_layout()
    {
        f.add(3, true);
        GridState featured(GridMode::AUTO_ROWS, true, 0);
        featured.is_featured = true;
        featured.featured_video = f.blocks().at(2)->video_params()->id;
        f.grid()->set_grid_state(featured);
        run("save_snapshot", 1);
        f.grid()->set_grid_state(GridState(GridMode::AUTO_ROWS, true, 0));
        QVERIFY(!f.grid()->is_featured_layout());

        run("load_snapshot", 1);
        f.settle();
        QCOMPARE(f.grid()->grid_state(), featured);
        QCOMPARE(f.grid()->featured_block(), f.blocks().at(2));
        QCOMPARE(f.blocks().at(2)->geometry(),
                 featured_cells(f.player().rect(), f.blocks().size()).first());
    }

    // Any change in the number of videos empties the store, and the load and delete entries
    // leave the menu; a reload of all videos does not.
    void a_count_change_clears_the_store_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("a video added") << "add" << true;
        QTest::newRow("a video closed") << "close" << true;
        QTest::newRow("all reloaded") << "reload" << false;
    }
    void a_count_change_clears_the_store()
    {
        QFETCH(QString, change);
        QFETCH(bool, cleared);
        f.add(3, true);
        run("save_snapshot", 2);
        run("save_snapshot", 7);
        QVERIFY(!action(QStringLiteral("Load Snapshot (2)"))->is_skipped());
        QVERIFY(!action(QStringLiteral("Delete Snapshot (7)"))->is_skipped());
        QVERIFY(action(QStringLiteral("Load Snapshot (3)"))->is_skipped());
        QVERIFY(!action(QStringLiteral("Save Snapshot (3)"))->is_skipped());

        if (change == QLatin1String("add"))
            f.add(1, true, 3);
        else if (change == QLatin1String("close"))
            f.blocks().at(1)->close();
        else
            f.run(QStringLiteral("reload_all"));
        f.delete_later_now();
        QCOMPARE(exists(2), !cleared);
        QCOMPARE(exists(7), !cleared);
        QCOMPARE(manager()->snapshots().isEmpty(), cleared);
        QCOMPARE(action(QStringLiteral("Load Snapshot (2)"))->is_skipped(), cleared);
        QCOMPARE(action(QStringLiteral("Delete Snapshot (7)"))->is_skipped(), cleared);
    }

    // Saving under a number in use replaces that snapshot only; deleting removes one number.
    void save_replaces_and_delete_removes()
    {
        f.add(2, true);
        f.blocks().at(0)->set_rate(1.5);
        run("save_snapshot", 0);
        run("save_snapshot", 5);
        f.blocks().at(0)->set_rate(2.0);
        run("save_snapshot", 5);
        QCOMPARE(manager()->snapshots().size(), 2);
        QCOMPARE(manager()->snapshots().value(5).videos.at(0).rate, 2.0);
        QCOMPARE(manager()->snapshots().value(0).videos.at(0).rate, 1.5);

        run("load_snapshot", 0);
        QCOMPARE(f.blocks().at(0)->video_params()->rate, 1.5);
        run("load_snapshot", 5);
        QCOMPARE(f.blocks().at(0)->video_params()->rate, 2.0);

        run("delete_snapshot", 5);
        QVERIFY(!exists(5));
        QVERIFY(exists(0));
        // Loading or deleting a number with no snapshot does nothing.
        QSignalSpy grid_loaded(manager(), &SnapshotsManager::grid_state_loaded);
        run("load_snapshot", 5);
        run("delete_snapshot", 5);
        QCOMPARE(grid_loaded.count(), 0);
        QCOMPARE(f.blocks().at(0)->video_params()->rate, 2.0);
    }

    // Ctrl+Alt+n saves, Ctrl+n loads; Ctrl+n without a snapshot does nothing.
    void keys_save_and_load()
    {
        f.add(2, true);
        f.player().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.player()));
        f.blocks().at(1)->set_rate(1.25);
        QTest::keySequence(&f.player(), QKeySequence(QStringLiteral("Ctrl+Alt+3")));
        f.settle();
        QVERIFY(exists(3));
        f.blocks().at(1)->set_rate(3.0);
        QTest::keySequence(&f.player(), QKeySequence(QStringLiteral("Ctrl+4")));
        f.settle();
        QCOMPARE(f.blocks().at(1)->video_params()->rate, 3.0);
        QTest::keySequence(&f.player(), QKeySequence(QStringLiteral("Ctrl+3")));
        f.settle();
        QCOMPARE(f.blocks().at(1)->video_params()->rate, 1.25);
    }

    // The submenus list 1 to 9 and then 0; load and delete entries only for stored numbers.
    void the_menu_offers_what_is_stored()
    {
        f.add(2, true);
        auto *menus = f.player().manager<MenuManager>(QStringLiteral("menu"));
        QStringList all_saves;
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
            all_saves << QStringLiteral("Save Snapshot (%1)").arg(n);
        {
            std::unique_ptr<QMenu> menu(menus->build_menu());
            const QMenu *snapshots = submenu(menu.get(), QStringLiteral("Snapshots"));
            QVERIFY(snapshots);
            QCOMPARE(texts(snapshots), QStringList{QStringLiteral("Save Snapshot >")});
            QCOMPARE(texts(submenu(snapshots, QStringLiteral("Save Snapshot"))), all_saves);
        }
        run("save_snapshot", 0);
        run("save_snapshot", 4);
        std::unique_ptr<QMenu> menu(menus->build_menu());
        const QMenu *snapshots = submenu(menu.get(), QStringLiteral("Snapshots"));
        QVERIFY(snapshots);
        QCOMPARE(texts(snapshots), (QStringList{"Save Snapshot >", "Delete Snapshot >",
                                                "Load Snapshot (4)", "Load Snapshot (0)"}));
        QCOMPARE(texts(submenu(snapshots, QStringLiteral("Delete Snapshot"))),
                 (QStringList{"Delete Snapshot (4)", "Delete Snapshot (0)"}));
    }

    // A block still loading or failed: neither save nor load, a warning box on the window.
    void warnings_while_a_video_is_not_ready_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("text");
        QTest::newRow("save") << false << "Cannot save snapshot unless all videos are initialized";
        QTest::newRow("load") << true << "Cannot load snapshot unless all videos are initialized";
    }
    void warnings_while_a_video_is_not_ready()
    {
        QFETCH(bool, loading);
        QFETCH(QString, text);
        f.add(3, true);
        if (loading)
            run("save_snapshot", 4);
        const Snapshots before = manager()->snapshots();
        f.blocks().at(0)->set_rate(2.0);
        fail(f.blocks().at(1));
        const VideoList records = f.blocks().videos();

        QSignalSpy warnings(manager(), &SnapshotsManager::warning);
        QSignalSpy grid_loaded(manager(), &SnapshotsManager::grid_state_loaded);
        run(loading ? "load_snapshot" : "save_snapshot", 4);
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(warnings.at(0).at(0).toString(), text);
        QCOMPARE(grid_loaded.count(), 0);
        QCOMPARE(manager()->snapshots(), before);
        QCOMPARE(f.blocks().videos(), records);
        // The warning reaches the window as a message box.
        f.settle();
        bool shown = false;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w);
                box && box->isVisible() && box->text() == text) {
                shown = true;
                box->close();
            }
        QVERIFY(shown);
    }

    // A snapshot that does not match the blocks (a video of it is gone) is not applied at all.
    void a_snapshot_that_does_not_match_is_not_applied()
    {
        f.add(3, true);
        Snapshot foreign(GridState(GridMode::AUTO_COLS, false, 2), f.blocks().videos());
        foreign.videos[2].id = QUuid::createUuid();
        foreign.videos[0].rate = 1.75;
        Snapshot shorter(GridState(GridMode::AUTO_COLS, false, 2), f.blocks().videos().mid(0, 2));
        shorter.videos[0].rate = 1.75;
        manager()->set_snapshots({{1, foreign}, {2, shorter}});
        const VideoList records = f.blocks().videos();
        const GridState grid = f.grid()->grid_state();
        run("load_snapshot", 1);
        run("load_snapshot", 2);
        QCOMPARE(f.blocks().videos(), records);
        QCOMPARE(f.grid()->grid_state(), grid);
    }

    // The store goes into a saved playlist and comes back with it, although adding the loaded
    // blocks empties it on the way; a playlist without snapshots leaves the store empty.
    void snapshots_travel_with_the_playlist()
    {
        f.add(3, true);
        f.blocks().at(2)->set_rate(1.5);
        run("save_snapshot", 1);
        f.blocks().at(2)->set_rate(0.75);
        run("save_snapshot", 9);
        const Snapshots saved = manager()->snapshots();
        const QString file = m_dir.filePath(QStringLiteral("with_snapshots.tsls"));
        const PlaylistManager *playlist =
            f.player().manager<PlaylistManager>(QStringLiteral("playlist"));
        QCOMPARE(playlist->current_playlist().snapshots.value_or(Snapshots()), saved);
        QVERIFY(playlist->current_playlist().save(file));

        f.window();
        QVERIFY(manager()->snapshots().isEmpty());
        f.player().process_arguments({file});
        f.settle();
        QCOMPARE(f.blocks().size(), 3);
        QCOMPARE(manager()->snapshots(), saved);
        QVERIFY(!action(QStringLiteral("Load Snapshot (9)"))->is_skipped());
        run("load_snapshot", 1);
        QCOMPARE(f.blocks().at(2)->video_params()->rate, 1.5);

        // Another playlist, saved without snapshots, replaces the arrangement and leaves none.
        const QString plain = m_dir.filePath(QStringLiteral("plain.tsls"));
        Playlist other;
        other.videos = f.videos(2, true, 5);
        QVERIFY(other.save(plain));
        f.player().process_arguments({plain});
        f.settle();
        QCOMPARE(f.blocks().size(), 2);
        QVERIFY(manager()->snapshots().isEmpty());
    }
};

TESSELO_TEST_MAIN(tst_Snapshots)
#include "tst_snapshots.moc"
