// The window state manager and the cursor hiding, on the dummy driver: pausing on minimise,
// a playlist's window state applied and saved back, the accepted close, and the cursor hidden
// after its timeout and shown on the next activity. The suite runs twice: on the offscreen
// platform, and on an X server with a real window manager (tests/run_with_wm.sh), where
// minimising and full screen really happen and the window manager's own minimise is tried.

#include "models/playlist.h"
#include "models/setting_records.h"
#include "models/video_fields.h"
#include "player/managers/mouse_hide_manager.h"
#include "player/managers/playlist_manager.h"
#include "player/managers/window_state_manager.h"

#include "grid_fixture.h"
#include "test_main.h"
#include "test_waits.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QX11Info>

#include <xcb/xcb.h>

using namespace grid_fixture;

namespace {
bool paused(const VideoBlock *b)
{
    return b->video_params()->is_paused;
}
bool cursor_hidden()
{
    const QCursor *c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::BlankCursor;
}
bool under_window_manager()
{
    return qEnvironmentVariableIsSet("TESSELO_TEST_WM") &&
           QGuiApplication::platformName() == QLatin1String("xcb");
}

// A window manager applies state changes later, and its answer to an earlier request can
// overwrite a newer one: wait until the window's state and frame stay the same for a while.
void wait_for_window_manager(QWidget &w)
{
    Fixture::settle();
    if (!under_window_manager())
        return;
    QElapsedTimer total;
    total.start();
    QRect geometry = w.geometry();
    Qt::WindowStates state = w.windowState();
    QElapsedTimer stable;
    stable.start();
    while (stable.elapsed() < 300 && total.elapsed() < 5000) {
        QTest::qWait(20);
        if (w.geometry() != geometry || w.windowState() != state) {
            geometry = w.geometry();
            state = w.windowState();
            stable.restart();
        }
    }
}

// A property of the window as the X server holds it (the window manager writes these).
QString x_property(const QWidget &w, const char *name)
{
    QProcess xprop;
    xprop.start(
        QStringLiteral("xprop"),
        {QStringLiteral("-id"), QString::number(w.window()->winId()), QString::fromLatin1(name)});
    xprop.waitForFinished(5000);
    return QString::fromLocal8Bit(xprop.readAllStandardOutput());
}

// Keys typed on the X server's keyboard (a US layout), as a user types them: through the window
// manager and Qt's own reading of the layout, which synthetic key events skip.
void type_keys(const QString &keys)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
    QVERIFY(xdotool.waitForFinished(5000));
    QCOMPARE(xdotool.exitCode(), 0);
}

QString record_text(const VideoBlock *b, const QString &field)
{
    return find_video_field(field)->write(*b->video_params()).dump();
}

// The visible top-level windows of a process (those whose name matches, when one is given), as
// xdotool finds them.
QStringList windows_of(qint64 pid, const QString &name = QString())
{
    QStringList args{QStringLiteral("search"), QStringLiteral("--all"),
                     QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                     QString::number(pid)};
    if (!name.isEmpty())
        args << QStringLiteral("--name") << name;
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), args);
    xdotool.waitForFinished(5000);
    return QString::fromLatin1(xdotool.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A window's place and size on the screen, as the X server has them.
QRect x_geometry(const QString &window)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    xwininfo.waitForFinished(5000);
    const QString out = QString::fromLatin1(xwininfo.readAllStandardOutput());
    auto value = [&](const char *label) {
        const QRegularExpression re(QLatin1String(label) + QStringLiteral(":\\s*(-?\\d+)"));
        return re.match(out).captured(1).toInt();
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                 value("Height"));
}

// What a taskbar or title-bar button does: ask the window manager to iconify the window.
void window_manager_iconify(QWidget &w)
{
    xcb_connection_t *c = QX11Info::connection();
    const QByteArray name("WM_CHANGE_STATE");
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, name.size(), name.constData()), nullptr);
    QVERIFY(atom);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(w.window()->winId());
    event.type = atom->atom;
    event.data.data32[0] = 3; // IconicState
    free(atom);
    xcb_send_event(c, 0, QX11Info::appRootWindow(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
}
} // namespace

