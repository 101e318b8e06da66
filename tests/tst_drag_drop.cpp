// Drops on the main window (files, URLs, playlists, blocks of this window and of another
// instance, and payloads that are not what they claim), and the three ways of adding videos.

#include "dialogs/add_urls_dialog.h"
#include "models/playlist.h"
#include "models/video_block_mime.h"
#include "params/extensions.h"
#include "player/managers/add_videos_manager.h"
#include "player/managers/drag_n_drop_manager.h"

#include "grid_fixture.h"
#include "test_main.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QDrag>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>

using namespace tesselo;

namespace {

QStringList uris(const VideoList &videos)
{
    QStringList list;
    for (const Video &v : videos)
        list.append(v.uri.text());
    return list;
}

} // namespace

class tst_DragDrop : public QObject
{
    Q_OBJECT
private:
    grid_fixture::Fixture f;
    QTemporaryDir m_dir;

    DragNDropManager *dnd() const
    {
        return f.player().manager<DragNDropManager>(QStringLiteral("drag_n_drop"));
    }
    AddVideosManager *adder() const
    {
        return f.player().manager<AddVideosManager>(QStringLiteral("add_videos"));
    }

    // Offers the data to the window as a drag entering at the point and, when the window
    // accepts, drops it there. Returns whether the enter was accepted; `dropped` whether the
    // drop was taken.
    bool drag_and_drop(const QMimeData &data, const QPoint &pos, bool *dropped = nullptr) const
    {
        QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&f.player(), &enter);
        QDropEvent drop(pos, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        if (enter.isAccepted())
            QApplication::sendEvent(&f.player(), &drop);
        if (dropped)
            *dropped = drop.isAccepted();
        f.settle();
        return enter.isAccepted();
    }
    QPoint centre() const { return f.player().rect().center(); }

    // A payload as another program or instance could offer it.
    static std::unique_ptr<QMimeData> payload_data(const QByteArray &bytes)
    {
        auto data = std::make_unique<QMimeData>();
        data->setData(QString::fromLatin1(VIDEO_BLOCK_MIME_TYPE), bytes);
        return data;
    }

private Q_SLOTS:
    void initTestCase()
    {
        f.init_program();
        qRegisterMetaType<VideoList>("tesselo::VideoList");
        QApplication::setQuitOnLastWindowClosed(false);
        Settings().set(keys::playlist_track_changes, false);
    }
    void init() { f.window(); }
    void cleanup()
    {
        f.drop_window();
        QApplication::clipboard()->clear();
    }

    // What a drop of URLs or text adds: files and URLs in order; folders, garbage and
    // unsupported schemes are left out; a playlist among files stands for them all.
    void drop_uris_data()
    {
        QTest::addColumn<bool>("as_urls");
        QTest::addColumn<QStringList>("entries"); // "@N": media file N, "@dir": a folder
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("expected"); // block locations; "@N" as above

        QTest::newRow("two files")
            << true << QStringList{"@1", "@2"} << true << QStringList{"@1", "@2"};
        QTest::newRow("a file and a URL") << true << QStringList{"@3", "rtsp://example.com/live"}
                                          << true << QStringList{"@3", "rtsp://example.com/live"};
        // A folder stands for its videos (tst_video); this one holds none.
        QTest::newRow("a folder without videos: accepted, nothing added")
            << true << QStringList{"@dir"} << true << QStringList{};
        QTest::newRow("text: two URLs and garbage")
            << false
            << QStringList{"  rtsp://example.com/a  ", "not a thing at all", "rtmp://example.com/b"}
            << true << QStringList{"rtsp://example.com/a", "rtmp://example.com/b"};
        QTest::newRow("text: a path") << false << QStringList{"@4"} << true << QStringList{"@4"};
        QTest::newRow("text: garbage only is refused")
            << false << QStringList{"hello", "Rtsp://upper.case/scheme"} << false << QStringList{};
        QTest::newRow("two files and a playlist: only the playlist")
            << true << QStringList{"@1", "@playlist", "@2"} << true << QStringList{"@7"};
        QTest::newRow("a URL that is no video location: accepted, nothing added")
            << true << QStringList{"ftp://example.com/a.mp4"} << true << QStringList{};
    }
    void drop_uris()
    {
        QFETCH(bool, as_urls);
        QFETCH(QStringList, entries);
        QFETCH(bool, accepted);
        QFETCH(QStringList, expected);

        // The playlist holds media file 7 and has an upper-case suffix.
        const QString playlist_path = m_dir.filePath(QStringLiteral("dropped.TSLS"));
        Playlist playlist;
        playlist.videos = f.videos(1, false, 7);
        QVERIFY(playlist.save(playlist_path));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder")));

        auto resolve = [&](const QString &entry) {
            if (entry == QLatin1String("@dir"))
                return m_dir.filePath(QStringLiteral("folder"));
            if (entry == QLatin1String("@playlist"))
                return playlist_path;
            if (entry.startsWith(QLatin1Char('@')))
                return f.file(entry.mid(1).toInt());
            return entry;
        };
        QMimeData data;
        QStringList texts;
        for (const QString &e : entries)
            texts.append(resolve(e));
        if (as_urls) {
            QList<QUrl> urls;
            for (const QString &t : texts)
                urls.append(t.contains(QLatin1String("://")) ? QUrl(t) : QUrl::fromLocalFile(t));
            data.setUrls(urls);
        } else {
            data.setText(texts.join(QLatin1Char('\n')));
        }
        QStringList want;
        for (const QString &e : expected)
            want.append(resolve(e));

        QSignalSpy playlists(dnd(), &DragNDropManager::playlist_dropped);
        bool dropped = false;
        QCOMPARE(drag_and_drop(data, centre(), &dropped), accepted);
        QCOMPARE(dropped, accepted);
        QCOMPARE(uris(f.blocks().videos()), want);
        QCOMPARE(playlists.count(), entries.contains(QStringLiteral("@playlist")) ? 1 : 0);
    }

