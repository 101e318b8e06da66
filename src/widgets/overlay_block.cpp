/*
 * Builds the controls laid over a video block and keeps them in step with it. The constructor
 * creates the elements through build(), then passes the bars' and buttons' signals on as the
 * overlay's own, so user input reaches the block without the elements knowing it. State comes back
 * through the slots, most of which hand it straight to one element. The live delay and sync offset
 * are instead stored until set_position() next writes the time text.
 */
#include "widgets/overlay_block.h"

#include "params/constants.h"
#include "utils/qt_helpers.h"
#include "widgets/overlay_bars.h"
#include "widgets/overlay_buttons.h"
#include "widgets/overlay_widget.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLocale>
#include <QResizeEvent>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace tesselo {

// build() has to run first, because the connections and the initial visibility below use the
// elements it creates. The progress bar starts hidden with the placeholder in its room, and the
// first set_position() decides which of the two stays.
OverlayBlock::OverlayBlock(QWidget *block)
    : QWidget(block)
{
    build();
    m_info_timer = new QTimer(this);
    m_info_timer->setSingleShot(true);
    connect(m_info_timer, &QTimer::timeout, m_info, &QWidget::hide);

    connect(m_progress, &OverlayProgressBar::mouse_over, m_hover_time,
            &OverlayShortLabelFloating::on_mouse_over);
    connect(m_progress, &OverlayProgressBar::mouse_left, m_hover_time,
            &OverlayShortLabelFloating::on_mouse_left);
    connect(m_progress, &OverlayProgressBar::position_changed, this, &OverlayBlock::set_vid_pos);
    connect(m_volume_bar, &OverlayVolumeBar::position_changed, this, &OverlayBlock::set_volume);
    connect(m_exit, &OverlayButton::clicked, this, &OverlayBlock::exit_clicked);
    connect(m_play_pause, &OverlayButton::clicked, this, &OverlayBlock::play_pause_clicked);
    connect(m_volume_button, &OverlayButton::clicked, this, &OverlayBlock::mute_unmute_clicked);

    m_info->hide();
    m_hover_time->hide();
    m_time->hide();
    m_progress->hide();
    m_placeholder->show();

    m_opacity_effect = new QGraphicsOpacityEffect(this);
    m_opacity_effect->setOpacity(opacity);
    setGraphicsEffect(m_opacity_effect);
    // Without tracking, Qt reports mouse moves only while a button is held. Children don't inherit
    // the setting, so build() repeats it on the container widgets that cover this one.
    setMouseTracking(true);
}

void OverlayBlock::build()
{
    auto *stack = new QStackedLayout(this);
    // StackAll keeps both pages visible together, where the default mode would show either the
    // controls or the border. The page added first stays current and therefore on top, so the
    // border is drawn beneath the controls.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);

    auto *controls = new QWidget(this);
    controls->setMouseTracking(true);
    auto *column = new QVBoxLayout(controls);
    column->setContentsMargins(10, 10, 10, 10);

    auto *title_row = new QHBoxLayout;
    m_title = new OverlayLabel(controls);
    m_exit = new OverlayExitButton(controls);
    title_row->addWidget(m_title, 1);
    title_row->addWidget(m_exit);
    auto *info_row = new QHBoxLayout;
    m_info = new OverlayShortLabel(controls);
    info_row->addWidget(m_info);
    info_row->addStretch();
    auto *top = new QVBoxLayout;
    top->addLayout(title_row);
    top->addLayout(info_row);
    column->addLayout(top);

    m_playback = new QWidget(controls);
    m_playback->setMouseTracking(true);
    auto *playback = new QVBoxLayout(m_playback);
    playback->setContentsMargins(0, 0, 0, 0);
    auto *middle = new QHBoxLayout;
    middle->addStretch();
    auto *volume_column = new QVBoxLayout;
    volume_column->addStretch();
    m_volume_bar = new OverlayVolumeBar(m_playback);
    volume_column->addWidget(m_volume_bar, 1);
    middle->addLayout(volume_column);
    playback->addLayout(middle, 1);

    auto *bottom = new QHBoxLayout;
    m_play_pause = new OverlayPlayPauseButton(m_playback);
    m_time = new OverlayShortLabel(m_playback);
    m_progress = new OverlayProgressBar(m_playback);
    m_placeholder = new QWidget(m_playback);
    m_volume_button = new OverlayVolumeButton(m_playback);
    bottom->addWidget(m_play_pause);
    bottom->addWidget(m_time);
    bottom->addWidget(m_progress, 1);
    // Same stretch as the progress bar: with one of the two visible at a time, the mute button
    // keeps its place at the end of the row.
    bottom->addWidget(m_placeholder, 1);
    bottom->addWidget(m_volume_button);
    playback->addLayout(bottom);
    column->addWidget(m_playback, 1);
    // Takes the room of the hidden playback controls, so the title stays at the top.
    column->addStretch(0);

    m_border = new OverlayBorder(this);
    m_border->hide();
    stack->addWidget(controls);
    stack->addWidget(m_border);

    // Outside every layout: it is placed by hand over the progress bar.
    m_hover_time = new OverlayShortLabelFloating(this);

    // Otherwise the bars would fall back to the top-level widget, and hover points would not be in
    // the coordinates of this overlay, where the hover label is placed.
    m_progress->set_overlay(this);
    m_volume_bar->set_overlay(this);
}

