#pragma once
// Ten numbered snapshots of the arrangement: the grid's shape and every block's record in grid
// order. Loading one puts every block back into its saved state and restores the grid's order and
// shape. The store belongs to the playlist: a loaded playlist replaces it, a saved one keeps it,
// and any change in the number of blocks empties it.

#include "models/snapshot.h"
#include "player/manager_base.h"

namespace tesselo {

class VideoBlocks;

class SnapshotsManager final : public ManagerBase
{
    Q_OBJECT
public:
    SnapshotsManager(Context &context, QWidget *parent);

    CommandMap commands() override;

    const Snapshots &snapshots() const { return m_snapshots; }

    void save_snapshot(int number);
    void delete_snapshot(int number);
    void load_snapshot(int number);
    bool is_snapshot_exists(int number) const { return m_snapshots.contains(number); }

public Q_SLOTS:
    void set_snapshots(const tesselo::Snapshots &snapshots);
    void clear_snapshots();

Q_SIGNALS:
    void warning(const QString &text);
    void grid_state_loaded(const tesselo::GridState &state);

private:
    VideoBlocks &blocks() const;
    // As many videos as blocks, each with the id of some block's record.
    bool matches_blocks(const Snapshot &snapshot) const;

    Snapshots m_snapshots;
};

} // namespace tesselo
