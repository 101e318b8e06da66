#include "player/managers/window_state_manager.h"

#include "dialogs/about_dialog.h"
#include "dialogs/custom_message_box.h"
#include "models/setting_records.h"
#include "player/managers/grid_manager.h"
#include "utils/crash.h"
#include "utils/logging.h"
#include "utils/qt_helpers.h"
#include "utils/settings.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace tesselo {

WindowStateManager::WindowStateManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{
    context.set(ctx::is_maximized_pre_fullscreen, false);
    context.set_computed<WindowState>(ctx::window_state, [this] { return window_state(); });
    m_exit = [] { force_terminate(0); };
}

void WindowStateManager::init()
{
#ifndef Q_OS_LINUX
    if (Settings().get(keys::player_stay_on_top))
        window()->setWindowFlag(Qt::WindowStaysOnTopHint, true);
#endif
}

WindowState WindowStateManager::window_state() const
{
    const QWidget *w = window();
    WindowState state;
    state.is_fullscreen = w->isFullScreen();
    state.is_maximized = w->isMaximized() ||
                         (state.is_fullscreen && context().value(ctx::is_maximized_pre_fullscreen));
    state.geometry = QString::fromLatin1(w->saveGeometry().toBase64());
    return state;
}

QWidget *WindowStateManager::window() const
{
    return qobject_cast<QWidget *>(parent());
}

CommandMap WindowStateManager::commands()
{
    auto run = [](auto fn) {
        return [fn](const QVariantList &) {
            fn();
            return QVariant();
        };
    };
    return {
        {QStringLiteral("minimize"), run([this] { minimize(); })},
        {QStringLiteral("close"), run([this] { close(); })},
        {QStringLiteral("fullscreen"), run([this] { fullscreen(); })},
        {QStringLiteral("about"), run([this] { AboutDialog::show_about(window()); })},
        {QStringLiteral("warning"),
         [this](const QVariantList &args) {
             warning(args.value(0).toString());
             return QVariant();
         }},
        {QStringLiteral("error"),
         [this](const QVariantList &args) {
             error(args.value(0).toString());
             return QVariant();
         }},
        {QStringLiteral("place_at_start"),
         [this](const QVariantList &args) {
             place_at_start(args.value(0).toInt());
             return QVariant();
         }},
        {QStringLiteral("is_fullscreen"),
         [this](const QVariantList &) { return QVariant(is_fullscreen()); }},
    };
}

void WindowStateManager::set_minimum_size(const QSize &size)
{
    QWidget *w = window();
    QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    QSize clamped = size;
    if (screen)
        clamped = size.boundedTo(screen->availableGeometry().size());
    w->setMinimumSize(clamped);
}

void WindowStateManager::activate_window()
{
    QWidget *w = window();
    // Videos handed over while the window is iconic: it comes back in the state it had
    // (maximised, full screen) before it is raised.
    if (w->isMinimized() || !w->isVisible()) {
        w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        w->show();
    }
    w->raise();
    w->activateWindow();
}

void WindowStateManager::restore_to_minimum()
{
    QWidget *w = window();
    if (!w->isMaximized() && !w->isFullScreen())
        w->resize(w->minimumSize());
}

void WindowStateManager::restore_window_state(const WindowState &state)
{
    QWidget *w = window();
    const auto decoded = QByteArray::fromBase64Encoding(state.geometry.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || !w->restoreGeometry(*decoded))
        logger().warning(QStringLiteral("Unusable window geometry in the playlist"));
    if (state.is_fullscreen && state.is_maximized) {
        context().set(ctx::is_maximized_pre_fullscreen, true);
        w->showFullScreen();
    } else if (!state.is_fullscreen && state.is_maximized) {
        w->showMaximized();
    }
}

namespace {

// A cell of this size shows a picture and its controls without the overlay covering it.
const QSize COMFORTABLE_CELL(320, 180);

QScreen *screen_of(const QWidget *w)
{
    return w->screen() ? w->screen() : QGuiApplication::primaryScreen();
}

// The window's own area (without the frame) in QWidget::saveGeometry's bytes: after the magic
// number and the version come the frame's and then the window's rectangle.
std::optional<QRect> saved_normal_geometry(const QByteArray &geometry)
{
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0, minor = 0;
    QRect frame, normal;
    stream >> magic >> major >> minor >> frame >> normal;
    if (stream.status() != QDataStream::Ok || magic != 0x1D9D0CB || !normal.isValid())
        return std::nullopt;
    return normal;
}

} // namespace