// Both values are in milliseconds. Position 65000 of length 200000 gives texts for 65 s and 200 s,
// and a progress fraction of 0.325.
void OverlayBlock::set_position(qint64 position, qint64 length)
{
    const QString position_txt = get_time_txt(position / 1000, length / 1000);
    const QString length_txt = get_time_txt(length / 1000);
    if (length == -1) {
        m_hover_time->hide();
        // The enabled state also serves as the "seekable" flag that update_time_visibility()
        // reads, so a later resize leaves a live stream's time label visible.
        m_progress->setEnabled(false);
        m_progress->hide();
        m_placeholder->show();
        // A live stream behind its edge says by how much: "12:04  −1:30".
        m_time->set_text(m_behind_live ? position_txt + QStringLiteral("  \u2212") +
                                             get_time_txt(*m_behind_live / 1000)
                                       : position_txt);
        m_time->setToolTip(m_behind_live ? translate("Video Info", "Behind the live edge")
                                         : QString());
        m_time->show();
        return;
    }
    m_progress->setEnabled(true);
    m_progress->show();
    m_placeholder->hide();
    m_hover_time->set_length(length);
    QString text = position_txt + QStringLiteral(" / ") + length_txt;
    if (m_sync_offset) {
        // "+1.250": milliseconds count when cells are set against each other.
        const QString seconds = QLocale().toString(double(qAbs(*m_sync_offset)) / 1000.0, 'f', 3);
        text += QStringLiteral("  ") +
                translate("Video Info", "Offset {OFFSET} s")
                    .replace(QStringLiteral("{OFFSET}"),
                             (*m_sync_offset < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) +
                                 seconds);
    }
    m_time->set_text(text);
    m_time->setToolTip(m_sync_offset ? translate("Video Info", "Offset in the sync lock")
                                     : QString());
    // A zero length (nothing known yet) shows the start rather than dividing by it.
    m_progress->set_position(length > 0 ? qreal(position) / length : 0.0);
    update_time_visibility();
}

// Only stored here: the text changes at the next set_position() with a length of -1, and other
// lengths ignore it.
void OverlayBlock::set_behind_live(std::optional<qint64> ms)
{
    m_behind_live = ms;
}

// Also waits for the next set_position(), and is ignored while the length is -1.
void OverlayBlock::set_sync_offset(std::optional<qint64> ms)
{
    m_sync_offset = ms;
}

void OverlayBlock::update_time_visibility()
{
    // At width 250 a seekable video hides its time and at 251 it shows it; a live stream shows it
    // at either width.
    m_time->setVisible(width() > narrow_width || !m_progress->isEnabled());
}

void OverlayBlock::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update_time_visibility();
}

void OverlayBlock::set_loop_start(qreal fraction)
{
    m_progress->set_loop_start(fraction);
}

void OverlayBlock::set_loop_end(qreal fraction)
{
    m_progress->set_loop_end(fraction);
}

void OverlayBlock::set_label(const QString &text)
{
    m_title->set_label(text);
}

void OverlayBlock::set_color(const QString &text)
{
    // The search is recursive, so it also reaches elements nested in the playback container, the
    // border and the hover label.
    for (OverlayWidget *element : findChildren<OverlayWidget *>())
        element->set_color(text);
}

void OverlayBlock::set_info_label(const QString &text)
{
    m_info->set_text(text);
    m_info->show();
    // Starting a running timer restarts it: a second message after 1500 ms stays until 3500 ms
    // after the first.
    m_info_timer->start(info_timeout_ms);
}

void OverlayBlock::set_is_in_progress()
{
    m_play_pause->set_in_progress(true);
}

void OverlayBlock::set_is_paused(bool paused)
{
    // Inverted because the button's "off" state means playing.
    m_play_pause->set_off(!paused);
}

void OverlayBlock::set_is_muted(bool muted)
{
    m_volume_button->set_off(muted);
    m_volume_bar->setVisible(!muted);
}

void OverlayBlock::set_volume_position(qreal fraction)
{
    m_volume_bar->set_position(fraction);
}

void OverlayBlock::set_is_active(bool active)
{
    m_border->setVisible(active);
}

void OverlayBlock::set_volume_button_visible(bool visible)
{
    m_volume_button->setVisible(visible);
}

void OverlayBlock::set_failed(bool failed)
{
    // Children keep their own hidden flags, so clearing the failure brings back the same choice of
    // progress bar or placeholder. The hover label is not a child of this container and has to be
    // hidden separately.
    m_playback->setVisible(!failed);
    if (failed)
        m_hover_time->hide();
}

void OverlayBlock::remove_opacity_effect()
{
    setGraphicsEffect(nullptr); // deletes the effect
    // Keeps opacity_effect() from returning a dangling pointer.
    m_opacity_effect = nullptr;
}

bool OverlayBlock::event(QEvent *event)
{
    if (event->type() == OVERLAY_ACTIVITY_EVENT) {
        if (QWidget *b = block()) {
            // sendEvent() delivers synchronously and doesn't take ownership, so the event can live
            // on the stack. The activity event counts as handled even when there is no parent
            // block.
            QEvent activity(static_cast<QEvent::Type>(OVERLAY_ACTIVITY_EVENT));
            QCoreApplication::sendEvent(b, &activity);
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace tesselo
