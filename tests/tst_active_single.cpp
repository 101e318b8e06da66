// The active block under the pointer, routing to it, stepping, and single-video mode with the
// hidden blocks paused and given back, driven by synthetic mouse events on the window.
#include "grid_fixture.h"
#include "test_main.h"

#include <QDialog>
#include <QSignalSpy>

using namespace tesselo;

namespace {

// Reads the pause state from the block's record, the state that commands change and that single
// mode has to give back.
bool paused(const VideoBlock *b)
{
    return b->video_params()->is_paused;
}

} // namespace

// Every test starts with four paused blocks in a new window and the pointer not yet moved by the
// test. Blocks are addressed by their place in the list, so after one is closed the same index
// means another block.
class tst_ActiveSingle : public QObject
{
    Q_OBJECT
private:
    grid_fixture::Fixture f;

    VideoBlock *active() const { return f.active_manager()->active_block(); }
    VideoBlock *block(int i) const { return f.blocks().at(i); }
    // isVisible() also requires the window itself to be on screen, so this counts the blocks a
    // user could really see.
    int visible_count() const
    {
        int n = 0;
        for (const VideoBlock *b : f.blocks())
            n += b->isVisible() ? 1 : 0;
        return n;
    }

private Q_SLOTS:
    void initTestCase() { f.init_program(); }
    void init()
    {
        // Set before each test and not just once: double_click_shows_one_block_alone changes it
        // and would leave it changed if one of its checks failed half-way.
        Settings().set(keys::player_pause_background_videos, true);
        f.window();
        f.add(4, true); // a 2 x 2 grid of paused videos
    }
    void cleanup() { f.drop_window(); }

    void block_under_the_pointer_becomes_active()
    {
        f.hover(block(2));
        QCOMPARE(active(), block(2));
        QVERIFY(block(2)->is_active());
        // The active block is also published in the player's context, and that copy has to agree
        // with what the manager answers.
        QCOMPARE(f.player().context().value(ctx::active_block), block(2));
        f.hover(block(1));
        QCOMPARE(active(), block(1));
        QVERIFY(!block(2)->is_active());
        QVERIFY(block(1)->is_active());

        // The pointer on the window frame: no active block, commands reach nobody.
        QMouseEvent frame(QEvent::NonClientAreaMouseMove, QPointF(), QPointF(), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&f.player(), &frame);
        QVERIFY(!active());
        QVERIFY(!block(1)->is_active());
        // A command for the active block gives a null QVariant when there is none, and the loop
        // below confirms that no block was started instead.
        QVERIFY(f.run(QStringLiteral("active"), {QStringLiteral("play_pause")}).isNull());
        for (const VideoBlock *b : f.blocks())
            QVERIFY(paused(b));
    }

    // Sends a change through the "active" route and then reads it back, partly from the block and
    // partly through the predicates that menus use.
    void commands_reach_the_active_block()
    {
        f.hover(block(3));
        f.run(QStringLiteral("active"), {QStringLiteral("play_pause")});
        QVERIFY(!paused(block(3)));
        QVERIFY(paused(block(0)));
        f.run(QStringLiteral("active"),
              {QStringLiteral("manual_seek"), QStringLiteral("seek_percent"), 0.4});
        // The fraction is taken of the whole media: 0.4 of the dummy's 100000 ms is 40000.
        QCOMPARE(block(3)->time(), 40000);
        f.run(QStringLiteral("active"), {QStringLiteral("set_repeat_mode"), QStringLiteral("dir")});
        QVERIFY(f.run(QStringLiteral("is_active_param_set_to"),
                      {QStringLiteral("repeat_mode"), QStringLiteral("dir")})
                    .toBool());
        // play_pause has started block 3 above, so asking whether is_paused is true has to give
        // false here.
        QVERIFY(
            !f.run(QStringLiteral("is_active_param_set_to"), {QStringLiteral("is_paused"), true})
                 .toBool());
        // is_active belongs to the running block and is not a field of the stored record, so it is
        // asked through the runtime variant of the predicate.
        QVERIFY(f.run(QStringLiteral("is_active_runtime_param_set_to"),
                      {QStringLiteral("is_active"), true})
                    .toBool());
        QVERIFY(f.run(QStringLiteral("is_active_seekable")).toBool());
        QVERIFY(f.run(QStringLiteral("is_active_has_video")).toBool());
        QVERIFY(!f.run(QStringLiteral("is_active_has_audio")).toBool());

        // The dummy media has one video track and no audio track.
        const QVariantList video = f.run(QStringLiteral("menu_generator_video_track")).toList();
        QCOMPARE(video.size(), 2);
        QCOMPARE(video.at(0).toMap().value(QStringLiteral("title")).toString(),
                 QStringLiteral("Disable Video"));
        // An entry carries its command as a list: the route, the operation and then its argument,
        // here track 0.
        QCOMPARE(video.at(1).toMap().value(QStringLiteral("func")).toList(),
                 (QVariantList{QStringLiteral("active"), QStringLiteral("set_video_track"), 0}));
        QVERIFY(f.run(QStringLiteral("menu_generator_audio_track")).toList().isEmpty());
    }

