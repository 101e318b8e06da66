// Settings changed in the dialog reaching real videos in worker processes under a real X server:
// a new driver reloads every block once and retires the old process manager with its workers;
// new log levels reach the running workers at once.
#include "main/startup.h"
#include "multiprocess/process_manager.h"
#include "player/managers/video_blocks_manager.h"
#include "player/managers/video_driver_manager.h"
#include "player/player.h"
#include "utils/libvlc.h"
#include "utils/logging.h"
#include "utils/settings.h"
#include "vlc_player/player_process_hw.h"
#include "widgets/resolver_patterns_list.h"
#include "widgets/settings_dialog.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"
#include "widgets/video_frame_dummy.h"
#include "widgets/video_frame_hw.h"
#include "widgets/video_frame_sw.h"

#include "test_files.h"
#include "test_frames.h"
#include "test_main.h"
#include "test_waits.h"
#include "worker_suite.h"

#include <QComboBox>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <csignal>

using namespace tesselo;

namespace {

// Changes settings through the real dialog while videos play in a full player window, and checks
// the effect from outside: process ids of the workers, signals of the managers and the text of the
// log file. The helpers make test clips, answer the dialog from a timer and tell which driver a
// video frame belongs to. Before each case init() puts the driver and both log levels back,
// because the cases change them and the settings outlive a Player. The last case needs no player;
// it drags rows of the pattern list with xdotool. Results arrive through the event loop and from
// other processes, so checks mostly wait with a time limit instead of comparing at once.
bool make_clip(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            {"-y", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=20",
             "-c:v", "libx264", "-pix_fmt", "yuv420p", "-movflags", "+faststart", path});
    // False covers a missing ffmpeg, a run longer than a minute and a nonzero exit code alike.
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

bool alive(pid_t pid)
{
    // Signal 0 delivers nothing and just asks whether the process exists. A process that has ended
    // but was not yet reaped by its parent still counts as alive, so a false result also means it
    // was collected.
    return ::kill(pid, 0) == 0;
}

// Runs the settings command with the window's action, choosing combo entries by their data in
// the dialog and pressing OK.
void apply_in_dialog(Player &player, const std::vector<std::pair<const char *, QVariant>> &edits)
{
    // Keeps the edits to one round, since the timer may fire again while the dialog is closing,
    // and tells at the end whether a settings dialog appeared at all.
    bool handled = false;
    QTimer poll;
    poll.setInterval(10);
    // The action below opens the dialog and returns after it is closed, so the answer has to come
    // from inside the dialog's own event loop, which is where this timer fires. A message box in
    // front is closed as well, or it would keep the call from returning.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->done(QMessageBox::Ok);
        auto *dialog = qobject_cast<SettingsDialog *>(modal);
        if (!dialog || handled)
            return;
        handled = true;
        for (const auto &[key, value] : edits) {
            auto *combo = dialog->control_as<QComboBox>(QString::fromLatin1(key));
            // The value must have the type the combo stores as its data: a driver is given by its
            // text, a log level as a LogLevel. Without a match findData gives -1, which leaves the
            // combo with no entry chosen.
            combo->setCurrentIndex(combo->findData(value));
        }
        dialog->accept();
    });
    poll.start();
    player.context().value(ctx::actions)->at(QStringLiteral("Settings"))->trigger();
    poll.stop();
    // A failure here returns from this helper alone; the calling case is marked as failed but runs
    // on.
    QVERIFY(handled);
}

bool is_frame_of(QObject *frame, VideoDriver driver)
{
    switch (driver) {
    case VideoDriver::VLC_SW:
        return qobject_cast<VideoFrameVLCSW *>(frame);
    case VideoDriver::VLC_HW:
        // qobject_cast accepts subclasses too, so the in-process frame is ruled out by name;
        // otherwise it could pass for a VLC_HW frame.
        return qobject_cast<VideoFrameVLCHW *>(frame) && !qobject_cast<VideoFrameVLCHWSP *>(frame);
    case VideoDriver::VLC_HW_SP:
        return qobject_cast<VideoFrameVLCHWSP *>(frame);
    case VideoDriver::DUMMY:
        return qobject_cast<VideoFrameDummy *>(frame);
    }
    return false;
}

