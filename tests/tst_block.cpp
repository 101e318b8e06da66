// A video block on the dummy driver: lifecycle, loading, every control and its arithmetic.
#include "main/startup.h"
#include "player/commands.h"
#include "utils/folder_siblings.h"
#include "utils/settings.h"
#include "widgets/block_arithmetic.h"
#include "widgets/overlay_bars.h"
#include "widgets/overlay_block.h"
#include "widgets/overlay_buttons.h"
#include "widgets/overlay_widget.h"
#include "widgets/status.h"
#include "widgets/video_block.h"
#include "widgets/video_frame_dummy.h"

#include "test_main.h"

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace tesselo;

namespace {

// Returns the function a block calls whenever it needs a frame. Each call makes a new one, which
// its parent widget owns.
VideoFrameFactory dummy_factory()
{
    return [](const QStringList &opts, QWidget *parent) -> VideoFrameVLC * {
        return new VideoFrameDummy(opts, parent);
    };
}

// A frame that reports a live stream, for the paths only live videos take.
class LiveFrame final : public VideoFrameVLC
{
public:
    // setup() is called from this constructor's body, where virtual calls already reach the
    // overrides of this class. Called from the base constructor they would not, and so each test
    // frame calls it for itself.
    LiveFrame(const QStringList &opts, QWidget *parent)
        : VideoFrameVLC(parent)
    {
        setup(opts);
    }
    // Ignores its input, so no network is touched. It reports the load as finished before
    // returning, which means a block is ready as soon as set_video() returns.
    void load_video(const MediaInput &) override
    {
        Media m = VideoFrameDummy::fake_media();
        // A length of -1 marks the media as live; everything else is the same as for the fake
        // file.
        m.length = -1;
        on_load_finished(m);
    }

protected:
    VLCVideoDriver *driver_setup(const QStringList &) override
    {
        return new VideoDriverDummy(this);
    }
    QWidget *ui_video_surface() override { return new QWidget(this); }
};

// A frame whose player never finishes loading, until the test reports an error for it.
class StillLoadingFrame final : public VideoFrameVLC
{
public:
    // Leaves load_video() as the base class has it, unlike the other two frames here. With the
    // dummy driver nothing then reports a finished load, so the block stays in its loading state.
    StillLoadingFrame(const QStringList &opts, QWidget *parent)
        : VideoFrameVLC(parent)
    {
        setup(opts);
    }

protected:
    VLCVideoDriver *driver_setup(const QStringList &) override
    {
        return new VideoDriverDummy(this);
    }
    QWidget *ui_video_surface() override { return new QWidget(this); }
};

// A frame whose media is live or a file as the test decides at each load.
class SwitchingFrame final : public VideoFrameVLC
{
public:
    // Takes a pointer and not a value because a reload may create a new frame or load again in the
    // same one; either way the flag is read at the moment of loading.
    SwitchingFrame(const QStringList &opts, const bool *live, QWidget *parent)
        : VideoFrameVLC(parent)
        , m_live(live)
    {
        setup(opts);
    }
    void load_video(const MediaInput &) override
    {
        Media m = VideoFrameDummy::fake_media();
        if (*m_live)
            m.length = -1;
        on_load_finished(m);
    }

protected:
    VLCVideoDriver *driver_setup(const QStringList &) override
    {
        return new VideoDriverDummy(this);
    }
    QWidget *ui_video_surface() override { return new QWidget(this); }

private:
    // Not owned. The flag belongs to the test and has to outlive the block, so it is declared
    // before it.
    const bool *m_live;
};

// Makes an empty file, or empties an existing one. The file is closed when the QFile goes out of
// scope; empty is enough, since the dummy frames do not read it.
void touch(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

} // namespace

// Most tests work on a block without a window or managers: its signals are spied on, and the
// driver's signals are emitted by hand to stand for the player engine. The dummy media is 100000
// ms long with one video track and no audio, and many of the expected numbers follow from that
// length.
class tst_Block : public QObject
{
    Q_OBJECT
private:
    // Shared by all tests and deleted with its contents at the end. Tests that look for the next
    // or previous file rely on its three videos, so a test that adds another one here has to
    // remove it again.
    QTemporaryDir m_dir;
    // Grows over the whole run, so a test that compares it clears it first.
    QStringList m_warnings;

    // A block whose warnings the test collects, as the window would show them.
    std::unique_ptr<VideoBlock> make_block(VideoFrameFactory factory = dummy_factory())
    {
        auto block = std::make_unique<VideoBlock>(std::move(factory));
        // Connected before a video is set, so warnings given during loading are collected as well.
        connect(block.get(), &VideoBlock::warning, this,
                [this](const QString &text) { m_warnings << text; });
        return block;
    }

    QString file(const QString &name) const { return m_dir.filePath(name); }