    // close reaches a block whose video is not initialised; play_pause does not.
    void routing_to_an_uninitialised_block()
    {
        f.hover(block(0));
        // Takes the video away from the block but leaves the block in the grid and under the
        // pointer, so it is still the active one.
        block(0)->reset();
        QVERIFY(!f.run(QStringLiteral("is_active_initialized")).toBool());
        f.run(QStringLiteral("active"), {QStringLiteral("play_pause")});
        QVERIFY(paused(block(0)));
        f.run(QStringLiteral("active"), {QStringLiteral("close")});
        // The block leaves the list as soon as it is closed; the object itself goes with the
        // deferred deletes run on the next line.
        QCOMPARE(f.blocks().size(), 3);
        f.delete_later_now();
        // The grid closed the gap: the block now under the pointer is the active one.
        QCOMPARE(active(), block(0));
        QVERIFY(block(0)->is_active());
    }

    void a_modal_dialog_freezes_the_active_block()
    {
        f.hover(block(0));
        QDialog dialog(&f.player());
        dialog.setModal(true);
        // Opened with show() and not exec(), so the test goes on and can move the pointer while
        // the dialog is up.
        dialog.show();
        f.hover(block(3));
        QCOMPARE(active(), block(0));
        dialog.close();
        // The move made during the dialog was ignored and is not caught up on, so the pointer is
        // moved again.
        f.hover(block(3));
        QCOMPARE(active(), block(3));
    }

    // Steps through the four blocks in both directions without the pointer: 3, 0, 3, 0, 1. That
    // crosses the end of the list both forwards and backwards, and the last check makes sure the
    // block left behind gives up its active state.
    void next_and_previous_active_wrap()
    {
        f.run(QStringLiteral("previous_active"));
        QCOMPARE(active(), block(3));
        f.run(QStringLiteral("next_active"));
        QCOMPARE(active(), block(0));
        f.run(QStringLiteral("previous_active"));
        QCOMPARE(active(), block(3));
        f.run(QStringLiteral("next_active"));
        f.run(QStringLiteral("next_active"));
        QCOMPARE(active(), block(1));
        QVERIFY(!block(0)->is_active());
    }

    void double_click_shows_one_block_alone_data()
    {
        QTest::addColumn<bool>("pause_background");
        QTest::newRow("pause hidden blocks") << true;
        QTest::newRow("hidden blocks play on") << false;
    }
    // Enters and leaves single mode by double click, with three blocks playing and one paused. The
    // paused one has to stay paused after leaving, which shows that states are given back and not
    // simply everything started.
    void double_click_shows_one_block_alone()
    {
        QFETCH(bool, pause_background);
        Settings().set(keys::player_pause_background_videos, pause_background);
        block(0)->set_pause(false);
        block(2)->set_pause(false);
        block(3)->set_pause(false); // block 1 stays paused

        f.hover(block(3));
        // The centre of the lower right cell, fixed before anything is resized. In single mode the
        // block covers the whole window, so the same point still lies on it for the second double
        // click.
        const QPoint where = block(3)->geometry().center();
        // A right double click comes first to show that the button matters.
        f.double_click(where, Qt::RightButton);
        QVERIFY(!f.run(QStringLiteral("is_single_mode")).toBool());
        f.double_click(where);
        QVERIFY(f.run(QStringLiteral("is_single_mode")).toBool());
        QCOMPARE(visible_count(), 1);
        QVERIFY(block(3)->isVisible());
        QCOMPARE(block(3)->geometry(), QRect(QPoint(0, 0), grid_fixture::WINDOW_SIZE));
        QVERIFY(!paused(block(3)));
        // Blocks 0 and 2 were playing, so they are paused now or not according to the setting.
        // Block 1 was paused before and is paused in both rows.
        QCOMPARE(paused(block(0)), pause_background);
        QCOMPARE(paused(block(2)), pause_background);
        QVERIFY(paused(block(1)));

        f.double_click(where);
        QVERIFY(!f.run(QStringLiteral("is_single_mode")).toBool());
        QCOMPARE(visible_count(), 4);
        QVERIFY(!paused(block(0)));
        QVERIFY(paused(block(1)));
        QVERIFY(!paused(block(2)));
        // Back in the lower right cell of the 2 x 2 grid: the window is 1200 x 720, so a cell is
        // 600 x 360.
        QCOMPARE(block(3)->geometry(), QRect(600, 360, 600, 360));
        Settings().set(keys::player_pause_background_videos, true);
    }

