#pragma once
// Hides the mouse cursor after a while without user activity anywhere in the application, and
// shows it again at the next activity. Filters every object's events through the window; never
// consumes one.

#include "player/manager_base.h"

#include <QTimer>

namespace tesselo {

class MouseHideManager final : public ManagerBase
{
    Q_OBJECT
public:
    MouseHideManager(Context &context, QWidget *parent);

    EventMap event_map() override;
    bool is_timer_active() const { return m_timer.isActive(); }

public Q_SLOTS:
    // Also on a change in the number of videos and of the focus object.
    void show_cursor();

private:
    void hide_cursor();
    QWidget *window() const;

    QTimer m_timer;
};

} // namespace tesselo