    // A loaded block of a paused record, so the fake timeline stays where the test puts it.
    std::unique_ptr<VideoBlock> loaded(const QString &name = QStringLiteral("a.MP4"),
                                       bool paused = true)
    {
        auto block = make_block();
        block->resize(320, 180);
        Video v = Video::create(file(name)).value();
        // Set in the record before loading, so the video does not start playing first and move its
        // position.
        v.is_paused = paused;
        block->set_video(v);
        return block;
    }
    // Plays the part of the engine reporting its position. The signal arrives at the block during
    // the call, so the tests read the outcome on the next line.
    void report_time(VideoBlock &b, int ms) { Q_EMIT b.video_driver()->time_changed(ms); }

private Q_SLOTS:
    void initTestCase()
    {
        init_resources();
        QIcon::setThemeName(QStringLiteral("light"));
        // The extensions are written in different cases on purpose, as they have to be recognised
        // whatever their case; notes.txt is there to be left out.
        for (const char *name : {"a.MP4", "b.mkv", "c.Webm", "notes.txt"})
            touch(file(QString::fromLatin1(name)));
        // A folder whose name looks like a video file, which must not be listed as one.
        QDir(m_dir.path()).mkdir(QStringLiteral("d.mp4"));
    }

    // Pairs a step with the value it must end on. "round" uses no step and tests the rounding of a
    // volume alone, so its delta is ignored.
    void arithmetic_limits_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("delta");
        QTest::addColumn<double>("expected");
        QTest::newRow("speed 11.9 up") << "rate" << 11.9 << 0.1 << 12.0;
        QTest::newRow("speed 12 up") << "rate" << 12.0 << 0.1 << 12.0;
        QTest::newRow("speed 0.3 down") << "rate" << 0.3 << -0.1 << 0.2;
        QTest::newRow("speed 0.2 down") << "rate" << 0.2 << -0.1 << 0.2;
        // A step of 0.1 from 0.25 would give 0.15, below the slowest speed, so it stops at 0.2. A
        // value between the usual steps can come from a stored record.
        QTest::newRow("speed 0.25 down") << "rate" << 0.25 << -0.1 << 0.2;
        QTest::newRow("zoom 1 down") << "scale" << 1.0 << -0.1 << 1.0;
        QTest::newRow("zoom 9.95 up") << "scale" << 9.95 << 0.1 << 10.0;
        QTest::newRow("volume 0.97 up") << "volume" << 0.97 << 0.05 << 1.0;
        QTest::newRow("volume 0.02 down") << "volume" << 0.02 << -0.05 << 0.0;
        // 0.125 is exact in binary and lies half-way, and it goes to the even digit, 0.12;
        // rounding halves up would give 0.13.
        QTest::newRow("volume 0.125 kept") << "round" << 0.125 << 0.0 << 0.12;
        QTest::newRow("volume 0.135 kept") << "round" << 0.135 << 0.0 << 0.14;
    }
    void arithmetic_limits()
    {
        QFETCH(QString, what);
        QFETCH(double, value);
        QFETCH(double, delta);
        QFETCH(double, expected);
        const double got = what == QLatin1String("rate")     ? step_rate(value, delta)
                           : what == QLatin1String("scale")  ? step_scale(value, delta)
                           : what == QLatin1String("volume") ? step_volume(value, delta)
                                                             : round_volume(value);
        // QCOMPARE allows doubles a tiny relative difference, so the last bits of 0.3 - 0.1 do not
        // matter. Against 0.0 that tolerance vanishes, so the lower volume limit has to be hit
        // exactly.
        QCOMPARE(got, expected);
    }

    // All times are in milliseconds. A shift that leaves the loop comes in again at the other
    // side, and the rows below cover both sides, several rounds and a loop without a length.
    void wrapping_data()
    {
        QTest::addColumn<qint64>("time");
        QTest::addColumn<qint64>("delta");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<qint64>("expected");
        // 35 + 10 = 45 s, which is 5 s past the end at 40, so it continues 5 s after the start: 25
        // s.
        QTest::newRow("+10s at 35s in 20..40")
            << 35000LL << 10000LL << 20000LL << 40000LL << 25000LL;
        // 25 - 20 = 5 s, which is 15 s before the start; one loop length of 20 s is added and that
        // gives 25 s.
        QTest::newRow("-20s at 25s in 20..40")
            << 25000LL << -20000LL << 20000LL << 40000LL << 25000LL;
        QTest::newRow("inside") << 25000LL << 5000LL << 20000LL << 40000LL << 30000LL;
        // 20 - 1 = 19 s lies before the start and becomes 39 s. A plain remainder in C++ keeps the
        // negative sign, so backward shifts need their own care.
        QTest::newRow("backwards wheel at the start")
            << 20000LL << -1000LL << 20000LL << 40000LL << 39000LL;
        // 39 + 61 = 100 s, that is 80 s after the start or exactly four loops, so it ends on the
        // start and not on the end.
        QTest::newRow("many loops forward") << 39000LL << 61000LL << 20000LL << 40000LL << 20000LL;
        // An end before the start, as a very short media would have: the default end lies 500 ms
        // before the end of the media, and 300 - 500 = -200. There is no loop to wrap in, so -700
        // is raised to 0, and in the next row 1300 is cut to 300.
        QTest::newRow("no span: clamped, no modulo") << 300LL << -1000LL << 0LL << -200LL << 0LL;
        QTest::newRow("no span forward") << 300LL << 1000LL << 0LL << -200LL << 300LL;
    }
    void wrapping()
    {
        QFETCH(qint64, time);
        QFETCH(qint64, delta);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(qint64, expected);
        // The last argument is the length of the media, which limits the result when the loop has
        // no span.
        QCOMPARE(wrap_shift(time, delta, start, end, 300), expected);
    }