bool WindowStateManager::restore_remembered()
{
    if (!Settings().get(keys::player_remember_window))
        return false;
    const WindowState saved = Settings().get(keys::player_window_state);
    QWidget *w = window();
    const auto decoded = QByteArray::fromBase64Encoding(saved.geometry.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // Qt brings back the normal geometry and the maximised and full-screen flags.
    if (!decoded || (*decoded).isEmpty() || !w->restoreGeometry(*decoded))
        return false;
    if (!saved.is_fullscreen && !saved.is_maximized) {
        // Qt places a window that is not shown yet by its frame's corner, before any frame
        // exists: the window's own rectangle is what comes back where it was.
        if (const std::optional<QRect> normal = saved_normal_geometry(*decoded))
            w->setGeometry(*normal);
        // On the screen it was on when that one is still there, else on the main screen, and
        // within that screen's available area (shrunk when the screen is smaller now).
        QRect g = w->geometry();
        QScreen *screen = QGuiApplication::screenAt(g.center());
        const QRect area =
            (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
        if (!area.contains(g)) {
            g.setSize(g.size().boundedTo(area.size()));
            g.moveLeft(std::clamp(g.left(), area.left(), area.right() - g.width() + 1));
            g.moveTop(std::clamp(g.top(), area.top(), area.bottom() - g.height() + 1));
            w->setGeometry(g);
        }
    }
    Qt::WindowStates state = Qt::WindowNoState;
    if (saved.is_maximized)
        state |= Qt::WindowMaximized;
    if (saved.is_fullscreen)
        state |= Qt::WindowFullScreen;
    context().set(ctx::is_maximized_pre_fullscreen, saved.is_fullscreen && saved.is_maximized);
    w->setWindowState(state);
    return true;
}

void WindowStateManager::place_at_start(int videos)
{
    if (restore_remembered())
        return;
    QWidget *w = window();
    const QRect area = screen_of(w)->availableGeometry();
    QSize size = w->size();
    if (videos > 0) {
        const GridState grid; // the grid a start opens with, from the settings
        const GridDimensions dims = grid_dimensions(videos, grid.mode, grid.size);
        size = size.expandedTo(
            QSize(dims.cols * COMFORTABLE_CELL.width(), dims.rows * COMFORTABLE_CELL.height()));
    }
    const bool too_large = size.width() > area.width() || size.height() > area.height();
    // A place of its own before it is shown: the window manager keeps it, and boxes opened at
    // start-up centre on it (rather than on a window still thought to be at 0,0).
    size = size.boundedTo(area.size());
    w->resize(size);
    w->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    if (too_large)
        w->setWindowState(Qt::WindowMaximized);
}

void WindowStateManager::minimize()
{
    // Esc in full screen is the way out of full screen first, as in every player.
    if (window()->isFullScreen()) {
        fullscreen();
        return;
    }
    window()->showMinimized();
}

void WindowStateManager::close()
{
    window()->close();
}

ManagerBase::EventMap WindowStateManager::event_map()
{
    return {
        {QEvent::Close, [this](QEvent *event) { return on_close(event); }},
        {QEvent::WindowStateChange,
         [this](QEvent *event) {
             on_window_state_change(event);
             return false;
         }},
    };
}

bool WindowStateManager::on_close(QEvent *event)
{
    // Taken before the closed playlist shrinks the window to its minimum size.
    const WindowState last = window_state();
    if (!commands_registry().run(QStringLiteral("close_playlist")).toBool()) {
        event->ignore();
        return true;
    }
    if (Settings().get(keys::player_remember_window)) {
        Settings().set(keys::player_window_state, last);
        Settings().sync(); // the process ends without returning to the event loop
    }
    // The playlist's playlist_closed has already closed every block and shrunk the window.
    Q_EMIT closing();
    window()->hide();
    m_exit();
    return false;
}

void WindowStateManager::on_window_state_change(QEvent *event)
{
    const auto old_state = static_cast<QWindowStateChangeEvent *>(event)->oldState();
    // Paused first: a live cell takes its last picture before it may stop decoding.
    pause_on_window_state(old_state);
    if (bool(old_state & Qt::WindowMinimized) != window()->isMinimized())
        Q_EMIT minimized_changed();
}

void WindowStateManager::pause_on_window_state(Qt::WindowStates old_state)
{
    if (!Settings().get(keys::player_pause_minimized))
        return;
    if (window()->isMinimized()) {
        m_paused_by_minimize.clear();
        for (VideoBlock *block : context().value(ctx::video_blocks)->unpaused())
            m_paused_by_minimize.append(block);
        Q_EMIT pause_on_minimize();
        return;
    }
    if (!(old_state & Qt::WindowMinimized))
        return;
    const auto resume = std::exchange(m_paused_by_minimize, {});
    for (const QPointer<VideoBlock> &block : resume) {
        if (block)
            block->set_pause(false);
    }
}

void WindowStateManager::warning(const QString &text)
{
    message_box(QMessageBox::Warning, translate("Dialog", "Warning"), text);
}

void WindowStateManager::error(const QString &text)
{
    message_box(QMessageBox::Critical, translate("Dialog", "Error"), text);
}

void WindowStateManager::message_box(QMessageBox::Icon kind, const QString &title,
                                     const QString &text)
{
    logger().debug(QStringLiteral("%1 box: %2").arg(title, text));
    auto *box = new QCustomMessageBox(kind, window(), title, text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

bool WindowStateManager::is_fullscreen() const
{
    return window()->isFullScreen();
}

void WindowStateManager::fullscreen()
{
    QWidget *w = window();
    if (w->isFullScreen()) {
        if (context().value(ctx::is_maximized_pre_fullscreen))
            w->showMaximized();
        else
            w->showNormal();
        context().set(ctx::is_maximized_pre_fullscreen, false);
    } else {
        context().set(ctx::is_maximized_pre_fullscreen, w->windowState() == Qt::WindowMaximized);
        w->showFullScreen();
    }
}

} // namespace tesselo
