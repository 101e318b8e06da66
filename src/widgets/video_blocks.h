#pragma once
// The ordered collection of every video block of the window. Its order is the order of the grid's
// cells and of the videos in a saved playlist. It does not own the blocks (the window does).

#include "models/video.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <stdexcept>

namespace tesselo {

class VideoBlock;

class VideoBlocksError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class VideoBlocks
{
public:
    using const_iterator = QList<VideoBlock *>::const_iterator;

    const_iterator begin() const { return m_blocks.cbegin(); }
    const_iterator end() const { return m_blocks.cend(); }
    int size() const { return m_blocks.size(); }
    bool isEmpty() const { return m_blocks.isEmpty(); }
    explicit operator bool() const { return !m_blocks.isEmpty(); }
    VideoBlock *at(int i) const { return m_blocks.at(i); }
    VideoBlock *first() const { return m_blocks.first(); }
    VideoBlock *last() const { return m_blocks.last(); }
    // -1 when the block is not in the collection.
    int index(const VideoBlock *block) const;
    bool contains(const VideoBlock *block) const { return index(block) >= 0; }
    const QList<VideoBlock *> &list() const { return m_blocks; }

    void append(VideoBlock *block) { m_blocks.append(block); }
    void remove(const VideoBlock *block);
    void clear() { m_blocks.clear(); }

    void shuffle();
    // Exchanges the positions of two blocks of the collection; false when one is missing.
    bool swap(const VideoBlock *block1, const VideoBlock *block2);
    // The blocks in the order of their records' ids. The order must be a permutation of the
    // collection's record ids; otherwise VideoBlocksError is thrown and nothing changes.
    void reorder_by_video_ids(const QList<QUuid> &order);

    // Blocks whose record says not paused.
    QList<VideoBlock *> unpaused() const;
    QList<VideoBlock *> initialized() const;
    // True for an empty collection.
    bool is_all_initialized() const;
    // Copies of the blocks' records, in order (the block keeps the record itself).
    VideoList videos() const;

    VideoBlock *by_id(const QString &id) const;
    VideoBlock *by_video_id(const QUuid &id) const;

private:
    QList<VideoBlock *> m_blocks;
};

} // namespace tesselo
