/*
 * Blanks the application's cursor through Qt's override-cursor stack once a timer runs out without
 * activity. Each event type listed in event_map leads to show_cursor, which removes the blank
 * cursor and restarts the countdown; the timeout leads to hide_cursor, which pushes it. The two
 * must stay balanced, one restore for each push, or the pointer would remain hidden.
 */
#include "player/managers/mouse_hide_manager.h"

#include "utils/settings.h"
#include "widgets/video_blocks.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

namespace tesselo {

namespace {
int timeout_ms()
{
    return Settings().get(keys::misc_mouse_hide_timeout) * 1000;
}
bool is_cursor_hidden()
{
    // Null without an override. Any other shape, such as a busy cursor, was set elsewhere and must
    // not be popped by show_cursor.
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::BlankCursor;
}
} // namespace

MouseHideManager::MouseHideManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{
    connect(&m_timer, &QTimer::timeout, this, &MouseHideManager::hide_cursor);
    if (Settings().get(keys::misc_mouse_hide))
        m_timer.start(timeout_ms());
    connect(qApp, &QGuiApplication::focusObjectChanged, this, &MouseHideManager::show_cursor);
}

QWidget *MouseHideManager::window() const
{
    return qobject_cast<QWidget *>(parent());
}

ManagerBase::EventMap MouseHideManager::event_map()
{
    const auto activity = [this](QEvent *) {
        show_cursor();
        return false;
    };
    EventMap map;
    for (QEvent::Type type : {QEvent::ShortcutOverride, QEvent::NonClientAreaMouseMove,
                              QEvent::NonClientAreaMouseButtonPress, QEvent::ContextMenu,
                              QEvent::HoverMove, QEvent::KeyPress, QEvent::MouseMove, QEvent::Wheel,
                              QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        map[type] = activity;
    return map;
}

void MouseHideManager::hide_cursor()
{
    // A QTimer repeats by default; stopping it here gives one timeout per countdown.
    m_timer.stop();
    // Nothing to look at without videos; a menu or dialog still needs its pointer. The timer
    // stays stopped until the next activity.
    if (context().value(ctx::video_blocks)->isEmpty() || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget())
        return;
    // An override already in place is respected, so a second blank cursor is never stacked on the
    // first.
    if (!QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
}

void MouseHideManager::show_cursor()
{
    if (is_cursor_hidden())
        QGuiApplication::restoreOverrideCursor();
    // Read at every restart, so a changed setting takes effect at the next activity.
    if (window()->isVisible() && Settings().get(keys::misc_mouse_hide))
        m_timer.start(timeout_ms());
}

} // namespace tesselo
