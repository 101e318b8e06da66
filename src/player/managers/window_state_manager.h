#pragma once
// The main window's own state: its minimum size, raising it, minimising, closing and full screen;
// and, until a manager of its own takes them over, the error and warning boxes shown on the window.

#include "player/manager_base.h"

#include <QMessageBox>
#include <QSize>

namespace tesselo {

class WindowStateManager final : public ManagerBase
{
    Q_OBJECT
public:
    WindowStateManager(Context &context, QWidget *parent);

    CommandMap commands() override;
    // Close: refused when the playlist refuses to close (the user kept a changed one).
    EventMap event_map() override;
    bool is_fullscreen() const;

public Q_SLOTS:
    // Never larger than the screen's available area, so a huge grid cannot ask for a window no
    // screen can show.
    void set_minimum_size(const QSize &size);
    void activate_window();
    void minimize();
    void close();
    void fullscreen();
    // A warning message box titled "Warning" on the main window. It does not wait for the user:
    // the caller goes on and the box closes itself when dismissed.
    void warning(const QString &text);
    // The same as a critical box titled "Error".
    void error(const QString &text);

private:
    QWidget *window() const;
    void message_box(QMessageBox::Icon kind, const QString &title, const QString &text);
};

} // namespace tesselo
