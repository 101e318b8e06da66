// The block collection: order operations, broadcasts, pause and play for all, seek
// synchronisation, reload, the count signals and the playlist switches.
#include "dialogs/input_dialogs.h"
#include "widgets/overlay_block.h"
#include "widgets/overlay_buttons.h"
#include "widgets/video_frame_dummy.h"

#include "grid_fixture.h"
#include "test_frames.h"
#include "test_main.h"

#include <QMessageBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleHints>
#include <QTimeEdit>
#include <QTimer>

#include <sys/resource.h>

using namespace tesselo;
using grid_fixture::ids;
using test_frames::EchoFrame;
using test_frames::NativeFrame;

// Lets a SeekSyncMode travel in a QVariant. Qt needs this macro at global scope, outside the
// namespace of the type, so the name is written in full.
Q_DECLARE_METATYPE(tesselo::SeekSyncMode)

namespace {

bool paused(const VideoBlock *b)
{
    return b->video_params()->is_paused;
}

// Swaps the factory stored in the player's context for one that builds Frame, so it has to run
// before the blocks that should use it are added. Frame must derive from VideoFrameVLC and take
// the options and the parent widget; the parent then owns the new frame.
template <class Frame> void use_frames(Player &player)
{
    player.context().set_computed<VideoFrameFactory>(ctx::video_driver, [] {
        return [](const QStringList &o, QWidget *p) -> VideoFrameVLC * { return new Frame(o, p); };
    });
}

// A left double click as the platform delivers it: two presses close together in time at one
// place, each going to the top-level window under the pointer at that moment, with the events of
// the window processed between them as a user's hand would allow.
void real_double_click(const QPoint &global)
{
    // The clock is static so that gestures stay apart across calls. The first call presses at
    // 1100000 and 1100120, 120 ms apart and so close enough for a double click; the next call
    // starts at 1200240, far too late to join the previous one.
    static ulong timestamp = 1000000;
    timestamp += 100000;
    auto window_at = [](const QPoint &p) -> QWindow * {
        QWindow *found = nullptr;
        for (QWindow *w : QGuiApplication::topLevelWindows())
            if (w->isVisible() && w->geometry().contains(p) && (!found || (w->flags() & Qt::Tool)))
                found = w; // overlay windows lie above the main window
        return found;
    };
    for (int i = 0; i < 2; ++i) {
        // Looked up afresh for each press, because the first click may close a block, destroy its
        // overlay window and bring another one under the pointer. A window pointer kept from the
        // first round could dangle.
        QWindow *w = window_at(global);
        // QVERIFY returns from this helper alone: the test is marked as failed, but the calling
        // test function carries on after the call.
        QVERIFY(w);
        const QPointF local = w->mapFromGlobal(global);
        // The event enters at window level, so Qt itself decides from time and place whether the
        // second press is a double click. The first button argument is the state after the event,
        // the second the button that changed: a press has Left in both, a release has NoButton in
        // the first.
        qt_handleMouseEvent(w, local, global, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, Qt::NoModifier, timestamp);
        qt_handleMouseEvent(w, local, global, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, Qt::NoModifier, timestamp + 40);
        timestamp += 120;
        // Lets the effects of this click, such as a closed block and a new layout, take place
        // before the next press picks its window.
        grid_fixture::Fixture::settle();
    }
}

} // namespace

// Qt Test runs the private slots in order of declaration. One fixture serves them all, but each
// test function, and each row of a data-driven one, gets a new window through init() and loses it
// in cleanup().
class tst_Collection : public QObject
{
    Q_OBJECT
private:
    grid_fixture::Fixture f;

private Q_SLOTS:
    void initTestCase()
    {
        f.init_program();
        // A known baseline for the playlist switches, which a window takes from the settings when
        // it is built. These are set once for the whole run, so a test that changes one has to put
        // it back.
        Settings().set(keys::playlist_seek_sync_mode, SeekSyncMode::DISABLED);
        Settings().set(keys::playlist_shuffle_on_load, false);
        Settings().set(keys::playlist_disable_click_pause, false);
        Settings().set(keys::playlist_disable_wheel_seek, false);
    }
    void init() { f.window(); }
    void cleanup() { f.drop_window(); }

