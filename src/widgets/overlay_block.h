#pragma once
// The controls laid over one video block: title and exit button, info line, volume bar,
// play/pause, time, progress bar and mute button, and the active border. The block feeds it
// through its slots and listens to its signals; it is half transparent and child of the block.

#include <QWidget>
#include <optional>

class QTimer;
class QGraphicsOpacityEffect;

namespace tesselo {

class OverlayLabel;
class OverlayShortLabel;
class OverlayShortLabelFloating;
class OverlayProgressBar;
class OverlayVolumeBar;
class OverlayBorder;
class OverlayExitButton;
class OverlayPlayPauseButton;
class OverlayVolumeButton;

class OverlayBlock : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal opacity = 0.5;
    static constexpr int info_timeout_ms = 2000;
    static constexpr int narrow_width = 250; // at or below: no time label on a seekable video

    // `block` is the video block the overlay belongs to; it receives the activity events.
    explicit OverlayBlock(QWidget *block);

    // The elements, for the block's tests and for the floating variants.
    OverlayLabel *title_label() const { return m_title; }
    OverlayExitButton *exit_button() const { return m_exit; }
    OverlayShortLabel *info_label() const { return m_info; }
    OverlayVolumeBar *volume_bar() const { return m_volume_bar; }
    OverlayPlayPauseButton *play_pause_button() const { return m_play_pause; }
    OverlayShortLabel *time_label() const { return m_time; }
    OverlayProgressBar *progress_bar() const { return m_progress; }
    QWidget *progress_placeholder() const { return m_placeholder; }
    // The playback controls: everything below the title and info rows.
    QWidget *playback_controls() const { return m_playback; }
    OverlayVolumeButton *volume_button() const { return m_volume_button; }
    OverlayBorder *border() const { return m_border; }
    OverlayShortLabelFloating *hover_time_label() const { return m_hover_time; }
    QTimer *info_timer() const { return m_info_timer; }
    QGraphicsOpacityEffect *opacity_effect() const { return m_opacity_effect; }

Q_SIGNALS:
    void set_vid_pos(qreal fraction);
    void set_volume(qreal volume);
    void exit_clicked();
    void play_pause_clicked();
    void mute_unmute_clicked();

public Q_SLOTS:
    // Time label and progress; a length of -1 marks a live stream (no progress, no hover time).
    void set_position(qint64 position, qint64 length);
    // How far a live stream plays behind its live edge; none at the edge (or not known).
    void set_behind_live(std::optional<qint64> ms);
    // The block's offset in the transport lock, shown after the time; none while unlocked.
    void set_sync_offset(std::optional<qint64> ms);
    void set_loop_start(qreal fraction);
    void set_loop_end(qreal fraction);
    void set_label(const QString &text);
    void set_color(const QString &text);
    void set_info_label(const QString &text);
    void set_is_in_progress();
    void set_is_paused(bool paused);
    void set_is_muted(bool muted);
    void set_volume_position(qreal fraction);
    void set_is_active(bool active);
    void set_volume_button_visible(bool visible);
    // A failed cell has nothing to play: only the title and the exit button are shown.
    void set_failed(bool failed);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The video block this overlay lies over.
    QWidget *block() const { return parentWidget(); }
    // Switched off by the opaque floating overlay, whose window mask does the blending's job.
    void remove_opacity_effect();

private:
    void build();
    void update_time_visibility();

    OverlayLabel *m_title = nullptr;
    OverlayExitButton *m_exit = nullptr;
    OverlayShortLabel *m_info = nullptr;
    OverlayVolumeBar *m_volume_bar = nullptr;
    OverlayPlayPauseButton *m_play_pause = nullptr;
    OverlayShortLabel *m_time = nullptr;
    std::optional<qint64> m_behind_live;
    std::optional<qint64> m_sync_offset;
    OverlayProgressBar *m_progress = nullptr;
    QWidget *m_placeholder = nullptr;
    OverlayVolumeButton *m_volume_button = nullptr;
    QWidget *m_playback = nullptr;
    OverlayBorder *m_border = nullptr;
    OverlayShortLabelFloating *m_hover_time = nullptr;
    QTimer *m_info_timer = nullptr;
    QGraphicsOpacityEffect *m_opacity_effect = nullptr;
};

} // namespace tesselo
