/*
 * Animates a row of bars that grow and shrink about their vertical centre. Each JumpingBar has its
 * own endless animation of two steps, which drives the height_percent property;
 * set_height_percent() stores the value and asks for a repaint. The animation starts when the bar
 * is shown and stops when it is hidden, and the time it had reached is saved across the gap.
 * LoadingBars builds the row and keeps it centred.
 */
#include "widgets/status_bars.h"

#include "utils/qt_helpers.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QSequentialAnimationGroup>
#include <algorithm>

namespace tesselo {

JumpingBar::JumpingBar(int start_percent, QWidget *parent)
    : QWidget(parent)
    , m_animation(new QSequentialAnimationGroup(this))
    , m_color(is_dark_mode() ? Qt::white : Qt::black)
    , m_percent(std::clamp(start_percent, bar_lowest_percent, 100))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto step = [this](int from, int to, int ms) {
        // The property is found by its name at run time, so the string must match the declared
        // property. The group is the parent and owns both steps.
        auto *a = new QPropertyAnimation(this, "height_percent", m_animation);
        a->setStartValue(from);
        a->setEndValue(to);
        a->setDuration(ms);
        a->setEasingCurve(QEasingCurve::BezierSpline);
        m_animation->addAnimation(a);
    };
    step(bar_lowest_percent, 100, bar_grow_ms);
    step(100, bar_lowest_percent, bar_wane_ms);
    // Loops without end. The second step ends at the height where the first begins, so the loop
    // closes without a jump.
    m_animation->setLoopCount(-1);
    // Out of step by height: a bar at its peak stands at the end of its cycle, lower ones
    // earlier in the wane.
    const int range = 100 - bar_lowest_percent;
    m_saved_time = m_percent == 100 ? bar_grow_ms + bar_wane_ms
                                    : (100 - m_percent) * (bar_grow_ms + bar_wane_ms) / range;
}

void JumpingBar::set_height_percent(int percent)
{
    m_percent = percent;
    update();
}

int JumpingBar::animation_time() const
{
    return m_animation->state() == QAbstractAnimation::Stopped ? m_saved_time
                                                               : m_animation->currentTime();
}

void JumpingBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_animation->start();
    // start() rewinds a stopped animation to zero, so the saved time has to be set after it.
    m_animation->setCurrentTime(m_saved_time);
}

void JumpingBar::hideEvent(QHideEvent *event)
{
    m_saved_time = m_animation->currentTime();
    m_animation->stop();
    QWidget::hideEvent(event);
}

void JumpingBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(m_color);
    p.setBrush(m_color);
    // Ten pixels of the height stay free: at 110 high, 100 percent draws 100 pixels from y 5, and
    // 50 percent draws 50 from y 30.
    const qreal h = (height() - 10) * m_percent / 100.0;
    const QRectF bar(0, (height() - h) / 2.0, width(), h);
    const qreal radius = std::min(width() / 3.0, 10.0);
    p.drawRoundedRect(bar, radius, radius);
}

// ---------------------------------------------------------------------------------------------

LoadingBars::LoadingBars(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *row = new QHBoxLayout(this);
    row->setAlignment(Qt::AlignCenter);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const int starts[] = {100, 70, 50, 70, 100};
    for (int start : starts) {
        // Stretches go between bars only: four for the five bars.
        if (!m_bars.isEmpty())
            row->addStretch();
        auto *bar = new JumpingBar(start, this);
        m_bars << bar;
        row->addWidget(bar);
    }
}

// The bars share a centred square of the widget.
void LoadingBars::resizeEvent(QResizeEvent *event)
{
    const QSize s = event->size();
    // A 300 by 200 widget gets 50 on either side, leaving 200; one taller than wide gets 0 and
    // keeps its full height.
    const int side_margin = qRound((s.width() - std::min(s.width(), s.height())) / 2.0);
    layout()->setContentsMargins(side_margin, 0, side_margin, 0);
    QWidget::resizeEvent(event);
}

} // namespace tesselo