class TestWindowState : public QObject
{
    Q_OBJECT
    Fixture f;
    QTemporaryDir m_dir;

    WindowStateManager *window_state() const
    {
        return f.player().manager<WindowStateManager>(QStringLiteral("window_state"));
    }
    PlaylistManager *playlist() const
    {
        return f.player().manager<PlaylistManager>(QStringLiteral("playlist"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        f.init_program();
        Settings().set(keys::playlist_track_changes, false);
    }
    void init()
    {
        f.window();
        window_state()->set_exit_handler([] { QFAIL("unexpected exit"); });
    }
    void cleanup()
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        f.drop_window();
    }

    // Minimising pauses what plays; restoring resumes only that, and only blocks still there.
    void pause_on_minimize_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void pause_on_minimize()
    {
        QFETCH(bool, enabled);
        Settings().set(keys::player_pause_minimized, enabled);
        f.blocks_manager()->add_videos(f.videos(1, true) + f.videos(3, false, 1));
        f.settle();
        f.player().showMinimized();
        f.settle();
        QCOMPARE(paused(f.blocks().at(0)), true);
        for (int i = 1; i < 4; ++i)
            QCOMPARE(paused(f.blocks().at(i)), enabled);
        f.blocks().at(3)->close();
        f.delete_later_now();
        f.player().showNormal();
        f.settle();
        QCOMPARE(f.blocks().size(), 3);
        QVERIFY(paused(f.blocks().at(0)));
        QVERIFY(!paused(f.blocks().at(1)));
        QVERIFY(!paused(f.blocks().at(2)));
        Settings().set(keys::player_pause_minimized, true);
    }

    // A playlist's window state is applied when it is loaded and is what the window saves.
    void playlist_window_state()
    {
        Settings().set(keys::playlist_save_window, true);
        f.add(1);
        f.player().setGeometry(QRect(QPoint(40, 50), QSize(900, 600)));
        f.settle();
        const WindowState saved = f.player().context().value(ctx::window_state);
        QVERIFY(!saved.is_fullscreen && !saved.is_maximized && !saved.geometry.isEmpty());
        Playlist p = playlist()->current_playlist();
        QCOMPARE(p.window_state, std::optional<WindowState>(saved));
        const QString file = m_dir.filePath(QStringLiteral("w.tsls"));
        QVERIFY(p.save(file));
        QVERIFY(p.dumps().value().contains(QStringLiteral("window_state")));

        f.player().setGeometry(QRect(QPoint(10, 10), QSize(1000, 700)));
        f.settle();
        playlist()->load_playlist_file(file);
        f.settle();
        QCOMPARE(f.player().size(), QSize(900, 600));
        QCOMPARE(playlist()->current_playlist().window_state, std::optional<WindowState>(saved));
        Settings().set(keys::playlist_save_window, false);
    }

    // A state saved from full screen over a maximised window comes back in full screen and
    // leaves it maximised; an unusable geometry text leaves the geometry and still applies the
    // state.
    void restored_states_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("fullscreen");
        QTest::addColumn<bool>("valid_geometry");
        QTest::newRow("full screen over maximised") << true << true << true;
        QTest::newRow("full screen over normal") << false << true << true;
        QTest::newRow("maximised") << true << false << true;
        QTest::newRow("maximised, bad geometry") << true << false << false;
    }
    void restored_states()
    {
        QFETCH(bool, maximized);
        QFETCH(bool, fullscreen);
        QFETCH(bool, valid_geometry);
        const QRect normal(QPoint(30, 30), QSize(800, 500));
        f.player().setGeometry(normal);
        wait_for_window_manager(f.player());
        if (maximized)
            f.player().showMaximized();
        if (fullscreen)
            f.run(QStringLiteral("fullscreen"));
        wait_for_window_manager(f.player());
        WindowState state = f.player().context().value(ctx::window_state);
        QCOMPARE(state.is_fullscreen, fullscreen);
        QCOMPARE(state.is_maximized, maximized);
        if (!valid_geometry)
            state.geometry = QStringLiteral("not base64 *");
        if (fullscreen)
            f.run(QStringLiteral("fullscreen"));
        f.player().showNormal();
        f.player().setGeometry(QRect(QPoint(10, 10), QSize(1000, 650)));
        wait_for_window_manager(f.player());

        window_state()->restore_window_state(state);
        wait_for_window_manager(f.player());
        QCOMPARE(f.player().isFullScreen(), fullscreen);
        QCOMPARE(f.player().context().value(ctx::is_maximized_pre_fullscreen),
                 fullscreen && maximized);
        const WindowState now = f.player().context().value(ctx::window_state);
        QCOMPARE(now.is_fullscreen, fullscreen);
        QCOMPARE(now.is_maximized, maximized);
        if (fullscreen) {
            f.run(QStringLiteral("fullscreen"));
            wait_for_window_manager(f.player());
            QVERIFY(!f.player().isFullScreen());
        }
        QCOMPARE(f.player().isMaximized(), maximized);
        if (!maximized)
            QCOMPARE(f.player().size(), normal.size());
    }