    // A block dragged onto another swaps the two in the collection and in the grid; onto itself
    // or onto no block it changes nothing.
    void swap_blocks_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target"); // -1: no block under the pointer
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<bool>("consumed");

        QTest::newRow("first onto third") << 0 << 2 << QList<int>{2, 1, 0} << true;
        QTest::newRow("third onto second") << 2 << 1 << QList<int>{0, 2, 1} << true;
        QTest::newRow("onto itself") << 1 << 1 << QList<int>{0, 1, 2} << true;
        QTest::newRow("onto no block") << 0 << -1 << QList<int>{0, 1, 2} << false;
    }
    void swap_blocks()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(QList<int>, order);
        QFETCH(bool, consumed);

        f.add(3, true);
        const QList<VideoBlock *> before = f.blocks().list();
        QList<QRect> cells;
        for (VideoBlock *b : before)
            cells.append(b->geometry());
        // No block: the pointer is outside the window when the drop arrives.
        const QPoint pos = target >= 0 ? cells[target].center() : QPoint(-20, -20);
        f.hover(pos);

        const auto mime = before[source]->drag_data().to_mime_data();
        QSignalSpy swapped(dnd(), &DragNDropManager::videos_swapped);
        bool dropped = false;
        QVERIFY(drag_and_drop(*mime, pos, &dropped));
        QCOMPARE(dropped, consumed);

        QList<VideoBlock *> want;
        for (int i : order)
            want.append(before[i]);
        QCOMPARE(f.blocks().list(), want);
        QCOMPARE(swapped.count(), source != target && target >= 0 ? 1 : 0);
        // The grid follows the new order: each block sits in the cell of the one it replaced.
        for (int i = 0; i < want.size(); ++i)
            QCOMPARE(want[i]->geometry(), cells[i]);
    }

    // A left press on a block and a move of at least the platform's drag distance drag the
    // active block's payload; a shorter move, or one without the button, starts nothing.
    void drag_start_data()
    {
        QTest::addColumn<int>("extra"); // beyond the drag distance
        QTest::addColumn<Qt::MouseButtons>("held");
        QTest::addColumn<bool>("dragged");

        QTest::newRow("at the drag distance") << 0 << Qt::MouseButtons(Qt::LeftButton) << true;
        QTest::newRow("one pixel short") << -1 << Qt::MouseButtons(Qt::LeftButton) << false;
        QTest::newRow("right button") << 10 << Qt::MouseButtons(Qt::RightButton) << false;
    }
    void drag_start()
    {
        QFETCH(int, extra);
        QFETCH(Qt::MouseButtons, held);
        QFETCH(bool, dragged);

        f.add(2, true);
        VideoBlock *block = f.blocks().at(1);
        const QPoint start = block->geometry().center();
        f.hover(start);
        const Qt::MouseButton button = held & Qt::LeftButton ? Qt::LeftButton : Qt::RightButton;
        QMouseEvent press(QEvent::MouseButtonPress, start, f.player().mapToGlobal(start), button,
                          held, Qt::NoModifier);
        QApplication::sendEvent(&f.player(), &press);

        std::optional<VideoBlockMime> carried;
        if (dragged)
            QTimer::singleShot(0, [&] {
                auto *drag = f.player().findChild<QDrag *>();
                QVERIFY(drag);
                carried = VideoBlockMime::from_mime_data(drag->mimeData());
                // Ends the drag where it began.
                QMouseEvent release(QEvent::MouseButtonRelease, start,
                                    f.player().mapToGlobal(start), Qt::LeftButton, Qt::NoButton,
                                    Qt::NoModifier);
                QApplication::sendEvent(&f.player(), &release);
            });
        const QPoint to = start + QPoint(QApplication::startDragDistance() + extra, 0);
        QMouseEvent move(QEvent::MouseMove, to, f.player().mapToGlobal(to), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(&f.player(), &move);
        f.settle();

        QCOMPARE(carried.has_value(), dragged);
        if (dragged) {
            QCOMPARE(carried->id, block->id());
            QCOMPARE(carried->video, *block->video_params());
        } else {
            QVERIFY(!f.player().findChild<QDrag *>());
        }
        QCOMPARE(f.blocks().at(1), block);
    }

    // Data under the payload's type can come from any program: it is read at most so far, must
    // be a whole valid payload, and a block of another instance becomes a video of its own here.
    void foreign_payloads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("malformed JSON") << QByteArray("{\"id\": \"b\", \"video\": {") << false;
        QTest::newRow("not a payload") << QByteArray("[1, 2, 3]") << false;
        QTest::newRow("a video that fails validation")
            << QByteArray("{\"id\": \"b\", \"video\": {\"uri\": \"/no/such/file.mp4\"}}") << false;
    }
    void foreign_payloads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        const auto data = payload_data(bytes);
        bool dropped = true;
        QCOMPARE(drag_and_drop(*data, centre(), &dropped), accepted);
        QCOMPARE(f.blocks().size(), 0);
        // A drop that arrives without an accepted enter (a synthetic one) is refused too.
        QDropEvent drop(centre(), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.player(), &drop);
        f.settle();
        QVERIFY(!drop.isAccepted());
        QCOMPARE(f.blocks().size(), 0);
    }

    void oversized_payload_is_refused()
    {
        Video video = f.videos(1).first();
        video.title = QString(VIDEO_BLOCK_MIME_MAX_BYTES, QLatin1Char('t'));
        const VideoBlockMime mime{QStringLiteral("elsewhere"), video};
        QVERIFY(mime.to_bytes().size() > VIDEO_BLOCK_MIME_MAX_BYTES);
        // The same record within the limit is taken: only the size refuses it.
        video.title = QStringLiteral("short");
        QVERIFY(VideoBlockMime::from_bytes(VideoBlockMime{mime.id, video}.to_bytes()));

        const auto data = payload_data(mime.to_bytes());
        QVERIFY(!drag_and_drop(*data, centre()));
        QDropEvent drop(centre(), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.player(), &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(f.blocks().size(), 0);
    }

    // A block of another instance opens here as a copy with its state and an id of its own.
    void block_from_another_instance()
    {
        f.add(1);
        Video video = f.videos(1, true, 5).first();
        video.current_position = 12345;
        video.rate = 2.5;
        video.title = QStringLiteral("From afar");
        // The other window's record may even share an id with a video of this one.
        video.id = f.blocks().first()->video_params()->id;
        const auto mime = VideoBlockMime{QStringLiteral("block-of-another-window"), video};
        const auto data = payload_data(mime.to_bytes());

        QSignalSpy dropped(dnd(), &DragNDropManager::videos_dropped);
        QVERIFY(drag_and_drop(*data, centre()));
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(f.blocks().size(), 2);
        const Video copy = *f.blocks().last()->video_params();
        QCOMPARE(copy.uri.text(), video.uri.text());
        QCOMPARE(copy.title, video.title);
        QCOMPARE(copy.rate, 2.5);
        QVERIFY(copy.id != video.id);
        QCOMPARE(copy.id.version(), QUuid::Random);
        const Video sent = dropped.first().first().value<VideoList>().first();
        QCOMPARE(sent.id, copy.id);
        QCOMPARE(sent.current_position, 12345);
    }

    // The platform may hand every drag from another program the same data object: each drag
    // that enters is read afresh, the moves and the drop of one drag reuse what its enter read.
    void data_object_reused_by_the_next_drag()
    {
        const auto valid = VideoBlockMime{QStringLiteral("elsewhere"), f.videos(1).first()};
        const auto data = payload_data(valid.to_bytes());
        QDragEnterEvent enter(centre(), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.player(), &enter);
        QVERIFY(enter.isAccepted());
        // Read once: bytes changed behind the drag's back after its enter are not read again.
        data->setData(QString::fromLatin1(VIDEO_BLOCK_MIME_TYPE), QByteArray("{garbage"));
        QDropEvent first(centre(), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.player(), &first);
        f.settle();
        QVERIFY(first.isAccepted());
        QCOMPARE(f.blocks().size(), 1);

        bool dropped = true;
        QVERIFY(!drag_and_drop(*data, centre(), &dropped));
        QDropEvent drop(centre(), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.player(), &drop);
        f.settle();
        QVERIFY(!drop.isAccepted());
        QCOMPARE(f.blocks().size(), 1);
    }

    // The file dialog: four filters in a fixed order; the chosen files become videos.
    void file_dialog()
    {
        const QStringList filters = add_files_name_filters();
        QCOMPARE(filters.size(), 4);
        QCOMPARE(filters[3], QStringLiteral("All (*.*)"));
        const struct
        {
            const char *name;
            const QSet<QString> &set;
        } expected[] = {{"Media", SUPPORTED_MEDIA_EXT},
                        {"Video", SUPPORTED_VIDEO_EXT},
                        {"Audio", SUPPORTED_AUDIO_EXT}};
        for (int i = 0; i < 3; ++i) {
            QStringList sorted = expected[i].set.values();
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(filters[i],
                     QStringLiteral("%1 (*.%2)")
                         .arg(QLatin1String(expected[i].name), sorted.join(QLatin1String(" *."))));
        }
        QVERIFY(filters[0].startsWith(QStringLiteral("Media (*.3g2 *.3ga *.3gp *.3gp2 *.3gpp ")));
        QCOMPARE(filters[0].count(QStringLiteral("*.")), SUPPORTED_MEDIA_EXT.size());

        QSignalSpy added(adder(), &AddVideosManager::videos_added);
        const QString chosen = f.file(3);
        QStringList seen_filters;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            seen_filters = d->nameFilters();
            d->selectFile(chosen);
            static_cast<QDialog *>(d)->accept(); // QFileDialog's own accept checks the files
        });
        f.run(QStringLiteral("add_videos"));
        f.settle();
        QCOMPARE(seen_filters, filters);
        QCOMPARE(added.count(), 1);
        QCOMPARE(uris(f.blocks().videos()), QStringList{chosen});

        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        f.run(QStringLiteral("add_videos"));
        QCOMPARE(added.count(), 1);
    }

    // The add-URLs dialog, driven as a user would: typed or pasted lines, the expand switch,
    // OK or Cancel.
    void url_dialog_data()
    {
        QTest::addColumn<bool>("expand");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("error");

        QTest::newRow("one line") << false << "  rtsp://example.com/a  " << true
                                  << QStringList{"rtsp://example.com/a"} << QString();
        QTest::newRow("several lines, garbage left out")
            << true << "rtsp://example.com/a\n\n  garbage  \nudp://example.com:1234" << true
            << QStringList{"rtsp://example.com/a", "udp://example.com:1234"} << QString();
        QTest::newRow("nothing valid")
            << false << "ftp://example.com/a" << true << QStringList{} << "No valid URLs found!";
        QTest::newRow("empty input") << false << "   " << true << QStringList{} << QString();
        QTest::newRow("cancelled")
            << false << "rtsp://example.com/a" << false << QStringList{} << QString();
    }
    void url_dialog()
    {
        QFETCH(bool, expand);
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(QStringList, expected);
        QFETCH(QString, error);

        QSignalSpy added(adder(), &AddVideosManager::videos_added);
        QSignalSpy errors(adder(), &AddVideosManager::error);
        QString title, info;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<QAddURLsDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            title = d->windowTitle();
            info = d->info_label()->text();
            if (expand)
                d->expand_button()->click();
            QCOMPARE(d->expand_button()->text(), expand ? QStringLiteral("-") : "+");
            if (expand)
                d->text_edit()->setPlainText(typed);
            else
                d->line_edit()->setText(typed);
            if (ok)
                d->accept();
            else
                d->reject();
        });
        f.run(QStringLiteral("add_urls"));
        f.settle();
        QCOMPARE(title, QStringLiteral("Add URL(s)"));
        QVERIFY2(info.startsWith(QStringLiteral("Supported URL schemas: http, https, mms, mmsh, "
                                                "rtmp, rtp, rtsp, udp<br>Supported sites: <a ")),
                 qPrintable(info));
        QVERIFY(info.indexOf(QLatin1String(">Streamlink</a>, <a ")) > 0);
        QVERIFY(info.endsWith(QLatin1String(">yt-dlp</a>")));
        QCOMPARE(uris(f.blocks().videos()), expected);
        QCOMPARE(added.count(), expected.isEmpty() ? 0 : 1);
        QCOMPARE(errors.count(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty())
            QCOMPARE(errors.first().first().toString(), error);
    }

    // The dialog's own switches: expand carries the first URL over, Paste follows the clipboard
    // and picks the input by the number of lines.
    void url_dialog_inputs()
    {
        QAddURLsDialog d(&f.player(), QStringLiteral("t"), {}, {});
        QApplication::clipboard()->setText(QStringLiteral("  \n "));
        QTest::qWait(2 * QAddURLsDialog::CLIPBOARD_CHECK_TIMER_MS);
        QVERIFY(!d.paste_button()->isEnabled());
        QApplication::clipboard()->setText(QStringLiteral("rtsp://a/1\nrtsp://a/2\n"));
        QTRY_VERIFY(d.paste_button()->isEnabled());

        d.line_edit()->setText(QStringLiteral(" rtsp://a/0 "));
        d.paste_button()->click();
        QVERIFY(d.is_expanded());
        QCOMPARE(d.expand_button()->text(), QStringLiteral("-"));
        QCOMPARE(d.urls(), (QStringList{"rtsp://a/1", "rtsp://a/2"}));

        d.expand_button()->click(); // back to one line with the first URL
        QVERIFY(!d.is_expanded());
        QCOMPARE(d.line_edit()->text(), QStringLiteral("rtsp://a/1"));
        QCOMPARE(d.urls(), QStringList{"rtsp://a/1"});

        QApplication::clipboard()->setText(QStringLiteral("  rtsp://b/1  "));
        d.expand_button()->click();
        d.paste_button()->click(); // one line: back to the single-line input
        QVERIFY(!d.is_expanded());
        QCOMPARE(d.urls(), QStringList{"rtsp://b/1"});
        for (QAbstractButton *b : d.findChild<QDialogButtonBox *>()->buttons())
            QVERIFY(b->icon().isNull());

        // "+" after one URL: the next one typed goes on a line of its own.
        d.line_edit()->setText(QStringLiteral("rtsp://c/1"));
        d.expand_button()->click();
        QTest::keyClicks(d.text_edit(), QStringLiteral("rtsp://c/2"));
        QCOMPARE(d.urls(), (QStringList{"rtsp://c/1", "rtsp://c/2"}));
    }

    // The clipboard: URLs and existing files from its text, in order.
    void clipboard_data()
    {
        QTest::addColumn<QString>("text"); // "@N": media file N
        QTest::addColumn<bool>("full");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("error");

        QTest::newRow("URLs and paths")
            << " rtsp://example.com/a\n@2\n\nnonsense\n@5 \nrtmp://example.com/b" << true
            << QStringList{"rtsp://example.com/a", "@2", "@5", "rtmp://example.com/b"} << QString();
        QTest::newRow("nothing usable") << "hello\nworld" << false << QStringList{} << QString();
        QTest::newRow("empty") << "" << false << QStringList{} << QString();
        QTest::newRow("URLs that are no video locations")
            << "ftp://example.com/a\nfile://x/y" << true << QStringList{}
            << "No valid URLs or files found!";
    }
    void clipboard()
    {
        QFETCH(QString, text);
        QFETCH(bool, full);
        QFETCH(QStringList, expected);
        QFETCH(QString, error);
        auto resolve = [this](QString t) {
            for (int i = 9; i >= 0; --i)
                t.replace(QStringLiteral("@%1").arg(i), f.file(i));
            return t;
        };
        QApplication::clipboard()->setText(resolve(text));
        QCOMPARE(f.run(QStringLiteral("is_clipboard_full")).toBool(), full);

        QSignalSpy errors(adder(), &AddVideosManager::error);
        f.run(QStringLiteral("add_from_clipboard"));
        f.settle();
        QStringList want;
        for (const QString &e : expected)
            want.append(resolve(e));
        QCOMPARE(uris(f.blocks().videos()), want);
        QCOMPARE(errors.count(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty())
            QCOMPARE(errors.first().first().toString(), error);
    }
};

TESSELO_TEST_MAIN(tst_DragDrop)
#include "tst_drag_drop.moc"
