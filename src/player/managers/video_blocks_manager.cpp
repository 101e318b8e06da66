#include "player/managers/video_blocks_manager.h"

#include "dialogs/input_dialogs.h"
#include "player/managers/command_args.h"
#include "utils/qt_helpers.h"
#include "utils/settings.h"
#include "widgets/video_block.h"

#include <QRandomGenerator>
#include <QSpinBox>
#include <algorithm>

namespace tesselo {

using namespace command_args;

namespace {
const QString BLOCKS = QStringLiteral("video_blocks");
const QString SEEK_SYNC = QStringLiteral("seek_sync_mode");
} // namespace

VideoBlocksManager::VideoBlocksManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{
    SettingsStore &settings = Settings();
    context.set(SEEK_SYNC, settings.get(keys::playlist_seek_sync_mode));
    context.set(QStringLiteral("is_shuffle_on_load"), settings.get(keys::playlist_shuffle_on_load));
    context.set(QStringLiteral("is_disable_click_pause"),
                settings.get(keys::playlist_disable_click_pause));
    context.set(QStringLiteral("is_disable_wheel_seek"),
                settings.get(keys::playlist_disable_wheel_seek));
    context.set(BLOCKS, &m_blocks);
}

CommandMap VideoBlocksManager::commands()
{
    auto run = [](auto fn) {
        return [fn](const QVariantList &) {
            fn();
            return QVariant();
        };
    };
    auto ask = [](auto fn) { return [fn](const QVariantList &) { return QVariant(fn()); }; };
    return {
        {QStringLiteral("all"),
         [this](const QVariantList &args) {
             all(args);
             return QVariant();
         }},
        {QStringLiteral("all_play_pause"), run([this] { cmd_all_play_pause(); })},
        {QStringLiteral("all_play"), run([this] { cmd_all_play(); })},
        {QStringLiteral("all_pause"), run([this] { cmd_all_pause(); })},
        {QStringLiteral("all_seek_timecode"), run([this] { cmd_all_seek_timecode(); })},
        {QStringLiteral("all_set_auto_reload_timer"),
         run([this] { cmd_all_set_auto_reload_timer(); })},
        {QStringLiteral("is_videos"), ask([this] { return is_videos(); })},
        {QStringLiteral("is_any_videos_initialized"),
         ask([this] { return is_any_videos_initialized(); })},
        {QStringLiteral("is_any_videos_seekable"),
         ask([this] { return is_any_videos_seekable(); })},
        {QStringLiteral("is_any_videos_local_file"),
         ask([this] { return is_any_videos_local_file(); })},
        {QStringLiteral("is_any_videos_live"), ask([this] { return is_any_videos_live(); })},
        {QStringLiteral("is_any_videos_have_audio"),
         ask([this] { return is_any_videos_have_audio(); })},
        {QStringLiteral("is_any_videos_have_video"),
         ask([this] { return is_any_videos_have_video(); })},
        {QStringLiteral("is_seek_sync_mode_set_to"),
         [this](const QVariantList &args) {
             return QVariant(is_seek_sync_mode_set_to(at(args, 0)));
         }},
        {QStringLiteral("set_seek_sync_mode"),
         [this](const QVariantList &args) {
             set_seek_sync_mode(to_enum<SeekSyncMode>(at(args, 0)));
             return QVariant();
         }},
        {QStringLiteral("reload_all"), run([this] { reload_videos(); })},
        {QStringLiteral("shuffle_video_blocks"), run([this] { shuffle_video_blocks(); })},
        {QStringLiteral("is_shuffle_on_load"), ask([this] { return is_shuffle_on_load(); })},
        {QStringLiteral("set_shuffle_on_load"),
         make_command(this, &VideoBlocksManager::set_shuffle_on_load)},
        {QStringLiteral("toggle_shuffle_on_load"),
         run([this] { set_shuffle_on_load(!is_shuffle_on_load()); })},
        {QStringLiteral("is_disable_click_pause"),
         ask([this] { return is_disable_click_pause(); })},
        {QStringLiteral("set_disable_click_pause"),
         make_command(this, &VideoBlocksManager::set_disable_click_pause)},
        {QStringLiteral("toggle_disable_click_pause"),
         run([this] { set_disable_click_pause(!is_disable_click_pause()); })},
        {QStringLiteral("is_disable_wheel_seek"), ask([this] { return is_disable_wheel_seek(); })},
        {QStringLiteral("set_disable_wheel_seek"),
         make_command(this, &VideoBlocksManager::set_disable_wheel_seek)},
        {QStringLiteral("toggle_disable_wheel_seek"),
         run([this] { set_disable_wheel_seek(!is_disable_wheel_seek()); })},
    };
}

// Adding and wiring

void VideoBlocksManager::add_videos(const VideoList &videos)
{
    add_blocks(videos);
    Q_EMIT video_count_changed(m_blocks.size());
    emit_playing_count();
}

void VideoBlocksManager::add_blocks(const VideoList &videos)
{
    VideoList ordered = videos;
    if (is_shuffle_on_load())
        std::shuffle(ordered.begin(), ordered.end(), *QRandomGenerator::global());
    auto *window = qobject_cast<QWidget *>(parent());
    for (const Video &video : ordered) {
        ++m_live_blocks;
        auto *block = new VideoBlock(
            context().value<VideoFrameFactory>(QStringLiteral("video_driver")), context(), window);
        block->setAttribute(Qt::WA_DeleteOnClose);
        wire(block);
        block->set_video(video);
        m_blocks.append(block);
    }
}

void VideoBlocksManager::wire(VideoBlock *b)
{
    connect(b, &VideoBlock::about_to_close, this, &VideoBlocksManager::close_single);
    connect(b, &VideoBlock::is_paused_change, this, &VideoBlocksManager::emit_playing_count);
    connect(b, &VideoBlock::sync_percent, this, &VideoBlocksManager::sync_percent);
    connect(b, &VideoBlock::sync_time, this, &VideoBlocksManager::sync_time);
    connect(b, &VideoBlock::sync_percent_single, this, &VideoBlocksManager::all_seek_percent);
    connect(b, &VideoBlock::sync_time_single, this, &VideoBlocksManager::all_seek);
    connect(b, &VideoBlock::sync_paused, this, &VideoBlocksManager::set_pause);
    connect(b, &QObject::destroyed, this, &VideoBlocksManager::on_block_destroyed);

    // The block is the context of every broadcast, so a destroyed block drops out of them.
    connect(this, &VideoBlocksManager::set_pause, b, &VideoBlock::set_pause);
    connect(this, &VideoBlocksManager::close_all_signal, b, &VideoBlock::close_silently);
    connect(this, &VideoBlocksManager::all_previous_video, b, &VideoBlock::previous_video);
    connect(this, &VideoBlocksManager::all_next_video, b, &VideoBlock::next_video);
    connect(this, &VideoBlocksManager::all_seek_shift_percent, b,
            [b](int percent) { b->seek_shift_percent(percent); });
    connect(this, &VideoBlocksManager::all_seek_shift_ms, b, &VideoBlock::seek_shift_ms);
    connect(this, &VideoBlocksManager::all_seek_random, b, &VideoBlock::seek_random);
    connect(this, &VideoBlocksManager::all_seek_percent, b, &VideoBlock::seek_percent);
    connect(this, &VideoBlocksManager::all_seek, b, &VideoBlock::seek);
    connect(this, &VideoBlocksManager::all_next_frame, b, &VideoBlock::next_frame);
    connect(this, &VideoBlocksManager::all_previous_frame, b, &VideoBlock::previous_frame);
    connect(this, &VideoBlocksManager::all_toggle_loop_random, b, &VideoBlock::toggle_loop_random);
    connect(this, &VideoBlocksManager::all_set_loop_start, b,
            qOverload<>(&VideoBlock::set_loop_start));
    connect(this, &VideoBlocksManager::all_set_loop_end, b, qOverload<>(&VideoBlock::set_loop_end));
    connect(this, &VideoBlocksManager::all_reset_loop, b, &VideoBlock::reset_loop);
    connect(this, &VideoBlocksManager::all_set_repeat_mode, b, &VideoBlock::set_repeat_mode);
    connect(this, &VideoBlocksManager::all_rate_increase, b, &VideoBlock::rate_increase);
    connect(this, &VideoBlocksManager::all_rate_decrease, b, &VideoBlock::rate_decrease);
    connect(this, &VideoBlocksManager::all_rate_reset, b, &VideoBlock::rate_reset);
    connect(this, &VideoBlocksManager::all_scale_increase, b, &VideoBlock::scale_increase);
    connect(this, &VideoBlocksManager::all_scale_decrease, b, &VideoBlock::scale_decrease);
    connect(this, &VideoBlocksManager::all_scale_reset, b, &VideoBlock::scale_reset);
    connect(this, &VideoBlocksManager::all_crop, b,
            [b](int l, int t, int r, int bottom) { b->crop(l, t, r, bottom); });
    connect(this, &VideoBlocksManager::all_crop_reset, b, [b] { b->crop_reset(); });
    connect(this, &VideoBlocksManager::all_set_aspect, b, &VideoBlock::set_aspect);
    connect(this, &VideoBlocksManager::all_set_transform, b, &VideoBlock::set_transform);
    connect(this, &VideoBlocksManager::all_set_auto_reload_timer, b,
            &VideoBlock::set_auto_reload_timer);
    connect(this, &VideoBlocksManager::all_set_audio_channel_mode, b,
            &VideoBlock::set_audio_channel_mode);
    connect(this, &VideoBlocksManager::all_volume_increase, b, &VideoBlock::volume_increase);
    connect(this, &VideoBlocksManager::all_volume_decrease, b, &VideoBlock::volume_decrease);
    connect(this, &VideoBlocksManager::all_set_muted, b, &VideoBlock::set_muted);
}

// Closing and reloading

void VideoBlocksManager::close_single(const QString &id)
{
    if (VideoBlock *block = m_blocks.by_id(id))
        m_blocks.remove(block);
    Q_EMIT video_count_changed(m_blocks.size());
    emit_playing_count();
}

void VideoBlocksManager::close_all()
{
    // Closing everything (the playlist was closed) while a reload runs: nothing comes back.
    m_reload_videos.clear();
    close_blocks();
    Q_EMIT video_count_changed(0);
    emit_playing_count();
}

void VideoBlocksManager::close_blocks()
{
    Q_EMIT close_all_signal();
    logger().debug(QStringLiteral("Clearing video blocks array"));
    m_blocks.clear();
}

void VideoBlocksManager::on_block_destroyed(QObject *block)
{
    --m_live_blocks;
    // A block deleted behind the collection's back must not stay in it. Only the address is
    // compared: the object is no longer a VideoBlock while it is destroyed.
    const QList<VideoBlock *> blocks = m_blocks.list();
    for (VideoBlock *b : blocks) {
        if (static_cast<const void *>(b) == static_cast<const void *>(block)) {
            m_blocks.remove(b);
            Q_EMIT video_count_changed(m_blocks.size());
            break;
        }
    }
    if (m_live_blocks == 0)
        logger().debug(QStringLiteral("No more live video blocks"));
    if (m_reload_closing.remove(block) && m_reload_closing.isEmpty() && m_reloading)
        finish_reload();
}

void VideoBlocksManager::reload_videos()
{
    if (m_reloading) {
        logger().warning(QStringLiteral("Reload: operation in progress"));
        return;
    }
    logger().debug(QStringLiteral("Reload: closing all"));
    if (m_blocks.isEmpty()) {
        Q_EMIT reload_all_closed();
        return;
    }
    m_reloading = true;
    m_reload_videos = m_blocks.videos();
    for (VideoBlock *b : m_blocks)
        m_reload_closing.insert(b);
    close_blocks();
    Q_EMIT videos_reloaded(0);
    emit_playing_count();
}

void VideoBlocksManager::finish_reload()
{
    logger().debug(QStringLiteral("Reload: terminating driver"));
    Q_EMIT reload_all_closed();
    logger().debug(QStringLiteral("Reload: adding videos back"));
    const VideoList videos = m_reload_videos;
    m_reload_videos.clear();
    m_reloading = false;
    add_blocks(videos);
    Q_EMIT videos_reloaded(m_blocks.size());
    emit_playing_count();
}

// Pause, play and seek synchronisation

void VideoBlocksManager::emit_playing_count()
{
    // A block that has not finished loading plays nothing yet.
    int count = 0;
    for (const VideoBlock *b : m_blocks)
        if (b->is_video_initialized() && b->video_params() && !b->video_params()->is_paused)
            ++count;
    Q_EMIT playings_videos_count_changed(count);
}

void VideoBlocksManager::cmd_all_play()
{
    Q_EMIT set_pause(false);
}

void VideoBlocksManager::cmd_all_pause()
{
    Q_EMIT set_pause(true);
}

void VideoBlocksManager::cmd_all_play_pause()
{
    // Only loaded blocks play: a failed or loading block whose record says "playing" must not
    // make every press a pause.
    bool any_playing = false;
    for (const VideoBlock *b : m_blocks)
        any_playing = any_playing || (b->is_video_initialized() && !b->video_params()->is_paused);
    Q_EMIT set_pause(any_playing);
}

SeekSyncMode VideoBlocksManager::seek_sync_mode() const
{
    return context().value<SeekSyncMode>(SEEK_SYNC);
}

void VideoBlocksManager::sync_percent(double fraction)
{
    if (seek_sync_mode() == SeekSyncMode::PERCENT)
        Q_EMIT all_seek_percent(fraction);
}

void VideoBlocksManager::sync_time(qint64 ms)
{
    if (seek_sync_mode() == SeekSyncMode::TIMECODE)
        Q_EMIT all_seek(ms);
}

void VideoBlocksManager::cmd_all_seek_timecode()
{
    const auto ms = QCustomSpinboxTimeInput::get_time_ms_int(
        qobject_cast<QWidget *>(parent()),
        translate("Dialog - Enter timecode", "Enter timecode", "Header"));
    if (ms)
        Q_EMIT all_seek(*ms);
}

void VideoBlocksManager::cmd_all_set_auto_reload_timer()
{
    QCustomSpinboxInput dialog(qobject_cast<QWidget *>(parent()));
    dialog.setWindowTitle(
        translate("Dialog - Set auto reload timer", "Set auto reload timer", "Header"));
    dialog.spin_box()->setRange(0, 1000);
    dialog.spin_box()->setValue(0);
    dialog.spin_box()->setSpecialValueText(translate("Auto Reload Timer", "Disabled"));
    // Cancel keeps every block's timer as it is; only an answer is broadcast.
    if (dialog.exec() == QDialog::Accepted)
        Q_EMIT all_set_auto_reload_timer(dialog.spin_box()->value());
}

void VideoBlocksManager::shuffle_video_blocks()
{
    m_blocks.shuffle();
    Q_EMIT video_order_changed();
}

// The broadcast command

void VideoBlocksManager::all(const QVariantList &args)
{
    const QString op = at(args, 0).toString();
    auto arg = [&args](int i) { return at(args, i + 1); };
    if (op == QLatin1String("previous_video"))
        Q_EMIT all_previous_video();
    else if (op == QLatin1String("next_video"))
        Q_EMIT all_next_video();
    else if (op == QLatin1String("seek_shift_percent"))
        Q_EMIT all_seek_shift_percent(arg(0).toInt());
    else if (op == QLatin1String("seek_shift_ms"))
        Q_EMIT all_seek_shift_ms(arg(0).toLongLong());
    else if (op == QLatin1String("seek_random"))
        Q_EMIT all_seek_random();
    else if (op == QLatin1String("seek_percent"))
        Q_EMIT all_seek_percent(arg(0).toDouble());
    else if (op == QLatin1String("seek"))
        Q_EMIT all_seek(arg(0).toLongLong());
    else if (op == QLatin1String("next_frame"))
        Q_EMIT all_next_frame();
    else if (op == QLatin1String("previous_frame"))
        Q_EMIT all_previous_frame();
    else if (op == QLatin1String("toggle_loop_random"))
        Q_EMIT all_toggle_loop_random();
    else if (op == QLatin1String("set_loop_start"))
        Q_EMIT all_set_loop_start();
    else if (op == QLatin1String("set_loop_end"))
        Q_EMIT all_set_loop_end();
    else if (op == QLatin1String("reset_loop"))
        Q_EMIT all_reset_loop();
    else if (op == QLatin1String("set_repeat_mode"))
        Q_EMIT all_set_repeat_mode(to_enum<VideoRepeat>(arg(0)));
    else if (op == QLatin1String("rate_increase"))
        Q_EMIT all_rate_increase();
    else if (op == QLatin1String("rate_decrease"))
        Q_EMIT all_rate_decrease();
    else if (op == QLatin1String("rate_reset"))
        Q_EMIT all_rate_reset();
    else if (op == QLatin1String("scale_increase"))
        Q_EMIT all_scale_increase();
    else if (op == QLatin1String("scale_decrease"))
        Q_EMIT all_scale_decrease();
    else if (op == QLatin1String("scale_reset"))
        Q_EMIT all_scale_reset();
    else if (op == QLatin1String("crop"))
        Q_EMIT all_crop(arg(0).toInt(), arg(1).toInt(), arg(2).toInt(), arg(3).toInt());
    else if (op == QLatin1String("crop_reset"))
        Q_EMIT all_crop_reset();
    else if (op == QLatin1String("set_aspect"))
        Q_EMIT all_set_aspect(to_enum<VideoAspect>(arg(0)));
    else if (op == QLatin1String("set_transform"))
        Q_EMIT all_set_transform(to_enum<VideoTransform>(arg(0)));
    else if (op == QLatin1String("set_auto_reload_timer"))
        Q_EMIT all_set_auto_reload_timer(arg(0).toInt());
    else if (op == QLatin1String("set_audio_channel_mode"))
        Q_EMIT all_set_audio_channel_mode(to_enum<AudioChannelMode>(arg(0)));
    else if (op == QLatin1String("volume_increase"))
        Q_EMIT all_volume_increase();
    else if (op == QLatin1String("volume_decrease"))
        Q_EMIT all_volume_decrease();
    else if (op == QLatin1String("set_muted"))
        Q_EMIT all_set_muted(arg(0).toBool());
    else
        throw CommandError(("no broadcast operation " + op.toStdString()).c_str());
}

// Predicates and playlist switches

template <class Pred> bool VideoBlocksManager::any_initialized(Pred pred) const
{
    const QList<VideoBlock *> blocks = m_blocks.initialized();
    return std::any_of(blocks.cbegin(), blocks.cend(), pred);
}

bool VideoBlocksManager::is_any_videos_initialized() const
{
    return any_initialized([](const VideoBlock *) { return true; });
}

bool VideoBlocksManager::is_any_videos_seekable() const
{
    return any_initialized([](const VideoBlock *b) { return !b->is_live(); });
}

bool VideoBlocksManager::is_any_videos_local_file() const
{
    return any_initialized([](const VideoBlock *b) { return b->is_local_file(); });
}

bool VideoBlocksManager::is_any_videos_live() const
{
    return any_initialized([](const VideoBlock *b) { return b->is_live(); });
}

bool VideoBlocksManager::is_any_videos_have_audio() const
{
    return any_initialized([](const VideoBlock *b) { return !b->audio_tracks().isEmpty(); });
}

bool VideoBlocksManager::is_any_videos_have_video() const
{
    return any_initialized([](const VideoBlock *b) { return !b->video_tracks().isEmpty(); });
}

bool VideoBlocksManager::is_seek_sync_mode_set_to(const QVariant &mode) const
{
    return seek_sync_mode() == to_enum<SeekSyncMode>(mode);
}

void VideoBlocksManager::set_seek_sync_mode(SeekSyncMode mode)
{
    context().set(SEEK_SYNC, mode);
}

bool VideoBlocksManager::flag(const char *name) const
{
    return context().value<bool>(QString::fromLatin1(name));
}

void VideoBlocksManager::set_flag(const char *name, bool on)
{
    context().set(QString::fromLatin1(name), on);
}

void VideoBlocksManager::set_shuffle_on_load(bool on)
{
    set_flag("is_shuffle_on_load", on);
}

void VideoBlocksManager::set_disable_click_pause(bool on)
{
    set_flag("is_disable_click_pause", on);
}

void VideoBlocksManager::set_disable_wheel_seek(bool on)
{
    set_flag("is_disable_wheel_seek", on);
}

} // namespace tesselo
