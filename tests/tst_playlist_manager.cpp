// The playlist manager on a window with dummy blocks: the command line, loading and its failures,
// the save names, and the question before a changed playlist is closed, answered through the
// real dialogs.
#include "models/playlist.h"
#include "player/managers/playlist_manager.h"
#include "player/managers/window_state_manager.h"

#include "grid_fixture.h"
#include "test_main.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

using namespace tesselo;

namespace {

// Answers the modal dialogs the code under test opens, one answer per dialog in order, and
// records each as "title: text" (a file dialog as its title alone). A dialog beyond the answers
// is recorded and closed, so a wrong path fails the comparison instead of hanging the test.
class DialogScript final : public QObject
{
public:
    using Answer = std::function<void(QWidget *)>;

    explicit DialogScript(QList<Answer> answers)
        : m_answers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogScript::poll);
        m_timer.start(10);
    }

    QStringList seen;
    int unused() const { return m_answers.size(); }

private:
    void poll()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w == m_answered)
            return;
        m_answered = w;
        QString line = w->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(w))
            line += QStringLiteral(": ") + box->text();
        if (m_answers.isEmpty()) {
            seen << QStringLiteral("unexpected ") + line;
            w->close();
            return;
        }
        seen << line;
        m_answers.takeFirst()(w);
    }

    QList<Answer> m_answers;
    QPointer<QWidget> m_answered;
    QTimer m_timer;
};

DialogScript::Answer button(QMessageBox::StandardButton which)
{
    return [which](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        QVERIFY(box->button(which));
        box->button(which)->click();
    };
}

DialogScript::Answer save_as(const QString &path)
{
    return [path](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        QVERIFY(dialog);
        // Typed into the name field, as a user would; selectFile() leaves a focused field alone.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        static_cast<QDialog *>(dialog)->accept(); // the file dialog's own checks run
    };
}

DialogScript::Answer dismiss()
{
    return [](QWidget *w) { w->close(); };
}

// For a box that does not block its caller: seen, and left for the test to look at.
DialogScript::Answer leave_open()
{
    return [](QWidget *) {};
}

// The message boxes shown on the window and still open, as "title: text".
QStringList open_boxes(const QWidget &window)
{
    QStringList out;
    for (QMessageBox *box : window.findChildren<QMessageBox *>())
        if (box->isVisible())
            out << box->windowTitle() + QStringLiteral(": ") + box->text();
    return out;
}

QStringList uris(const VideoList &videos)
{
    QStringList out;
    for (const Video &v : videos)
        out << v.uri.text();
    return out;
}

