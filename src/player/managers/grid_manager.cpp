/*
 * Rebuilds the window's one grid layout from the collection of video blocks. The setters change
 * m_state and call reload_video_grid(), which empties the layout, works out the dimensions and the
 * window's minimum size, and places the blocks again, as equal cells or inside one nested
 * FeaturedLayout. m_dims is written by that rebuild and read by adapt_grid(), so the stretches can
 * be renewed alone, but only for the dimensions of the last rebuild. commands() offers the same
 * operations by name, and the context gives out the current state.
 */
#include "player/managers/grid_manager.h"

#include "dialogs/input_dialogs.h"
#include "params/constants.h"
#include "params/env.h"
#include "utils/qt_helpers.h"
#include "utils/variant_args.h"
#include "widgets/featured_layout.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QtMath>
#include <algorithm>

namespace tesselo {

namespace {

// Screen updates of the window stay off while the grid is rebuilt, so it is painted once.
class SlowUiOperation
{
public:
    explicit SlowUiOperation(QWidget *w)
        : m_widget(w)
        , m_was_enabled(w->updatesEnabled())
    {
        m_widget->setUpdatesEnabled(false);
    }
    // Puts back the earlier value instead of plain true, so a guard made while updates were
    // already off leaves them off.
    ~SlowUiOperation() { m_widget->setUpdatesEnabled(m_was_enabled); }
    SlowUiOperation(const SlowUiOperation &) = delete;
    SlowUiOperation &operator=(const SlowUiOperation &) = delete;

private:
    QWidget *m_widget;
    bool m_was_enabled;
};

// Hidden by single-video mode does not count; a block never shown nor hidden does.
bool counts_as_visible(const QWidget *w)
{
    // A new child widget answers isHidden() with true before its first show, so that test alone
    // would miscount it; Qt sets the attribute once the widget is explicitly shown or hidden.
    return !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void empty_layout(QLayout *layout)
{
    // takeAt(0) hands over the item and moves the rest down, so index 0 is taken until it returns
    // null.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QLayout *nested = item->layout()) {
            empty_layout(nested);
            // A nested layout is itself the item taken, so it is freed once, here, and not deleted
            // as an item as well.
            nested->deleteLater();
        } else {
            delete item; // a widget item; the widget itself stays
        }
    }
}

} // namespace

GridDimensions grid_dimensions(int count, GridMode mode, int size)
{
    // Catches a count of 0 too: with an automatic size, s would become 0 and the division below
    // would divide by zero.
    if (count <= 1)
        return {1, 1};
    const int s = size > 0 ? size : int(std::ceil(std::sqrt(double(count))));
    // Integer division rounded up. Five blocks with size 0 give s = 3 and k = (5 + 2) / 3 = 2: 3
    // columns by 2 rows in AUTO_ROWS, 2 columns by 3 rows in AUTO_COLS.
    const int k = (count + s - 1) / s;
    return mode == GridMode::AUTO_COLS ? GridDimensions{k, s} : GridDimensions{s, k};
}

GridManager::GridManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
    , m_minimum_size(PLAYER_INITIAL_SIZE)
    , m_layout(new QGridLayout(parent))
    , m_hint(new QLabel(parent))
{
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_hint->setText(translate("Main Window", "Drag and drop media files or URLs here"));
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
    m_hint->setMargin(20);
    QFont font(QStringLiteral("Hack"), FONT_SIZE_BIG_INFO);
    font.setBold(true);
    m_hint->setFont(font);
    m_hint->hide();
    // Registers a function and not a copy, so each call of it returns m_state as it is at that
    // moment.
    context.set_computed<GridState>(ctx::grid_state, [this] { return m_state; });
}

QWidget *GridManager::window() const
{
    return qobject_cast<QWidget *>(parent());
}

const VideoBlocks &GridManager::blocks() const
{
    // The pointer is used unchecked: the context must hold the collection before init() or any
    // other call that reads blocks. The constructor reads none.
    return *context().value(ctx::video_blocks);
}

CommandMap GridManager::commands()
{
    using command_args::at;
    using command_args::to_enum;
    // Actions return an empty QVariant, queries their value. Only the two grid mode commands read
    // an argument, the first one, as a GridMode.
    return {
        {QStringLiteral("set_grid_mode"),
         [this](const QVariantList &args) {
             set_grid_mode(to_enum<GridMode>(at(args, 0)));
             return QVariant();
         }},
        {QStringLiteral("is_grid_mode_set_to"),
         [this](const QVariantList &args) {
             return QVariant(is_grid_mode_set_to(to_enum<GridMode>(at(args, 0))));
         }},
        {QStringLiteral("ask_grid_size"),
         [this](const QVariantList &) {
             ask_grid_size();
             return QVariant();
         }},
        {QStringLiteral("get_grid_size"),
         [this](const QVariantList &) { return QVariant(get_grid_size()); }},
        {QStringLiteral("switch_is_grid_fit"),
         [this](const QVariantList &) {
             switch_is_grid_fit();
             return QVariant();
         }},
        {QStringLiteral("is_grid_fit"),
         [this](const QVariantList &) { return QVariant(is_grid_fit()); }},
        {QStringLiteral("switch_featured_layout"),
         [this](const QVariantList &) {
             switch_featured_layout();
             return QVariant();
         }},
        {QStringLiteral("is_featured_layout"),
         [this](const QVariantList &) { return QVariant(is_featured_layout()); }},
        {QStringLiteral("make_featured"),
         [this](const QVariantList &) {
             make_featured();
             return QVariant();
         }},
        {QStringLiteral("is_active_featured"),
         [this](const QVariantList &) { return QVariant(is_active_featured()); }},
    };
}