    // Each row names one way to spoil a valid order and the text of the exception expected for it.
    // Where the text has %1, the test fills in the id at fault.
    void reorder_refuses_anything_but_a_permutation_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("error");
        QTest::newRow("one id too few") << "drop"
                                        << "Order list must be the same length as the blocks list";
        QTest::newRow("one id too many") << "extra"
                                         << "Order list must be the same length as the blocks list";
        QTest::newRow("unknown id") << "unknown"
                                    << "Video with id %1 not found";
        QTest::newRow("an id twice") << "twice"
                                     << "Video with id %1 is listed more than once";
    }
    void reorder_refuses_anything_but_a_permutation()
    {
        QFETCH(QString, change);
        QFETCH(QString, error);
        f.add(3);
        // The fixture hands out a const collection. The cast lets the test call the order
        // operations directly, without going through a command.
        VideoBlocks &blocks = const_cast<VideoBlocks &>(f.blocks());
        // Block addresses are kept, not ids, so the check at the end proves that the very same
        // objects still stand in the same places.
        const QList<QVariant> before_blocks = {QVariant::fromValue<void *>(blocks.at(0)),
                                               QVariant::fromValue<void *>(blocks.at(1)),
                                               QVariant::fromValue<void *>(blocks.at(2))};
        QList<QUuid> order = ids(blocks);
        // Starting from the reversed order makes a partly applied change visible: blocks 0 and 2
        // would have traded places.
        std::reverse(order.begin(), order.end());
        QUuid culprit;
        // The last two cases keep the length at three, so they get past the length check. With
        // blocks a, b, c the reversed order is c, b, a; "twice" turns it into c, b, c, which
        // repeats c and leaves a out.
        if (change == QLatin1String("drop"))
            order.removeLast();
        else if (change == QLatin1String("extra"))
            order << QUuid::createUuid();
        else if (change == QLatin1String("unknown"))
            order[1] = culprit = QUuid::createUuid();
        else
            order[2] = culprit = order[0];
        try {
            blocks.reorder_by_video_ids(order);
            QFAIL("the order was taken");
        } catch (const VideoBlocksError &e) {
            // For the two length errors the culprit stays null and the text has no %1, so arg()
            // leaves the text as it is. The other two must name the exact id, written without
            // braces.
            QCOMPARE(QString::fromUtf8(e.what()),
                     error.arg(culprit.toString(QUuid::WithoutBraces)));
        }
        // A refused order must leave the collection untouched, so the ids have to be checked
        // before any block is moved.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(QVariant::fromValue<void *>(blocks.at(i)), before_blocks.at(i));
    }

    void reorder_swap_and_shuffle()
    {
        f.add(10);
        VideoBlocks &blocks = const_cast<VideoBlocks &>(f.blocks());
        QList<QUuid> order = ids(blocks);
        std::reverse(order.begin(), order.end());
        blocks.reorder_by_video_ids(order);
        QCOMPARE(ids(blocks), order);

        VideoBlock *a = blocks.at(0), *b = blocks.at(7);
        QVERIFY(blocks.swap(a, b));
        QCOMPARE(blocks.at(0), b);
        QCOMPARE(blocks.at(7), a);
        // A null block is refused with false and not with an exception, unlike a bad order list.
        QVERIFY(!blocks.swap(a, nullptr));

        // The spy is created after the direct calls above, so it counts the shuffle command alone.
        QSignalSpy order_changed(f.blocks_manager(), &VideoBlocksManager::video_order_changed);
        const QList<QUuid> before = ids(blocks);
        f.run(QStringLiteral("shuffle_video_blocks"));
        QCOMPARE(order_changed.count(), 1);
        QList<QUuid> after = ids(blocks);
        QCOMPARE(after.size(), before.size());
        // Compared as sets, because a shuffle may by chance return the order it was given. What
        // has to hold is that no id is lost, added or repeated; the size check before this catches
        // repeats.
        QCOMPARE(QSet<QUuid>(after.begin(), after.end()),
                 QSet<QUuid>(before.begin(), before.end()));
        // Lookups must not depend on position. by_video_id() takes the id of the video record,
        // by_id() the block's own id; these are different ids, and an unknown block id gives null.
        QCOMPARE(blocks.by_video_id(before.at(3))->video_params()->id, before.at(3));
        QCOMPARE(blocks.by_id(a->id()), a);
        QVERIFY(!blocks.by_id(QStringLiteral("nobody")));
    }

    // Every count signal, in emission order, for adding, pausing, closing one and closing all.
    void count_signals()
    {
        QStringList seen;
        VideoBlocksManager *m = f.blocks_manager();
        connect(m, &VideoBlocksManager::video_count_changed, this,
                [&](int n) { seen << QStringLiteral("count %1").arg(n); });
        connect(m, &VideoBlocksManager::playings_videos_count_changed, this,
                [&](int n) { seen << QStringLiteral("playing %1").arg(n); });
        // Two videos that play and one that starts paused, hence three in the count but two
        // playing.
        m->add_videos(f.videos(2) + f.videos(1, true, 2));
        // Each block reports its pause state as it loads; the batch ends with both counts.
        QCOMPARE(seen.mid(seen.size() - 2), (QStringList{"count 3", "playing 2"}));
        // The total is announced once for the whole batch, not once per added video.
        QCOMPARE(seen.count(QStringLiteral("count 3")), 1);
        seen.clear();

        // Pausing changes how many play but not how many there are, so no count signal may appear
        // here.
        f.blocks().at(0)->set_pause(true);
        QCOMPARE(seen, (QStringList{"playing 1"}));
        seen.clear();

        // The last playing video is closed: the count of playing videos follows.
        f.blocks().at(1)->close();
        QCOMPARE(seen, (QStringList{"count 2", "playing 0"}));
        seen.clear();

        // A block that has not finished loading plays nothing yet.
        f.blocks().at(0)->set_pause(false);
        f.blocks().at(0)->reset();
        // This is the video that was added paused; it moved from index 2 to 1 when its neighbour
        // closed. It is now the one playing block, since block 0 was just reset. Earlier signals
        // from these three calls don't matter, so just the last is compared.
        f.blocks().at(1)->set_pause(false);
        QCOMPARE(seen.last(), QStringLiteral("playing 1"));
        seen.clear();

        m->close_all();
        QCOMPARE(seen, (QStringList{"count 0", "playing 0"}));
        // Closed blocks leave the collection at once but stay alive until their deferred deletion
        // runs. live_blocks() counts the objects themselves, so it reaches zero after this call.
        f.delete_later_now();
        QCOMPARE(m->live_blocks(), 0);
    }

    // Past the setting's limit, or when the process nears its limit of open files, the rest of a
    // batch is refused with one warning that says how many; what fits is added, nothing fails.
    void videos_past_the_limits_are_refused_with_one_warning()
    {
        VideoBlocksManager *m = f.blocks_manager();
        // Hidden boxes are skipped, because a closed message box can remain a child of the player
        // and would otherwise be counted again in the second half of the test.
        const auto boxes = [this] {
            QStringList out;
            for (QMessageBox *box : f.player().findChildren<QMessageBox *>())
                if (box->isVisible())
                    out << box->text();
            return out;
        };
        const auto close_boxes = [this] {
            for (QMessageBox *box : f.player().findChildren<QMessageBox *>())
                box->close();
        };
        Settings().set(keys::player_max_videos, 3);
        // A scope guard, because a failing check returns from the function early and the low limit
        // would then spoil the tests that follow.
        const auto restore = qScopeGuard([] { Settings().set(keys::player_max_videos, 64); });
        m->add_videos(f.videos(2));
        // Two of three places are taken, so one of these three videos fits and two are refused,
        // which is the number the warning must give.
        m->add_videos(f.videos(3, false, 2));
        QCOMPARE(f.blocks().size(), 3);
        QTRY_COMPARE(boxes().size(), 1);
        QVERIFY2(boxes().at(0).contains(QLatin1String("At most 3 videos")) &&
                     boxes().at(0).contains(QLatin1String("2 video(s) were not added")),
                 qPrintable(boxes().at(0)));
        close_boxes();
        m->close_all();
        f.delete_later_now();

        // Room for only a few more descriptors: a large batch takes what fits.
        Settings().set(keys::player_max_videos, 1000);
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
        const int open = QDir(QStringLiteral("/proc/self/fd"))
                             .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                             .size();
        // The copy keeps the hard limit as it was and lowers just the soft one. An ordinary
        // process may raise its soft limit again up to the hard one, which is what makes the
        // restore below possible.
        rlimit tight = before;
        tight.rlim_cur = rlim_t(open + 64 + 8 * 4 + 4);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &tight), 0);
        const auto lift = qScopeGuard([&] { ::setrlimit(RLIMIT_NOFILE, &before); });
        m->add_videos(f.videos(20));
        // A range and not an exact number, since how many blocks fit depends on the descriptors
        // each one takes. At least one must get in, and most of the twenty must not.
        QVERIFY2(f.blocks().size() >= 1 && f.blocks().size() <= 5,
                 qPrintable(QString::number(f.blocks().size())));
        QTRY_COMPARE(boxes().size(), 1);
        QVERIFY2(boxes().at(0).contains(QLatin1String("no more open files")),
                 qPrintable(boxes().at(0)));
        close_boxes();
    }

    // After a change in the number of videos the grid is laid out before single-video mode is
    // left, as the connection table orders it.
    void count_change_reaches_the_grid_first()
    {
        f.add(3);
        f.run(QStringLiteral("toggle_single_video"));
        QStringList seen;
        // Both lambdas append to one list, which shows the order between two different senders;
        // two separate spies could not. They are connected after single-video mode is switched on,
        // so that switch is not recorded.
        connect(f.grid(), &GridManager::minimum_size_changed, this, [&] { seen << "grid"; });
        connect(f.single(), &SingleModeManager::mode_changed, this, [&] { seen << "single"; });
        f.add(1, false, 3);
        QCOMPARE(seen, (QStringList{"grid", "single"}));
        QVERIFY(!f.run(QStringLiteral("is_single_mode")).toBool());
    }

    void play_pause_all()
    {
        // One plays and two are paused. A single playing video is enough for the toggle to pause
        // everything; with all of them paused, the next toggle plays everything.
        f.blocks_manager()->add_videos(f.videos(1) + f.videos(2, true, 1));
        f.run(QStringLiteral("all_play_pause"));
        for (const VideoBlock *b : f.blocks())
            QVERIFY(paused(b));
        f.run(QStringLiteral("all_play_pause"));
        for (const VideoBlock *b : f.blocks())
            QVERIFY(!paused(b));
        f.run(QStringLiteral("all_pause"));
        QVERIFY(paused(f.blocks().at(2)));
        f.run(QStringLiteral("all_play"));
        QVERIFY(!paused(f.blocks().at(2)));
        QVERIFY(f.run(QStringLiteral("is_any_videos_seekable")).toBool());
        QVERIFY(f.run(QStringLiteral("is_any_videos_have_video")).toBool());
        QVERIFY(!f.run(QStringLiteral("is_any_videos_live")).toBool());
        QVERIFY(!f.run(QStringLiteral("is_any_videos_have_audio")).toBool());
    }

    // A broken video says "playing" in its record but plays nothing: it must neither decide the
    // toggle nor keep a request waiting.
    void play_pause_all_with_a_failed_video()
    {
        // Must come before the videos are added, since the blocks get their frames from this
        // factory.
        use_frames<EchoFrame>(f.player());
        f.add(3);
        for (const VideoBlock *b : f.blocks())
            QVERIFY(!paused(b));
        VideoBlock *broken = f.blocks().at(1);
        // Signals are public, so the test can emit the driver's error itself and put the block in
        // its failed state without a file that really fails.
        Q_EMIT broken->video_driver()->error(QStringLiteral("Cannot open file"));
        f.run(QStringLiteral("all_play_pause"));
        QVERIFY(paused(f.blocks().at(0)));
        QVERIFY(paused(f.blocks().at(2)));
        QVERIFY(!broken->is_pause_requested());
        // Both working videos are paused now, while the broken one's record still says playing. If
        // it had a say, this toggle would pause again and the next two checks would fail.
        f.run(QStringLiteral("all_play_pause"));
        QVERIFY(!paused(f.blocks().at(0)));
        QVERIFY(!paused(f.blocks().at(2)));
        QVERIFY(!broken->is_pause_requested());
    }

    void double_click_on_close_closes_one_block_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("closed");
        QTest::addColumn<bool>("floating");
        for (bool floating : {false, true}) {
            const char *variant = floating ? "floating overlay" : "child overlay";
            // The closed index is the block whose close button has another block's button move
            // under it: closing block 1 of three brings block 2 to the top right, and closing
            // block 0 of two lets block 1 fill the grid.
            QTest::addRow("auto_rows, 3 videos, top right, %s", variant)
                << "auto_rows" << 3 << 1 << floating;
            QTest::addRow("auto_cols, 2 videos, top, %s", variant)
                << "auto_cols" << 2 << 0 << floating;
        }
    }
    void double_click_on_close_closes_one_block()
    {
        QFETCH(QString, mode);
        QFETCH(int, count);
        QFETCH(int, closed);
        QFETCH(bool, floating);
        // Whatever a previous gesture left behind is over.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        Settings().set(keys::misc_overlay_hide, false);
        // With this frame the overlay is a top-level window of its own, so the two presses can
        // land in different windows. The isWindow() check below confirms that each variant tests
        // what it claims.
        if (floating)
            use_frames<NativeFrame>(f.player());
        f.run(QStringLiteral("set_grid_mode"), {mode});
        f.add(count);
        QSignalSpy closing(f.blocks_manager(), &VideoBlocksManager::video_count_changed);
        const VideoBlock *target = f.blocks().at(closed);
        QCOMPARE(bool(target->overlay()->isWindow()), floating);
        const QWidget *exit = target->overlay()->exit_button();
        QVERIFY(exit->isVisible());
        // Taken as a screen position before the click, because the target and its button are gone
        // afterwards.
        const QPoint at = exit->mapToGlobal(exit->rect().center());

        real_double_click(at);
        f.delete_later_now();

        // Both presses hit a close button, yet just one block may close.
        QCOMPARE(closing.count(), 1);
        QCOMPARE(f.blocks().size(), count - 1);
        QVERIFY(!f.run(QStringLiteral("is_single_mode")).toBool());
        // The gesture was the problem, not the button: the block now under the pointer closes
        // with the next click.
        const QWidget *next = f.blocks().last()->overlay()->exit_button();
        // The precondition of the second half: the remaining block's button has to lie exactly
        // where the first gesture was made.
        QCOMPARE(next->mapToGlobal(next->rect().center()), at);
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        real_double_click(at);
        f.delete_later_now();
        QCOMPARE(f.blocks().size(), count - 2);
        Settings().set(keys::misc_overlay_hide, true);
    }

    void broadcasts_reach_every_block()
    {
        f.add(3, true);
        f.run(QStringLiteral("all"), {QStringLiteral("seek_percent"), 0.5});
        // The fixture's videos are 100000 ms long, so 0.5 lands at 50000, and the shift of -15000
        // then gives 35000.
        for (const VideoBlock *b : f.blocks())
            QCOMPARE(b->time(), 50000);
        f.run(QStringLiteral("all"), {QStringLiteral("seek_shift_ms"), -15000});
        for (const VideoBlock *b : f.blocks())
            QCOMPARE(b->time(), 35000);
        f.run(QStringLiteral("all"), {QStringLiteral("set_repeat_mode"), QStringLiteral("dir")});
        f.run(QStringLiteral("all"), {QStringLiteral("crop"), 0, 1, 0, 0});
        f.run(QStringLiteral("all"), {QStringLiteral("set_aspect"), QStringLiteral("stretch")});
        for (const VideoBlock *b : f.blocks()) {
            QCOMPARE(b->video_params()->repeat_mode, VideoRepeat::DIR);
            QCOMPARE(b->video_params()->crop.top, 1);
            QCOMPARE(b->video_params()->aspect_mode, VideoAspect::STRETCH);
        }
        // An unknown method name and a bad argument to a known method must both surface as a
        // CommandError to whoever ran the command.
        QVERIFY_EXCEPTION_THROWN(f.run(QStringLiteral("all"), {QStringLiteral("fly")}),
                                 CommandError);
        QVERIFY_EXCEPTION_THROWN(
            f.run(QStringLiteral("all"), {QStringLiteral("set_aspect"), QStringLiteral("round")}),
            CommandError);
    }

    // A manual seek in one block: repeated by fraction, by time, or not at all.
    void seek_sync_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("by_percent");
        QTest::addColumn<bool>("by_time");
        QTest::newRow("disabled") << "disabled" << false << false;
        QTest::newRow("percent") << "percent" << true << false;
        QTest::newRow("timecode") << "timecode" << false << true;
    }
    void seek_sync()
    {
        QFETCH(QString, mode);
        QFETCH(bool, by_percent);
        QFETCH(bool, by_time);
        f.add(3, true);
        f.run(QStringLiteral("set_seek_sync_mode"), {mode});
        QVERIFY(f.run(QStringLiteral("is_seek_sync_mode_set_to"), {mode}).toBool());
        QSignalSpy percent(f.blocks_manager(), &VideoBlocksManager::all_seek_percent);
        QSignalSpy time(f.blocks_manager(), &VideoBlocksManager::all_seek);

        // manual_seek() takes the name of a seek method and its arguments, and is the path that
        // repeats a seek in the other blocks. The plain seek() further down moves its own block
        // alone.
        f.blocks().at(1)->manual_seek(QStringLiteral("seek_percent"), {0.3});
        QCOMPARE(f.blocks().at(1)->time(), 30000);
        // All videos are equally long, so fraction 0.3 and time 30000 mean the same place. The
        // positions can't tell the two modes apart; the signal counts below do.
        const qint64 others = (by_percent || by_time) ? 30000 : 0;
        QCOMPARE(f.blocks().at(0)->time(), others);
        QCOMPARE(f.blocks().at(2)->time(), others);
        QCOMPARE(percent.count(), by_percent ? 1 : 0);
        QCOMPARE(time.count(), by_time ? 1 : 0);
        if (by_percent)
            QCOMPARE(percent.at(0).at(0).toDouble(), 0.3);
        if (by_time)
            QCOMPARE(time.at(0).at(0).toLongLong(), 30000);

        // Bringing the others to the active block's place works in every mode.
        f.blocks().at(2)->seek(70000);
        f.blocks().at(2)->sync_others_time();
        QCOMPARE(f.blocks().at(0)->time(), 70000);
        f.blocks().at(2)->seek(20000);
        // 20000 of 100000 ms is passed on as the fraction 0.2, which is 20000 again in a video of
        // the same length.
        f.blocks().at(2)->sync_others_percent();
        QCOMPARE(f.blocks().at(1)->time(), 20000);
    }

    void frame_step_pauses_every_block()
    {
        f.blocks_manager()->add_videos(f.videos(1, true) + f.videos(2, false, 1));
        // The stepped block is paused already and the other two play, so the pause has to reach
        // blocks that were not touched.
        f.blocks().at(0)->manual_seek(QStringLiteral("next_frame"));
        for (const VideoBlock *b : f.blocks())
            QVERIFY(paused(b));
    }

    // The records come back in their order with their state; the count never drops to zero
    // for the listeners of video_count_changed (the snapshots stay), and a second request
    // during the reload is refused.
    void reload_keeps_records_and_order()
    {
        // The blocks are then made to differ in repeat mode, crop and pause state, so a record
        // restored in the wrong place would show.
        f.add(3, true);
        f.blocks().at(1)->set_repeat_mode(VideoRepeat::DIR_SHUFFLE);
        f.blocks().at(1)->crop(3, 0, 0, 2);
        f.blocks().at(2)->set_pause(false);
        const VideoList before = f.blocks().videos();
        // Ids are copied as strings because the blocks themselves will be deleted by the reload.
        QStringList old_ids;
        for (const VideoBlock *b : f.blocks())
            old_ids << b->id();

        VideoBlocksManager *m = f.blocks_manager();
        QSignalSpy closed(m, &VideoBlocksManager::reload_all_closed);
        QSignalSpy count(m, &VideoBlocksManager::video_count_changed);
        QSignalSpy reloaded(m, &VideoBlocksManager::videos_reloaded);
        f.run(QStringLiteral("reload_all"));
        f.run(QStringLiteral("reload_all"));
        QVERIFY(m->is_reloading());
        // The reload waits until the old blocks are really destroyed, and their deletion is still
        // pending here. delete_later_now() runs it, and the rest of the reload follows within that
        // call.
        QCOMPARE(closed.count(), 0);
        f.delete_later_now();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m->is_reloading());
        QCOMPARE(count.count(), 0);
        // Reported twice: 0 once the old blocks are gone, then 3 when the new ones are in place.
        QCOMPARE(reloaded.count(), 2);
        QCOMPARE(reloaded.at(0).at(0).toInt(), 0);
        QCOMPARE(reloaded.at(1).at(0).toInt(), 3);

        QCOMPARE(f.blocks().size(), 3);
        QCOMPARE(m->live_blocks(), 3);
        for (int i = 0; i < 3; ++i) {
            // A reload builds new blocks around the old records: the block id changes, while the
            // video id stays.
            QVERIFY(!old_ids.contains(f.blocks().at(i)->id()));
            QCOMPARE(f.blocks().at(i)->video_params()->id, before.at(i).id);
            QCOMPARE(f.blocks().at(i)->video_params()->uri, before.at(i).uri);
            QCOMPARE(paused(f.blocks().at(i)), before.at(i).is_paused);
        }
        QCOMPARE(f.blocks().at(1)->video_params()->repeat_mode, VideoRepeat::DIR_SHUFFLE);
        QCOMPARE(f.blocks().at(1)->video_params()->crop, before.at(1).crop);
        // The grid was laid out again with the new blocks.
        QCOMPARE(f.grid()->dimensions(), (GridDimensions{2, 2}));
        QVERIFY(f.grid()->grid_layout()->indexOf(f.blocks().at(0)) >= 0);
    }

    void reload_with_no_blocks_only_reports()
    {
        QSignalSpy closed(f.blocks_manager(), &VideoBlocksManager::reload_all_closed);
        QSignalSpy reloaded(f.blocks_manager(), &VideoBlocksManager::videos_reloaded);
        f.run(QStringLiteral("reload_all"));
        // With nothing to wait for, the reload ends inside the command itself, so no deferred
        // deletion has to be run first.
        QCOMPARE(closed.count(), 1);
        QCOMPARE(reloaded.count(), 0);
        QVERIFY(!f.blocks_manager()->is_reloading());
    }

    // Videos added while a reload closes its blocks do not hold the reload up.
    void reload_finishes_with_videos_added_meanwhile()
    {
        f.add(2);
        f.run(QStringLiteral("reload_all"));
        f.add(1, false, 5);
        f.delete_later_now();
        QVERIFY(!f.blocks_manager()->is_reloading());
        QCOMPARE(f.blocks().size(), 3);
        // The late video joined the collection while the two old ones were away, so it comes first
        // and the restored ones follow it.
        QCOMPARE(f.blocks().at(0)->video_params()->uri.text(), f.file(5));
    }

    // The playlist closed while a reload runs: the reload ends and brings nothing back.
    void close_all_during_reload_brings_nothing_back()
    {
        f.add(2);
        QSignalSpy closed(f.blocks_manager(), &VideoBlocksManager::reload_all_closed);
        f.run(QStringLiteral("reload_all"));
        // Closing everything must also drop the records that the reload has put aside, or the two
        // videos would return once their old blocks are deleted.
        f.blocks_manager()->close_all();
        f.delete_later_now();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!f.blocks_manager()->is_reloading());
        QVERIFY(f.blocks().isEmpty());
        QVERIFY(f.grid()->hint_label()->isVisible());
    }

    void auto_reload_dialog_cancel_changes_nothing()
    {
        f.add(2);
        QSignalSpy timer(f.blocks_manager(), &VideoBlocksManager::all_set_auto_reload_timer);
        // The command blocks in a modal dialog, so the answer is queued beforehand. The timer
        // fires inside the dialog's own event loop, where the dialog is the active modal widget.
        QTimer::singleShot(0, [] {
            auto *d = qobject_cast<QCustomSpinboxInput *>(QApplication::activeModalWidget());
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("Set auto reload timer"));
            QCOMPARE(d->spin_box()->specialValueText(), QStringLiteral("Disabled"));
            d->reject();
        });
        f.run(QStringLiteral("all_set_auto_reload_timer"));
        QCOMPARE(timer.count(), 0);
        QTimer::singleShot(0, [] {
            auto *d = qobject_cast<QCustomSpinboxInput *>(QApplication::activeModalWidget());
            d->spin_box()->setValue(5);
            d->accept();
        });
        f.run(QStringLiteral("all_set_auto_reload_timer"));
        QCOMPARE(timer.count(), 1);
        QCOMPARE(timer.at(0).at(0).toInt(), 5);
    }

    void seek_all_by_timecode()
    {
        f.add(2, true);
        auto answer = [](bool accept) {
            // The flag is captured by value, because the lambda runs after answer() has returned.
            QTimer::singleShot(0, [accept] {
                auto *d =
                    qobject_cast<QCustomSpinboxTimeInput *>(QApplication::activeModalWidget());
                QVERIFY(d);
                QCOMPARE(d->windowTitle(), QStringLiteral("Enter timecode"));
                d->time_edit()->setTime(QTime(0, 0, 42));
                accept ? d->accept() : d->reject();
            });
        };
        // The time is set to 42 seconds before the dialog is rejected, so this shows that an
        // edited but cancelled value is thrown away. Once accepted, the same entry seeks every
        // block to 42000 ms.
        answer(false);
        f.run(QStringLiteral("all_seek_timecode"));
        QCOMPARE(f.blocks().at(1)->time(), 0);
        answer(true);
        f.run(QStringLiteral("all_seek_timecode"));
        for (const VideoBlock *b : f.blocks())
            QCOMPARE(b->time(), 42000);
    }

    void playlist_switches()
    {
        f.add(1);
        VideoBlock *b = f.blocks().at(0);
        QVERIFY(!f.run(QStringLiteral("is_disable_click_pause")).toBool());
        f.run(QStringLiteral("toggle_disable_click_pause"));
        QVERIFY(f.run(QStringLiteral("is_disable_click_pause")).toBool());
        // The block was added playing and has to stay so, because clicks don't pause while the
        // switch is on. The same click pauses it once the switch is off.
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        QVERIFY(!paused(b));
        f.run(QStringLiteral("set_disable_click_pause"), {false});
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        QVERIFY(paused(b));

        f.run(QStringLiteral("toggle_disable_wheel_seek"));
        QVERIFY(f.run(QStringLiteral("is_disable_wheel_seek")).toBool());
        f.run(QStringLiteral("set_shuffle_on_load"), {true});
        QVERIFY(f.run(QStringLiteral("is_shuffle_on_load")).toBool());
        f.run(QStringLiteral("toggle_shuffle_on_load"));
        QVERIFY(!f.run(QStringLiteral("is_shuffle_on_load")).toBool());
    }

    // The switches start from the settings, which later changes leave alone.
    void switches_start_from_the_settings()
    {
        Settings().set(keys::playlist_seek_sync_mode, SeekSyncMode::TIMECODE);
        Settings().set(keys::playlist_disable_wheel_seek, true);
        // init() has already built a window from the old settings, so a second one is needed for
        // the new values to be read.
        f.window();
        QVERIFY(f.run(QStringLiteral("is_seek_sync_mode_set_to"), {QStringLiteral("timecode")})
                    .toBool());
        QVERIFY(f.run(QStringLiteral("is_disable_wheel_seek")).toBool());
        // Changes the stored setting under a running window. The switch must still be on
        // afterwards: it belongs to the window and is not read from the settings again.
        Settings().set(keys::playlist_disable_wheel_seek, false);
        QVERIFY(f.run(QStringLiteral("is_disable_wheel_seek")).toBool());
        // Back to the baseline, which initTestCase() sets just once for all tests.
        Settings().set(keys::playlist_seek_sync_mode, SeekSyncMode::DISABLED);
    }
};

// The class has Q_OBJECT but is defined in a .cpp file, so the moc output has to be included here,
// after the class, for its slots to be found and linked.
TESSELO_TEST_MAIN(tst_Collection)
#include "tst_collection.moc"
