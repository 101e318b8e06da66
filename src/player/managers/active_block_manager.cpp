/*
 * Tracks which video block is active and directs commands to it. Mouse and drag events pick the
 * block under the pointer, and the next and previous commands step through the collection; both
 * end in set_active, which updates the blocks and announces a change. Operations pass through
 * active(), which looks up the name and then checks that there is a block in a suitable state. The
 * generated submenus are plain data whose entries name that same "active" command, so a choice
 * made there takes the same route.
 */
#include "player/managers/active_block_manager.h"

#include "models/video_fields.h"
#include "params/actions.h"
#include "player/managers/block_operations.h"
#include "utils/qt_helpers.h"
#include "utils/variant_args.h"
#include "widgets/video_block.h"
#include "widgets/video_block_operations.h"
#include "widgets/video_blocks.h"

#include <QApplication>

namespace tesselo {

using command_args::at;

namespace {

// True while the application shows a modal widget or a popup.
bool is_modal_open()
{
    return QApplication::activeModalWidget() != nullptr ||
           QApplication::activePopupWidget() != nullptr;
}

} // namespace

ActiveBlockManager::ActiveBlockManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{
    // Read through a guarded pointer, so a closed block reads as null rather than dangling.
    context.set_computed<VideoBlock *>(ctx::active_block, [this] { return m_active.data(); });
    // The track menus name block operations and record fields; a wrong name stops the window
    // from being built rather than a menu from working.
    for (const char *operation : {"set_video_track", "set_audio_track"})
        block_ops::get(QString::fromLatin1(operation), block_ops::ACTIVE);
    // The names repeat the literals that the two track menu generators pass on, so a rename must
    // be made in both places for this check to cover it.
    for (const char *field : {"video_track_id", "audio_track_id"})
        if (!find_video_field(QString::fromLatin1(field)))
            throw CommandError(std::string("no video field ") + field);
}

VideoBlock *ActiveBlockManager::active_block() const
{
    return m_active;
}

// Read from the context at each use, so the block collection must have been published before the
// first event or step command arrives.
const VideoBlocks &ActiveBlockManager::blocks() const
{
    return *context().value(ctx::video_blocks);
}

CommandMap ActiveBlockManager::commands()
{
    // Adapters for functions without arguments: ask returns the function's result as a QVariant,
    // run calls it and returns an invalid one. Both ignore whatever arguments the command is
    // given.
    auto ask = [](auto fn) { return [fn](const QVariantList &) { return QVariant(fn()); }; };
    auto run = [](auto fn) {
        return [fn](const QVariantList &) {
            fn();
            return QVariant();
        };
    };
    // The first argument of "active" names the operation and the rest are handed on:
    // ("set_video_track", 2) calls set_video_track with (2).
    return {
        {QStringLiteral("active"),
         [this](const QVariantList &args) { return active(at(args, 0).toString(), args.mid(1)); }},
        {QStringLiteral("is_active_runtime_param_set_to"),
         [this](const QVariantList &args) {
             return QVariant(m_active && block_operations::runtime_attribute_equals(
                                             m_active, at(args, 0).toString(), at(args, 1)));
         }},
        {QStringLiteral("is_active_param_set_to"),
         [this](const QVariantList &args) {
             // Like the runtime predicate above, false without an active block, and it does not
             // ask whether the video is initialised.
             return QVariant(m_active && block_operations::record_field_equals(
                                             m_active, at(args, 0).toString(), at(args, 1)));
         }},
        {QStringLiteral("is_active_initialized"), ask([this] { return is_active_initialized(); })},
        {QStringLiteral("is_active_seekable"), ask([this] { return is_active_seekable(); })},
        {QStringLiteral("is_active_live"), ask([this] { return is_active_live(); })},
        {QStringLiteral("is_active_multistream"), ask([this] { return is_active_multistream(); })},
        {QStringLiteral("is_active_local_file"), ask([this] { return is_active_local_file(); })},
        {QStringLiteral("is_active_has_audio"), ask([this] { return is_active_has_audio(); })},
        {QStringLiteral("is_active_has_video"), ask([this] { return is_active_has_video(); })},
        {QStringLiteral("menu_generator_stream_quality"),
         ask([this] { return menu_generator_stream_quality(); })},
        {QStringLiteral("menu_generator_video_track"),
         ask([this] { return menu_generator_video_track(); })},
        {QStringLiteral("menu_generator_audio_track"),
         ask([this] { return menu_generator_audio_track(); })},
        {QStringLiteral("next_active"), run([this] { next_active(); })},
        {QStringLiteral("previous_active"), run([this] { previous_active(); })},
    };
}

ManagerBase::EventMap ActiveBlockManager::event_map()
{
    // Both handlers return false, so the event still reaches the widget it was meant for.
    auto update = [this](QEvent *) {
        update_active_under_mouse();
        return false;
    };
    auto reset = [this](QEvent *) {
        update_active_reset();
        return false;
    };
    // Drag events are listed because ordinary mouse moves do not arrive during a drag. The
    // non-client events come from the window's title bar and frame, where the pointer is over no
    // block, so they clear the active one.
    return {
        {QEvent::MouseMove, update},
        {QEvent::MouseButtonPress, update},
        {QEvent::MouseButtonRelease, update},
        {QEvent::Drop, update},
        {QEvent::DragMove, update},
        {QEvent::NonClientAreaMouseMove, reset},
        {QEvent::NonClientAreaMouseButtonPress, reset},
    };
}

// Routing: close, reload and a stream-quality switch reach the active block in any state (a
// failed block can still be closed); everything else only once its video is initialised.
QVariant ActiveBlockManager::active(const QString &operation, const QVariantList &args)
{
    // Looked up before the block is tested, so a wrong operation name shows even when nothing is
    // active.
    const block_ops::Operation &op = block_ops::get(operation, block_ops::ACTIVE);
    // The invalid QVariant returned here and below means that nothing was called; a caller cannot
    // tell it from an operation that has no result.
    if (!m_active)
        return {};
    // routes is a set of flags; an operation without ANY_STATE is dropped quietly until the video
    // is initialised.
    if (!(op.routes & block_ops::ANY_STATE) && !m_active->is_video_initialized())
        return {};
    return op.call(m_active, args);
}

// The active block under the pointer

void ActiveBlockManager::update_active_under_mouse()
{
    // While a menu or dialog is open the active block is frozen. Otherwise moving the pointer
    // across the menu could change the block that the chosen entry then acts on.
    if (is_modal_open())
        return;
    // Stays null when the pointer is over no visible block, which clears the active one. The first
    // match in collection order wins.
    VideoBlock *hovered = nullptr;
    for (VideoBlock *b : blocks()) {
        if (b->isVisible() && b->is_under_cursor()) {
            hovered = b;
            break;
        }
    }
    set_active(hovered);
    // Sent on every handled event, even if the block is the same as before; active() ignores it
    // when there is no block.
    active(QStringLiteral("show_overlay"));
}

void ActiveBlockManager::update_active_reset()
{
    if (is_modal_open())
        return;
    set_active(nullptr);
}

void ActiveBlockManager::set_active(VideoBlock *block)
{
    // The old block is kept before m_active changes, and m_active changes before any call or
    // signal, so code that reads the active_block entry in response already sees the new block. A
    // block destroyed in the meantime reads as null here and is not touched.
    VideoBlock *old = m_active;
    m_active = block;
    // Repeated for a block that is already active; only the deactivation and the signal below
    // depend on a real change.
    if (block)
        block->set_is_active(true);
    if (block != old && old)
        old->set_is_active(false);
    if (block != old)
        Q_EMIT active_changed();
}

void ActiveBlockManager::next_active()
{
    step_active(1);
}

void ActiveBlockManager::previous_active()
{
    step_active(-1);
}

void ActiveBlockManager::step_active(int direction)
{
    const VideoBlocks &all = blocks();
    if (all.isEmpty())
        return;
    // -1 stands for no current position, from which a forward step starts at the first block and a
    // backward step at the last.
    const int index = m_active ? all.index(m_active) : -1;
    VideoBlock *target = nullptr;
    // Otherwise the step wraps round. With four blocks, forward from 3 gives (3 + 1 + 4) % 4 = 0
    // and backward from 0 gives (0 - 1 + 4) % 4 = 3; adding the size keeps the left side from
    // going negative, where % would give a negative index.
    if (index < 0)
        target = direction > 0 ? all.first() : all.last();
    else
        target = all.at((index + direction + all.size()) % all.size());
    // The pointer itself does not move, so the next mouse event handled chooses by position again.
    set_active(target);
    active(QStringLiteral("show_overlay"));
}

// Predicates

bool ActiveBlockManager::is_active_initialized() const
{
    // The predicates that read the block's media call this first, and its null test is what lets
    // them dereference m_active.
    return m_active && m_active->is_video_initialized();
}

bool ActiveBlockManager::is_active_seekable() const
{
    // Not the opposite of is_active_live(): before initialisation, or without a block, both are
    // false.
    return is_active_initialized() && !m_active->is_live();
}

bool ActiveBlockManager::is_active_live() const
{
    return is_active_initialized() && m_active->is_live();
}

bool ActiveBlockManager::is_active_local_file() const
{
    return is_active_initialized() && m_active->is_local_file();
}

bool ActiveBlockManager::is_active_has_audio() const
{
    return is_active_initialized() && !m_active->audio_tracks().isEmpty();
}

bool ActiveBlockManager::is_active_has_video() const
{
    return is_active_initialized() && !m_active->video_tracks().isEmpty();
}

// A network video with more than one stream to choose from, in any state (a switch also helps
// a stream that failed).
bool ActiveBlockManager::is_active_multistream() const
{
    return m_active && m_active->streams().size() > 1;
}

// Submenu entries, each a template map (title, icon, func, check_if, show_if) whose command
// references are lists: a command name followed by its fixed arguments.

// Video qualities best first, then (after a separator) the audio-only ones, best first.
QVariantList ActiveBlockManager::menu_generator_stream_quality() const
{
    if (!m_active)
        return {};
    auto entry = [](const QString &name) {
        // One template per quality. For an entry named "720p", func runs "active" with
        // ("switch_stream_quality", "720p"), and check_if marks the entry while the record's
        // stream_quality equals that name.
        return QVariantMap{
            {QStringLiteral("title"), name},
            {QStringLiteral("icon"), QStringLiteral("empty")},
            {QStringLiteral("func"),
             QVariantList{QStringLiteral("active"), QStringLiteral("switch_stream_quality"), name}},
            {QStringLiteral("check_if"), QVariantList{QStringLiteral("is_active_param_set_to"),
                                                      QStringLiteral("stream_quality"), name}},
            {QStringLiteral("show_if"), QStringLiteral("is_active_multistream")},
        };
    };
    const Streams &streams = m_active->streams();
    QVariantList entries;
    // Held in a variable so that rbegin() and rend() belong to the same container. Walking it
    // backwards puts the best first, as the streams are stored in ascending order.
    const auto video = streams.video_streams();
    for (auto it = video.rbegin(); it != video.rend(); ++it)
        entries.append(entry(it->first));
    const auto audio = streams.audio_only_streams();
    // The separator is added only between two groups that both have entries, so the menu never
    // begins or ends with one.
    if (!audio.empty() && !entries.isEmpty())
        entries.append(ACTION_SEPARATOR);
    for (auto it = audio.rbegin(); it != audio.rend(); ++it)
        entries.append(entry(it->first));
    return entries;
}

namespace {

template <class Tracks>
QVariantList track_entries(const Tracks &tracks, const QString &disable_title,
                           const QString &setter, const QString &field)
{
    // Without tracks the list is empty, so the "disable" entry never stands alone.
    if (tracks.isEmpty())
        return {};
    auto entry = [&](const QString &title, int id) {
        // func and check_if carry the same id, so the marked entry is the one whose id the record
        // holds.
        return QVariantMap{
            {QStringLiteral("title"), title},
            {QStringLiteral("icon"), QStringLiteral("empty")},
            {QStringLiteral("func"), QVariantList{QStringLiteral("active"), setter, id}},
            {QStringLiteral("check_if"),
             QVariantList{QStringLiteral("is_active_param_set_to"), field, id}},
            {QStringLiteral("show_if"), QStringLiteral("is_active_initialized")},
        };
    };
    // The id -1 means no track. Tracks 1 and 2 therefore give three entries, with the ids -1, 1
    // and 2.
    QVariantList entries{entry(disable_title, -1)};
    for (const auto &[id, track] : tracks)
        entries.append(entry(track.info(), id));
    return entries;
}

} // namespace

// The title is translated each time the menu is generated. The setter and the field must belong to
// the same kind of track, or choosing an entry would not move the mark.
QVariantList ActiveBlockManager::menu_generator_video_track() const
{
    if (!m_active)
        return {};
    return track_entries(m_active->video_tracks(), translate("Actions", "Disable Video"),
                         QStringLiteral("set_video_track"), QStringLiteral("video_track_id"));
}

QVariantList ActiveBlockManager::menu_generator_audio_track() const
{
    if (!m_active)
        return {};
    return track_entries(m_active->audio_tracks(), translate("Actions", "Disable Audio"),
                         QStringLiteral("set_audio_track"), QStringLiteral("audio_track_id"));
}

} // namespace tesselo