void GridManager::init()
{
    // Listeners get a first minimum from here, because a rebuild without blocks emits none.
    Q_EMIT minimum_size_changed(PLAYER_INITIAL_SIZE);
    reload_video_grid();
}

// Commands

void GridManager::set_grid_mode(GridMode mode)
{
    if (mode == m_state.mode)
        return;
    m_state.mode = mode;
    reload_video_grid();
}

void GridManager::ask_grid_size()
{
    // Rows first fixes the number of columns, columns first the number of rows.
    const QString label = m_state.mode == GridMode::AUTO_COLS
                              ? translate("Dialog - Set grid size", "Rows:")
                              : translate("Dialog - Set grid size", "Columns:");
    // The range starts at 0, which grid_dimensions() takes as automatic. An unchanged answer costs
    // no rebuild, as set_grid_size() ignores it.
    const int size = QCustomSpinboxInput::get_int(
        window(), translate("Dialog - Set grid size", "Set grid size", "Header"),
        translate("Grid Size", "Auto"), m_state.size, 0, 1000, 1, label);
    set_grid_size(size);
}

void GridManager::set_grid_size(int size)
{
    if (size == m_state.size)
        return;
    m_state.size = size;
    reload_video_grid();
}

QString GridManager::get_grid_size() const
{
    return m_state.size == 0 ? translate("Grid Size", "Auto") : QString::number(m_state.size);
}

void GridManager::switch_is_grid_fit()
{
    m_state.is_fit = !m_state.is_fit;
    reload_video_grid();
}

void GridManager::switch_featured_layout()
{
    m_state.is_featured = !m_state.is_featured;
    reload_video_grid();
}

void GridManager::make_featured()
{
    VideoBlock *active = context().value(ctx::active_block);
    if (!active || !blocks().contains(active) || !active->video_params())
        return;
    // Choosing the large cell means wanting to see it large.
    m_state.is_featured = true;
    // Since the choice is an id and not a pointer, it outlasts the block and can be looked up
    // again after the blocks are replaced.
    m_state.featured_video = active->video_params()->id;
    reload_video_grid();
}

VideoBlock *GridManager::featured_block() const
{
    if (blocks().isEmpty())
        return nullptr;
    // When the lookup finds nothing, the first block stands in for this answer only; m_state is
    // left alone, and reload_video_grid() is what makes such a replacement last.
    VideoBlock *chosen = blocks().by_video_id(m_state.featured_video);
    return chosen ? chosen : blocks().first();
}

bool GridManager::is_active_featured() const
{
    VideoBlock *active = context().value(ctx::active_block);
    return m_state.is_featured && active && active == featured_block();
}

void GridManager::set_grid_state(const GridState &state)
{
    // Takes over all settings at once and rebuilds even when none differs, unlike set_grid_mode()
    // and set_grid_size().
    m_state = state;
    reload_video_grid();
}

// Layout

int GridManager::visible_count() const
{
    return int(std::count_if(blocks().begin(), blocks().end(),
                             [](const VideoBlock *b) { return counts_as_visible(b); }));
}

void GridManager::reset_layout()
{
    // Emptying the layout removes only the label's item. The label stays a child of the window and
    // would remain visible over the videos.
    m_hint->hide();
    empty_layout(m_layout);
}

QSize GridManager::window_minimum(const GridDimensions &dims) const
{
    QSize size(std::max(dims.cols * PLAYER_MIN_VIDEO_SIZE.width(), PLAYER_INITIAL_SIZE.width()),
               std::max(dims.rows * PLAYER_MIN_VIDEO_SIZE.height(), PLAYER_INITIAL_SIZE.height()));
    // A large grid size must not ask for a window larger than the screen.
    QScreen *screen = window()->screen() ? window()->screen() : QGuiApplication::primaryScreen();
    if (screen)
        size = size.boundedTo(screen->availableGeometry().size());
    return size;
}