    // Blocks 0 and 3 play, 1 and 2 are paused, and the mode starts on block 3. The steps then show
    // 0, 3 and 2. A block that comes into view gets back the state it had before the mode, and the
    // one it replaces is paused.
    void stepping_wraps_and_gives_states_back()
    {
        block(0)->set_pause(false);
        block(3)->set_pause(false);
        f.hover(block(3));
        f.run(QStringLiteral("toggle_single_video"));
        QVERIFY(paused(block(0)));

        f.run(QStringLiteral("next_single_video"));
        QVERIFY(block(0)->isVisible());
        QCOMPARE(visible_count(), 1);
        QVERIFY(!paused(block(0))); // playing before the mode, playing again when shown
        QVERIFY(paused(block(3)));  // hidden by the step
        f.run(QStringLiteral("previous_single_video"));
        QVERIFY(block(3)->isVisible());
        QVERIFY(!paused(block(3)));
        QVERIFY(paused(block(0)));
        f.run(QStringLiteral("previous_single_video"));
        QVERIFY(block(2)->isVisible());

        // Leaving gives every block its state back, the one hidden by stepping included.
        f.run(QStringLiteral("toggle_single_video"));
        QCOMPARE(visible_count(), 4);
        QVERIFY(!paused(block(0)));
        QVERIFY(paused(block(1)));
        QVERIFY(paused(block(2)));
        QVERIFY(!paused(block(3)));
        // The remembered states are used up on leaving, so the next time the mode is entered it
        // starts from the states of that moment.
        QVERIFY(f.single()->remembered().isEmpty());

        // Stepping does nothing outside the mode.
        f.run(QStringLiteral("next_single_video"));
        QCOMPARE(visible_count(), 4);
    }

    // Single mode ends both when a block is added and when one is closed, and the grid then shows
    // all the blocks there are.
    void count_change_leaves_the_mode()
    {
        f.hover(block(1));
        f.run(QStringLiteral("toggle_single_video"));
        f.add(1, false, 4);
        QVERIFY(!f.run(QStringLiteral("is_single_mode")).toBool());
        QCOMPARE(visible_count(), 5);
        // The new block takes the right half of the lower row: 600 of 1200 wide and 360 of 720
        // high.
        QCOMPARE(block(4)->geometry(), QRect(600, 360, 600, 360));

        f.run(QStringLiteral("toggle_single_video"));
        block(2)->close();
        f.delete_later_now();
        QVERIFY(!f.run(QStringLiteral("is_single_mode")).toBool());
        QCOMPARE(visible_count(), 4);
    }

    void one_video_has_no_single_mode()
    {
        // Removes the four blocks from init(), so the one added next is alone in the window.
        f.blocks_manager()->close_all();
        f.add(1);
        QVERIFY(!f.run(QStringLiteral("is_more_than_one_video")).toBool());
        f.hover(block(0));
        f.double_click(block(0)->geometry().center());
        // Alone, the block already fills the window, so a double click on it changes nothing.
        QVERIFY(!f.run(QStringLiteral("is_single_mode")).toBool());
        QVERIFY(block(0)->isVisible());
    }
};

TESSELO_TEST_MAIN(tst_ActiveSingle)
#include "tst_active_single.moc"
