/*
 * Paints status text in a rounded box, choosing the font size and the box's height from the room
 * there is. A new text or size runs fit_font, which has largest_font_size try pixel sizes, and
 * each try wraps the text through fitted_lines. Painting wraps once more with the chosen font.
 * minimumSizeHint runs the same trials to choose between the widget's minimum and maximum height,
 * so both limits must be set for its answer to mean anything.
 */
#include "widgets/status_info.h"

#include "utils/qt_helpers.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QTextLayout>
#include <algorithm>

namespace tesselo {

StatusInfo::StatusInfo(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMouseTracking(true);
    // The effect applies to the whole widget, so box, fill and text are all drawn half
    // transparent.
    auto *effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0.5);
    setGraphicsEffect(effect);
    if (is_dark_mode()) {
        m_text_color = Qt::black;
        m_box_color = Qt::white;
        m_progress_color = QColor(Qt::gray).lighter();
    } else {
        m_text_color = Qt::white;
        m_box_color = Qt::black;
        m_progress_color = QColor(Qt::gray).darker();
    }
}

void StatusInfo::set_text(const QString &text)
{
    m_text = text;
    setToolTip(text);
    fit_font();
    updateGeometry(); // whether the text fits the minimum height may have changed
    update();
}

void StatusInfo::set_percent(int percent)
{
    m_percent = std::clamp(percent, 0, 100);
    update();
}

QStringList StatusInfo::fitted_lines(const QString &text, const QFont &font, const QSize &area,
                                     bool *elided)
{
    QString laid = text;
    // QTextLayout breaks at a line separator but not at a newline. The swap is one character for
    // one, so positions stay the same.
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QFontMetrics fm(font);
    const int spacing = fm.lineSpacing();
    QStringList lines;
    bool cut = false;
    QTextLayout layout(laid, font);
    layout.beginLayout();
    int y = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(area.width());
        // A line is kept whole only if another still fits below it. With a spacing of 15 and a
        // height of 40, the first passes (30) and the second does not (45), so the second takes
        // all the remaining text.
        if (y + 2 * spacing <= area.height() && lines.size() < max_lines - 1) {
            QString whole = laid.mid(line.textStart(), line.textLength());
            // Drops the space or line separator at which the line was broken.
            while (!whole.isEmpty() && (whole.back().isSpace()))
                whole.chop(1);
            lines << whole;
            y += spacing;
            continue;
        }
        const QString rest = laid.mid(line.textStart());
        const QString last = fm.elidedText(rest, Qt::ElideRight, area.width());
        cut = last != rest;
        lines << last;
        break;
    }
    layout.endLayout();
    if (elided)
        *elided = cut;
    return lines;
}

int StatusInfo::largest_font_size(const QString &text, const QFont &font, const QSize &area,
                                  bool one_line)
{
    QFont f = font;
    // Sizes are tried upwards, and the first that fails returns the one before it: if 14 is too
    // big, the result is 13. The minimum itself is never tested, so a result of 10 may mean that
    // nothing fits.
    for (int size = min_font_size + 1; size <= max_font_size; ++size) {
        f.setPixelSize(size);
        bool elided = false;
        const QStringList lines = fitted_lines(text, f, area, &elided);
        const bool too_big = QFontMetrics(f).lineSpacing() > area.height() || elided ||
                             (one_line && lines.size() > 1);
        if (too_big)
            return size - 1;
    }
    return max_font_size;
}

QSize StatusInfo::min_area() const
{
    return QSize(width() - 2 * padding_lr, minimumHeight() - 2 * padding_tb);
}

QSize StatusInfo::max_area() const
{
    return QSize(width() - 2 * padding_lr, maximumHeight() - 2 * padding_tb);
}

QSize StatusInfo::text_area() const
{
    return QSize(width() - 2 * padding_lr, height() - 2 * padding_tb);
}

void StatusInfo::fit_font()
{
    // Only at full height may the text wrap; at any other height the font is sized for one line in
    // the minimum height.
    const bool at_max = height() == maximumHeight();
    const int size = at_max ? largest_font_size(m_text, font(), max_area(), false)
                            : largest_font_size(m_text, font(), min_area(), true);
    QFont f = font();
    f.setPixelSize(size);
    setFont(f);
}

bool StatusInfo::fits_minimum() const
{
    // The first trial that gets above the smallest font decides, so one line is preferred to
    // wrapping. If none does, the answer is false and the maximum height is asked for.
    const struct
    {
        QSize area;
        bool one_line;
        bool is_min;
    } trials[] = {{min_area(), true, true},
                  {max_area(), true, false},
                  {min_area(), false, true},
                  {max_area(), false, false}};
    for (const auto &t : trials)
        if (largest_font_size(m_text, font(), t.area, t.one_line) > min_font_size)
            return t.is_min;
    return false;
}

QSize StatusInfo::minimumSizeHint() const
{
    int h;
    // With a minimum height of 20 only 10 pixels remain inside the padding, less than 12, so the
    // trials are skipped.
    if (minimumHeight() - 2 * padding_tb < min_text_box_height)
        h = maximumHeight();
    else
        h = fits_minimum() ? minimumHeight() : maximumHeight();
    return QSize(QWidget::minimumSizeHint().width(), h);
}

QStringList StatusInfo::shown_lines() const
{
    return fitted_lines(m_text, font(), text_area());
}

void StatusInfo::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The wrapping, and with it the height asked for, depends on the width; the layout that is
    // resizing this box takes a new request only after it has finished.
    if (event->size().width() != event->oldSize().width())
        QMetaObject::invokeMethod(this, &QWidget::updateGeometry, Qt::QueuedConnection);
    fit_font();
}

void StatusInfo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(rect(), border_radius, border_radius);
    // The clip rounds the corners of the progress fill as well as those of the box.
    p.setClipPath(clip);
    p.fillRect(rect(), m_box_color);
    if (m_percent > 0)
        p.fillRect(QRect(0, 0, width() * m_percent / 100, height()), m_progress_color);
    p.setPen(m_text_color);
    const QRect area = rect().adjusted(padding_lr, padding_tb, -padding_lr, -padding_tb);
    p.drawText(area, Qt::AlignCenter, shown_lines().join(QLatin1Char('\n')));
}

} // namespace tesselo
