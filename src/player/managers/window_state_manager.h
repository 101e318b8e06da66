#pragma once
// The main window's own state: its minimum size, raising it, minimising, pausing while minimised,
// closing (which ends the program), full screen, stay on top and the state saved in playlists;
// and, until a manager of its own takes them over, the error and warning boxes shown on the window.

#include "player/manager_base.h"

#include "models/shared_records.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QSize>
#include <functional>

namespace tesselo {

class VideoBlock;

class WindowStateManager final : public ManagerBase
{
    Q_OBJECT
public:
    WindowStateManager(Context &context, QWidget *parent);

    CommandMap commands() override;
    // Close: refused when the playlist refuses to close (the user kept a changed one); otherwise
    // the window hides and the process ends. WindowStateChange: pause on minimise, and the cells
    // hear that they are out of sight or back.
    EventMap event_map() override;
    // Stay on top, before the window is first shown (not on Linux, where window managers differ
    // too much in how they honour it).
    void init() override;
    bool is_fullscreen() const;
    WindowState window_state() const;

    // What ends the process after an accepted close; tests put something harmless here.
    void set_exit_handler(std::function<void()> handler) { m_exit = std::move(handler); }

public Q_SLOTS:
    // Never larger than the screen's available area, so a huge grid cannot ask for a window no
    // screen can show.
    void set_minimum_size(const QSize &size);
    void activate_window();
    // After a playlist is closed: back to the minimum size unless maximised or full screen.
    void restore_to_minimum();
    // A playlist's saved geometry; maximised and full screen are applied even when the geometry
    // text is unusable.
    void restore_window_state(const tesselo::WindowState &state);
    // Before the window is first shown: the state it had at its last close (with
    // player/remember_window), on a screen that still exists and within its available area,
    // never minimised; otherwise a size that gives each of the start's videos a useful cell,
    // centred on the screen (maximised when the screen is smaller than that).
    void place_at_start(int videos);
    void minimize();
    void close();
    void fullscreen();
    // A warning message box titled "Warning" on the main window. It does not wait for the user:
    // the caller goes on and the box closes itself when dismissed.
    void warning(const QString &text);
    // The same as a critical box titled "Error".
    void error(const QString &text);

Q_SIGNALS:
    void pause_on_minimize();
    // Minimised or restored, whatever the pause setting: the cells are out of sight or back.
    void minimized_changed();
    void closing();

private:
    QWidget *window() const;
    void message_box(QMessageBox::Icon kind, const QString &title, const QString &text);
    bool on_close(QEvent *event);
    bool restore_remembered();
    void on_window_state_change(QEvent *event);
    void pause_on_window_state(Qt::WindowStates old_state);

    // Blocks that were playing when the window was minimised; resumed on restore.
    QList<QPointer<VideoBlock>> m_paused_by_minimize;
    std::function<void()> m_exit;
};

} // namespace tesselo
