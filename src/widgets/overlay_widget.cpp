/*
 * Implements the painted parts of the overlay other than its buttons: text labels, the time bubble
 * and the border, over a shared base that holds one colour and derives the contrasting ones from
 * it. Setters store their value and schedule a repaint, and the paint handlers work from the
 * stored state. Sizes follow from the text where a label must fit it, and masks cut the bubble and
 * the border to shape.
 */
#include "widgets/overlay_widget.h"

#include "params/constants.h"
#include "utils/qt_helpers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace tesselo {

OverlayWidget::OverlayWidget(QWidget *parent)
    : QWidget(parent)
{
    // OverlayButton reads this minimum back in its constructor to make itself square, so it has to
    // be set here.
    setMinimumHeight(min_height);
}

void OverlayWidget::set_color(const QString &text)
{
    const QColor c(text);
    // Text that names no colour leaves the current one in place.
    if (c.isValid())
        set_color(c);
}

void OverlayWidget::set_color(const QColor &color)
{
    m_color = color;
    update();
}

QColor OverlayWidget::contrast_color() const
{
    // HSL lightness 0 is black and 255 is white whatever the hue, so text is black on a lightness
    // of 128 or more and white below.
    const int l = m_color.lightness() > 127 ? 0 : 255;
    return QColor::fromHsl(m_color.hslHue(), m_color.hslSaturation(), l);
}

QColor OverlayWidget::mid_contrast_color() const
{
    const int l = m_color.lightness();
    // The shift needs no clamping: 128 to 255 becomes 28 to 155, and 0 to 127 becomes 100 to 227.
    // A lightness of 200, for example, gives 100.
    return QColor::fromHsl(m_color.hslHue(), m_color.hslSaturation(), l > 127 ? l - 100 : l + 100);
}

QWidget *OverlayWidget::overlay() const
{
    return m_overlay ? m_overlay.data() : window();
}

void OverlayWidget::send_activity()
{
    // sendEvent delivers before it returns, so the event can live on the stack.
    QEvent event(static_cast<QEvent::Type>(OVERLAY_ACTIVITY_EVENT));
    QCoreApplication::sendEvent(overlay(), &event);
}

// ---------------------------------------------------------------------------------------------

OverlayLabel::OverlayLabel(QWidget *parent)
    : OverlayWidget(parent)
{
    // Clicks on the label reach the widget beneath it as if the label were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OverlayLabel::set_label(const QString &label)
{
    // One line: a line break in a file name or title would squeeze a second line into the bar.
    m_label = label;
    // Characters are replaced one for one, so a carriage return with a line feed leaves two
    // spaces.
    for (QChar &c : m_label)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\v') ||
            c == QLatin1Char('\f') || c == QChar(0x85) || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    update();
}

QString OverlayLabel::shown_label() const
{
    // Worked out anew on each paint, so the cut follows the current width while m_label keeps the
    // full text. Eliding in the middle keeps both ends, such as a file name's extension.
    const int room = width() - 2 * padding;
    const QFontMetrics fm(font());
    if (fm.horizontalAdvance(m_label) > room)
        return fm.elidedText(m_label, Qt::ElideMiddle, room);
    return m_label;
}

void OverlayLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), color());
    p.setPen(contrast_color());
    p.drawText(rect(), Qt::AlignCenter, shown_label());
}

// ---------------------------------------------------------------------------------------------

OverlayShortLabel::OverlayShortLabel(QWidget *parent)
    : OverlayWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OverlayShortLabel::set_text(const QString &text)
{
    const bool was_empty = m_text.isEmpty();
    m_text = text;
    // A label that had nothing to show gets its width now, so it never flashes empty; a changing
    // one (the time) is refitted when it paints, which spares a relayout per tick.
    if (was_empty)
        fit_width();
    else
        m_fit_pending = true;
    update();
}

void OverlayShortLabel::fit_width()
{
    m_fit_pending = false;
    // Only the minimum is set, so the layout may still give more room; a shorter text lowers the
    // minimum again.
    setMinimumWidth(QFontMetrics(font()).horizontalAdvance(m_text) + padding);
}

void OverlayShortLabel::paintEvent(QPaintEvent *)
{
    // However many texts were set since the last paint, they cost one refit, for the latest.
    if (m_fit_pending)
        fit_width();
    QPainter p(this);
    p.fillRect(rect(), color());
    p.setPen(contrast_color());
    p.drawText(rect(), Qt::AlignCenter, m_text);
}

// ---------------------------------------------------------------------------------------------

OverlayShortLabelFloating::OverlayShortLabelFloating(QWidget *parent)
    : OverlayWidget(parent)
{}

void OverlayShortLabelFloating::set_opaque(bool opaque)
{
    // Turning the mode on sets no mask yet; the next paint does, from the size the label has then.
    m_opaque = opaque;
    if (!opaque)
        clearMask();
    update();
}

void OverlayShortLabelFloating::set_text(const QString &text)
{
    m_text = text;
    const QFontMetrics fm(font());
    setFixedSize(fm.horizontalAdvance(text) + padding, fm.height() + padding + pointer_height);
    update();
}

void OverlayShortLabelFloating::on_mouse_over(const QPoint &point, qreal fraction)
{
    // Without a known length there is no time to show, and the label stays as it was.
    if (!m_length)
        return;
    // The length is in milliseconds and the result is rounded down: a quarter of 90000 is 22500,
    // shown as 22 seconds.
    const qint64 seconds = static_cast<qint64>(std::floor(*m_length * fraction / 1000.0));
    set_text(get_time_txt(seconds, std::nullopt, true));
    // set_text has just resized the label, so it must come before this use of width and height. A
    // label of 40 by 30 for the point (100, 200) goes to (80, 170), which puts the pointer's tip
    // on the point.
    move(qRound(point.x() - width() / 2.0), point.y() - height());
    show();
}

void OverlayShortLabelFloating::on_mouse_left()
{
    hide();
}

QRect OverlayShortLabelFloating::text_box() const
{
    return QRect(0, 0, width(), height() - pointer_height);
}

QPolygon OverlayShortLabelFloating::pointer() const
{
    // At width 40 the triangle runs from x 15 to 25 under the text box and ends at x 20 on the
    // lower edge.
    const int middle = qRound(width() / 2.0);
    const int top = height() - pointer_height;
    return QPolygon({QPoint(middle - 5, top), QPoint(middle + 5, top), QPoint(middle, height())});
}

void OverlayShortLabelFloating::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(text_box(), color());
    p.setPen(contrast_color());
    p.drawText(text_box(), Qt::AlignCenter, m_text);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color());
    p.drawPolygon(pointer());
    // An opaque window cannot show through beside the pointer, so those corners are cut away.
    // OverlayBlockFloating also takes this mask into its own window shape.
    if (m_opaque)
        setMask(QRegion(text_box()) + QRegion(pointer()));
}

// ---------------------------------------------------------------------------------------------

OverlayBorder::OverlayBorder(QWidget *parent)
    : OverlayWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OverlayBorder::resizeEvent(QResizeEvent *event)
{
    const QRect r(QPoint(0, 0), event->size());
    const int b = border_width;
    // The border widget spans its whole area, so the inside is cut out to leave what lies there
    // visible. If a side is no longer than two border widths, the inner rectangle is empty and
    // nothing is cut.
    setMask(QRegion(r) - QRegion(r.adjusted(b, b, -b, -b)));
    OverlayWidget::resizeEvent(event);
}

void OverlayBorder::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(color());
    // Fills everything; the mask leaves just the frame.
    p.drawRect(rect());
}

} // namespace tesselo
