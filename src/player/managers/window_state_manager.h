#pragma once
// The main window's own state: its minimum size, raising it, minimising, closing and full screen;
// and, until a manager of its own takes them over, the warning boxes shown on the window.

#include "player/manager_base.h"

#include <QSize>

namespace tesselo {

class WindowStateManager final : public ManagerBase
{
    Q_OBJECT
public:
    WindowStateManager(Context &context, QWidget *parent);

    CommandMap commands() override;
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

private:
    QWidget *window() const;
};

} // namespace tesselo