    // An accepted close closes the blocks, shrinks a normal window to its minimum size (a
    // maximised one keeps its size), tells the listeners, hides the window and ends the process.
    void close_ends_the_program_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }
    void close_ends_the_program()
    {
        QFETCH(bool, maximized);
        f.add(2);
        if (maximized)
            f.player().showMaximized();
        f.settle();
        const QSize before = f.player().size();
        QVERIFY(before != f.player().minimumSize());
        QStringList seen;
        connect(window_state(), &WindowStateManager::closing, this, [&] {
            seen << QStringLiteral("closing");
            QVERIFY(f.player().isVisible());
            QVERIFY(f.blocks().isEmpty());
            QCOMPARE(f.player().size(), maximized ? before : f.player().minimumSize());
        });
        window_state()->set_exit_handler([&] {
            seen << QStringLiteral("exit");
            QVERIFY(!f.player().isVisible());
        });
        f.run(QStringLiteral("close"));
        QCOMPARE(seen, (QStringList{QStringLiteral("closing"), QStringLiteral("exit")}));
    }

    // With a window manager: its own minimise (as from a taskbar) pauses what plays, and
    // restoring resumes it; full screen really covers the screen and comes back to the
    // window's normal frame.
    void real_minimise_and_full_screen()
    {
        if (!under_window_manager())
            QSKIP("needs an X server with a window manager (tests/run_with_wm.sh)");
        Settings().set(keys::player_pause_minimized, true);
        f.add(2);
        const QRect normal(QPoint(60, 60), QSize(800, 500));
        f.player().setGeometry(normal);
        f.player().activateWindow();
        wait_for_window_manager(f.player());
        QVERIFY(!paused(f.blocks().at(0)) && !paused(f.blocks().at(1)));

        window_manager_iconify(f.player());
        QTRY_VERIFY_WITH_TIMEOUT(f.player().isMinimized(), 5000);
        QVERIFY(x_property(f.player(), "WM_STATE").contains(QLatin1String("Iconic")));
        QTRY_VERIFY(paused(f.blocks().at(0)) && paused(f.blocks().at(1)));
        f.player().showNormal();
        f.player().activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!f.player().isMinimized(), 5000);
        QTRY_VERIFY(!paused(f.blocks().at(0)) && !paused(f.blocks().at(1)));
        wait_for_window_manager(f.player());

        const QRect before = f.player().geometry();
        f.run(QStringLiteral("fullscreen"));
        wait_for_window_manager(f.player());
        QVERIFY(f.player().isFullScreen());
        QVERIFY(x_property(f.player(), "_NET_WM_STATE")
                    .contains(QLatin1String("_NET_WM_STATE_FULLSCREEN")));
        QCOMPARE(f.player().geometry(), f.player().screen()->geometry());
        f.run(QStringLiteral("fullscreen"));
        wait_for_window_manager(f.player());
        QVERIFY(!f.player().isFullScreen());
        QVERIFY(!x_property(f.player(), "_NET_WM_STATE")
                     .contains(QLatin1String("_NET_WM_STATE_FULLSCREEN")));
        QCOMPARE(f.player().geometry(), before);
    }

    // Real key presses of a US keyboard reach their command under a window manager: F11 (as
    // well as F) toggles full screen, the media play key plays the cell under the pointer and
    // with Shift every cell, and the zoom keys of every cell can be typed at all.
    void real_keys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<int>("others_changed");
        QTest::newRow("F11") << "F11"
                             << "fullscreen" << 0;
        QTest::newRow("F") << "f"
                           << "fullscreen" << 0;
        QTest::newRow("play key: the active cell") << "XF86AudioPlay"
                                                   << "is_paused" << 0;
        QTest::newRow("Shift and the play key: every cell") << "shift+XF86AudioPlay"
                                                            << "is_paused" << 2;
        QTest::newRow("+ (Shift+=): the active cell") << "shift+equal"
                                                      << "scale" << 0;
        QTest::newRow("Alt and +: every cell") << "alt+shift+equal"
                                               << "scale" << 2;
        QTest::newRow("Alt and -: every cell") << "alt+minus"
                                               << "scale" << 2;
        QTest::newRow("Alt and * (Shift+8): every cell") << "alt+shift+8"
                                                         << "scale" << 2;
    }
    void real_keys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, probe);
        QFETCH(int, others_changed);
        if (!under_window_manager())
            QSKIP("needs an X server with a window manager (tests/run_with_wm.sh)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool types the keys");
        f.add(3, true);
        f.player().setGeometry(QRect(QPoint(60, 60), QSize(900, 300)));
        f.player().activateWindow();
        wait_for_window_manager(f.player());
        QTRY_VERIFY_WITH_TIMEOUT(f.player().isActiveWindow(), 5000);
        if (probe == QLatin1String("scale")) // something to zoom from in every cell
            f.run(QStringLiteral("all"), {QStringLiteral("scale_increase")});
        f.hover(f.blocks().at(1));
        QCOMPARE(f.active_manager()->active_block(), f.blocks().at(1));

        if (probe == QLatin1String("fullscreen")) {
            type_keys(keys);
            QTRY_VERIFY_WITH_TIMEOUT(f.player().isFullScreen(), 5000);
            wait_for_window_manager(f.player());
            QVERIFY(x_property(f.player(), "_NET_WM_STATE")
                        .contains(QLatin1String("_NET_WM_STATE_FULLSCREEN")));
            type_keys(keys);
            QTRY_VERIFY_WITH_TIMEOUT(!f.player().isFullScreen(), 5000);
            wait_for_window_manager(f.player());
            return;
        }
        QStringList before;
        for (const VideoBlock *b : f.blocks())
            before << record_text(b, probe);
        type_keys(keys);
        QTRY_VERIFY_WITH_TIMEOUT(record_text(f.blocks().at(1), probe) != before.at(1), 5000);
        f.settle();
        int changed = 0;
        for (int i : {0, 2})
            changed += record_text(f.blocks().at(i), probe) != before.at(i) ? 1 : 0;
        QCOMPARE(changed, others_changed);
    }

    // The window is named in both the ICCCM and the EWMH property, for every kind of tool.
    void window_names()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QTRY_VERIFY(x_property(f.player(), "WM_NAME").contains(QLatin1String("\"Tesselo\"")));
        QVERIFY(x_property(f.player(), "_NET_WM_NAME").contains(QLatin1String("\"Tesselo\"")));
    }

    // The program as a user starts it: a first start with 16 videos opens a window with room for
    // them, and the warning about an argument it cannot open appears over that window; the
    // window's place and size at its close come back at the next start.
    void program_starts_where_it_was_closed()
    {
        if (!under_window_manager())
            QSKIP("needs an X server with a window manager (tests/run_with_wm.sh)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool finds the windows and types the keys");
        // The program's own data folder, with the dummy driver and nothing remembered.
        QTemporaryDir data;
        QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("korvane/Tesselo"))));
        {
            QSettings ini(data.filePath(QStringLiteral("korvane/Tesselo/settings.ini")),
                          QSettings::IniFormat);
            ini.setValue(QStringLiteral("player/video_driver"), QStringLiteral("dummy"));
            ini.setValue(QStringLiteral("player/one_instance"), false);
            ini.setValue(QStringLiteral("playlist/track_changes"), false);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        QStringList args;
        for (int i = 0; i < 16; ++i)
            args << f.file(i);
        args << QStringLiteral("/nonexistent/not-a-video.mp4");
        auto start = [&](const QStringList &arguments) {
            auto *program = new QProcess(this);
            program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            program->setProcessEnvironment(environment);
            program->start(QStringLiteral(TESSELO_BINARY), arguments);
            return program;
        };
        // The largest of the program's windows (the main window; a box is smaller).
        auto main_window = [&](QProcess *program) {
            QString id;
            for (int i = 0; i < 100 && id.isEmpty(); ++i) {
                int largest = 0;
                for (const QString &w : windows_of(program->processId())) {
                    const QRect g = x_geometry(w);
                    if (g.width() * g.height() > largest) {
                        largest = g.width() * g.height();
                        id = w;
                    }
                }
                QTest::qWait(100);
            }
            return id;
        };

        QProcess *first = start(args);
        const QString window = main_window(first);
        QVERIFY(!window.isEmpty());
        QString warning;
        for (int i = 0; i < 100 && warning.isEmpty(); ++i) {
            warning = windows_of(first->processId(), QStringLiteral("^Warning")).value(0);
            QTest::qWait(100);
        }
        QVERIFY(!warning.isEmpty());
        // The window manager places and decorates both: the window at least 4x4 cells of the
        // clip and on the screen, the box over its middle.
        QRect opened;
        QRect box;
        const auto placed = [&] {
            opened = x_geometry(window);
            box = x_geometry(warning);
            const QPoint off = box.center() - opened.center();
            return opened.width() >= 4 * 320 && opened.height() >= 4 * 180 &&
                   QGuiApplication::primaryScreen()->availableGeometry().contains(opened) &&
                   opened.contains(box) && qAbs(off.x()) < opened.width() / 4 &&
                   qAbs(off.y()) < opened.height() / 4;
        };
        QVERIFY2(QTest::qWaitFor(placed, 5000),
                 qPrintable(QStringLiteral("box at %1,%2, window at %3,%4 %5x%6")
                                .arg(box.x())
                                .arg(box.y())
                                .arg(opened.x())
                                .arg(opened.y())
                                .arg(opened.width())
                                .arg(opened.height())));
        type_keys(QStringLiteral("Return")); // the box goes
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("windowsize"), window, QStringLiteral("1000"),
                           QStringLiteral("600"), QStringLiteral("windowmove"), window,
                           QStringLiteral("200"), QStringLiteral("150")});
        // Resized and moved: the window manager has answered both requests.
        QRect moved;
        QTRY_VERIFY_WITH_TIMEOUT((moved = x_geometry(window)).size() == QSize(1000, 600) &&
                                     moved.topLeft() != opened.topLeft(),
                                 5000);
        QCOMPARE(moved.size(), QSize(1000, 600));
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window,
                           QStringLiteral("key"), QStringLiteral("q")});
        QVERIFY(first->waitForFinished(10000));

        QProcess *second = start({});
        const QString again = main_window(second);
        QVERIFY(!again.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(x_geometry(again), moved, 5000);
        second->kill();
        second->waitForFinished(5000);
    }

    // The state at the window's close comes back at the next start: a normal window at its
    // place, a maximised or full-screen one so, a minimised one not minimised, one that lay off
    // the screen within the screen's available area; with the setting off, the default size.
    void remembered_window_state_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("remember");
        for (const char *state : {"normal", "maximised", "full screen", "minimised", "off screen"})
            QTest::newRow(state) << QString::fromLatin1(state) << true;
        QTest::newRow("setting off") << "normal" << false;
    }
    void remembered_window_state()
    {
        QFETCH(QString, state);
        QFETCH(bool, remember);
        const bool off_screen = state == QLatin1String("off screen");
        if (off_screen && under_window_manager())
            QSKIP("a window manager keeps windows on the screen itself");
        Settings().set(keys::player_remember_window, remember);
        Settings().reset(keys::player_window_state.name);
        const QRect normal(QPoint(70, 80), QSize(660, 410));
        f.player().setGeometry(off_screen ? QRect(QPoint(5000, 4000), QSize(3000, 2000)) : normal);
        wait_for_window_manager(f.player());
        if (state == QLatin1String("maximised"))
            f.player().showMaximized();
        if (state == QLatin1String("full screen"))
            f.run(QStringLiteral("fullscreen"));
        if (state == QLatin1String("minimised"))
            f.player().showMinimized();
        wait_for_window_manager(f.player());
        window_state()->set_exit_handler([] {});
        f.run(QStringLiteral("close"));

        Player next;
        next.commands().run(QStringLiteral("place_at_start"), {0});
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        wait_for_window_manager(next);
        Settings().set(keys::player_remember_window, true);
        QVERIFY(!next.isMinimized());
        QCOMPARE(next.isMaximized(), remember && state == QLatin1String("maximised"));
        QCOMPARE(next.isFullScreen(), remember && state == QLatin1String("full screen"));
        const QRect area = next.screen()->availableGeometry();
        if (!remember) {
            QCOMPARE(next.size(), PLAYER_INITIAL_SIZE);
        } else if (off_screen) {
            const auto text = [](const QRect &r) {
                return QStringLiteral("%1,%2 %3x%4")
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height());
            };
            // Placed before it is shown, when the frame the window manager adds is not known:
            // no larger than the area, and starting within it.
            QVERIFY2(next.size().boundedTo(area.size()) == next.size() &&
                         area.contains(next.geometry().topLeft()),
                     qPrintable(text(next.geometry()) + QStringLiteral(" in ") + text(area)));
        } else if (state == QLatin1String("normal") || state == QLatin1String("minimised")) {
            QCOMPARE(next.geometry(), normal);
        }
    }

    // A first start sizes the window for its videos: 16 cells of a useful size, or the whole
    // screen when they need more than it has.
    void first_start_fits_its_videos_data()
    {
        QTest::addColumn<int>("videos");
        QTest::newRow("none") << 0;
        QTest::newRow("16") << 16;
        QTest::newRow("100") << 100;
    }
    void first_start_fits_its_videos()
    {
        QFETCH(int, videos);
        Settings().reset(keys::player_window_state.name);
        Player next;
        next.commands().run(QStringLiteral("place_at_start"), {videos});
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        wait_for_window_manager(next);
        const QRect area = next.screen()->availableGeometry();
        if (videos == 0) {
            QCOMPARE(next.size(), PLAYER_INITIAL_SIZE);
        } else if (videos == 16 && area.width() >= 1280 && area.height() >= 720) {
            QVERIFY(!next.isMaximized());
            QVERIFY(next.width() >= 1280 && next.height() >= 720);
            QVERIFY(area.contains(next.frameGeometry()));
        } else {
            QVERIFY(next.isMaximized());
        }
    }

    // Esc (minimise) in full screen leaves full screen first; pressed again, it minimises.
    void escape_leaves_full_screen_first()
    {
        f.add(1);
        f.run(QStringLiteral("fullscreen"));
        QTRY_VERIFY(f.player().isFullScreen());
        f.run(QStringLiteral("minimize"));
        QTRY_VERIFY(!f.player().isFullScreen());
        QVERIFY(!f.player().isMinimized());
        f.run(QStringLiteral("minimize"));
        QTRY_VERIFY(f.player().isMinimized());
        f.player().showNormal();
    }

    // Videos handed over by a second start bring an iconic window back, as it was.
    void handed_over_videos_restore_a_minimised_window()
    {
        if (!under_window_manager())
            QSKIP("needs an X server with a window manager (tests/run_with_wm.sh)");
        f.add(2);
        f.player().setGeometry(QRect(QPoint(60, 60), QSize(800, 500)));
        f.player().activateWindow();
        wait_for_window_manager(f.player());
        f.player().showMaximized();
        wait_for_window_manager(f.player());
        QVERIFY(f.player().isMaximized());
        window_manager_iconify(f.player());
        QTRY_VERIFY_WITH_TIMEOUT(f.player().isMinimized(), 5000);

        playlist()->process_arguments({f.file(2)});
        QTRY_VERIFY_WITH_TIMEOUT(!f.player().isMinimized(), 5000);
        wait_for_window_manager(f.player());
        QVERIFY(!x_property(f.player(), "WM_STATE").contains(QLatin1String("Iconic")));
        QVERIFY(f.player().isMaximized());
        QCOMPARE(f.blocks().size(), 3);
        f.player().showNormal();
        wait_for_window_manager(f.player());
    }

    // Stay on top is set before the window is first shown, except on Linux.
    void stay_on_top()
    {
        Settings().set(keys::player_stay_on_top, true);
        Player window;
        Settings().set(keys::player_stay_on_top, false);
#ifdef Q_OS_LINUX
        QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
#else
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
#endif
    }

    // The cursor goes after the timeout, only with videos and without a popup open, and any
    // activity brings it back.
    void cursor_hiding()
    {
        Settings().set(keys::misc_mouse_hide_timeout, 1);
        qApp->installEventFilter(&f.player());
        auto *hide = f.player().manager<MouseHideManager>(QStringLiteral("mouse_hide"));
        hide->show_cursor();
        // Past the hide time-out: without videos the cursor stays.
        QTest::qWait(1000 * Settings().get(keys::misc_mouse_hide_timeout) + test_waits::SETTLED_MS);
        QVERIFY(!cursor_hidden()); // no videos
        QVERIFY(!hide->is_timer_active());

        f.add(1);
        QVERIFY(hide->is_timer_active());
        QTRY_VERIFY_WITH_TIMEOUT(cursor_hidden(), 3000);
        QTest::keyClick(&f.player(), Qt::Key_Shift);
        QVERIFY(!cursor_hidden());
        QTRY_VERIFY_WITH_TIMEOUT(cursor_hidden(), 3000);
        f.hover(QPoint(10, 10));
        QVERIFY(!cursor_hidden());

        QMenu menu(&f.player());
        menu.addAction(QStringLiteral("x"));
        menu.popup(f.player().mapToGlobal(QPoint(20, 20)));
        QTRY_VERIFY(QApplication::activePopupWidget());
        hide->show_cursor();
        QTRY_VERIFY_WITH_TIMEOUT(!hide->is_timer_active(), 3000);
        QVERIFY(!cursor_hidden());
        menu.close();
        qApp->removeEventFilter(&f.player());
        Settings().set(keys::misc_mouse_hide_timeout, 5);
    }
};

TESSELO_TEST_MAIN(TestWindowState)
#include "tst_window_state.moc"
