/*
 * Owns the collection of video blocks and is where blocks are created, connected, broadcast to,
 * closed and reloaded. A command or a block's signal ends in broadcast(), which runs one named
 * operation on the blocks and then emits the matching manager signal, if there is one. Other
 * managers read the collection and the playlist switches through the context, which this class
 * fills in its constructor. Closing is asynchronous to the collection: a block leaves m_blocks
 * first and is destroyed later, and a reload adds its videos back when the last of the old blocks
 * is gone.
 */
#include "player/managers/video_blocks_manager.h"

#include "dialogs/input_dialogs.h"
#include "multiprocess/channel.h"
#include "utils/open_files.h"
#include "utils/qt_helpers.h"
#include "utils/settings.h"
#include "utils/variant_args.h"
#include "widgets/video_block.h"
#include "widgets/video_block_operations.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSpinBox>
#include <algorithm>

namespace tesselo {

using namespace command_args;

namespace {

// Descriptors a video may cost at most (its player's channel, a share of a worker's pipes and
// sockets), and those left for everything else (files, dialogs, the proxy, the log).
constexpr int DESCRIPTORS_PER_VIDEO = 8;
constexpr int DESCRIPTORS_KEPT_FREE = 64;

// The broadcasts that have a signal of their own, by block operation.
using Announce = void (*)(VideoBlocksManager *, const QVariantList &);
// Maps an operation's name to the signal that tells the rest of the program about it. The lambdas
// capture nothing, so they fit a plain function pointer and get the manager as an argument.
// Operations without an entry are broadcast without a signal.
const std::map<QString, Announce> &announced()
{
    static const std::map<QString, Announce> table = {
        {QStringLiteral("set_pause"),
         [](VideoBlocksManager *m, const QVariantList &a) {
             Q_EMIT m->set_pause(at(a, 0).toBool());
         }},
        {QStringLiteral("close_silently"),
         [](VideoBlocksManager *m, const QVariantList &) { Q_EMIT m->close_all_signal(); }},
        {QStringLiteral("seek_percent"),
         [](VideoBlocksManager *m, const QVariantList &a) {
             Q_EMIT m->all_seek_percent(at(a, 0).toDouble());
         }},
        {QStringLiteral("seek"),
         [](VideoBlocksManager *m, const QVariantList &a) {
             Q_EMIT m->all_seek(at(a, 0).toLongLong());
         }},
        {QStringLiteral("set_auto_reload_timer"),
         [](VideoBlocksManager *m, const QVariantList &a) {
             Q_EMIT m->all_set_auto_reload_timer(at(a, 0).toInt());
         }},
    };
    return table;
}

} // namespace

VideoBlocksManager::VideoBlocksManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{
    // The settings give the starting values; from here on this class reads and changes these
    // switches in the context, and its setters do not write them back to the settings.
    SettingsStore &settings = Settings();
    context.set(ctx::seek_sync_mode, settings.get(keys::playlist_seek_sync_mode));
    context.set(ctx::is_shuffle_on_load, settings.get(keys::playlist_shuffle_on_load));
    context.set(ctx::is_disable_click_pause, settings.get(keys::playlist_disable_click_pause));
    context.set(ctx::is_disable_wheel_seek, settings.get(keys::playlist_disable_wheel_seek));
    // Other managers use this pointer directly, so the collection must stay the same object for
    // the manager's whole life.
    context.set(ctx::video_blocks, &m_blocks);
    // A name in the table that is no broadcast operation would leave its signal silent for good;
    // the check turns such a slip into an error at construction.
    for (const auto &entry : announced())
        if (!block_ops::has(entry.first, block_ops::ALL))
            throw CommandError(("no broadcast operation " + entry.first.toStdString()).c_str());
}

CommandMap VideoBlocksManager::commands()
{
    // The two wrappers fit plain calls to the command signature: `run` drops the arguments and
    // answers with an empty QVariant, `ask` returns the function's result. Commands that need
    // their arguments spell out the lambda.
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
    // The limits apply here and not in add_blocks(), which a reload calls directly with videos
    // that were already open. The counts go out once for the whole batch.
    add_blocks(within_limits(videos));
    Q_EMIT video_count_changed(m_blocks.size());
    emit_playing_count();
}

VideoList VideoBlocksManager::within_limits(const VideoList &videos)
{
    // Past a few dozen videos a desktop runs out of memory, X connections or descriptors, and
    // each of those fails somewhere nothing can recover: the rest is refused here, at once.
    const int by_setting = qMax(0, Settings().get(keys::player_max_videos) - m_blocks.size());
    // With 100 descriptors free, (100 - 64) / 8 leaves room for 4 videos. With fewer than 64 free
    // the difference turns negative, and qMax makes it 0.
    const int by_files =
        qMax(0, (free_descriptors() - DESCRIPTORS_KEPT_FREE) / DESCRIPTORS_PER_VIDEO);
    // The tighter limit wins: 30 allowed and 27 open leaves 3, even if the descriptors would do
    // for 4.
    const int room = qMin(by_setting, by_files);
    if (videos.size() <= room)
        return videos;
    // The message names the limit that was tighter; when both are equal it names the setting,
    // which the user can change.
    const int left_out = videos.size() - room;
    const QString text =
        by_files < by_setting
            ? QCoreApplication::translate("Limits",
                                          "The system allows this program no more open files: "
                                          "%n video(s) were not added.",
                                          nullptr, left_out)
            : QCoreApplication::translate("Limits",
                                          "At most %1 videos can be open at once (Settings, "
                                          "Player): %n video(s) were not added.",
                                          nullptr, left_out)
                  .arg(Settings().get(keys::player_max_videos));
    logger().warning(text);
    commands_registry().run(QStringLiteral("warning"), {text});
    // The videos at the front of the list are kept. This happens before any shuffle, so chance
    // does not decide which are left out.
    return videos.mid(0, room);
}

void VideoBlocksManager::add_blocks(const VideoList &videos)
{
    // The shuffle works on a copy, so the caller's list keeps its order. It also applies to a
    // reload, because that comes through here as well.
    VideoList ordered = videos;
    if (is_shuffle_on_load())
        std::shuffle(ordered.begin(), ordered.end(), *QRandomGenerator::global());
    auto *window = qobject_cast<QWidget *>(parent());
    for (const Video &video : ordered) {
        VideoBlock *block = nullptr;
        // Just the construction is guarded. Blocks added before the failure stay, and the callers
        // report the size actually reached.
        try {
            block = new VideoBlock(context().value(ctx::video_driver), window);
        } catch (const ChannelError &e) {
            // The system refused a channel (descriptors): no further video can be added now.
            const QString text = QCoreApplication::translate(
                "Limits", "No more videos can be added now: the system refused (%1).");
            logger().error(text.arg(QString::fromUtf8(e.what())));
            commands_registry().run(QStringLiteral("warning"),
                                    {text.arg(QString::fromUtf8(e.what()))});
            break;
        }
        // Counts blocks from creation to destruction, including those already out of m_blocks. It
        // pairs with the decrement in on_block_destroyed(), which wire() connects, so a block made
        // elsewhere without both would upset the count.
        ++m_live_blocks;
        // A new block starts from the current switches; later changes reach it through the setters
        // at the end of this class.
        block->set_disable_click_pause(is_disable_click_pause());
        block->set_disable_wheel_seek(is_disable_wheel_seek());
        // The block gets a function instead of the manager: the request runs as a command, and the
        // answer comes back as the local URL in text form.
        block->set_add_stream([this](const Stream &stream) {
            return commands_registry()
                .run(QStringLiteral("add_stream"), {QVariant::fromValue(stream)})
                .toString();
        });
        // A closed block deletes itself, and its destroyed signal is what the live count and the
        // end of a reload depend on.
        block->setAttribute(Qt::WA_DeleteOnClose);
        // Connected before the video is set, so signals sent while it loads are heard. The block
        // joins the collection last, so a playing count triggered in between leaves it out; the
        // callers emit a fresh one after the batch.
        wire(block);
        block->set_video(video);
        m_blocks.append(block);
    }
}

// The plain sync signals pass through slots that check the seek mode, while the *_single ones are
// broadcast whatever the mode is.
void VideoBlocksManager::wire(VideoBlock *b)
{
    connect(b, &VideoBlock::about_to_close, this, &VideoBlocksManager::close_single);
    connect(b, &VideoBlock::is_paused_change, this, &VideoBlocksManager::emit_playing_count);
    connect(b, &VideoBlock::sync_percent, this, &VideoBlocksManager::sync_percent);
    connect(b, &VideoBlock::sync_time, this, &VideoBlocksManager::sync_time);
    connect(b, &VideoBlock::sync_percent_single, this,
            [this](double fraction) { broadcast(QStringLiteral("seek_percent"), {fraction}); });
    connect(b, &VideoBlock::sync_time_single, this,
            [this](qint64 ms) { broadcast(QStringLiteral("seek"), {ms}); });
    connect(b, &VideoBlock::sync_paused, this,
            [this](bool paused) { broadcast(QStringLiteral("set_pause"), {paused}); });
    connect(b, &VideoBlock::warning, this, [this](const QString &text) {
        commands_registry().run(QStringLiteral("warning"), {text});
    });
    // Also covers a block that is deleted without having announced its closing.
    connect(b, &QObject::destroyed, this, &VideoBlocksManager::on_block_destroyed);
}

// Runs one operation on the blocks in grid order, then announces it. `args` are the operation's
// own arguments, without its name.
void VideoBlocksManager::broadcast(const QString &operation, const QVariantList &args)
{
    const block_ops::Operation &op = block_ops::get(operation, block_ops::ALL);
    // A copy: an operation may close a block and so change the collection.
    QList<VideoBlock *> blocks = m_blocks.list();
    // Under the lock one block's seek moves the others to their offsets; each seeking on its
    // own would undo them.
    if (context().value(ctx::is_sync_locked) && block_ops::has(operation, block_ops::MANUAL_SEEK)) {
        // The first lockable block alone gets the seek, and SyncManager moves the others from
        // there. With a seek to 5000, a follower whose offset is 200 more than the leader's ends
        // at 5200 instead of 5000.
        const auto leader = std::find_if(blocks.cbegin(), blocks.cend(),
                                         [](const VideoBlock *b) { return b->is_lockable(); });
        // With no lockable block the list is empty and nothing seeks, but the signal below is
        // still emitted.
        blocks = leader == blocks.cend() ? QList<VideoBlock *>() : QList<VideoBlock *>{*leader};
    }
    for (VideoBlock *b : blocks)
        op.call(b, args);
    // Comes after the blocks have been called, so a listener finds the operation already passed
    // on. It carries the arguments as given, even when one block stood in for all.
    const auto it = announced().find(operation);
    if (it != announced().end())
        it->second(this, args);
}

// Closing and reloading

void VideoBlocksManager::close_single(const QString &id)
{
    // Taken out now, so the later destroyed signal no longer finds the block and does not report
    // the count a second time. An unknown id changes nothing, though the counts are still sent.
    if (VideoBlock *block = m_blocks.by_id(id))
        m_blocks.remove(block);
    Q_EMIT video_count_changed(m_blocks.size());
    emit_playing_count();
}

void VideoBlocksManager::close_all()
{
    // Closing everything (the playlist was closed) while a reload runs: nothing comes back.
    m_reload_videos.clear();
    // A running reload is not cancelled: finish_reload() still runs once the last old block is
    // destroyed, but then has an empty list to add.
    close_blocks();
    Q_EMIT video_count_changed(0);
    emit_playing_count();
}

void VideoBlocksManager::close_blocks()
{
    // The broadcast needs the blocks in the collection, so clearing has to come after it. Once
    // cleared, blocks destroyed later are not found there and cause no extra count signals.
    broadcast(QStringLiteral("close_silently"));
    logger().debug(QStringLiteral("Clearing video blocks array"));
    m_blocks.clear();
}

void VideoBlocksManager::on_block_destroyed(QObject *block)
{
    --m_live_blocks;
    // A block deleted behind the collection's back must not stay in it. Only the address is
    // compared: the object is no longer a VideoBlock while it is destroyed.
    const QList<VideoBlock *> blocks = m_blocks.list();
    // Finds something only if the block was neither closed singly nor cleared with the rest; in
    // that case the count has not been reported yet and is sent here.
    for (VideoBlock *b : blocks) {
        if (static_cast<const void *>(b) == static_cast<const void *>(block)) {
            m_blocks.remove(b);
            Q_EMIT video_count_changed(m_blocks.size());
            break;
        }
    }
    if (m_live_blocks == 0)
        logger().debug(QStringLiteral("No more live video blocks"));
    // remove() is true just for a block that belongs to the running reload, so the last one of
    // them ends it, and blocks destroyed for other reasons do not.
    if (m_reload_closing.remove(block) && m_reload_closing.isEmpty() && m_reloading)
        finish_reload();
}

void VideoBlocksManager::reload_videos()
{
    // A second request is dropped, not queued; starting over would replace the saved list with
    // whatever the collection holds halfway through.
    if (m_reloading) {
        logger().warning(QStringLiteral("Reload: operation in progress"));
        return;
    }
    logger().debug(QStringLiteral("Reload: closing all"));
    // With no blocks there is no destroyed signal to wait for, so listeners are told at once.
    if (m_blocks.isEmpty()) {
        Q_EMIT reload_all_closed();
        return;
    }
    m_reloading = true;
    // The records and the set of blocks to wait for are both read from the collection, so they
    // have to be taken before close_blocks() empties it.
    m_reload_videos = m_blocks.videos();
    for (VideoBlock *b : m_blocks)
        m_reload_closing.insert(b);
    close_blocks();
    // Listeners hear videos_reloaded twice in a reload: with 0 now, and with the new size once the
    // videos are back.
    Q_EMIT videos_reloaded(0);
    emit_playing_count();
}

void VideoBlocksManager::finish_reload()
{
    logger().debug(QStringLiteral("Reload: terminating driver"));
    // Emitted while every old block is gone and no new one exists yet. Listeners that need the gap
    // between the two have to act on this signal, before blocks are created below.
    Q_EMIT reload_all_closed();
    logger().debug(QStringLiteral("Reload: adding videos back"));
    // The state is reset before blocks are added, so the reload counts as finished by then and a
    // new one may be requested.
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
    // Counted afresh on each call instead of kept as a running number, so a block that closes or
    // fails cannot leave the count wrong.
    for (const VideoBlock *b : m_blocks)
        if (b->is_video_initialized() && b->video_params() && !b->video_params()->is_paused)
            ++count;
    Q_EMIT playings_videos_count_changed(count);
}

void VideoBlocksManager::cmd_all_play()
{
    broadcast(QStringLiteral("set_pause"), {false});
}

void VideoBlocksManager::cmd_all_pause()
{
    broadcast(QStringLiteral("set_pause"), {true});
}

void VideoBlocksManager::update_sight()
{
    for (VideoBlock *b : m_blocks)
        b->update_sight();
}

void VideoBlocksManager::cmd_all_play_pause()
{
    // Only loaded blocks play: a failed or loading block whose record says "playing" must not
    // make every press a pause.
    bool any_playing = false;
    // If one of three loaded blocks plays, the press pauses all three; the next press finds none
    // playing and starts them all.
    for (const VideoBlock *b : m_blocks)
        any_playing = any_playing || (b->is_video_initialized() && !b->video_params()->is_paused);
    broadcast(QStringLiteral("set_pause"), {any_playing});
}

SeekSyncMode VideoBlocksManager::seek_sync_mode() const
{
    return context().value(ctx::seek_sync_mode);
}

// A block's seek spreads in the form the mode asks for. This slot and sync_time() check different
// modes, so one user action is not broadcast both as a fraction and as a time.
void VideoBlocksManager::sync_percent(double fraction)
{
    if (seek_sync_mode() == SeekSyncMode::PERCENT)
        broadcast(QStringLiteral("seek_percent"), {fraction});
}

void VideoBlocksManager::sync_time(qint64 ms)
{
    if (seek_sync_mode() == SeekSyncMode::TIMECODE)
        broadcast(QStringLiteral("seek"), {ms});
}

void VideoBlocksManager::cmd_all_seek_timecode()
{
    const auto ms = QCustomSpinboxTimeInput::get_time_ms_int(
        qobject_cast<QWidget *>(parent()),
        translate("Dialog - Enter timecode", "Enter timecode", "Header"));
    // Tests whether there is an answer, not its value, so a timecode of 0 still seeks to the
    // start.
    if (ms)
        broadcast(QStringLiteral("seek"), {qint64(*ms)});
}

void VideoBlocksManager::cmd_all_set_auto_reload_timer()
{
    QCustomSpinboxInput dialog(qobject_cast<QWidget *>(parent()));
    dialog.setWindowTitle(
        translate("Dialog - Set auto reload timer", "Set auto reload timer", "Header"));
    dialog.spin_box()->setRange(0, 1000);
    dialog.spin_box()->setValue(0);
    // Qt shows this text in place of the box's minimum, so 0 must stay the lower end of the range.
    // The dialog starts at 0 whatever timers the blocks have now, as they may differ.
    dialog.spin_box()->setSpecialValueText(translate("Auto Reload Timer", "Disabled"));
    fit_title(&dialog);
    // Cancel keeps every block's timer as it is; only an answer is broadcast.
    if (dialog.exec() == QDialog::Accepted)
        broadcast(QStringLiteral("set_auto_reload_timer"), {dialog.spin_box()->value()});
}

void VideoBlocksManager::shuffle_video_blocks()
{
    // Moves the existing blocks around and creates or closes none, so the order signal is sent and
    // the count signal is not.
    m_blocks.shuffle();
    Q_EMIT video_order_changed();
}

// The broadcast command

void VideoBlocksManager::all(const QVariantList &args)
{
    // The first argument names the operation and the rest go to it: ("seek", 5000) calls seek with
    // 5000 on the blocks.
    broadcast(at(args, 0).toString(), args.mid(1));
}

// Predicates and playlist switches

template <class Pred> bool VideoBlocksManager::any_initialized(Pred pred) const
{
    // Blocks that are loading or have failed are left out, and with no loaded block the answer is
    // false whatever is asked.
    const QList<VideoBlock *> blocks = m_blocks.initialized();
    return std::any_of(blocks.cbegin(), blocks.cend(), pred);
}

bool VideoBlocksManager::is_any_videos_initialized() const
{
    return any_initialized([](const VideoBlock *) { return true; });
}

bool VideoBlocksManager::is_any_videos_seekable() const
{
    // Seekable here means not live. With one live stream and one file open, this and
    // is_any_videos_live() are both true.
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
    // Read again whenever a block reports a seek, so the new mode applies from the next one and
    // moves nothing by itself.
    context().set(ctx::seek_sync_mode, mode);
}

bool VideoBlocksManager::flag(const ContextKey<bool> &key) const
{
    return context().value(key);
}

void VideoBlocksManager::set_flag(const ContextKey<bool> &key, bool on)
{
    context().set(key, on);
}

void VideoBlocksManager::set_shuffle_on_load(bool on)
{
    // Affects the next call of add_blocks(), a reload included; the present order stays as it is.
    set_flag(ctx::is_shuffle_on_load, on);
}

// The two mouse switches live in every block too, which must not read the window.
void VideoBlocksManager::set_disable_click_pause(bool on)
{
    // The context value serves blocks created later, the loop those that exist now. Without either
    // step, blocks would behave differently depending on when they were added.
    set_flag(ctx::is_disable_click_pause, on);
    for (VideoBlock *b : m_blocks)
        b->set_disable_click_pause(on);
}

void VideoBlocksManager::set_disable_wheel_seek(bool on)
{
    // As with the click switch, stored for later blocks first and then handed to the present ones.
    set_flag(ctx::is_disable_wheel_seek, on);
    for (VideoBlock *b : m_blocks)
        b->set_disable_wheel_seek(on);
}

} // namespace tesselo
