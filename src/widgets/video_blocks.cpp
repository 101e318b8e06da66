/*
 * Keeps the window's blocks as an ordered list of pointers and answers questions about them.
 * Blocks are found by walking the list, by pointer, by their own id or by the id of their record.
 * A block may have no record, and the methods that read records pass over such blocks.
 */
#include "widgets/video_blocks.h"

#include "widgets/video_block.h"

#include <QRandomGenerator>
#include <QSet>
#include <algorithm>

namespace tesselo {

int VideoBlocks::index(const VideoBlock *block) const
{
    for (int i = 0; i < m_blocks.size(); ++i)
        if (m_blocks.at(i) == block)
            return i;
    return -1;
}

// Takes the pointer out of the list and does not delete the block; a block that is not listed
// changes nothing.
void VideoBlocks::remove(const VideoBlock *block)
{
    const int i = index(block);
    if (i >= 0)
        m_blocks.removeAt(i);
}

void VideoBlocks::shuffle()
{
    std::shuffle(m_blocks.begin(), m_blocks.end(), *QRandomGenerator::global());
}

bool VideoBlocks::swap(const VideoBlock *block1, const VideoBlock *block2)
{
    const int i = index(block1), j = index(block2);
    if (i < 0 || j < 0)
        return false;
    m_blocks.swapItemsAt(i, j);
    return true;
}

void VideoBlocks::reorder_by_video_ids(const QList<QUuid> &order)
{
    // Equal length, every id found and no id twice together prove that the order is a permutation.
    // A block without a record cannot be found by id, so while the collection holds one, no order
    // is accepted.
    if (order.size() != m_blocks.size())
        throw VideoBlocksError("Order list must be the same length as the blocks list");
    QList<VideoBlock *> reordered;
    QSet<const VideoBlock *> taken;
    for (const QUuid &id : order) {
        VideoBlock *block = by_video_id(id);
        if (!block)
            throw VideoBlocksError(QStringLiteral("Video with id %1 not found")
                                       .arg(id.toString(QUuid::WithoutBraces))
                                       .toStdString());
        // An id given twice would place one block in two cells and leave another out.
        if (taken.contains(block))
            throw VideoBlocksError(QStringLiteral("Video with id %1 is listed more than once")
                                       .arg(id.toString(QUuid::WithoutBraces))
                                       .toStdString());
        taken.insert(block);
        reordered.append(block);
    }
    // Assigned only after every check has passed, so an exception leaves the old order in place.
    m_blocks = reordered;
}

QList<VideoBlock *> VideoBlocks::unpaused() const
{
    QList<VideoBlock *> result;
    for (VideoBlock *b : m_blocks)
        if (b->video_params() && !b->video_params()->is_paused)
            result.append(b);
    return result;
}

QList<VideoBlock *> VideoBlocks::initialized() const
{
    QList<VideoBlock *> result;
    for (VideoBlock *b : m_blocks)
        if (b->is_video_initialized())
            result.append(b);
    return result;
}

bool VideoBlocks::is_all_initialized() const
{
    return std::all_of(m_blocks.cbegin(), m_blocks.cend(),
                       [](const VideoBlock *b) { return b->is_video_initialized(); });
}

VideoList VideoBlocks::videos() const
{
    // Blocks without a record are left out, so the result can be shorter than the collection and
    // its indexes need not match those of the blocks.
    VideoList result;
    for (const VideoBlock *b : m_blocks)
        if (b->video_params())
            result.append(*b->video_params());
    return result;
}

VideoBlock *VideoBlocks::by_id(const QString &id) const
{
    for (VideoBlock *b : m_blocks)
        if (b->id() == id)
            return b;
    return nullptr;
}

VideoBlock *VideoBlocks::by_video_id(const QUuid &id) const
{
    for (VideoBlock *b : m_blocks)
        if (b->video_params() && b->video_params()->id == id)
            return b;
    return nullptr;
}

} // namespace tesselo
