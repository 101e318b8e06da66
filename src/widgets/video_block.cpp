/*
 * Builds a grid cell that plays one video and carries it through loading, failure, reload and
 * closing. set_video stores the record, and start_loading either sends it straight to the frame or
 * first has a web address resolved. Once the frame reports video_ready, load_video_finish pushes
 * the record's settings into the player. The frame is replaceable: reset swaps in a new one, while
 * the status display and the overlay stay for the block's life. Errors, closing and destruction
 * share cleanup, and m_video outlives the frames, so a reload can start from it.
 */
#include "widgets/video_block.h"

#include "dialogs/input_dialogs.h"
#include "params/constants.h"
#include "utils/crash.h"
#include "utils/logging.h"
#include "utils/qt_helpers.h"
#include "utils/random_id.h"
#include "utils/settings.h"
#include "utils/url_resolve/url_resolver.h"
#include "vlc_player/vlc_options.h"
#include "widgets/overlay_block.h"
#include "widgets/overlay_floating.h"
#include "widgets/status.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QStackedLayout>

namespace tesselo {

// The logger is built on the first call and shared by the block's methods from then on.
const Logger &VideoBlock::logger()
{
    static const Logger l(QStringLiteral("VideoBlock"));
    return l;
}

VideoBlock::VideoBlock(VideoFrameFactory factory, QWidget *parent)
    : QWidget(parent)
    , m_id(random_hex_id())
    , m_factory(std::move(factory))
{
    // Playback controls keep their direction in a right-to-left language, as a tape's do.
    setLayoutDirection(Qt::LeftToRight);
    m_overlay_timer.setSingleShot(true);
    connect(&m_overlay_timer, &QTimer::timeout, this, &VideoBlock::hide_overlay);
    m_in_progress_timer.setSingleShot(true);
    m_in_progress_timer.setInterval(IN_PROGRESS_THRESHOLD_MS);
    connect(&m_in_progress_timer, &QTimer::timeout, this, &VideoBlock::is_in_progress_change);
    // Not single-shot, unlike the other timers here: a live cell reloads again at every interval
    // until the timer is stopped.
    connect(&m_reload_timer, &QTimer::timeout, this, &VideoBlock::reload);
    m_quality_timer.setSingleShot(true);
    m_quality_timer.setInterval(QUALITY_SETTLE_MS);
    connect(&m_quality_timer, &QTimer::timeout, this, &VideoBlock::follow_cell_size);

    // The frame comes before the overlay because its is_opengl answer decides which overlay is
    // built. There is no record yet, so its engine options are those for an empty m_video.
    m_frame = make_frame();
    wire_frame(m_frame);
    replace_url_resolver();

    // Chosen once, from the first frame. reset replaces the frame but keeps this overlay and its
    // connections.
    if (m_frame->is_opengl()) {
        if (Settings().get(keys::internal_fake_overlay_invisibility))
            m_overlay = new OverlayFakeInvisible(this);
        else
            m_overlay = new OverlayBlockFloating(this);
        installEventFilter(m_overlay);
    } else {
        m_overlay = new OverlayBlock(this);
    }
    // Dragging the position goes through manual_seek by operation name, the same path the mouse
    // wheel takes.
    connect(m_overlay, &OverlayBlock::set_vid_pos, this,
            [this](qreal fraction) { manual_seek(QStringLiteral("seek_percent"), {fraction}); });
    connect(m_overlay, &OverlayBlock::set_volume, this, [this](qreal v) { set_volume(v); });
    connect(m_overlay, &OverlayBlock::exit_clicked, this, [this] { close(); });
    connect(m_overlay, &OverlayBlock::play_pause_clicked, this, &VideoBlock::play_pause);
    connect(m_overlay, &OverlayBlock::mute_unmute_clicked, this, &VideoBlock::mute_unmute);
    connect(this, &VideoBlock::time_change, m_overlay, &OverlayBlock::set_position);
    connect(this, &VideoBlock::volume_change, m_overlay, &OverlayBlock::set_volume_position);
    connect(this, &VideoBlock::label_change, m_overlay, &OverlayBlock::set_label);
    connect(this, &VideoBlock::color_change, m_overlay, &OverlayBlock::set_color);
    connect(this, &VideoBlock::loop_start_change, m_overlay, &OverlayBlock::set_loop_start);
    connect(this, &VideoBlock::loop_end_change, m_overlay, &OverlayBlock::set_loop_end);
    connect(this, &VideoBlock::is_paused_change, m_overlay, &OverlayBlock::set_is_paused);
    connect(this, &VideoBlock::is_in_progress_change, m_overlay, &OverlayBlock::set_is_in_progress);
    connect(this, &VideoBlock::is_muted_change, m_overlay, &OverlayBlock::set_is_muted);
    connect(this, &VideoBlock::info_change, m_overlay, &OverlayBlock::set_info_label);
    // A key pressed without moving the mouse (zoom, crop, speed) still shows what it did.
    connect(this, &VideoBlock::info_change, this, &VideoBlock::show_overlay);
    connect(this, &VideoBlock::is_active_change, m_overlay, &OverlayBlock::set_is_active);
    connect(this, &VideoBlock::is_audio_present_change, m_overlay,
            &OverlayBlock::set_volume_button_visible);

    setMouseTracking(true);
    // A floating overlay is a window of its own; it follows the block through its event filter.
    m_layout = new QStackedLayout(this);
    // StackAll keeps the layers visible together instead of only the current one, so set_status
    // and load_video_finish must hide and show them by hand.
    m_layout->setStackingMode(QStackedLayout::StackAll);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_status = new VideoStatus(QStringLiteral("processing"),
                               translate("Video Status", "Initializing"), this);
    m_status->setMouseTracking(true);
    // The status display lies over the same area as the picture; clicks on it must reach the block
    // beneath.
    m_status->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_layout->addWidget(m_status);
    m_layout->addWidget(m_frame);
    if (!m_frame->is_opengl()) {
        m_layout->addWidget(m_overlay);
        m_overlay->raise();
    }
    m_status->show();
    m_overlay->hide();
}

VideoBlock::~VideoBlock()
{
    // Runs while the child widgets still exist: QWidget's destructor deletes them only after this
    // body.
    cleanup();
}

VideoFrameVLC *VideoBlock::make_frame()
{
    // The options are fixed when the frame is made, so m_video must already hold the new record
    // when a change of options is meant to take effect.
    return m_factory(get_vlc_options(m_video), this);
}

void VideoBlock::wire_frame(VideoFrameVLC *frame)
{
    connect(frame, &VideoFrameVLC::video_ready, this, &VideoBlock::load_video_finish);
    connect(frame, &VideoFrameVLC::time_changed, this, &VideoBlock::on_time_changed);
    connect(frame, &VideoFrameVLC::clock_sample, this, &VideoBlock::on_clock_sample);
    connect(frame, &VideoFrameVLC::playback_status_changed, this, &VideoBlock::on_playback_status);
    connect(frame, &VideoFrameVLC::error, this, &VideoBlock::video_driver_error);
    connect(frame, &VideoFrameVLC::crash, this, &VideoBlock::crash);
    connect(frame, &VideoFrameVLC::update_status, this,
            [this](const QString &text, int percent) { update_status(text, percent); });
    connect(this, &VideoBlock::load_video, frame, &VideoFrameVLC::load_video);
}

// Cuts both directions: the old frame's reports to the block, and load_video to the old frame.
// Without the second, the next emit_load would start the video in the discarded frame as well.
void VideoBlock::unwire_frame(VideoFrameVLC *frame)
{
    disconnect(frame, nullptr, this, nullptr);
    disconnect(this, &VideoBlock::load_video, frame, nullptr);
}

bool VideoBlock::is_video_initialized() const
{
    return m_frame && m_frame->is_video_initialized();
}

bool VideoBlock::is_local_file() const
{
    return m_video && m_video->is_local_file();
}

TrackMap<VideoTrack> VideoBlock::video_tracks() const
{
    return m_frame ? m_frame->video_tracks() : TrackMap<VideoTrack>();
}

TrackMap<AudioTrack> VideoBlock::audio_tracks() const
{
    return m_frame ? m_frame->audio_tracks() : TrackMap<AudioTrack>();
}

bool VideoBlock::guard_with_video_tracks() const
{
    return is_video_initialized() && !video_tracks().isEmpty();
}

VideoBlockMime VideoBlock::drag_data() const
{
    // Before a record has arrived the payload carries an empty Video beside the id.
    return VideoBlockMime{m_id, m_video.value_or(Video())};
}

bool VideoBlock::is_under_cursor() const
{
    // Compares screen coordinates, so the block counts as under the cursor even when the overlay
    // or another window covers it.
    return QRect(mapToGlobal(QPoint(0, 0)), size()).contains(QCursor::pos());
}

void VideoBlock::set_is_active(bool active)
{
    m_is_active = active;
    // Only switching on depends on the setting. Switching off is always reported, so a border
    // shown before the setting changed still goes away.
    if (active && !Settings().get(keys::player_show_overlay_border))
        return;
    Q_EMIT is_active_change(active);
}

void VideoBlock::set_title(const QString &title)
{
    // Changes what the cell shows, not the record; rename_to is what writes the record's title.
    m_title = title;
    Q_EMIT label_change(title);
}

void VideoBlock::set_color(const QString &color)
{
    m_color = color;
    Q_EMIT color_change(color);
}

// The first record can use the frame made by the constructor, unless its engine options differ
// from those of an empty record. Any later record gets a new frame, so nothing of the previous
// video remains in the player.
void VideoBlock::set_video(const Video &video)
{
    // Both comparisons need the old m_video, so they come before the assignment.
    const bool first = !m_video.has_value();
    const bool options_differ = get_vlc_options(m_video) != get_vlc_options(video);
    m_video = video;
    if (!first || options_differ)
        reset();
    start_loading();
}

void VideoBlock::start_loading()
{
    // Web addresses are resolved into streams first; the answer arrives as set_video_url.
    if (m_video->is_http_url()) {
        m_url_resolver->resolve(m_video->uri.text());
        return;
    }
    emit_load();
}

void VideoBlock::emit_load()
{
    // The size is the cell's at this moment, and the input carries its own copy of the record's
    // address.
    MediaInput input;
    input.uri = m_video->uri.text();
    input.is_live = false;
    input.is_audio_only = false;
    input.size = size();
    input.video = *m_video;
    Q_EMIT load_video(input);
}

// Runs on the frame's video_ready. The setters below do nothing until the frame counts as
// initialized, which is why the record is applied here and not in set_video.
void VideoBlock::load_video_finish()
{
    // Read first: set_rate and set_auto_reload_timer decide by m_is_live whether they act.
    m_is_live = m_frame->is_live();
    if (!m_default_title)
        m_default_title = m_video->uri_name();
    // A title already set is kept. Otherwise the record's own title wins over the default one;
    // reload and switch_video clear m_title to have it chosen again.
    if (!m_title)
        set_title(m_video->title.value_or(*m_default_title));
    set_color(m_video->color.name(QColor::HexRgb));
    // A copy, because the setters write to m_video while its values are still being read.
    const Video v = *m_video;
    set_audio_channel_mode(v.audio_channel_mode);
    set_volume(v.volume);
    set_muted(v.is_muted);
    set_loop_start_time(v.loop_start);
    set_loop_end_time(v.loop_end);
    // Silent, so that loading does not flash the speed as if the user had changed it.
    set_rate(v.rate, true);
    if (m_is_live)
        set_auto_reload_timer(v.auto_reload_timer_min);
    else
        m_reload_timer.stop(); // a stream that was live came back as a file
    // The record takes over the tracks the player really selected, which set_audio_track and
    // set_video_track later check before they disable one.
    m_video->video_track_id = m_frame->cur_video_track_id();
    m_video->audio_track_id = m_frame->cur_audio_track_id();
    Q_EMIT is_audio_present_change(!audio_tracks().isEmpty());
    m_status->hide();
    show_overlay();
    if (m_video->is_paused)
        seek(m_video->current_position);
    m_frame->adjust_view();
}

void VideoBlock::update_status(const QString &text, int percent)
{
    m_status->set_status_text(translate_reported("Video Status", text));
    m_status->set_percent(percent);
}

// Shows the status picture in place of the video. The frame stays hidden until it is shown again,
// as reset does with the new one.
void VideoBlock::set_status(const QString &icon)
{
    m_overlay->hide();
    m_frame->hide();
    m_status->set_icon(icon);
    m_status->show();
    // repaint draws at once instead of waiting for the event loop, so the icon is on screen before
    // the caller's next steps, such as a cleanup.
    m_status->repaint();
}

// m_failed stays set until reset. Meanwhile show_overlay still works, though no video is
// initialized, and the overlay is told to show its failed state.
void VideoBlock::error()
{
    m_failed = true;
    set_status(QStringLiteral("error"));
    m_overlay->set_failed(true);
    cleanup();
}

void VideoBlock::network_error()
{
    m_failed = true;
    set_status(QStringLiteral("network-error"));
    m_overlay->set_failed(true);
    cleanup();
}

void VideoBlock::video_driver_error(const QString &text)
{
    m_status->set_status_text(translate_reported("Video Error", text));
    m_status->set_percent(0);
    // The pause a failed player was asked for will not come, so the request and its timer are
    // dropped.
    clear_pause_request();
    // Which file failed: a cell that never loaded has no title yet. Shown, not kept, so that a
    // stream's own title still wins when a reload succeeds.
    if (!m_title && m_video)
        Q_EMIT label_change(m_video->title.value_or(m_default_title.value_or(m_video->uri_name())));
    // The source decides the icon: a URL gives the network error, anything else the general one.
    if (m_video && m_video->uri.is_url())
        network_error();
    else
        error();
}

void VideoBlock::crash(const QString &text)
{
    throw PlayerException(text);
}

// Returns the block to its state before loading and swaps the frame. The record, the streams and
// the titles are left alone; reload clears the last two itself.
void VideoBlock::reset()
{
    m_failed = false;
    // Time reports of the old frame would give a wrong clock for the new one.
    m_clock.clear();
    m_paused_clock.reset();
    m_sync_rate_factor = 1.0;
    m_behind_at_start.reset();
    m_behind_live.reset();
    m_live_clock.invalidate();
    m_overlay->set_behind_live(std::nullopt);
    m_overlay->set_failed(false);
    clear_pause_request();
    set_status(QStringLiteral("processing"));
    VideoFrameVLC *old = m_frame;
    // Unwired before it is cleaned up, so signals sent during the cleanup do not change the state
    // just reset.
    unwire_frame(old);
    // The new frame takes the old one's place in the stack, keeping the order of status, frame and
    // overlay.
    const int index = m_layout->indexOf(old);
    m_layout->removeWidget(old);
    m_frame = make_frame();
    wire_frame(m_frame);
    m_layout->insertWidget(index, m_frame);
    m_frame->show();
    // The new frame has not yet been told whether the cell can be seen.
    update_sight();
    // A late answer of the old frame reaches nobody.
    old->cleanup();
    old->hide();
    // Deleted from the event loop, not here, because reset may be running inside a call that came
    // from this frame.
    old->deleteLater();
    if (!m_frame->is_opengl())
        m_overlay->raise();
    replace_url_resolver();
}

void VideoBlock::reload()
{
    // A closed block must not get a new frame, and without a record there is nothing to load.
    if (!m_video || m_closed)
        return;
    m_is_live = false;
    // With no streams, a resize does not start the quality timer until new ones have been
    // resolved.
    m_streams = Streams();
    m_manual_quality = false;
    m_title.reset();
    m_default_title.reset();
    // The new frame already has the record's engine options: one frame per reload.
    reset();
    start_loading();
}

// Only a loaded live stream takes an interval, and 0 turns it off. The value goes into the record
// first, so load_video_finish starts the timer again after each reload.
void VideoBlock::set_auto_reload_timer(int minutes)
{
    if (!guard_initialized() || !m_is_live)
        return;
    m_video->auto_reload_timer_min = minutes;
    if (minutes == 0) {
        m_reload_timer.stop();
        m_reload_timer.setInterval(0);
    } else {
        // Minutes to milliseconds: 5 gives 300000. Starting a running timer begins its interval
        // anew.
        m_reload_timer.start(minutes * 60000);
    }
}

void VideoBlock::auto_reload_timer()
{
    if (!guard_initialized() || !m_is_live)
        return;
    // The range is 0 to 1000, with 0 shown as Disabled; 1000 minutes are 60000000 ms, which still
    // fits an int.
    const int minutes = QCustomSpinboxInput::get_int(
        window(), translate("Dialog - Set auto reload timer", "Set auto reload timer", "Header"),
        translate("Auto Reload Timer", "Disabled"), m_video->auto_reload_timer_min, 0, 1000);
    set_auto_reload_timer(minutes);
}

QString VideoBlock::get_auto_reload_timer() const
{
    if (!guard_initialized() || !m_is_live)
        return {};
    const int minutes = m_video->auto_reload_timer_min;
    if (minutes == 0)
        return translate("Auto Reload Timer", "Disabled");
    // A plural: many languages change the word with the number.
    return QCoreApplication::translate("Auto Reload Timer", "%n minute(s)", nullptr, minutes);
}

void VideoBlock::show_overlay()
{
    // A failed cell still shows its title and exit button, so it can be told apart and closed.
    if (!guard_initialized() && !m_failed)
        return;
    // A floating overlay is a window of its own: over a minimised or hidden main window it
    // would be drawn on the desktop.
    const QWidget *top = window();
    if (m_overlay->isWindow() && (!top->isVisible() || top->isMinimized()))
        return;
    m_overlay->show();
    // Each call restarts the countdown, so the overlay stays while activity goes on. The setting
    // is in seconds: 3 gives 3000 ms.
    if (Settings().get(keys::misc_overlay_hide))
        m_overlay_timer.start(1000 * Settings().get(keys::misc_overlay_timeout));
}

void VideoBlock::hide_overlay()
{
    // Asked again because automatic hiding may have been switched off after the timer started.
    if (!Settings().get(keys::misc_overlay_hide))
        return;
    m_overlay->hide();
}

bool VideoBlock::event(QEvent *event)
{
    // A failed cell has no picture whose window reports the pointer's moves; its native window
    // still reports the pointer coming in, and from then on the overlay takes the moves.
    if (event->type() == QEvent::Enter && m_failed)
        show_overlay();
    // Restarting the single-shot timer at each resize means that dragging a window edge leads to
    // one quality check, QUALITY_SETTLE_MS after the last change.
    if (event->type() == QEvent::Resize && !m_streams.empty())
        m_quality_timer.start();
    if (event->type() == QEvent::Type(OVERLAY_ACTIVITY_EVENT)) {
        show_overlay();
        return true;
    }
    return QWidget::event(event);
}

void VideoBlock::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    update_sight();
    // With automatic hiding off, nothing else would bring the overlay back after hideEvent hid it,
    // so it returns with the cell.
    if (!Settings().get(keys::misc_overlay_hide) && (guard_initialized() || m_failed))
        m_overlay->show();
}