    // Follows one block from creation over loading, an engine error and a reload to closing, and
    // then closes a second one silently.
    void lifecycle()
    {
        auto block = make_block();
        // isHidden() is used because this block is not shown on screen: isVisible() would be false
        // for each child, whether or not the block meant to show it.
        QVERIFY(!block->video_status()->isHidden());
        QVERIFY(block->overlay()->isHidden());
        QCOMPARE(block->video_status()->status_text(), QStringLiteral("Initializing"));
        QCOMPARE(block->id().size(), 16);
        QSignalSpy labels(block.get(), &VideoBlock::label_change);
        block->set_video(Video::create(file(QStringLiteral("b.mkv"))).value());
        QVERIFY(block->is_video_initialized());
        QVERIFY(block->video_status()->isHidden());
        QVERIFY(!block->overlay()->isHidden());
        QCOMPARE(labels.last().at(0).toString(), QStringLiteral("b.mkv"));
        const Video before = *block->video_params();

        // An engine error stays in the cell, translated, and the record stays for a reload.
        Q_EMIT block->video_driver()->error(QStringLiteral("Media is not playable"));
        // An error ends the initialised state but keeps the record, which is what reload() works
        // from; its id and address are compared below.
        QVERIFY(!block->is_video_initialized());
        QCOMPARE(block->video_status()->icon(), QStringLiteral("error"));
        QCOMPARE(block->video_status()->status_text(), QStringLiteral("Media is not playable"));
        block->reload();
        QVERIFY(block->is_video_initialized());
        QCOMPARE(block->video_params()->id, before.id);
        QCOMPARE(block->video_params()->uri, before.uri);

        QSignalSpy closing(block.get(), &VideoBlock::about_to_close);
        block->close();
        // The signal has to come once and carry the block's id, so that whoever listens knows
        // which block is closing.
        QCOMPARE(closing.count(), 1);
        QCOMPARE(closing.at(0).at(0).toString(), block->id());
        QVERIFY(!block->overlay_hide_timer()->isActive());
        QVERIFY(!block->in_progress_timer()->isActive());
        QVERIFY(!block->reload_timer()->isActive());

        auto silent = loaded();
        QSignalSpy silent_closing(silent.get(), &VideoBlock::about_to_close);
        // Closing silently sends no about_to_close, for callers that do not want the listeners to
        // react.
        silent->close_silently();
        QCOMPARE(silent_closing.count(), 0);
    }

    void a_second_record_recreates_the_frame()
    {
        auto block = loaded();
        // A QPointer turns null when its object is deleted. The old frame may be gone already or
        // still be finishing its cleanup, and both are accepted below; what matters is that it is
        // not used again.
        QPointer<VideoFrameVLC> first = block->video_driver();
        block->set_video(Video::create(file(QStringLiteral("b.mkv"))).value());
        QVERIFY(block->video_driver() != first.data());
        QVERIFY(first.isNull() || first->is_cleanup_requested());
        QVERIFY(block->is_video_initialized());
    }

    // A pause is a request that the player confirms. The dummy confirms it at once, so the record
    // has already changed when set_pause() returns.
    void pause_requests()
    {
        auto block = loaded(QStringLiteral("a.MP4"), false);
        QVERIFY(!block->video_params()->is_paused);
        QSignalSpy paused(block.get(), &VideoBlock::is_paused_change);
        block->set_pause(true);
        QVERIFY(block->video_params()->is_paused); // the dummy answers at once
        QCOMPARE(paused.last().at(0).toBool(), true);
        block->play_pause();
        QCOMPARE(block->video_params()->is_paused, false);
        // A request left unanswered is cleared when the block resets or fails.
        block->reset();
        QVERIFY(!block->is_pause_requested());
    }

