/*
 * Keeps the numbered snapshots and applies them to the blocks. A command's argument is checked
 * before it reaches a method; saving copies the grid state and the blocks' records into the store,
 * and loading goes the other way once snapshot and blocks are known to fit. Both need every video
 * initialized, otherwise a warning is emitted and nothing changes. The blocks come from the shared
 * context, while the grid's shape is handed on by signal and not set here.
 */
#include "player/managers/snapshots_manager.h"

#include "utils/qt_helpers.h"
#include "utils/variant_args.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"

#include <QSet>

namespace tesselo {

SnapshotsManager::SnapshotsManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{
    // Registered as a function over m_snapshots and not as a value, so saving, deleting and
    // clearing need no second write to the context.
    context.set_computed<Snapshots>(ctx::snapshots, [this] { return m_snapshots; });
}

VideoBlocks &SnapshotsManager::blocks() const
{
    return *context().value(ctx::video_blocks);
}

CommandMap SnapshotsManager::commands()
{
    using command_args::at;
    // toInt reports failure through ok, so text such as "abc" is refused and not taken as 0.
    auto number = [](const QVariantList &args) {
        bool ok = false;
        const int n = at(args, 0).toInt(&ok);
        if (!ok || n < SNAPSHOT_MIN_NUMBER || n > SNAPSHOT_MAX_NUMBER)
            throw CommandError(QStringLiteral("%1 is not a snapshot number")
                                   .arg(at(args, 0).toString())
                                   .toStdString());
        return n;
    };
    return {
        {QStringLiteral("save_snapshot"),
         [this, number](const QVariantList &args) {
             save_snapshot(number(args));
             return QVariant();
         }},
        {QStringLiteral("delete_snapshot"),
         [this, number](const QVariantList &args) {
             delete_snapshot(number(args));
             return QVariant();
         }},
        {QStringLiteral("load_snapshot"),
         [this, number](const QVariantList &args) {
             load_snapshot(number(args));
             return QVariant();
         }},
        {QStringLiteral("is_snapshot_exists"),
         [this, number](const QVariantList &args) {
             return QVariant(is_snapshot_exists(number(args)));
         }},
    };
}

void SnapshotsManager::save_snapshot(int number)
{
    if (!blocks().is_all_initialized()) {
        Q_EMIT warning(
            translate("Warning", "Cannot save snapshot unless all videos are initialized"));
        return;
    }
    // A snapshot already stored under this number is replaced without a question.
    m_snapshots.insert(number, Snapshot(context().value(ctx::grid_state), blocks().videos()));
}

void SnapshotsManager::delete_snapshot(int number)
{
    m_snapshots.remove(number);
}

bool SnapshotsManager::matches_blocks(const Snapshot &snapshot) const
{
    // Equal counts and distinct, known ids together make a one-to-one match: with blocks A and B,
    // the list A, A has the right size but is refused at the second A.
    if (snapshot.videos.size() != blocks().size())
        return false;
    // Distinct ids as well: one id twice would leave a block without a place in the order.
    QSet<QUuid> ids;
    for (const Video &v : snapshot.videos) {
        if (!blocks().by_video_id(v.id) || ids.contains(v.id))
            return false;
        ids.insert(v.id);
    }
    return true;
}

void SnapshotsManager::load_snapshot(int number)
{
    // An unused number is ignored before the check for initialized videos, so it gives no warning.
    const auto it = m_snapshots.constFind(number);
    if (it == m_snapshots.constEnd())
        return;
    if (!blocks().is_all_initialized()) {
        Q_EMIT warning(
            translate("Warning", "Cannot load snapshot unless all videos are initialized"));
        return;
    }
    // A copy: applying a video may run slots that change the store.
    const Snapshot snapshot = it.value();
    // The whole snapshot is checked before the first block is touched, so a mismatch leaves the
    // arrangement as it was, and the loop below can use by_video_id without a null test.
    if (!matches_blocks(snapshot)) {
        // Videos of a loaded playlist may have been dropped since, their files gone.
        logger().info(
            QStringLiteral("Snapshot %1 does not match the videos; not applied").arg(number));
        return;
    }
    QList<QUuid> order;
    for (const Video &v : snapshot.videos) {
        blocks().by_video_id(v.id)->apply_snapshot(v);
        order << v.id;
    }
    blocks().reorder_by_video_ids(order);
    Q_EMIT grid_state_loaded(snapshot.grid_state);
}

void SnapshotsManager::set_snapshots(const Snapshots &snapshots)
{
    m_snapshots = snapshots;
}

void SnapshotsManager::clear_snapshots()
{
    m_snapshots.clear();
}

} // namespace tesselo