QString read_text(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class tst_PlaylistManager : public QObject
{
    Q_OBJECT
private:
    grid_fixture::Fixture f;
    QTemporaryDir m_dir;

    PlaylistManager *manager() const
    {
        return f.player().manager<PlaylistManager>(QStringLiteral("playlist"));
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // A playlist file of the fixture's media files first .. first + count - 1.
    QString write_playlist(const QString &name, int count, int first = 0) const
    {
        Playlist playlist;
        playlist.videos = f.videos(count, false, first);
        const QString file = path(name);
        const auto written = playlist.save(file);
        if (!written)
            qWarning("%s", qPrintable(written.error().message));
        return file;
    }
    QStringList block_uris() const { return uris(f.blocks().videos()); }

private Q_SLOTS:
    void initTestCase()
    {
        f.init_program();
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init()
    {
        Settings().set(keys::playlist_track_changes, true);
        Settings().set(keys::playlist_shuffle_on_load, false);
        f.window();
    }
    void cleanup()
    {
        f.drop_window();
        const QDir dir(m_dir.path());
        for (const QFileInfo &entry : dir.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
            if (entry.isDir())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    }

    // A playlist among the arguments stands for the whole arrangement, wherever it is and
    // whatever the case of its suffix.
    void arguments_with_a_playlist_load_only_the_playlist_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("playlist_first");
        QTest::newRow("after a media file") << "party.tsls" << false;
        QTest::newRow("before a media file") << "party.tsls" << true;
        QTest::newRow("upper-case suffix") << "PARTY.TSLS" << false;
        QTest::newRow("relative path") << "party.tsls" << false;
    }
    void arguments_with_a_playlist_load_only_the_playlist()
    {
        QFETCH(QString, name);
        QFETCH(bool, playlist_first);
        const QString file = write_playlist(name, 2, 3);
        QSignalSpy loaded(manager(), &PlaylistManager::playlist_file_loaded);
        QStringList args{f.file(9)};
        const QString given = QTest::currentDataTag() == QByteArray("relative path")
                                  ? QDir::current().relativeFilePath(file)
                                  : file;
        if (playlist_first)
            args.prepend(given);
        else
            args.append(given);
        f.player().process_arguments(args);
        f.settle();
        QCOMPARE(block_uris(), (QStringList{f.file(3), f.file(4)}));
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(manager()->saved_path(), file);
        QVERIFY(open_boxes(f.player()).isEmpty());
        // Right after loading, nothing counts as changed.
        QVERIFY(!manager()->is_changed());
    }

    void arguments_without_a_playlist_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<QString>("box");
        const QString missing = QDir::temp().filePath(QStringLiteral("no-such-dir/typo.mp4"));
        QTest::newRow("nothing usable")
            << QStringList{missing, QStringLiteral("ftp://example.org/a.mp4")} << 0
            << QStringLiteral("Error: No supported files or URLs!");
        QTest::newRow("a missing playlist is no playlist")
            << QStringList{QDir::temp().filePath(QStringLiteral("no-such-dir/gone.tsls"))} << 0
            << QStringLiteral("Error: No supported files or URLs!");
        QTest::newRow("some usable")
            << QStringList{f.file(0), missing, f.file(1)} << 2
            << QStringLiteral("Warning: These files or URLs could not be opened:\n") + missing;
        QTest::newRow("all usable") << QStringList{f.file(0)} << 1 << QString();
    }
    void arguments_without_a_playlist()
    {
        QFETCH(QStringList, args);
        QFETCH(int, blocks);
        QFETCH(QString, box);
        QSignalSpy alert(manager(), &PlaylistManager::alert);
        f.player().process_arguments(args);
        f.settle();
        QCOMPARE(f.blocks().size(), blocks);
        QCOMPARE(alert.count(), blocks > 0 ? 1 : 0);
        QCOMPARE(open_boxes(f.player()), box.isEmpty() ? QStringList() : QStringList{box});
        QVERIFY(manager()->saved_path().isEmpty());
    }

    // A file that cannot be loaded is named in an error box and leaves the open videos alone.
    void load_failures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "gone.tsls" << QByteArray() << "File not found!";
        QTest::newRow("bad header")
            << "bad.tsls" << QByteArray("#PLAYLIST\n") << "Invalid playlist format!";
        QTest::newRow("unreadable parameters, no video")
            << "bad.tsls" << QByteArray("#TESSELO\n#P:[1]\n") << "Empty or invalid playlist!";
        QTest::newRow("only a header")
            << "empty.tsls" << QByteArray("#TESSELO\n") << "Empty or invalid playlist!";
        QTest::newRow("only missing files")
            << "lost.tsls" << QByteArray("#TESSELO\n/no/such/file.mp4\n")
            << "Empty or invalid playlist!";
    }
    void load_failures()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        if (!content.isNull()) {
            QFile file(path(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        f.add(2);
        QSignalSpy closed(manager(), &PlaylistManager::playlist_closed);
        manager()->load_playlist_file(path(name));
        f.settle();
        QCOMPARE(open_boxes(f.player()),
                 QStringList{QStringLiteral("Error: ") + message + "\n\n" + path(name)});
        QCOMPARE(f.blocks().size(), 2);
        QCOMPARE(closed.count(), 0);
        QVERIFY(manager()->saved_path().isEmpty());
    }

    // A playlist that could be read only in part loads that part and names the rest, with
    // line numbers, in one box.
    void partly_readable_playlist_names_what_it_left_out()
    {
        QFile file(path(QStringLiteral("part.tsls")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#TESSELO\n#V0:{broken\n" + f.file(0).toUtf8() + "\n/no/such/file.mp4\n");
        file.close();
        manager()->load_playlist_file(file.fileName());
        f.settle();
        QCOMPARE(f.blocks().size(), 1);
        const QStringList boxes = open_boxes(f.player());
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.at(0).startsWith(QStringLiteral("Warning: Parts of the playlist %1 could "
                                                       "not be opened:\nline 2: ")
                                            .arg(file.fileName())),
                 qPrintable(boxes.at(0)));
        QVERIFY2(boxes.at(0).contains(QLatin1String("\nline 4: /no/such/file.mp4 (")),
                 qPrintable(boxes.at(0)));
    }

    // The parts of a playlist arrive in a fixed order: blocks first (adding them empties the
    // snapshot store, so the snapshots must come after), window state and snapshots only when
    // the playlist has them, the four switches always.
    void load_order_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("window state and a snapshot") << true;
        QTest::newRow("neither") << false;
    }
    void load_order()
    {
        QFETCH(bool, full);
        Playlist playlist;
        playlist.videos = f.videos(2);
        if (full) {
            playlist.window_state = WindowState{true, false, QString()};
            playlist.snapshots = Snapshots{{3, Snapshot(playlist.grid_state, *playlist.videos)}};
        } else {
            playlist.snapshots = Snapshots(); // present but empty: nothing to hand on
        }
        QStringList order;
        PlaylistManager *m = manager();
        auto note = [&order](const char *name) { return [&order, name] { order << name; }; };
        connect(m, &PlaylistManager::videos_loaded, this, note("videos"));
        connect(m, &PlaylistManager::grid_state_loaded, this, note("grid"));
        connect(m, &PlaylistManager::window_state_loaded, this, note("window"));
        connect(m, &PlaylistManager::snapshots_loaded, this, note("snapshots"));
        connect(m, &PlaylistManager::seek_sync_mode_loaded, this, note("seek"));
        connect(m, &PlaylistManager::shuffle_on_load_loaded, this, note("shuffle"));
        connect(m, &PlaylistManager::disable_click_pause_loaded, this, note("click"));
        connect(m, &PlaylistManager::disable_wheel_seek_loaded, this, note("wheel"));
        connect(m, &PlaylistManager::alert, this, note("alert"));
        QVERIFY(m->load_playlist(playlist));
        QStringList expected{QStringLiteral("videos"), QStringLiteral("grid")};
        if (full)
            expected << QStringLiteral("window") << QStringLiteral("snapshots");
        expected << QStringLiteral("seek") << QStringLiteral("shuffle") << QStringLiteral("click")
                 << QStringLiteral("wheel") << QStringLiteral("alert");
        QCOMPARE(order, expected);
        QCOMPARE(f.blocks().size(), 2);
    }

    // The name typed in the save dialog against the file written.
    void save_names_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exists");          // party.tsls exists before
        QTest::addColumn<QList<int>>("overwrite"); // answers to the overwrite question
        QTest::addColumn<bool>("written");
        QTest::newRow("party") << "party" << false << QList<int>() << true;
        QTest::newRow("party.txt") << "party.txt" << false << QList<int>() << true;
        QTest::newRow("party.TSLS kept") << "party.TSLS" << false << QList<int>() << true;
        QTest::newRow("party over party.tsls, yes")
            << "party" << true << QList<int>{QMessageBox::Yes} << true;
        QTest::newRow("party.txt over party.tsls, no")
            << "party.txt" << true << QList<int>{QMessageBox::No} << false;
    }
    void save_names()
    {
        QFETCH(QString, typed);
        QFETCH(bool, exists);
        QFETCH(QList<int>, overwrite);
        QFETCH(bool, written);
        const QString target =
            path(typed.endsWith(QLatin1String(".TSLS")) ? typed : QStringLiteral("party.tsls"));
        if (exists) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        f.add(2);
        QList<DialogScript::Answer> answers{save_as(path(typed))};
        for (int answer : overwrite)
            answers << button(QMessageBox::StandardButton(answer));
        DialogScript script(answers);
        QCOMPARE(manager()->save_playlist(), written);
        QCOMPARE(script.unused(), 0);
        QStringList expected{QStringLiteral("Save Playlist")};
        if (!overwrite.isEmpty())
            expected << QStringLiteral("Playlist: Do you want to overwrite party.tsls?");
        QCOMPARE(script.seen, expected);
        QVERIFY(!QFile::exists(path(typed)) || typed == QFileInfo(target).fileName());
        if (written) {
            const auto read = Playlist::read(target);
            QVERIFY2(read.ok(), qPrintable((read.ok() ? QString() : read.error().message) +
                                           " saved " + manager()->saved_path()));
            QCOMPARE(uris(*read->videos), block_uris());
            QCOMPARE(manager()->saved_path(), target);
            QVERIFY(!manager()->is_changed());
        } else {
            QCOMPARE(read_text(target), QStringLiteral("old"));
            QVERIFY(manager()->saved_path().isEmpty());
            QVERIFY(manager()->is_changed());
        }
    }

    // The question before a changed playlist goes, by closing it or by loading another.
    void changed_playlist_question_data()
    {
        QTest::addColumn<bool>("by_loading");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goes_on");
        QTest::addColumn<bool>("saved");
        QTest::newRow("close, yes") << false << int(QMessageBox::Yes) << true << true;
        QTest::newRow("close, no") << false << int(QMessageBox::No) << true << false;
        QTest::newRow("close, cancel") << false << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("close, box dismissed") << false << -1 << false << false;
        QTest::newRow("load, no") << true << int(QMessageBox::No) << true << false;
        QTest::newRow("load, cancel") << true << int(QMessageBox::Cancel) << false << false;
    }
    void changed_playlist_question()
    {
        QFETCH(bool, by_loading);
        QFETCH(int, answer);
        QFETCH(bool, goes_on);
        QFETCH(bool, saved);
        const QString other = write_playlist(QStringLiteral("other.tsls"), 3, 10);
        f.add(2);
        const QStringList before = block_uris();
        QSignalSpy alert(manager(), &PlaylistManager::alert);
        QList<DialogScript::Answer> answers{
            answer < 0 ? dismiss() : button(QMessageBox::StandardButton(answer))};
        if (saved)
            answers << save_as(path(QStringLiteral("kept.tsls")));
        DialogScript script(answers);
        bool went_on;
        if (by_loading) {
            manager()->load_playlist_file(other);
            went_on = manager()->saved_path() == other;
        } else {
            went_on = manager()->close_playlist();
        }
        f.settle();
        QCOMPARE(went_on, goes_on);
        QCOMPARE(script.unused(), 0);
        QCOMPARE(script.seen.value(0),
                 QStringLiteral("Playlist: Do you want to save the playlist?"));
        QVERIFY(alert.count() >= 1);
        QCOMPARE(QFile::exists(path(QStringLiteral("kept.tsls"))), saved);
        if (!goes_on)
            QCOMPARE(block_uris(), before);
        else if (by_loading)
            QCOMPARE(block_uris(), (QStringList{f.file(10), f.file(11), f.file(12)}));
        else
            QVERIFY(f.blocks().isEmpty());
    }

    // The question comes only when it matters: not right after loading or saving, not without
    // blocks, not with tracking off; but after a video was added.
    void no_question_when_unchanged()
    {
        {
            // Only the save dialog is expected.
            DialogScript script({save_as(path(QStringLiteral("b.tsls")))});
            QVERIFY(manager()->close_playlist()); // no blocks
            manager()->load_playlist_file(write_playlist(QStringLiteral("a.tsls"), 2));
            f.settle();
            QCOMPARE(f.blocks().size(), 2);
            QVERIFY(manager()->close_playlist());
            QVERIFY(f.blocks().isEmpty());
            f.add(1);
            Settings().set(keys::playlist_track_changes, false);
            QVERIFY(manager()->close_playlist());
            Settings().set(keys::playlist_track_changes, true);
            f.add(2);
            QVERIFY(manager()->save_playlist());
            QVERIFY(manager()->close_playlist());
            QCOMPARE(script.seen, QStringList{QStringLiteral("Save Playlist")});
        }
        manager()->load_playlist_file(path(QStringLiteral("a.tsls")));
        f.add(1, false, 5);
        DialogScript asks({button(QMessageBox::Cancel)});
        QVERIFY(!manager()->close_playlist());
        QCOMPARE(asks.seen,
                 QStringList{QStringLiteral("Playlist: Do you want to save the playlist?")});
    }

    // "Yes" followed by a save that does not happen keeps the arrangement and the remembered
    // file; the window's close is refused with it.
    void failed_save_refuses_the_close_data()
    {
        QTest::addColumn<bool>("cancel_dialog");
        QTest::newRow("save dialog cancelled") << true;
        QTest::newRow("write fails") << false;
    }
    void failed_save_refuses_the_close()
    {
        QFETCH(bool, cancel_dialog);
        const QString first = write_playlist(QStringLiteral("first.tsls"), 2);
        const QString first_text = read_text(first);
        manager()->load_playlist_file(first);
        f.add(1, false, 7);
        // A folder where the file should go: the write fails.
        QVERIFY(QDir().mkpath(path(QStringLiteral("party.tsls"))));
        QList<DialogScript::Answer> answers{button(QMessageBox::Yes)};
        if (cancel_dialog)
            answers << dismiss();
        else
            answers << save_as(path(QStringLiteral("party"))) << button(QMessageBox::Yes)
                    << leave_open();
        DialogScript script(answers);
        QVERIFY(!f.player().close());
        QTRY_COMPARE(script.unused(), 0);
        QVERIFY(f.player().isVisible());
        QCOMPARE(f.blocks().size(), 3);
        QCOMPARE(manager()->saved_path(), first);
        QVERIFY(manager()->is_changed());
        if (!cancel_dialog) {
            QCOMPARE(script.seen.size(), 4);
            QVERIFY2(script.seen.last().startsWith(
                         QStringLiteral("Error: Cannot save the playlist!\n\nCannot write "
                                        "playlist '%1'")
                             .arg(path(QStringLiteral("party.tsls")))),
                     qPrintable(script.seen.last()));
        }
        QCOMPARE(read_text(first), first_text);
    }

    // The window closes when the playlist lets it: unchanged, or answered "No".
    void window_closes_when_the_playlist_lets_it()
    {
        f.add(2);
        // The window's close ends the process; the suite goes on to its next case.
        int exits = 0;
        f.player()
            .manager<WindowStateManager>(QStringLiteral("window_state"))
            ->set_exit_handler([&] { ++exits; });
        DialogScript script({button(QMessageBox::No)});
        QVERIFY(f.player().close());
        QVERIFY(!f.player().isVisible());
        QVERIFY(f.blocks().isEmpty());
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(exits, 1);
    }

    // Saving and loading again in a fresh window brings the arrangement back: grid, switches,
    // every record with its id. A playlist saved under shuffle keeps its videos in location
    // order and, loaded while the switch is off, comes back in file order with the switch on.
    // The featured layout's large cell is the same video whatever the order.
    void save_and_reload_round_trip_data()
    {
        QTest::addColumn<bool>("shuffle");
        QTest::addColumn<bool>("featured");
        QTest::newRow("in grid order") << false << false;
        QTest::newRow("shuffle on load") << true << false;
        QTest::newRow("featured layout") << false << true;
        QTest::newRow("featured layout, shuffle on load") << true << true;
    }
    void save_and_reload_round_trip()
    {
        QFETCH(bool, shuffle);
        QFETCH(bool, featured);
        VideoList videos = f.videos(4);
        std::reverse(videos.begin(), videos.end());
        videos[0].title = QStringLiteral("Concert");
        videos[1].rate = 1.5;
        videos[2].loop_start = 1000;
        videos[2].loop_end = 3000;
        videos[3].scale = 1.2;
        f.blocks_manager()->add_videos(videos);
        f.settle();
        GridState grid(GridMode::AUTO_COLS, false, 3);
        grid.is_featured = featured;
        if (featured)
            grid.featured_video = videos[1].id;
        f.grid()->set_grid_state(grid);
        f.run(QStringLiteral("set_disable_wheel_seek"), {true});
        f.run(QStringLiteral("set_shuffle_on_load"), {shuffle});
        const VideoList in_grid = f.blocks().videos();
        const QString file = path(QStringLiteral("round.tsls"));
        {
            DialogScript script({save_as(file)});
            QVERIFY(manager()->save_playlist());
        }

        f.window();
        QCOMPARE(f.run(QStringLiteral("is_shuffle_on_load")).toBool(), false);
        f.player().process_arguments({file});
        f.settle();
        VideoList expected = in_grid;
        if (shuffle)
            std::sort(expected.begin(), expected.end(),
                      [](const Video &a, const Video &b) { return a.uri.text() < b.uri.text(); });
        QCOMPARE(f.blocks().videos(), expected);
        QCOMPARE(f.grid()->grid_state(), grid);
        QCOMPARE(f.grid()->featured_block()->video_params()->id,
                 featured ? videos[1].id : f.blocks().first()->video_params()->id);
        QCOMPARE(f.run(QStringLiteral("is_disable_wheel_seek")).toBool(), true);
        QCOMPARE(f.run(QStringLiteral("is_shuffle_on_load")).toBool(), shuffle);
        QVERIFY(!manager()->is_changed());
    }
};

TESSELO_TEST_MAIN(tst_PlaylistManager)
#include "tst_playlist_manager.moc"
