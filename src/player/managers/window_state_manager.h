#pragma once
// The main window's own state: its minimum size, raising it, minimising, closing and full screen.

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

private:
    QWidget *window() const;
};

} // namespace tesselo