int count_in(const QString &text, const QString &needle)
{
    return text.count(needle);
}

} // namespace

class tst_SettingsApply : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString clip(int i) const { return m_dir.filePath(QStringLiteral("clip%1.mp4").arg(i)); }

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase skips the whole suite.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server (the test command starts Xvfb)");
        worker_suite::init();
        // Up to four players share a worker. The cases below rely on it: two or three videos give
        // one worker process, and a video added later lands in the one already running.
        Settings().set(keys::player_video_driver_players, 4);
        Settings().sync();
        for (int i = 0; i < 3; ++i)
            QVERIFY(make_clip(clip(i)));
    }
    void init()
    {
        // Runs before each data row as well as before each case, so the first switch of a row
        // always starts from VLC_HW.
        Settings().set(keys::player_video_driver, VideoDriver::VLC_HW);
        Settings().set(keys::logging_log_level, LogLevel::WARNING);
        Settings().set(keys::logging_log_level_vlc, LogLevel::DISABLED);
        Settings().sync();
        // The level in force in this process is set too, since a case that ends early may leave it
        // at DEBUG.
        set_root_level(LogLevel::WARNING);
    }

    // Every block is closed once and comes back with each new driver; the old process manager
    // ends its workers (or its engine threads) by itself and goes away. The software driver's
    // blocks play in workers of their own; the in-process driver's in no worker at all.
    void new_driver_reloads_every_block_once_data()
    {
        // Each row lists drivers to choose one after the other in the same window. The last row
        // makes four switches: from vlc_hw to vlc_hw_sp, vlc_sw, vlc_hw_sp and back to vlc_hw.
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("software") << QStringList{"vlc_sw"};
        QTest::newRow("dummy") << QStringList{"dummy"};
        QTest::newRow("every libVLC driver and back")
            << QStringList{"vlc_hw_sp", "vlc_sw", "vlc_hw_sp", "vlc_hw"};
    }
    void new_driver_reloads_every_block_once()
    {
        QFETCH(QStringList, chosen);
        // A window destroyed with open cells (the row before) ends its workers the hard way.
        const int log_start = read_file(log_file_path()).size();
        Player player;
        QVERIFY(worker_suite::show_window(player));
        auto *blocks = player.context().value(ctx::video_blocks);
        auto *driver = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        auto *collection = player.manager<VideoBlocksManager>(QStringLiteral("video_blocks"));
        QVERIFY(worker_suite::play(player, {clip(0), clip(1)}));
        // Remembered to check after the switch that these processes are gone and that none of them
        // was taken over by the new manager.
        std::vector<pid_t> workers = driver->process_manager()->worker_pids();
        QCOMPARE(int(workers.size()), 1);

        for (const QString &name : chosen) {
            const VideoDriver chosen_driver = *enum_from_text<VideoDriver>(name);
            // Both spies are made anew for each driver and before the dialog opens, so their
            // counts belong to this switch alone.
            QSignalSpy closed(collection, &VideoBlocksManager::reload_all_closed);
            QSignalSpy reloaded(collection, &VideoBlocksManager::videos_reloaded);
            apply_in_dialog(player, {{keys::player_video_driver.name, name}});
            QCOMPARE(enum_text(Settings().get(keys::player_video_driver)), name);
            // The signal comes twice in one switch, and its second emission carries 2, the number
            // of blocks. Waiting for it first lets the single close be compared without a wait: by
            // then the closing is over, and a second reload would show as a count above 1.
            QTRY_COMPARE_WITH_TIMEOUT(reloaded.count(), 2, 10000);
            QCOMPARE(closed.count(), 1);
            QCOMPARE(reloaded.at(1).at(0).toInt(), 2);
            QCOMPARE(blocks->size(), 2);
            for (VideoBlock *b : blocks->list())
                QVERIFY2(is_frame_of(b->video_driver(), chosen_driver), qPrintable(name));
            // Asked for again after each switch, as the manager known before it is retired. With
            // the dummy driver there is none.
            ProcessManager *pm = driver->process_manager();
            if (chosen_driver == VideoDriver::DUMMY) {
                QVERIFY(!pm);
            } else {
                for (VideoBlock *b : blocks->list()) {
                    QTRY_VERIFY_WITH_TIMEOUT(b->is_video_initialized(), 30000);
                    // The position is taken once the video is initialized and must then move on,
                    // which shows that it plays and was not merely loaded.
                    const qint64 at = b->time();
                    QTRY_VERIFY_WITH_TIMEOUT(b->time() > at, 5000);
                }
                QVERIFY(pm);
                // A worker id found in both lists would mean that an old process serves the new
                // driver.
                for (pid_t pid : pm->worker_pids())
                    QVERIFY(std::find(workers.begin(), workers.end(), pid) == workers.end());
                if (chosen_driver == VideoDriver::VLC_HW_SP)
                    QCOMPARE(int(pm->worker_pids().size()), 0);
            }
            // The old manager winds down while the new videos already play, so its end is waited
            // for separately, and its worker processes are checked after it.
            QTRY_COMPARE_WITH_TIMEOUT(driver->retiring_count(), 0, 15000);
            for (pid_t pid : workers)
                QTRY_VERIFY_WITH_TIMEOUT(!alive(pid), 5000);
            // The workers of this round are the old ones of the next. The list is empty after the
            // dummy driver and after the in-process one.
            workers = pm ? pm->worker_pids() : std::vector<pid_t>();
        }
        // Cut at the length taken at the start, in characters of the same decoded text. Neither
        // message may appear: the workers have to end by themselves, not by force or after a
        // timeout.
        const QString log = read_file(log_file_path()).mid(log_start);
        QVERIFY(!log.contains(QStringLiteral("Force terminating")));
        QVERIFY(!log.contains(QStringLiteral("did not end")));
    }

    // The in-process driver is not replaced: its videos play with no worker process, and
    // nothing warns.
    void the_in_process_driver_plays_without_workers()
    {
        // Set before the player is built, so the driver is the one it starts with and not the
        // result of a switch.
        Settings().set(keys::player_video_driver, VideoDriver::VLC_HW_SP);
        Player player;
        auto *driver = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        // Listens before the window is shown and the video opened, so a warning from either step
        // is counted.
        QSignalSpy warnings(driver, &VideoDriverManager::warning);
        QVERIFY(worker_suite::show_window(player));
        QVERIFY(worker_suite::play(player, {clip(0)}));
        auto *blocks = player.context().value(ctx::video_blocks);
        QVERIFY(qobject_cast<VideoFrameVLCHWSP *>(blocks->at(0)->video_driver()));
        QCOMPARE(int(driver->process_manager()->worker_pids().size()), 0);
        QCOMPARE(warnings.count(), 0);
    }

    // Lowered in the dialog, the program's and libVLC's levels reach a worker that is already
    // running: its debug records and libVLC's messages appear without a restart.
    void new_log_levels_reach_running_workers()
    {
        Player player;
        QVERIFY(worker_suite::show_window(player));
        auto *blocks = player.context().value(ctx::video_blocks);
        auto *driver = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        QVERIFY(worker_suite::play(player, {clip(0)}));
        // Log records carry the process id in parentheses. Searching with the worker's id keeps
        // debug records of the main process from passing for the worker's.
        const QString worker = QString::number(driver->process_manager()->worker_pids().at(0));
        const QString debug_line = QStringLiteral("(%1) | InstanceProcess | DEBUG").arg(worker);
        const QString vlc_line = QStringLiteral("(%1) | VLC | DEBUG").arg(worker);
        const int start = read_file(log_file_path()).size();
        // With WARNING and DISABLED set by init(), the worker must have written neither kind so
        // far; otherwise finding them later would prove nothing.
        QCOMPARE(count_in(read_file(log_file_path()), debug_line), 0);
        QCOMPARE(count_in(read_file(log_file_path()), vlc_line), 0);

        apply_in_dialog(player, {{keys::logging_log_level.name, LogLevel::DEBUG},
                                 {keys::logging_log_level_vlc.name, LogLevel::DEBUG}});
        QCOMPARE(root_level(), LogLevel::DEBUG);
        // A second video goes to the same worker, which logs it at once.
        player.process_arguments({clip(1)});
        // The size is tested first, since block 1 must not be asked for before it exists.
        QTRY_VERIFY_WITH_TIMEOUT(blocks->size() == 2 && blocks->at(1)->is_video_initialized(),
                                 30000);
        // Still one worker: had a second one been started, it could have taken the new levels at
        // its start, and the case would no longer show them reaching a running process.
        QCOMPARE(int(driver->process_manager()->worker_pids().size()), 1);
        QTRY_VERIFY_WITH_TIMEOUT(read_file(log_file_path()).mid(start).contains(debug_line), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(read_file(log_file_path()).mid(start).contains(vlc_line), 5000);

        // Raised again: neither writes debug records any more.
        apply_in_dialog(player, {{keys::logging_log_level.name, LogLevel::WARNING},
                                 {keys::logging_log_level_vlc.name, LogLevel::DISABLED}});
        QTest::qWait(test_waits::SETTLED_MS); // the new levels on their way to the workers
        // Taken after the wait, so debug records written before the workers heard of the change
        // fall outside the part searched below.
        const int quiet = read_file(log_file_path()).size();
        player.process_arguments({clip(2)});
        QTRY_VERIFY_WITH_TIMEOUT(blocks->size() == 3 && blocks->at(2)->is_video_initialized(),
                                 30000);
        QTest::qWait(test_waits::SETTLED_MS); // records on their way from the workers
        const QString after = read_file(log_file_path()).mid(quiet);
        QCOMPARE(count_in(after, debug_line), 0);
        QCOMPARE(count_in(after, vlc_line), 0);
        // The blocks are closed while the player still lives, and the wait below gives the worker
        // time to end by itself before the window is destroyed.
        for (VideoBlock *b : blocks->list())
            b->close();
        QTRY_COMPARE_WITH_TIMEOUT(driver->process_manager()->worker_count(), 0, 15000);
    }

    // Rows dragged with the real pointer: dropped on the lower half of a row they land after it,
    // on the upper half before it, below the rows at the end; non-adjacent rows move as one block.
    void pattern_rows_reorder_by_dragging_data()
    {
        // The expected order is that of the remaining rows with the dragged ones put in as a
        // block. For rows 0 and 2 dropped on the lower half of row 3, 1 and 3 remain and the block
        // goes after 3: 1, 3, 0, 2.
        QTest::addColumn<QList<int>>("dragged");
        QTest::addColumn<int>("onto_row"); // -1: the empty area below the rows
        QTest::addColumn<bool>("lower_half");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("lower half")
            << QList<int>{0} << 2 << true << QStringList{"1", "2", "0", "3"};
        QTest::newRow("upper half")
            << QList<int>{3} << 1 << false << QStringList{"0", "3", "1", "2"};
        QTest::newRow("below the rows")
            << QList<int>{1} << -1 << false << QStringList{"0", "2", "3", "1"};
        QTest::newRow("two rows") << QList<int>{0, 2} << 3 << true
                                  << QStringList{"1", "3", "0", "2"};
    }
    void pattern_rows_reorder_by_dragging()
    {
        QFETCH(QList<int>, dragged);
        QFETCH(int, onto_row);
        QFETCH(bool, lower_half);
        QFETCH(QStringList, expected);
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool moves the real pointer");
        ResolverPatternsList list;
        ResolverPatterns rows;
        for (const char *text : {"0", "1", "2", "3"})
            rows.items.push_back({QString::fromLatin1(text), ResolverPatternType::WILDCARD_URL,
                                  URLResolver::SITE_EXTRACTOR});
        list.setDataRows(rows);
        list.setGeometry(100, 100, 500, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        TableWidgetDragRows *table = list.table();
        table->clearSelection();
        // Select adds to the selection without clearing it, so rows that are not adjacent add up.
        // Rows extends each index to its whole row.
        for (int r : dragged)
            table->selectionModel()->select(table->model()->index(r, 0),
                                            QItemSelectionModel::Select |
                                                QItemSelectionModel::Rows);
        // xdotool works in screen coordinates, while visualRect gives those of the table's
        // viewport.
        auto global = [table](const QPoint &p) { return table->viewport()->mapToGlobal(p); };
        const QRect from = table->visualRect(table->model()->index(dragged.first(), 0));
        QPoint to;
        if (onto_row < 0) {
            // Ten pixels above the lower edge of the viewport, which must lie below the last row;
            // the window's height has to leave that room.
            to = QPoint(from.center().x(), table->viewport()->height() - 10);
        } else {
            const QRect r = table->visualRect(table->model()->index(onto_row, 0));
            // A quarter of the height in from the edge keeps the point clearly within its half. A
            // row from 30 to 59 is 30 high, and 30 / 4 is 7, so the pointer goes to 52 or to 37,
            // either side of the middle near 45.
            to = QPoint(r.center().x(),
                        lower_half ? r.bottom() - r.height() / 4 : r.top() + r.height() / 4);
        }
        const QPoint a = global(from.center());
        const QPoint b = global(to);
        // The pointer presses on a selected row, moves past the drag distance and releases.
        QProcess pointer;
        // The process is started without waiting, because this thread has to handle the pointer
        // events it causes. The 12 pixel move starts the drag, and the last step of a single pixel
        // gives the table one more move at the target before the button is released.
        pointer.start(QStringLiteral("xdotool"), {"mousemove",
                                                  QString::number(a.x()),
                                                  QString::number(a.y()),
                                                  "sleep",
                                                  "0.3",
                                                  "mousedown",
                                                  "1",
                                                  "sleep",
                                                  "0.3",
                                                  "mousemove",
                                                  QString::number(a.x()),
                                                  QString::number(a.y() + 12),
                                                  "sleep",
                                                  "0.3",
                                                  "mousemove",
                                                  QString::number(b.x()),
                                                  QString::number(b.y() - 1),
                                                  "sleep",
                                                  "0.3",
                                                  "mousemove",
                                                  QString::number(b.x()),
                                                  QString::number(b.y()),
                                                  "sleep",
                                                  "0.5",
                                                  "mouseup",
                                                  "1"});
        QStringList seen;
        // This wait keeps the event loop running, and the drag takes place within it. A blocking
        // waitForFinished would leave the table without its events.
        QTRY_VERIFY_WITH_TIMEOUT(pointer.state() == QProcess::NotRunning, 10000);
        QTest::qWait(test_waits::SETTLED_MS); // the pointer's last events

        // The order is read back through the list's own data, the way the patterns would be taken
        // from it, and not from the table's cells.
        for (const ResolverPattern &p : list.rows_data().items)
            seen << p.pattern;
        QCOMPARE(seen, expected);
        // The moved rows keep their combos and end selected.
        for (const ResolverPattern &p : list.rows_data().items)
            QCOMPARE(p.resolver, URLResolver::SITE_EXTRACTOR);
        // Fewer selected rows than were dragged would mean that the move lost part of the
        // selection.
        QCOMPARE(table->selected_row_ids().size(), dragged.size());
    }
};

TESSELO_X11_TEST_MAIN(tst_SettingsApply)
#include "tst_settings_apply.moc"
