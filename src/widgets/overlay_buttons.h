#pragma once
// The square buttons of the overlay: exit, play/pause (which can spin while a request is
// unanswered) and mute. Each shows one of two painted icons by its "off" state.

#include "widgets/overlay_icons.h"
#include "widgets/overlay_widget.h"

class QVariantAnimation;

namespace tesselo {

class OverlayButton : public OverlayWidget
{
    Q_OBJECT
public:
    OverlayButton(OverlayIcon icon, OverlayIcon off_icon, QWidget *parent = nullptr);

    bool is_off() const { return m_off; }
    virtual void set_off(bool off);
    OverlayIcon shown_icon() const { return m_off ? m_off_icon : m_icon; }
    // Background and foreground as painted now: swapped while the cursor is over the button.
    QColor background() const;
    QColor foreground() const;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    virtual void paint_icon(QPainter &painter);

private:
    bool is_hovered() const;
    OverlayIcon m_icon;
    OverlayIcon m_off_icon;
    bool m_off = false;
};

// A button whose icon gives way to a turning ring while its action is in progress.
class OverlayButtonDynamic : public OverlayButton
{
    Q_OBJECT
public:
    static constexpr int spin_period_ms = 500;

    OverlayButtonDynamic(OverlayIcon icon, OverlayIcon off_icon, QWidget *parent = nullptr);
    bool is_in_progress() const { return m_in_progress; }
    void set_in_progress(bool in_progress);
    // Any new state ends the waiting.
    void set_off(bool off) override;
    int spin_angle() const { return m_angle; }

protected:
    void paint_icon(QPainter &painter) override;

private:
    QVariantAnimation *m_spin;
    bool m_in_progress = false;
    int m_angle = 0;
};

// Closing a block re-lays the grid at once, so the second press of a double click on this button
// would land on whatever now lies under the pointer (often the next block's exit button). After
// each close, the rest of that double click (presses and releases within the double-click
// interval and distance of the closing press) is swallowed wherever it lands.
class OverlayExitButton final : public OverlayButton
{
    Q_OBJECT
public:
    explicit OverlayExitButton(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// Off means playing: the play triangle shows on a paused video, the pause bars on a playing one.
class OverlayPlayPauseButton final : public OverlayButtonDynamic
{
    Q_OBJECT
public:
    explicit OverlayPlayPauseButton(QWidget *parent = nullptr);
};

// Off means muted: the speaker loses its sound bar.
class OverlayVolumeButton final : public OverlayButton
{
    Q_OBJECT
public:
    explicit OverlayVolumeButton(QWidget *parent = nullptr);
};

} // namespace tesselo
