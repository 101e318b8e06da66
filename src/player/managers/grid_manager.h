#pragma once
// Lays the video blocks out in a grid of equal cells in collection order, or in the featured
// layout (one large cell, the others in a strip), keeps the window's minimum size large enough
// for every cell and shows a hint while there are no videos.

#include "models/shared_records.h"
#include "player/manager_base.h"

#include <QSize>

class QGridLayout;
class QLabel;

namespace tesselo {

class VideoBlock;
class VideoBlocks;

struct GridDimensions
{
    int cols = 1;
    int rows = 1;
    bool operator==(const GridDimensions &o) const { return cols == o.cols && rows == o.rows; }
};

// Columns and rows for count cells: 1 x 1 up to one cell, else the size (or the rounded-up square
// root of count when the size is 0) fixes the columns (AUTO_ROWS) or the rows (AUTO_COLS).
GridDimensions grid_dimensions(int count, GridMode mode, int size);

class GridManager final : public ManagerBase
{
    Q_OBJECT
public:
    GridManager(Context &context, QWidget *parent);

    CommandMap commands() override;
    void init() override;

    GridState grid_state() const { return m_state; }
    QSize minimum_size() const { return m_minimum_size; }
    GridDimensions dimensions() const { return m_dims; }
    QGridLayout *grid_layout() const { return m_layout; }
    QLabel *hint_label() const { return m_hint; }

    void set_grid_mode(GridMode mode);
    bool is_grid_mode_set_to(GridMode mode) const { return m_state.mode == mode; }
    void ask_grid_size();
    void set_grid_size(int size);
    QString get_grid_size() const;
    void switch_is_grid_fit();
    bool is_grid_fit() const { return m_state.is_fit; }
    void switch_featured_layout();
    bool is_featured_layout() const { return m_state.is_featured; }
    // Makes the block under the pointer the large cell, turning the featured layout on.
    void make_featured();
    bool is_active_featured() const;
    // The block in the large cell (also while the layout is off), or null without blocks.
    VideoBlock *featured_block() const;

public Q_SLOTS:
    void reload_video_grid();
    void set_grid_state(const tesselo::GridState &state);
    void adapt_grid();

Q_SIGNALS:
    void minimum_size_changed(const QSize &size);

private:
    QWidget *window() const;
    const VideoBlocks &blocks() const;
    int visible_count() const;
    void reset_layout();
    void populate(const GridDimensions &dims);
    void populate_featured();
    QSize window_minimum(const GridDimensions &dims) const;

    GridState m_state;
    GridDimensions m_dims;
    QSize m_minimum_size;
    QGridLayout *m_layout;
    QLabel *m_hint;
};

} // namespace tesselo