    // The loop is 20 to 40 s throughout. Relative shifts wrap inside it as in wrapping(), while an
    // absolute position outside it, such as 50000, goes to the loop start.
    void seeks_and_the_loop()
    {
        auto block = loaded();
        QSignalSpy percent(block.get(), &VideoBlock::sync_percent);
        QSignalSpy times(block.get(), &VideoBlock::sync_time);
        block->set_loop_start_time(20000);
        block->set_loop_end_time(40000);
        block->seek(35000);
        block->seek_shift_ms(10000);
        QCOMPARE(block->time(), 25000);
        block->seek_shift_ms(-20000);
        QCOMPARE(block->time(), 25000);
        block->seek(50000);
        QCOMPARE(block->time(), 20000);
        // The fraction is of the whole media and not of the loop: 0.3 of 100000 is 30000. As a
        // manual seek it is also announced through sync_percent and sync_time.
        block->manual_seek(QStringLiteral("seek_percent"), {0.3});
        QCOMPARE(block->time(), 30000);
        QCOMPARE(percent.last().at(0).toDouble(), 0.3);
        QCOMPARE(times.last().at(0).toLongLong(), 30000);
        // Refused loop points: start not before the end, end not after the start.
        block->set_loop_start_time(45000);
        block->set_loop_end_time(10000);
        QCOMPARE(block->loop_start(), 20000);
        QCOMPARE(block->loop_end(), 40000);
        // Time reports: 50 ms early is accepted, 150 ms early goes back to the loop start.
        report_time(*block, 19950);
        QCOMPARE(block->time(), 19950);
        report_time(*block, 19850);
        QCOMPARE(block->time(), 20000);
        // The position is random, so it is tried many times; both ends of the loop count as
        // inside.
        for (int i = 0; i < 200; ++i) {
            block->seek_random();
            QVERIFY(block->time() >= 20000 && block->time() <= 40000);
        }
        block->reset_loop();
        // Without a loop end of its own the block uses one 500 ms before the end of the media:
        // 100000 - 500 = 99500.
        QCOMPARE(block->loop_end(), 99500);
    }

    // On a playing video the first frame step just pauses it: the position stays at 5000 and the
    // pause is announced once. Stepping starts with the next call.
    void frame_steps_pause_first()
    {
        auto block = loaded(QStringLiteral("a.MP4"), false);
        QSignalSpy sync_paused(block.get(), &VideoBlock::sync_paused);
        block->seek(5000);
        block->manual_seek(QStringLiteral("next_frame"));
        QVERIFY(block->video_params()->is_paused);
        QCOMPARE(block->time(), 5000);
        QCOMPARE(sync_paused.count(), 1);
        block->manual_seek(QStringLiteral("next_frame"));
        // The dummy moves 100 ms for each frame, so two steps back from 5100 end at 4900.
        QCOMPARE(block->time(), 5100);
        block->previous_frame();
        block->previous_frame();
        QCOMPARE(block->time(), 4900);
    }

    // "other" stands for a file different from the current one, as shuffle may pick either of the
    // two. The third row shows that a loop end set by the user wins over the folder mode: the file
    // is kept and its loop repeats.
    void end_of_loop_actions_data()
    {
        QTest::addColumn<int>("repeat");
        QTest::addColumn<bool>("with_loop_end");
        QTest::addColumn<QString>("expected_file");
        QTest::newRow("single file restarts") << int(VideoRepeat::SINGLE_FILE) << false << "a.MP4";
        QTest::newRow("dir goes on") << int(VideoRepeat::DIR) << false << "b.mkv";
        QTest::newRow("loop end keeps the file") << int(VideoRepeat::DIR) << true << "a.MP4";
        QTest::newRow("shuffle picks another") << int(VideoRepeat::DIR_SHUFFLE) << false << "other";
    }
    void end_of_loop_actions()
    {
        QFETCH(int, repeat);
        QFETCH(bool, with_loop_end);
        QFETCH(QString, expected_file);
        auto block = loaded();
        block->set_loop_start_time(1000);
        if (with_loop_end)
            block->set_loop_end_time(60000);
        block->set_repeat_mode(VideoRepeat(repeat));
        // Reports a position just past the end in force: 60100 for the loop end at 60000, or 99600
        // for the default end at 99500.
        report_time(*block, with_loop_end ? 60100 : 99600);
        const QString name = QFileInfo(block->video_params()->uri.text()).fileName();
        if (expected_file == QLatin1String("other")) {
            QVERIFY(name == QLatin1String("b.mkv") || name == QLatin1String("c.Webm"));
        } else {
            QCOMPARE(name, expected_file);
        }
        if (name == QLatin1String("a.MP4"))
            QCOMPARE(block->time(), 1000);
        else
            QVERIFY(!block->video_params()->loop_start); // a new file starts without a loop
    }