void VideoBlock::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    update_sight();
    // A floating overlay is a window of its own and would otherwise stay on screen after the block
    // is hidden.
    m_overlay->hide();
}

void VideoBlock::update_sight()
{
    // QWidget::close hides the block after closeEvent, so hideEvent arrives here when the frame
    // has already been cleaned up.
    if (m_closed || !m_frame)
        return;
    // A minimised window keeps its widgets visible to Qt.
    const bool out_of_sight = !isVisible() || window()->isMinimized();
    m_frame->set_out_of_sight(out_of_sight, Settings().get(keys::player_hidden_stop_decoding));
}

void VideoBlock::close(bool notify)
{
    logger().debug(QStringLiteral("Closing video block %1").arg(m_id));
    // Sent before the widget closes, so listeners can still look the block up by its id.
    if (notify)
        Q_EMIT about_to_close(m_id);
    QWidget::close();
}

void VideoBlock::close_silently()
{
    close(false);
}

void VideoBlock::closeEvent(QCloseEvent *event)
{
    // Set before cleanup, which stops the reload timer only for a closed block.
    m_closed = true;
    cleanup();
    event->accept();
}

// Can run several times for one block, for instance after an error, at closing and again in the
// destructor.
void VideoBlock::cleanup()
{
    // The hide and in-progress timers stop, so nothing reports on a block that is gone; the
    // reload timer runs on after an error (a failed live stream is tried again) and stops only
    // when the block closes.
    m_overlay_timer.stop();
    m_in_progress_timer.stop();
    if (m_closed)
        m_reload_timer.stop();
    clear_pause_request();
    logger().debug(m_id + QStringLiteral(": cleaning up resolver"));
    if (m_url_resolver)
        m_url_resolver->cleanup();
    logger().debug(m_id + QStringLiteral(": cleaning up driver "));
    if (m_frame)
        m_frame->cleanup();
    logger().debug(m_id + QStringLiteral(": cleaning up done"));
}

// The request and the timer end together, so is_in_progress_change is not sent for a pause nobody
// waits for any more.
void VideoBlock::clear_pause_request()
{
    m_pause_requested = false;
    m_in_progress_timer.stop();
}

} // namespace tesselo