void GridManager::reload_video_grid()
{
    // Destroyed at whichever return is taken, so updates come back only after activate() has set
    // the new geometry.
    SlowUiOperation slow(window());
    reset_layout();
    if (blocks().isEmpty()) {
        m_dims = {1, 1};
        m_layout->addWidget(m_hint, 0, 0);
        m_hint->show();
        adapt_grid();
        m_layout->activate();
        return;
    }
    // The large cell's video was closed: the first cell takes its place, and keeps it through
    // later reorders. Without blocks (a reload between closing and adding them back) the choice
    // stays for the blocks to come.
    if (!m_state.featured_video.isNull() && !blocks().by_video_id(m_state.featured_video) &&
        blocks().first()->video_params())
        m_state.featured_video = blocks().first()->video_params()->id;
    if (m_state.is_featured) {
        populate_featured();
        adapt_grid();
        m_layout->activate();
        return;
    }
    // Every block has a cell, hidden or not: a re-layout in single-video mode must not drop the
    // hidden blocks; the visible count only decides the stretch.
    m_dims = grid_dimensions(blocks().size(), m_state.mode, m_state.size);
    m_minimum_size = window_minimum(m_dims);
    Q_EMIT minimum_size_changed(m_minimum_size);
    // Divides the minimum already limited to the screen, so the cells together never ask for more
    // than the window does: 1000 pixels over 3 columns give 333 each, 999 in all.
    const QSize cell(m_minimum_size.width() / m_dims.cols, m_minimum_size.height() / m_dims.rows);
    for (VideoBlock *b : blocks())
        b->setMinimumSize(cell);
    populate(m_dims);
    adapt_grid();
    m_layout->activate();
}

void GridManager::populate(const GridDimensions &dims)
{
    const QList<VideoBlock *> &list = blocks().list();
    const int count = list.size();
    // The number of cells left empty: 3 x 2 cells for 5 blocks leave 1.
    const int odd = dims.cols * dims.rows - count;
    const bool rows_first = m_state.mode == GridMode::AUTO_ROWS;
    // A right-to-left language turns the window's layouts around; the grid keeps the order of
    // its videos from left to right.
    const bool mirrored = m_layout->parentWidget() && m_layout->parentWidget()->isRightToLeft();
    // With 3 columns in a mirrored window, logical column 0 becomes 2, which Qt then draws
    // leftmost.
    const auto column = [&](int c) { return mirrored ? dims.cols - 1 - c : c; };
    // AUTO_ROWS fills row after row, AUTO_COLS column after column. With lines of 3 cells, the
    // block at index 3 starts the second row in the first case and the second column in the other.
    auto place = [&](int i) {
        if (rows_first)
            m_layout->addWidget(list.at(i), i / dims.cols, column(i % dims.cols));
        else
            m_layout->addWidget(list.at(i), i % dims.rows, column(i / dims.rows));
    };
    if (odd == 0 || !m_state.is_fit) {
        for (int i = 0; i < std::min(count, dims.cols * dims.rows); ++i)
            place(i);
        return;
    }
    // The blocks of the incomplete last row (column) share it equally.
    const int full = rows_first ? dims.cols * (dims.rows - 1) : dims.rows * (dims.cols - 1);
    // For 5 blocks in 3 x 2 cells, full is 3 and the blocks at 3 and 4 go into the box below. If
    // the set size exceeds the count, such as 3 blocks with size 10, full is 0 and the box takes
    // them all.
    for (int i = 0; i < full; ++i)
        place(i);
    QBoxLayout *box = rows_first ? static_cast<QBoxLayout *>(new QHBoxLayout)
                                 : static_cast<QBoxLayout *>(new QVBoxLayout);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    if (rows_first)
        m_layout->addLayout(box, dims.rows - 1, 0, 1, dims.cols);
    else
        m_layout->addLayout(box, 0, column(dims.cols - 1), dims.rows, 1);
    // Stretch 1 for each block makes the shares equal. A horizontal box is turned around in a
    // right-to-left window, so blocks are inserted at the front there: 3 and 4 are stored as 4, 3
    // and appear as 3, 4. A vertical box is not turned.
    for (int i = full; i < count; ++i)
        box->insertWidget(mirrored && rows_first ? 0 : box->count(), list.at(i), 1);
}

void GridManager::populate_featured()
{
    // The cells change with the window's shape, so no cell has a minimum of its own; the window
    // keeps the minimum of one cell.
    m_dims = {1, 1};
    m_minimum_size = window_minimum(m_dims);
    Q_EMIT minimum_size_changed(m_minimum_size);
    auto *featured = new FeaturedLayout;
    featured->setSpacing(0);
    featured->setContentsMargins(0, 0, 0, 0);
    m_layout->addLayout(featured, 0, 0);
    for (VideoBlock *b : blocks()) {
        // Clears the minimum that an earlier rebuild with equal cells may have left on the block.
        b->setMinimumSize(0, 0);
        featured->addWidget(b);
    }
    featured->set_featured(featured_block());
}

void GridManager::adapt_grid()
{
    // QGridLayout never lowers its row and column counts, so stretches of an earlier, larger grid
    // would go on taking space. All are cleared before the current ones are set.
    for (int c = 0; c < m_layout->columnCount(); ++c)
        m_layout->setColumnStretch(c, 0);
    for (int r = 0; r < m_layout->rowCount(); ++r)
        m_layout->setRowStretch(r, 0);
    // With one visible block the stretches stay 0; otherwise the rows and columns of the hidden
    // blocks would still claim an equal share of the window.
    if (visible_count() <= 1)
        return;
    for (int c = 0; c < m_dims.cols; ++c)
        m_layout->setColumnStretch(c, 1);
    for (int r = 0; r < m_dims.rows; ++r)
        m_layout->setRowStretch(r, 1);
}

} // namespace tesselo