    void folder_siblings_follow_the_folder()
    {
        const QStringList files = folder_siblings(file(QStringLiteral("a.MP4")));
        QStringList names;
        for (const QString &f : files)
            names << QFileInfo(f).fileName();
        // The list is sorted by name and leaves out both notes.txt and the folder d.mp4.
        QCOMPARE(names, QStringList({"a.MP4", "b.mkv", "c.Webm"}));
        // The step before the first file wraps round to the last one.
        QCOMPARE(QFileInfo(*sibling_file(file(QStringLiteral("a.MP4")), SiblingStep::Previous))
                     .fileName(),
                 QStringLiteral("c.Webm"));
        // A file that is not in the list itself has no neighbours, so the result is empty.
        QVERIFY(!sibling_file(file(QStringLiteral("notes.txt")), SiblingStep::Next));
        // The folder's scan is kept while its modification time stays; a file added later gives
        // it a new one, at the millisecond steps QFileInfo reports.
        constexpr int later_ms = 20;
        QTest::qWait(later_ms);
        touch(file(QStringLiteral("b2.avi")));
        // b2.avi sorts between b.mkv and c.Webm, so it becomes the next file as soon as the folder
        // is scanned again.
        QCOMPARE(
            QFileInfo(*sibling_file(file(QStringLiteral("b.mkv")), SiblingStep::Next)).fileName(),
            QStringLiteral("b2.avi"));
        // The folder is shared, and tests such as end_of_loop_actions count on its three videos.
        QFile::remove(file(QStringLiteral("b2.avi")));
    }

    void speed_zoom_crop_volume()
    {
        auto block = loaded();
        QSignalSpy info(block.get(), &VideoBlock::info_change);
        block->set_rate(1.5);
        QCOMPARE(info.last().at(0).toString(), QStringLiteral("Speed: 1.5"));
        block->scale_increase();
        QCOMPARE(block->video_params()->scale, 1.1);
        QCOMPARE(info.last().at(0).toString(), QStringLiteral("Zoom: 1.1"));
        // Taking away from a crop of 0 leaves it at 0. The text is shown all the same, so the user
        // sees that the limit has been reached.
        block->crop(-1, 0, 0, 0);
        QCOMPARE(info.last().at(0).toString(), QStringLiteral("Crop: L0 T0 R0 B0"));
        QCOMPARE(block->video_params()->aspect_mode, VideoAspect::FIT);
        block->crop(2, 0, 0, 1);
        QCOMPARE(block->video_params()->crop, (VideoCrop{2, 0, 0, 1}));
        // A crop keeps the aspect mode: in Fit the rest of the picture still fills the cell.
        QCOMPARE(block->video_params()->aspect_mode, VideoAspect::FIT);
        QCOMPARE(block->video_driver()->aspect_mode(), VideoAspect::FIT);

        block->set_muted(true);
        block->set_volume(0.5);
        QVERIFY(block->video_params()->is_muted); // the bar does not unmute
        // Unlike set_volume(), a volume step unmutes. It starts from the value set while muted:
        // 0.5 + 0.05 = 0.55.
        block->volume_increase();
        QVERIFY(!block->video_params()->is_muted);
        QCOMPARE(block->video_params()->volume, 0.55);
    }

    void tracks_cannot_all_be_disabled()
    {
        auto block = loaded();
        m_warnings.clear();
        // -1 means no track. With no audio to fall back on the request is refused with a warning,
        // and track 0 stays in the record.
        block->set_video_track(-1); // the dummy has no audio track
        QCOMPARE(m_warnings, QStringList({"Cannot disable both video & audio tracks"}));
        QCOMPARE(block->video_params()->video_track_id, std::optional(0));
    }

    void degenerate_loop_is_no_loop()
    {
        auto block = loaded();
        // A stored loop start beyond the media: no seek storm on time reports, no empty ranges.
        Video v = *block->video_params();
        // Past the end of the 100000 ms media, and so also past the default loop end at 99500: the
        // loop would end before it starts.
        v.loop_start = 150000;
        block->set_video(v);
        QCOMPARE(block->loop_start(), 150000);
        // 1000 is far before the loop start. With a proper loop this report would cause a seek to
        // the start, and here every later report would cause another, so it has to be accepted as
        // it is.
        report_time(*block, 1000);
        QCOMPARE(block->time(), 1000);
        block->seek_random(); // falls back to the loop start, kept within the media
        // The start at 150000 is cut to the length of the media.
        QCOMPARE(block->time(), 100000);
        block->seek(1000);
        block->seek_shift_ms(-5000);
        // 1000 - 5000 is below zero and is raised to 0; there is no loop to wrap in.
        QCOMPARE(block->time(), 0);
    }

    void rename_and_snapshot()
    {
        auto block = loaded();
        // rename() opens a modal dialog and returns once it is closed, so the answer is queued
        // beforehand and runs inside the dialog's event loop.
        QTimer::singleShot(0, [] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->findChild<QLineEdit *>()->setText(QStringLiteral("My clip"));
            d->accept();
        });
        block->rename();
        QCOMPARE(block->title(), QStringLiteral("My clip"));
        QCOMPARE(block->video_params()->title, std::optional<QString>(QStringLiteral("My clip")));

