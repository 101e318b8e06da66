/*
 * Switches between an animated and a still status picture and keeps the text under it in
 * proportion to the widget. The icon name decides which of two sibling widgets is shown; the other
 * is hidden and takes no room in the layout. Text changes and resizes both lead to fit_text_box(),
 * which decides whether the text box shows and how tall it may be. The text and the percentage are
 * held by the StatusInfo, not here.
 */
#include "widgets/status.h"

#include "widgets/status_bars.h"
#include "widgets/status_info.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace tesselo {

StatusIcon::StatusIcon(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

StatusIcon::StatusIcon(const QString &icon, QWidget *parent)
    : StatusIcon(parent)
{
    m_icon = icon;
}

void StatusIcon::set_icon(const std::optional<QString> &icon)
{
    m_icon = icon;
    update();
}

QRect StatusIcon::icon_rect() const
{
    // In a 200 by 100 widget the side is 100 and the square starts at x 50, y 0.
    const int side = std::min(width(), height());
    return QRect((width() - side) / 2, (height() - side) / 2, side, side);
}

void StatusIcon::paintEvent(QPaintEvent *)
{
    if (!m_icon)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QIcon::fromTheme(*m_icon).paint(&p, icon_rect());
}

// ---------------------------------------------------------------------------------------------

VideoStatus::VideoStatus(const QString &icon, const QString &status_text, QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_bars(new LoadingBars(this))
    , m_status_icon(new StatusIcon(this))
    , m_info(new StatusInfo(this))
{
    setAutoFillBackground(true);
    auto *effect = new QGraphicsOpacityEffect(this);
    // At opacity 1 the effect would draw the widget directly; 0.99 sends it and its children
    // through an offscreen pixmap while it still looks almost opaque.
    effect->setOpacity(0.99);
    setGraphicsEffect(effect);

    m_layout->setAlignment(Qt::AlignCenter);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(20);
    m_layout->addWidget(m_bars, 1);
    m_layout->addWidget(m_status_icon, 1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_info, 4);
    row->addStretch(1);
    m_layout->addLayout(row);

    set_status_text(status_text);
    set_icon(icon);
}

void VideoStatus::set_icon(const QString &icon)
{
    m_icon = icon;
    if (icon == processing) {
        m_bars->show();
        m_status_icon->hide();
    } else {
        // Hiding the bars also hides each JumpingBar inside, whose hideEvent() stops its
        // animation, so nothing animates behind a still icon.
        m_bars->hide();
        m_status_icon->set_icon(icon);
        m_status_icon->show();
    }
}

QString VideoStatus::status_text() const
{
    return m_info->text();
}

void VideoStatus::set_status_text(const QString &text)
{
    m_info->set_text(text);
    // Size the box before it shows, so it never asks the layout for an unbounded height.
    fit_text_box();
}

int VideoStatus::percent() const
{
    return m_info->percent();
}

void VideoStatus::set_percent(int percent)
{
    m_info->set_percent(percent);
}

void VideoStatus::fit_text_box()
{
    const bool shown = !m_info->text().isEmpty() && height() >= min_text_height;
    if (shown) {
        // A height of 200 gives a minimum of 20 and a maximum of 30; from 400 up the box stays at
        // 40 to 60.
        const int min_h = std::min(static_cast<int>(height() * 0.1), 40);
        m_info->setMinimumHeight(min_h);
        m_info->setMaximumHeight(static_cast<int>(min_h * 1.5));
    }
    m_info->setVisible(shown);
}

void VideoStatus::resizeEvent(QResizeEvent *event)
{
    if (!m_info->text().isEmpty())
        fit_text_box();
    const int tb = static_cast<int>(height() * 0.1);
    const int lr = static_cast<int>(width() * 0.1);
    m_layout->setContentsMargins(lr, tb, lr, tb);
    QWidget::resizeEvent(event);
}

} // namespace tesselo
