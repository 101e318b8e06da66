#pragma once
// The loading animation of the status display: five bars that jump out of step like a wave and
// resume where they left off when the display is shown again.

#include <QColor>
#include <QWidget>

class QSequentialAnimationGroup;

namespace tesselo {

class JumpingBar final : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int height_percent READ height_percent WRITE set_height_percent)
public:
    static constexpr int bar_grow_ms = 100;
    static constexpr int bar_wane_ms = 900;
    static constexpr int bar_lowest_percent = 30;

    explicit JumpingBar(int start_percent, QWidget *parent = nullptr);

    int height_percent() const { return m_percent; }
    void set_height_percent(int percent);
    QColor color() const { return m_color; }
    // Where in its 1000 ms cycle the bar stands (saved while hidden).
    int animation_time() const;
    QSequentialAnimationGroup *animation() const { return m_animation; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QSequentialAnimationGroup *m_animation;
    QColor m_color;
    int m_percent;
    int m_saved_time;
};

class LoadingBars final : public QWidget
{
    Q_OBJECT
public:
    explicit LoadingBars(QWidget *parent = nullptr);
    QList<JumpingBar *> bars() const { return m_bars; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<JumpingBar *> m_bars;
};

} // namespace tesselo