        Video snap = *block->video_params();
        snap.current_position = 42000;
        snap.scale = 2.0;
        // Without a title of its own the block has to go back to the default, the file name, and
        // drop the one typed above.
        snap.title.reset();
        block->apply_snapshot(snap);
        QCOMPARE(block->time(), 42000);
        QCOMPARE(block->title(), QStringLiteral("a.MP4"));
        // The whole record is compared, so nothing of the old state may remain and applying may
        // not change a field of its own accord.
        QCOMPARE(*block->video_params(), snap);
    }

    // The loop of a snapshot is in force before its position is sought: old loop 10-20 s,
    // snapshot loop 30-40 s at 35 s.
    void snapshot_with_another_loop_keeps_its_position()
    {
        auto block = loaded();
        block->set_loop_start_time(10000);
        block->set_loop_end_time(20000);
        block->seek(15000);
        Video snap = *block->video_params();
        snap.loop_start = 30000;
        snap.loop_end = 40000;
        snap.current_position = 35000;
        QSignalSpy starts(block.get(), &VideoBlock::loop_start_change);
        block->apply_snapshot(snap);
        // Asks the dummy for the position it was really sent to, as the block's own time could be
        // right while the player is elsewhere. With the old loop still in force, 35 s would lie
        // outside it and be sent to its start at 10 s. The cast holds because loaded() uses
        // dummy_factory().
        QCOMPARE(static_cast<VideoFrameDummy *>(block->video_driver())->fake_time(), 35000);
        QCOMPARE(block->time(), 35000);
        QCOMPARE(block->loop_start(), 30000);
        QCOMPARE(block->loop_end(), 40000);
        QVERIFY(!starts.isEmpty());
        // The loop start is announced as a fraction of the media: 30000 of 100000 is 0.3.
        QCOMPARE(starts.last().at(0).toDouble(), 0.3);
    }

    void live_stream_back_as_a_file_stops_reloading()
    {
        // Declared before the block, because the factory and the frame inside the block refer to
        // it.
        bool live = true;
        VideoBlock block([&live](const QStringList &o, QWidget *p) -> VideoFrameVLC * {
            return new SwitchingFrame(o, &live, p);
        });
        block.set_video(Video::create(QStringLiteral("rtsp://127.0.0.1:1/live")).value());
        block.set_auto_reload_timer(5);
        QVERIFY(block.reload_timer()->isActive());
        live = false;
        block.reload();
        QVERIFY(block.is_video_initialized());
        QVERIFY(!block.is_live());
        // Automatic reloading is for live streams; left running, it would keep restarting what is
        // now a file.
        QVERIFY(!block.reload_timer()->isActive());
    }

    // Counts the calls to the factory. The new transform needs a new frame, and the count of 2
    // makes sure that the change creates one more and not several.
    void transform_change_makes_one_frame()
    {
        int frames = 0;
        QStringList options;
        VideoBlock block([&](const QStringList &o, QWidget *p) -> VideoFrameVLC * {
            ++frames;
            options = o;
            return new VideoFrameDummy(o, p);
        });
        block.resize(320, 180);
        Video v = Video::create(file(QStringLiteral("a.MP4"))).value();
        v.transform = VideoTransform::NONE;
        block.set_video(v);
        QCOMPARE(frames, 1);
        block.set_transform(VideoTransform::ROTATE_90);
        QCOMPARE(frames, 2);
        // Holds the options of the latest frame, which is the rotated one.
        QVERIFY(!options.isEmpty());
        QVERIFY(block.is_video_initialized());
        QCOMPARE(block.video_params()->transform, VideoTransform::ROTATE_90);
    }

    void overlay_follows_activity_and_its_timeout()
    {
        Settings().set(keys::misc_overlay_hide, true);
        // In seconds; one is the shortest whole value, and the wait below allows three before it
        // fails.
        Settings().set(keys::misc_overlay_timeout, 1);
        auto block = loaded();
        QVERIFY(!block->overlay()->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(block->overlay()->isHidden(), 3000);
        QEvent activity{QEvent::Type(OVERLAY_ACTIVITY_EVENT)};
        // The event goes straight to the block, as if the pointer had moved over it, and the
        // overlay comes back.
        QApplication::sendEvent(block.get(), &activity);
        QVERIFY(!block->overlay()->isHidden());
        Settings().set(keys::misc_overlay_hide, false);
        // With hiding switched off in the settings, a request to hide the overlay has no effect.
        block->hide_overlay();
        QVERIFY(!block->overlay()->isHidden());
        Settings().set(keys::misc_overlay_hide, true);
        Settings().set(keys::misc_overlay_timeout, 3);
    }

    // A failed cell still answers the pointer: its title and exit button show, the playback
    // controls do not; a reload brings them back.
    void a_failed_cell_shows_title_and_exit_on_activity()
    {
        const bool hide_before = Settings().get(keys::misc_overlay_hide);
        Settings().set(keys::misc_overlay_hide, true);
        auto block = loaded();
        // isVisible() is checked from here on, and it is true only for children of a widget that
        // is itself shown.
        block->show();
        Q_EMIT block->video_driver()->error(QStringLiteral("File not found"));
        QVERIFY(block->overlay()->isHidden());
        QEvent activity{QEvent::Type(OVERLAY_ACTIVITY_EVENT)};
        QApplication::sendEvent(block.get(), &activity);
        OverlayBlock *overlay = block->overlay();
        QVERIFY(overlay->isVisible());
        QVERIFY(overlay->title_label()->isVisible());
        QVERIFY(overlay->exit_button()->isVisible());
        QVERIFY(!overlay->play_pause_button()->isVisible());
        QVERIFY(!overlay->volume_bar()->isVisible());
        // With the playback controls gone the title still has to sit at the top of the cell and
        // not move to its middle.
        QVERIFY2(overlay->title_label()->y() < overlay->height() / 4,
                 qPrintable(QString::number(overlay->title_label()->y())));
        // The pointer coming into the cell is enough.
        block->hide_overlay();
        QVERIFY(overlay->isHidden());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(block.get(), &enter);
        QVERIFY(overlay->isVisible());
        QSignalSpy closing(block.get(), &VideoBlock::about_to_close);
        // The exit button still has to close the block, although no video is loaded.
        Q_EMIT overlay->exit_clicked();
        QCOMPARE(closing.count(), 1);

        auto again = loaded();
        again->show();
        Q_EMIT again->video_driver()->error(QStringLiteral("Empty file"));
        again->reload();
        // The same event is sent as for the failed block; after a successful reload it brings back
        // the playback controls too.
        QApplication::sendEvent(again.get(), &activity);
        QVERIFY(again->overlay()->play_pause_button()->isVisible());
        Settings().set(keys::misc_overlay_hide, hide_before);
    }

    // A cell that failed before it ever loaded names its file, so the user knows which one.
    void a_cell_failed_while_loading_names_its_file()
    {
        auto block = make_block([](const QStringList &o, QWidget *p) -> VideoFrameVLC * {
            return new StillLoadingFrame(o, p);
        });
        block->set_video(Video::create(file(QStringLiteral("a.MP4"))).value());
        Q_EMIT block->video_driver()->error(QStringLiteral("Damaged file"));
        // The name is taken from the record when loading starts, not when it finishes, so it is
        // there although this frame never loaded.
        QCOMPARE(block->overlay()->title_label()->label(), QStringLiteral("a.MP4"));
        QCOMPARE(block->video_status()->status_text(), QStringLiteral("Damaged file"));
    }

    // Takes a live block through its reload timer: setting it, cancelling the dialog, a network
    // error, switching it off and closing.
    void live_streams_reload_on_their_timer()
    {
        VideoBlock block([](const QStringList &o, QWidget *p) -> VideoFrameVLC * {
            return new LiveFrame(o, p);
        });
        Video v = Video::create(QStringLiteral("rtsp://127.0.0.1:1/live")).value();
        block.set_video(v);
        QVERIFY(block.is_live());
        block.seek(5000); // a live block does not seek
        QCOMPARE(block.time(), 0);
        block.set_auto_reload_timer(5);
        QVERIFY(block.reload_timer()->isActive());
        // The setting is in minutes and the timer in milliseconds: 5 * 60 * 1000 = 300000.
        QCOMPARE(block.reload_timer()->interval(), 300000);
        QCOMPARE(block.get_auto_reload_timer(), QStringLiteral("5 minute(s)"));
        // Cancelling the dialog keeps the value.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        block.auto_reload_timer();
        QCOMPARE(block.reload_timer()->interval(), 300000);
        // A failed stream is loaded again when the timer fires.
        Q_EMIT block.video_driver()->error(QStringLiteral("Network error"));
        QCOMPARE(block.video_status()->icon(), QStringLiteral("network-error"));
        // The timer has to survive the error, as it is what brings the stream back. The reload is
        // then called directly, to spare the test a wait of five minutes.
        QVERIFY(block.reload_timer()->isActive());
        block.reload();
        // 0 switches the automatic reload off and is shown as "Disabled".
        block.set_auto_reload_timer(0);
        QVERIFY(!block.reload_timer()->isActive());
        QCOMPARE(block.get_auto_reload_timer(), QStringLiteral("Disabled"));
        block.set_auto_reload_timer(1);
        block.close();
        QVERIFY(!block.reload_timer()->isActive());
    }

    void no_timer_fires_after_close()
    {
        auto block = loaded();
        QSignalSpy progress(block.get(), &VideoBlock::is_in_progress_change);
        constexpr int interval_ms = 10;
        // Started on the timer itself, because set_auto_reload_timer() counts in minutes. At 10 ms
        // it would fire several times during the wait below if closing did not stop it.
        block->reload_timer()->start(interval_ms);
        block->close_silently();
        QTest::qWait(10 * interval_ms); // ten of its intervals
        QVERIFY(!block->reload_timer()->isActive());
        // A reload would show itself as a change of the progress state, so no such signal means
        // that none was started.
        QCOMPARE(progress.count(), 0);
    }

    void wheel_seeks_unless_switched_off_data()
    {
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<qint64>("expected");
        // 120 is one notch of an ordinary wheel, negative towards the user. From 50000, one
        // percent of 100000 ms gives 51000, and with Shift five percent gives 55000.
        QTest::newRow("towards the user: 1% on") << false << -120 << false << 51000LL;
        QTest::newRow("away: 1% back") << false << 120 << false << 49000LL;
        QTest::newRow("with Shift: 5%") << false << -120 << true << 55000LL;
        QTest::newRow("switched off") << true << -120 << false << 50000LL;
        QTest::newRow("switched off, Shift") << true << 120 << true << 50000LL;
    }
    void wheel_seeks_unless_switched_off()
    {
        QFETCH(bool, disabled);
        QFETCH(int, angle);
        QFETCH(bool, shift);
        QFETCH(qint64, expected);
        auto block = loaded();
        block->seek(50000);
        QSignalSpy synced(block.get(), &VideoBlock::sync_percent);
        block->set_disable_wheel_seek(disabled);
        const QPoint at = block->rect().center();
        QWheelEvent wheel(at, block->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          shift ? Qt::ShiftModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(block.get(), &wheel);
        QCOMPARE(block->time(), expected);
        QCOMPARE(synced.count(), disabled ? 0 : 1); // a manual seek, which others may follow
        // The event is left unaccepted whether or not it moved the video, so it goes on to the
        // parent.
        QVERIFY(!wheel.isAccepted());               // the window sees the wheel too
    }

    void switching_to_a_missing_file_is_an_error_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("next") << QStringLiteral("next_video");
        QTest::newRow("previous") << QStringLiteral("previous_video");
        QTest::newRow("shuffle") << QStringLiteral("shuffle_video");
    }
    // The folder still holds right.mp4, but a file that is no longer listed has no place to step
    // from. All three operations have to report that and not quietly play the file that is left.
    void switching_to_a_missing_file_is_an_error()
    {
        QFETCH(QString, operation);
        // The current file is gone from its folder, so it has no next or previous file.
        QDir(m_dir.path()).mkpath(QStringLiteral("gone"));
        touch(file(QStringLiteral("gone/left.mp4")));
        touch(file(QStringLiteral("gone/right.mp4")));
        auto block = loaded(QStringLiteral("gone/left.mp4"));
        QVERIFY(block->is_video_initialized());
        QVERIFY(QFile::remove(file(QStringLiteral("gone/left.mp4"))));
        // Called by name, so one test covers the three operations. invokeMethod() gives false for
        // a name it does not find, which makes a misspelt row fail here.
        QVERIFY(QMetaObject::invokeMethod(block.get(), operation.toLatin1().constData()));
        QVERIFY(!block->is_video_initialized());
        QVERIFY(!block->video_status()->isHidden());
        QCOMPARE(block->video_status()->icon(), QStringLiteral("error"));
        QCOMPARE(block->video_status()->status_text(), QStringLiteral("File not found"));
        // The record keeps the address of the missing file, so the cell still knows what it was
        // meant to play.
        QCOMPARE(block->video_params()->uri.text(), file(QStringLiteral("gone/left.mp4")));
    }

    void renaming_to_the_default_title_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: none
        QTest::addColumn<QString>("after_next_file");
        // Without a title of its own the block shows the default of whatever it plays next.
        QTest::newRow("the default") << "a.MP4"
                                     << ""
                                     << "b.mkv";
        QTest::newRow("the default, padded") << "  a.MP4 "
                                             << ""
                                             << "b.mkv";
        QTest::newRow("an own title") << "Mine"
                                      << "Mine"
                                      << "Mine";
    }
    // Typing the default title has to store no title at all. If "a.MP4" were stored, the block
    // would go on showing it while b.mkv plays.
    void renaming_to_the_default_title()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, after_next_file);
        auto block = loaded();
        QCOMPARE(block->default_title(), std::optional<QString>("a.MP4"));
        QTimer::singleShot(0, [typed] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->findChild<QLineEdit *>()->setText(typed);
            d->accept();
        });
        block->rename();
        // Spaces at both ends are removed before the text is compared with the default, so the
        // padded row behaves like the plain one.
        QCOMPARE(block->title(), typed.trimmed());
        // An empty column stands for no title and is compared as nullopt, which is not the same as
        // an empty title.
        QCOMPARE(block->video_params()->title,
                 stored.isEmpty() ? std::nullopt : std::optional<QString>(stored));
        block->next_video();
        QCOMPARE(QFileInfo(block->video_params()->uri.text()).fileName(), QStringLiteral("b.mkv"));
        QCOMPARE(block->title(), after_next_file);
    }
};

TESSELO_TEST_MAIN(tst_Block)
#include "tst_block.moc"
