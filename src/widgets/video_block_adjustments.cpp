// The picture, sound, track, file and title controls of a video block; like every control
// they keep the block's record current.
#include "dialogs/rename_dialog.h"
#include "utils/folder_siblings.h"
#include "utils/qt_helpers.h"
#include "utils/settings.h"
#include "vlc_player/player_messages.h"
#include "widgets/block_arithmetic.h"
#include "widgets/status.h"
#include "widgets/video_block.h"

#include <QFileInfo>

#include <QMouseEvent>
#include <QWheelEvent>

namespace tesselo {

// Files of the folder

void VideoBlock::next_video()
{
    // sibling_file may find nothing; switch_video takes the empty result and turns it into an
    // error on the cell.
    if (guard_initialized() && guard_local_file())
        switch_video(sibling_file(m_video->uri.text(), SiblingStep::Next));
}

void VideoBlock::previous_video()
{
    if (guard_initialized() && guard_local_file())
        switch_video(sibling_file(m_video->uri.text(), SiblingStep::Previous));
}

void VideoBlock::shuffle_video()
{
    if (guard_initialized() && guard_local_file())
        switch_video(sibling_file(m_video->uri.text(), SiblingStep::Random));
}

// Loads another local file into this cell with the current record as its template. An empty path,
// or one that does not parse, puts the cell into the error state.
void VideoBlock::switch_video(const std::optional<QString> &path)
{
    if (!guard_initialized() || !guard_local_file())
        return;
    if (!path) {
        m_status->set_status_text(translate("Video Error", "File not found"));
        error();
        return;
    }
    // The folder may lead back to the same file, for example when it is the only one. Then
    // playback returns to the loop start without a new frame.
    if (QFileInfo(*path) == QFileInfo(m_video->uri.text())) {
        seek(loop_start());
        return;
    }
    const auto uri = VideoURI::parse(*path);
    if (!uri) {
        m_status->set_status_text(translate("Video Error", "File not found"));
        error();
        return;
    }
    // Loop, position and pause belong to the old file and are cleared. Settings such as volume,
    // speed and crop carry over.
    Video next = *m_video;
    next.loop_start.reset();
    next.loop_end.reset();
    next.current_position = 0;
    next.uri = uri.value();
    next.is_paused = false;
    // Cleared so that load_video_finish works out the label for the new file.
    m_title.reset();
    m_default_title.reset();
    // A record is already present, so set_video always resets here and the file starts in a new
    // frame.
    set_video(next);
}

// Speed, zoom, crop, aspect, transform

void VideoBlock::rate_increase()
{
    if (guard_initialized() && guard_seekable())
        set_rate(step_rate(m_video->rate, 0.1));
}

void VideoBlock::rate_decrease()
{
    if (guard_initialized() && guard_seekable())
        set_rate(step_rate(m_video->rate, -0.1));
}

void VideoBlock::rate_reset()
{
    set_rate(1.0);
}

// A live stream keeps its speed: the guard turns the call away before the record changes.
void VideoBlock::set_rate(double rate, bool silent)
{
    if (!guard_initialized() || !guard_seekable())
        return;
    // The record keeps the speed asked for, while the player gets effective_rate, which includes
    // drift control's nudge. The nudge therefore never reaches a saved record.
    m_video->rate = rate;
    m_frame->send(PlayerMessages::set_playback_rate, effective_rate());
    // Samples taken at the old speed would predict wrong times at the new one.
    restart_clock();
    if (!silent)
        Q_EMIT info_change(translate("Video Info", "Speed: %L1").arg(rate, 0, 'f', 1));
    // Independent of silent, which only suppresses the message. The others receive the record's
    // speed, not this block's nudged one.
    if (is_leading())
        Q_EMIT sync_lead_rate(rate);
}

void VideoBlock::scale_increase()
{
    if (guard_with_video_tracks())
        set_scale(step_scale(m_video->scale, 0.1));
}

void VideoBlock::scale_decrease()
{
    if (guard_with_video_tracks())
        set_scale(step_scale(m_video->scale, -0.1));
}

void VideoBlock::scale_reset()
{
    set_scale(1.0);
}

void VideoBlock::set_scale(double scale, bool silent)
{
    if (!guard_with_video_tracks())
        return;
    m_video->scale = scale;
    m_frame->set_scale(scale);
    if (!silent)
        Q_EMIT info_change(translate("Video Info", "Zoom: %L1").arg(scale, 0, 'f', 1));
}

// The arguments are changes to the present crop, not new edges. With 10 cut off at the left, a
// left of -20 gives -10, which set_crop raises to 0.
void VideoBlock::crop(int left, int top, int right, int bottom, bool silent)
{
    if (!guard_with_video_tracks())
        return;
    const VideoCrop c = m_video->crop;
    set_crop(VideoCrop{c.left + left, c.top + top, c.right + right, c.bottom + bottom}, silent);
}

void VideoBlock::set_crop(const VideoCrop &crop, bool silent)
{
    if (!guard_with_video_tracks())
        return;
    const VideoCrop c{qMax(crop.left, 0), qMax(crop.top, 0), qMax(crop.right, 0),
                      qMax(crop.bottom, 0)};
    // The aspect mode stays: a cropped picture in Fit still fills its cell.
    if (c != m_video->crop) {
        // An unchanged crop is not sent to the player, but the message below still appears, so a
        // key pressed at the limit gets an answer.
        m_video->crop = c;
        m_frame->set_crop(c);
    }
    if (!silent)
        Q_EMIT info_change(translate("Video Info", "Crop: L%1 T%2 R%3 B%4")
                               .arg(c.left)
                               .arg(c.top)
                               .arg(c.right)
                               .arg(c.bottom));
}

void VideoBlock::crop_reset(bool silent)
{
    set_crop(VideoCrop{}, silent);
}

void VideoBlock::set_aspect(VideoAspect mode)
{
    if (!guard_with_video_tracks())
        return;
    m_video->aspect_mode = mode;
    m_frame->set_aspect_ratio(mode);
}

void VideoBlock::set_transform(VideoTransform transform)
{
    if (!guard_with_video_tracks())
        return;
    // Stored before the reload, because make_frame reads the engine options from the record.
    m_video->transform = transform;
    reload(); // the transform is an engine option: a new frame is needed
}

// Volume, mute, tracks

void VideoBlock::set_volume(double fraction)
{
    if (!guard_initialized())
        return;
    // The record and the player get the rounded volume; the signal passes on the fraction as it
    // came in.
    m_video->volume = round_volume(fraction);
    m_frame->send(PlayerMessages::audio_set_volume, m_video->volume);
    Q_EMIT volume_change(fraction);
}

void VideoBlock::volume_increase()
{
    if (!guard_initialized())
        return;
    // Changing the volume in either direction lifts the record's mute first. Under an audio
    // override the cell still stays as the override says.
    set_muted(false);
    set_volume(step_volume(m_video->volume, 0.05));
}

void VideoBlock::volume_decrease()
{
    if (!guard_initialized())
        return;
    set_muted(false);
    set_volume(step_volume(m_video->volume, -0.05));
}

// Writes the record's own mute, then sends what should be heard, which may differ while an
// override is set.
void VideoBlock::set_muted(bool muted)
{
    if (!guard_initialized())
        return;
    m_video->is_muted = muted;
    send_heard_mute();
}

bool VideoBlock::is_heard_muted() const
{
    // The override is in terms of audible, the result in terms of muted, hence the negation: an
    // override of false mutes a cell whose record is not muted.
    if (m_audio_override)
        return !*m_audio_override;
    return m_video && m_video->is_muted;
}

// A cell still loading gets the override with its record's state when loading ends.
void VideoBlock::set_audio_override(std::optional<bool> audible)
{
    if (audible == m_audio_override)
        return;
    m_audio_override = audible;
    if (guard_initialized())
        send_heard_mute();
}

void VideoBlock::send_heard_mute()
{
    // The player and the mute button get the same value, so the button shows what is heard and not
    // what the record says.
    const bool muted = is_heard_muted();
    m_frame->send(PlayerMessages::audio_set_mute, muted);
    Q_EMIT is_muted_change(muted);
}

void VideoBlock::mute_unmute()
{
    // Toggles the record's mute, not the heard one. During an override the change is kept and
    // takes effect when the override ends.
    if (m_video)
        set_muted(!m_video->is_muted);
}

void VideoBlock::set_audio_track(int id)
{
    if (!guard_initialized())
        return;
    // One of the two tracks must stay on. With video already off in the record, turning audio off
    // is refused before the record or the player changes.
    if (id == DISABLED_TRACK && is_no_track(m_video->video_track_id)) {
        Q_EMIT warning(translate("Warning", "Cannot disable both video & audio tracks"));
        return;
    }
    m_video->audio_track_id = id;
    m_frame->set_audio_track(id);
}

void VideoBlock::set_video_track(int id)
{
    if (!guard_initialized())
        return;
    // The same rule from the other side: video cannot go off while the record has no audio track.
    if (id == DISABLED_TRACK && is_no_track(m_video->audio_track_id)) {
        Q_EMIT warning(translate("Warning", "Cannot disable both video & audio tracks"));
        return;
    }
    m_video->video_track_id = id;
    m_frame->set_video_track(id);
}

void VideoBlock::set_audio_channel_mode(AudioChannelMode mode)
{
    // Without an audio track the mode in the record stays as it is.
    if (!guard_initialized() || audio_tracks().isEmpty())
        return;
    m_video->audio_channel_mode = mode;
    m_frame->send(PlayerMessages::set_audio_channel_mode, mode);
}

// Mouse on the picture

void VideoBlock::mousePressEvent(QMouseEvent *event)
{
    if (Settings().get(keys::internal_fake_overlay_invisibility))
        window()->raise();
    QWidget::mousePressEvent(event);
}

void VideoBlock::mouseReleaseEvent(QMouseEvent *event)
{
    // Acts on the release of the left button only, and not when the playlist has switched
    // click-to-pause off.
    if (guard_initialized() && !m_disable_click_pause && event->button() == Qt::LeftButton)
        play_pause();
    event->ignore(); // the window sees the release too
}

void VideoBlock::wheelEvent(QWheelEvent *event)
{
    // Ignored before the guards, so the parent receives the wheel event whether or not this block
    // seeks.
    event->ignore();
    if (!guard_initialized() || !guard_seekable() || m_disable_wheel_seek)
        return;
    const int dy = event->angleDelta().y();
    // A purely horizontal scroll has no vertical part and must not count as a step back.
    if (dy == 0)
        return;
    const double step = (event->modifiers() & Qt::ShiftModifier) ? 5.0 : 1.0;
    // Only the direction counts, not the distance: a delta of -120 seeks 1 percent forward, or 5
    // with Shift, and +120 the same amount back.
    manual_seek(QStringLiteral("seek_shift_percent"), {dy < 0 ? step : -step});
}

// Title, colour, snapshots

void VideoBlock::rename()
{
    if (!m_video)
        return;
    const auto edits =
        QVideoRenameDialog::get_edits(parentWidget() ? parentWidget()->window() : window(),
                                      translate("Dialog - Rename video", "Rename video", "Header"),
                                      m_default_title.value_or(QString()), title(), m_video->color);
    // Without edits from the dialog, the title and colour stay as they were.
    if (!edits)
        return;
    // set_color changes only what is shown, so the record's colour is written here.
    m_video->color = QColor(edits->second);
    rename_to(edits->first);
    set_color(edits->second);
}

void VideoBlock::rename_to(const QString &title)
{
    if (!m_video)
        return;
    // A title equal to the default is stored as none, so the record does not pin a name that the
    // media supplies by itself.
    if (m_default_title && title == *m_default_title)
        m_video->title.reset();
    else
        m_video->title = title;
    set_title(title);
}

// Brings a loaded cell to a saved state of the same video without loading it again. It goes
// through the ordinary setters, so the player, the overlay and the record change together.
void VideoBlock::apply_snapshot(const Video &video)
{
    // A snapshot of another video is ignored, since its position, loop and tracks would mean
    // nothing here.
    if (!m_video || video.uri != m_video->uri)
        return;
    // Every block applies its own saved state: none of it is announced to the lock.
    ++m_following;
    set_title(video.title.value_or(m_default_title.value_or(QString())));
    set_color(video.color.name(QColor::HexRgb));
    // A snapshot without a track id leaves the present track playing.
    if (video.video_track_id)
        set_video_track(*video.video_track_id);
    if (video.audio_track_id)
        set_audio_track(*video.audio_track_id);
    set_audio_channel_mode(video.audio_channel_mode);
    set_aspect(video.aspect_mode);
    set_muted(video.is_muted);
    set_pause(video.is_paused);
    // Zoom, crop and speed are set silently, or their messages would replace one another on the
    // overlay.
    set_scale(video.scale, true);
    set_crop(video.crop, true);
    set_volume(video.volume);
    // The loop before the seek: a seek is held inside the loop in force, and a new loop start
    // beyond the old loop end would be refused.
    reset_loop();
    set_loop_start_time(video.loop_start);
    set_loop_end_time(video.loop_end);
    seek(video.current_position);
    set_rate(video.rate, true);
    switch_stream_quality(video.stream_quality);
    if (m_is_live)
        set_auto_reload_timer(video.auto_reload_timer_min);
    // Last, because the setters above change the record piece by piece. The whole assignment also
    // restores fields they do not touch, such as the sync offset.
    m_video = video;
    --m_following;
    // Comes after the assignment because the offset is read from the record.
    show_sync_offset();
}

} // namespace tesselo
