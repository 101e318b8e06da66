/*
 * Paints the square overlay buttons and turns mouse input into clicked(). The signal goes out on a
 * left press or left double click, not on the release. Hover is not stored: each paint asks where
 * the cursor is, so moving and leaving only need to schedule a repaint. The dynamic button
 * replaces its icon with a spinner while its animation runs, and the exit button starts an
 * application-wide filter once its click has been handled.
 */
#include "widgets/overlay_buttons.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <QVariantAnimation>

namespace tesselo {

namespace {

// Eats the mouse presses, double clicks and releases that finish a double click begun at one
// point; it watches the whole application, because after a re-layout the rest of the gesture may
// reach another block's overlay, another overlay window or the main window.
class DoubleClickRemainder final : public QObject
{
public:
    explicit DoubleClickRemainder(const QPoint &global)
        : m_origin(global)
    {
        m_since.start();
        qApp->installEventFilter(this);
        // The filter outlives the double-click interval by 50 ms, so it is still in place for the
        // whole time that eventFilter tests. With an interval of 400 ms it stops matching at 400
        // and is deleted at about 450.
        QTimer::singleShot(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50, this,
                           [this] { deleteLater(); });
    }

    // One filter exists at a time: a new close replaces the old origin and clock. The QPointer
    // turns null when the timer has already deleted the object, and deleting null does nothing.
    static void start(const QPoint &global)
    {
        static QPointer<DoubleClickRemainder> current;
        delete current.data();
        current = new DoubleClickRemainder(global);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            break;
        default:
            return false;
        }
        if (!event->spontaneous()) // the program's own forwarding of an event it let through
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QStyleHints *hints = QGuiApplication::styleHints();
        // Both limits must hold, and the distance is the sum of the two axes. With a limit of 5,
        // an event 3 right and 2 down of the origin is eaten, one 3 right and 3 down passes.
        return m_since.elapsed() < hints->mouseDoubleClickInterval() &&
               (mouse->globalPos() - m_origin).manhattanLength() <=
                   hints->mouseDoubleClickDistance();
    }

private:
    QPoint m_origin;
    QElapsedTimer m_since;
};

} // namespace

OverlayButton::OverlayButton(OverlayIcon icon, OverlayIcon off_icon, QWidget *parent)
    : OverlayWidget(parent)
    , m_icon(icon)
    , m_off_icon(off_icon)
{
    // The base constructor has already set the minimum height, so it can serve as the side of the
    // square; minimum and maximum end up equal, which fixes the size.
    setMinimumWidth(minimumHeight());
    setMaximumSize(minimumHeight(), minimumHeight());
    // Without tracking, moves arrive only while a button is held and the hover colours would not
    // appear on entering.
    setMouseTracking(true);
}

void OverlayButton::set_off(bool off)
{
    m_off = off;
    update();
}

bool OverlayButton::is_hovered() const
{
    // widgetAt gives the topmost widget, so a button covered by another window does not count as
    // hovered.
    return QApplication::widgetAt(QCursor::pos()) == this;
}

QColor OverlayButton::background() const
{
    return is_hovered() ? mid_contrast_color() : color();
}

QColor OverlayButton::foreground() const
{
    return is_hovered() ? color() : mid_contrast_color();
}

void OverlayButton::paint_icon(QPainter &painter)
{
    draw_overlay_icon(painter, shown_icon(), size(), foreground());
}

void OverlayButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), background());
    paint_icon(p);
}

void OverlayButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    // Ignored even after clicked(), so the press goes on to the parent widget.
    event->ignore();
}

// Accepting the left release keeps the block below from taking the click as a pause toggle.
void OverlayButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        event->ignore();
}

// Qt sends a double click in place of the second press, so clicked() is emitted here too;
// otherwise two quick clicks on mute would toggle it once. It is accepted for every button, which
// keeps it from the parent.
void OverlayButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    event->accept();
}

void OverlayButton::mouseMoveEvent(QMouseEvent *event)
{
    update();
    event->ignore();
}

void OverlayButton::leaveEvent(QEvent *event)
{
    // No move event follows once the pointer is outside, so this repaint restores the normal
    // colours.
    update();
    OverlayWidget::leaveEvent(event);
}

// ---------------------------------------------------------------------------------------------

OverlayButtonDynamic::OverlayButtonDynamic(OverlayIcon icon, OverlayIcon off_icon, QWidget *parent)
    : OverlayButton(icon, off_icon, parent)
    , m_spin(new QVariantAnimation(this))
{
    // One linear turn per period: with 500 ms, the angle is 90 after 125 ms. 0 and 360 look alike,
    // so the endless loop shows no jump.
    m_spin->setStartValue(0);
    m_spin->setEndValue(360);
    m_spin->setDuration(spin_period_ms);
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_angle = v.toInt();
        update();
    });
}

void OverlayButtonDynamic::set_in_progress(bool in_progress)
{
    m_in_progress = in_progress;
    if (in_progress)
        m_spin->start();
    else
        m_spin->stop();
    // Stopping the animation reports no new value, so without this the last ring would stay on
    // screen.
    update();
}

void OverlayButtonDynamic::set_off(bool off)
{
    set_in_progress(false);
    OverlayButton::set_off(off);
}

void OverlayButtonDynamic::paint_icon(QPainter &painter)
{
    if (m_in_progress)
        draw_overlay_spinner(painter, size(), foreground(), background(), m_angle);
    else
        OverlayButton::paint_icon(painter);
}

// ---------------------------------------------------------------------------------------------

OverlayExitButton::OverlayExitButton(QWidget *parent)
    : OverlayButton(OverlayIcon::CROSS, OverlayIcon::NONE, parent)
{}

void OverlayExitButton::mousePressEvent(QMouseEvent *event)
{
    // The point is taken before clicked() runs its handlers, and the filter's clock starts after
    // them, so a slow close does not use up the interval. After the base call only the event and a
    // static function are used, not the button's members.
    const QPoint at = event->globalPos();
    OverlayButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        DoubleClickRemainder::start(at);
}

void OverlayExitButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint at = event->globalPos();
    OverlayButton::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        DoubleClickRemainder::start(at);
}

OverlayPlayPauseButton::OverlayPlayPauseButton(QWidget *parent)
    : OverlayButtonDynamic(OverlayIcon::PLAY, OverlayIcon::PAUSE, parent)
{}

OverlayVolumeButton::OverlayVolumeButton(QWidget *parent)
    : OverlayButton(OverlayIcon::SPEAKER_SOUND, OverlayIcon::SPEAKER, parent)
{}

} // namespace tesselo
