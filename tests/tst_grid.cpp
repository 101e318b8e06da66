// The grid: dimensions, cell rectangles and minimum sizes for every mode, fit and size, the
// empty hint, single-video mode, the grid commands and the featured layout.
#include "dialogs/input_dialogs.h"
#include "widgets/featured_layout.h"

#include "grid_fixture.h"
#include "test_main.h"

#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>

using namespace tesselo;
using grid_fixture::WINDOW_SIZE;

// Lets GridMode be a test table column. The macro has to stand at global scope and before the
// first use of the type in addColumn.
Q_DECLARE_METATYPE(tesselo::GridMode)

namespace {

// Answers the next modal spin-box dialog: accepts it with a value, or cancels it.
void answer_spinbox(std::optional<int> value)
{
    // Must be called before the command that opens the dialog: that command blocks in the dialog's
    // own event loop, and the queued call runs inside it. The value is captured by copy because
    // this function has returned by then.
    QTimer::singleShot(0, [value] {
        auto *dialog = qobject_cast<QCustomSpinboxInput *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (value) {
            dialog->spin_box()->setValue(*value);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

} // namespace

// One fixture serves the whole class, and its window is dropped after each test function and data
// row. Tests that need a window therefore set up grid state and blocks from scratch, and nothing
// is carried from one to the next.
class tst_Grid : public QObject
{
    Q_OBJECT
private:
    grid_fixture::Fixture f;

    // Looks one level deep: a grid item is either the block itself or a nested layout holding it.
    // Visibility plays no part, so a hidden block that still has its cell counts as placed.
    bool is_placed(VideoBlock *block) const
    {
        QGridLayout *grid = f.grid()->grid_layout();
        for (int i = 0; i < grid->count(); ++i) {
            QLayoutItem *item = grid->itemAt(i);
            if (item->widget() == block || (item->layout() && item->layout()->indexOf(block) >= 0))
                return true;
        }
        return false;
    }

    // Sets mode, fit and size together and waits for the window to settle, so geometry can be read
    // straight after.
    void lay_out(GridMode mode, bool fit, int size)
    {
        f.grid()->set_grid_state(GridState(mode, fit, size));
        f.settle();
    }

    // Starts from the current state, so mode, fit and size survive. With the default null id no
    // video is named, and the grid falls back to the first block.
    void feature(bool on, const QUuid &video = QUuid())
    {
        GridState state = f.grid()->grid_state();
        state.is_featured = on;
        state.featured_video = video;
        f.grid()->set_grid_state(state);
        f.settle();
    }

    // The blocks in the order the featured layout places them: the large cell's first.
    QList<VideoBlock *> featured_order(VideoBlock *large) const
    {
        // Works on a copy, so the collection keeps its order. Blocks a, b, c, d with c large give
        // c, a, b, d.
        QList<VideoBlock *> order = f.blocks().list();
        order.removeOne(large);
        order.prepend(large);
        return order;
    }

    // Each block where featured_cells puts it in the window, the large one first.
    void verify_featured(VideoBlock *large) const
    {
        // The expected cells come from the window's whole rectangle, so this also demands that the
        // layout fills the window without a margin.
        const QList<VideoBlock *> order = featured_order(large);
        const QVector<QRect> cells = tesselo::featured_cells(f.player().rect(), order.size());
        // Comes before the loop so that cells.at(i) stays in range there.
        QCOMPARE(cells.size(), order.size());
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(order.at(i)->geometry(), cells.at(i));
    }

private Q_SLOTS:
    void initTestCase() { f.init_program(); }
    // Qt Test calls this after each data row too, not just after each function.
    void cleanup() { f.drop_window(); }

    // Size 0 means automatic: the first count is the square root of the number of videos, rounded
    // up, and the other is what then holds them. For 5 videos that is 3 columns and, as 5 / 3
    // rounds up, 2 rows.
    void dimensions_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("size");
        QTest::addColumn<QSize>("rows_first"); // cols x rows for AUTO_ROWS
        QTest::addColumn<QSize>("cols_first"); // cols x rows for AUTO_COLS
        // An empty grid still has one cell, so code dividing by the dimensions doesn't meet a
        // zero.
        QTest::newRow("0") << 0 << 0 << QSize(1, 1) << QSize(1, 1);
        // A single video ignores the chosen size: 4 columns would leave three quarters of the
        // window empty.
        QTest::newRow("1, size 4") << 1 << 4 << QSize(1, 1) << QSize(1, 1);
        QTest::newRow("2") << 2 << 0 << QSize(2, 1) << QSize(1, 2);
        QTest::newRow("3") << 3 << 0 << QSize(2, 2) << QSize(2, 2);
        QTest::newRow("5") << 5 << 0 << QSize(3, 2) << QSize(2, 3);
        QTest::newRow("7") << 7 << 0 << QSize(3, 3) << QSize(3, 3);
        QTest::newRow("10") << 10 << 0 << QSize(4, 3) << QSize(3, 4);
        QTest::newRow("13") << 13 << 0 << QSize(4, 4) << QSize(4, 4);
        QTest::newRow("17") << 17 << 0 << QSize(5, 4) << QSize(4, 5);
        // The size fixes the count of the mode's first direction: 3 columns need 4 rows for 10
        // videos, as 3 x 3 = 9 is one short.
        QTest::newRow("10, size 3") << 10 << 3 << QSize(3, 4) << QSize(4, 3);
        // A size above the number of videos is kept, so two of the five cells stay empty.
        QTest::newRow("3, size 5") << 3 << 5 << QSize(5, 1) << QSize(1, 5);
    }
    void dimensions()
    {
        QFETCH(int, count);
        QFETCH(int, size);
        QFETCH(QSize, rows_first);
        QFETCH(QSize, cols_first);
        // The two modes mirror each other: columns in one are rows in the other, as the swapped
        // pairs in the table show.
        const GridDimensions r = grid_dimensions(count, GridMode::AUTO_ROWS, size);
        const GridDimensions c = grid_dimensions(count, GridMode::AUTO_COLS, size);
        QCOMPARE(QSize(r.cols, r.rows), rows_first);
        QCOMPARE(QSize(c.cols, c.rows), cols_first);
    }

    // Window 1200 x 720. first/last: the rectangles of the first and last block of the collection.
    void layout_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<GridMode>("mode");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("last");
        QTest::addColumn<QSize>("window_min");
        QTest::addColumn<QSize>("block_min");
        const auto R = GridMode::AUTO_ROWS;
        const auto C = GridMode::AUTO_COLS;
        const QSize initial(640, 360);
        // 640 x 360 is the smallest window, and a block's minimum is that divided by the grid's
        // columns and rows, but not below a floor that shows up with many rows.
        QTest::newRow("1") << 1 << R << true << 0 << false << QRect(0, 0, 1200, 720)
                           << QRect(0, 0, 1200, 720) << initial << QSize(640, 360);
        QTest::newRow("1, size 5") << 1 << C << true << 5 << false << QRect(0, 0, 1200, 720)
                                   << QRect(0, 0, 1200, 720) << initial << QSize(640, 360);
        QTest::newRow("2 rows") << 2 << R << true << 0 << false << QRect(0, 0, 600, 720)
                                << QRect(600, 0, 600, 720) << initial << QSize(320, 360);
        QTest::newRow("2 cols") << 2 << C << true << 0 << false << QRect(0, 0, 1200, 360)
                                << QRect(0, 360, 1200, 360) << initial << QSize(640, 180);
        // Two columns and two rows for three videos. With fit on, the lone block of the last row
        // spreads over the full 1200.
        QTest::newRow("3 rows fit") << 3 << R << true << 0 << false << QRect(0, 0, 600, 360)
                                    << QRect(0, 360, 1200, 360) << initial << QSize(320, 180);
        // With fit off the same block keeps its 600 pixels and the cell beside it stays empty.
        QTest::newRow("3 rows no fit") << 3 << R << false << 0 << false << QRect(0, 0, 600, 360)
                                       << QRect(0, 360, 600, 360) << initial << QSize(320, 180);
        // Filling by columns, the first column takes blocks one and two, and the third has the
        // second column to itself at the full height of 720.
        QTest::newRow("3 cols fit") << 3 << C << true << 0 << false << QRect(0, 0, 600, 360)
                                    << QRect(600, 0, 600, 720) << initial << QSize(320, 180);
        // Three columns of 400. The last row's two blocks share 1200, so 600 each, and the last
        // starts at 600. The minimum width is 640 / 3 = 213, rounded down.
        QTest::newRow("5 rows fit") << 5 << R << true << 0 << false << QRect(0, 0, 400, 360)
                                    << QRect(600, 360, 600, 360) << initial << QSize(213, 180);
        QTest::newRow("5 rows no fit") << 5 << R << false << 0 << false << QRect(0, 0, 400, 360)
                                       << QRect(400, 360, 400, 360) << initial << QSize(213, 180);
        // Two columns of three rows. The second column holds two blocks, 720 / 2 = 360 high each,
        // against 240 in the full first column.
        QTest::newRow("5 cols fit") << 5 << C << true << 0 << false << QRect(0, 0, 600, 240)
                                    << QRect(600, 360, 600, 360) << initial << QSize(320, 120);
        QTest::newRow("5 cols no fit") << 5 << C << false << 0 << false << QRect(0, 0, 600, 240)
                                       << QRect(600, 240, 600, 240) << initial << QSize(320, 120);
        QTest::newRow("7 rows fit") << 7 << R << true << 0 << false << QRect(0, 0, 400, 240)
                                    << QRect(0, 480, 1200, 240) << initial << QSize(213, 120);
        // 10 videos in 4 columns leave two for the third row: 1200 / 2 = 600 each, while the full
        // rows keep 300.
        QTest::newRow("10 rows fit") << 10 << R << true << 0 << false << QRect(0, 0, 300, 240)
                                     << QRect(600, 480, 600, 240) << initial << QSize(160, 120);
        // Columns of 4, 4 and 2 blocks: the last two share the height at 360 each. The minimum
        // height is 360 / 4 = 90.
        QTest::newRow("10 cols fit") << 10 << C << true << 0 << false << QRect(0, 0, 400, 180)
                                     << QRect(800, 360, 400, 360) << initial << QSize(213, 90);
        QTest::newRow("13 rows fit") << 13 << R << true << 0 << false << QRect(0, 0, 300, 180)
                                     << QRect(0, 540, 1200, 180) << initial << QSize(160, 90);
        QTest::newRow("13 cols fit") << 13 << C << true << 0 << false << QRect(0, 0, 300, 180)
                                     << QRect(900, 0, 300, 720) << initial << QSize(160, 90);
        QTest::newRow("17 rows fit") << 17 << R << true << 0 << false << QRect(0, 0, 240, 180)
                                     << QRect(600, 540, 600, 180) << initial << QSize(128, 90);
        // Five rows would give a minimum height of 360 / 5 = 72, below the floor of 90. The block
        // stays at 90 and the window's minimum grows to 5 x 90 = 450. The columns hold 5, 5, 5 and
        // 2 blocks.
        QTest::newRow("17 cols fit")
            << 17 << C << true << 0 << false << QRect(0, 0, 300, 144) << QRect(900, 360, 300, 360)
            << QSize(640, 450) << QSize(160, 90);
        QTest::newRow("17 cols no fit")
            << 17 << C << false << 0 << false << QRect(0, 0, 300, 144) << QRect(900, 144, 300, 144)
            << QSize(640, 450) << QSize(160, 90);
        // Three columns chosen: three full rows and a tenth block alone in the fourth, spread over
        // 1200.
        QTest::newRow("10 rows size 3") << 10 << R << true << 3 << false << QRect(0, 0, 400, 180)
                                        << QRect(0, 540, 1200, 180) << initial << QSize(213, 90);
        QTest::newRow("10 cols size 3") << 10 << C << true << 3 << false << QRect(0, 0, 300, 240)
                                        << QRect(900, 0, 300, 720) << initial << QSize(160, 120);
        // Three videos in one row of five columns. With fit on they share the width at 400 each,
        // but the minimum is still counted from five columns: 640 / 5 = 128.
        QTest::newRow("3 rows size 5 fit") << 3 << R << true << 5 << false << QRect(0, 0, 400, 720)
                                           << QRect(800, 0, 400, 720) << initial << QSize(128, 360);
        // With fit off the columns stay 1200 / 5 = 240 wide and the right 480 pixels are empty.
        QTest::newRow("3 rows size 5 no fit")
            << 3 << R << false << 5 << false << QRect(0, 0, 240, 720) << QRect(480, 0, 240, 720)
            << initial << QSize(128, 360);
        // Single-video mode: the first block (no block under the pointer) fills the window.
        QTest::newRow("5 rows fit single") << 5 << R << true << 0 << true << QRect(0, 0, 1200, 720)
                                           << QRect() << initial << QSize(213, 180);
        // The minimum sizes are those of the full grid, 5 x 90 = 450 high, although one block is
        // on view. The last rectangle is null because it isn't compared in this mode.
        QTest::newRow("17 cols single") << 17 << C << false << 0 << true << QRect(0, 0, 1200, 720)
                                        << QRect() << QSize(640, 450) << QSize(160, 90);
    }
    void layout()
    {
        QFETCH(int, count);
        QFETCH(GridMode, mode);
        QFETCH(bool, fit);
        QFETCH(int, size);
        QFETCH(bool, single);
        QFETCH(QRect, first);
        QFETCH(QRect, last);
        QFETCH(QSize, window_min);
        QFETCH(QSize, block_min);

        Player &w = f.window();
        // The state is set on the empty window first, so adding the blocks has to lay them out in
        // that mode.
        lay_out(mode, fit, size);
        f.add(count);
        if (single) {
            f.run(QStringLiteral("toggle_single_video"));
            f.settle();
        }
        // The rectangles in the table hold for 1200 x 720 alone, so the window must not have been
        // resized by the layout.
        QCOMPARE(w.size(), WINDOW_SIZE);
        QCOMPARE(f.blocks().first()->geometry(), first);
        if (!single)
            QCOMPARE(f.blocks().last()->geometry(), last);
        else
            QVERIFY(f.blocks().last()->isHidden());
        // Checks the figure the grid worked out and then that the window really took it over.
        QCOMPARE(f.grid()->minimum_size(), window_min);
        QCOMPARE(w.minimumSize(), window_min);
        for (const VideoBlock *b : f.blocks())
            QCOMPARE(b->minimumSize(), block_min);
        // Every block has its cell, hidden or not.
        for (VideoBlock *b : f.blocks())
            QVERIFY(is_placed(b));
    }

    // first/last: the strip's first and last cell; null without a strip.
    void featured_cell_rectangles_data()
    {
        // The large cell comes first in the result and the strip's cells follow. The strip lies to
        // the right of it in a wide area and below it in a tall one.
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("count");
        QTest::addColumn<QRect>("large");
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("last");
        const QSize wide(1200, 720), tall(720, 1200);
        QTest::newRow("wide, 1") << wide << 1 << QRect(0, 0, 1200, 720) << QRect() << QRect();
        // One line of strip takes a quarter of the long side: 1200 / 4 = 300, leaving 900.
        QTest::newRow("wide, 2") << wide << 2 << QRect(0, 0, 900, 720) << QRect(900, 0, 300, 720)
                                 << QRect(900, 0, 300, 720);
        // Three strip cells share the height: 720 / 3 = 240 each, the last one starting at 480.
        QTest::newRow("wide, 4") << wide << 4 << QRect(0, 0, 900, 720) << QRect(900, 0, 300, 240)
                                 << QRect(900, 480, 300, 240);
        // Five cells still fit one column; eight show larger pictures in two, a third wide.
        QTest::newRow("wide, 6") << wide << 6 << QRect(0, 0, 900, 720) << QRect(900, 0, 300, 144)
                                 << QRect(900, 576, 300, 144);
        // Eight strip cells in two columns: the strip is 1200 / 3 = 400 wide, so cells are 200
        // wide and 720 / 4 = 180 high.
        QTest::newRow("wide, 9") << wide << 9 << QRect(0, 0, 800, 720) << QRect(800, 0, 200, 180)
                                 << QRect(1000, 540, 200, 180);
        QTest::newRow("tall, 1") << tall << 1 << QRect(0, 0, 720, 1200) << QRect() << QRect();
        QTest::newRow("tall, 2") << tall << 2 << QRect(0, 0, 720, 900) << QRect(0, 900, 720, 300)
                                 << QRect(0, 900, 720, 300);
        // Three cells in one row would be narrow: two rows of two, the last one short.
        QTest::newRow("tall, 4") << tall << 4 << QRect(0, 0, 720, 800) << QRect(0, 800, 360, 200)
                                 << QRect(0, 1000, 360, 200);
        // Eight cells in rows of three need three rows in 400 pixels. The row edges fall at 800,
        // 933, 1066 and 1200, so the last row is 134 high where the first is 133, with no pixel
        // left over. The eighth cell is the second in its row, at x = 240.
        QTest::newRow("tall, 9") << tall << 9 << QRect(0, 0, 720, 800) << QRect(0, 800, 240, 133)
                                 << QRect(240, 1066, 240, 134);
        // A square counts as wide.
        QTest::newRow("square, 3") << QSize(1000, 1000) << 3 << QRect(0, 0, 750, 1000)
                                   << QRect(750, 0, 250, 500) << QRect(750, 500, 250, 500);
    }
    void featured_cell_rectangles()
    {
        QFETCH(QSize, area);
        QFETCH(int, count);
        QFETCH(QRect, large);
        QFETCH(QRect, first);
        QFETCH(QRect, last);
        const QVector<QRect> cells = tesselo::featured_cells(QRect(QPoint(0, 0), area), count);
        QCOMPARE(cells.size(), count);
        QCOMPARE(cells.first(), large);
        // With a count of 1 there is no strip, and cells.at(1) would be out of range.
        if (count > 1) {
            QCOMPARE(cells.at(1), first);
            QCOMPARE(cells.last(), last);
        }
        // No two cells overlap, every one is inside the area, and the strip's cells follow each
        // other along their line, then to the next line, away from the large cell.
        const bool beside = area.width() >= area.height();
        // Compares each pair once. Cells that merely touch do not intersect, since a QRect's right
        // and bottom are its own last pixels.
        for (int i = 0; i < count; ++i) {
            QVERIFY(QRect(QPoint(0, 0), area).contains(cells.at(i)));
            for (int j = i + 1; j < count; ++j)
                QVERIFY(!cells.at(i).intersects(cells.at(j)));
        }
        // Starts at 2 because cell 0 is the large one and cell 1 has no strip cell before it.
        for (int i = 2; i < count; ++i) {
            const QRect a = cells.at(i - 1), b = cells.at(i);
            // right() and bottom() name the last pixel inside, hence the + 1. In the wide case
            // with 9, cell 1 ends at y = 179 and cell 2 starts at 180.
            const bool next_in_line = beside ? (b.left() == a.left() && b.top() == a.bottom() + 1)
                                             : (b.top() == a.top() && b.left() == a.right() + 1);
            // A new line is recognised by its position across the strip: in the wide case with 9,
            // cell 4 ends at x = 999 and cell 5 starts at 1000.
            const bool next_line = beside ? b.left() == a.right() + 1 : b.top() == a.bottom() + 1;
            QVERIFY2(next_in_line || next_line, qPrintable(QStringLiteral("cell %1").arg(i)));
        }
        // Offsets move every cell.
        const QVector<QRect> moved = tesselo::featured_cells(QRect(QPoint(7, 9), area), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(moved.at(i), cells.at(i).translated(7, 9));
        // An area without blocks gives an empty list, not one large cell.
        QVERIFY(tesselo::featured_cells(QRect(QPoint(0, 0), area), 0).isEmpty());
    }

    // The window lays its blocks out by featured_cells, the first block large by default, in a
    // window as wide as tall as well; a left-to-right grid in a right-to-left language too.
    void featured_layout_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("right_to_left");
        // Four counts, two window shapes and two directions make 16 rows.
        for (int count : {1, 2, 4, 9}) {
            for (const QSize &size : {QSize(1200, 720), QSize(720, 1200)}) {
                for (bool rtl : {false, true})
                    QTest::addRow("%d, %dx%d%s", count, size.width(), size.height(),
                                  rtl ? ", right to left" : "")
                        << count << size << rtl;
            }
        }
    }
    void featured_layout()
    {
        QFETCH(int, count);
        QFETCH(QSize, size);
        QFETCH(bool, right_to_left);
        // The direction belongs to the whole application and has to be set before the window is
        // created, so that the window takes it from the start.
        if (right_to_left)
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        // A failing check returns from the function early. The guard still restores the direction
        // then, so later tests don't run right to left.
        const auto ltr = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        Player &w = f.window();
        QCOMPARE(w.isRightToLeft(), right_to_left);
        w.resize(size);
        f.add(count);
        QVERIFY(!f.run(QStringLiteral("is_featured_layout")).toBool());
        f.run(QStringLiteral("switch_featured_layout"));
        f.settle();
        QVERIFY(f.run(QStringLiteral("is_featured_layout")).toBool());
        QCOMPARE(w.size(), size);
        // No video has been named, so the first block is the large one.
        QCOMPARE(f.grid()->featured_block(), f.blocks().first());
        verify_featured(f.blocks().first());
        // Right to left must not mirror the layout: the large cell stays at the left edge.
        QCOMPARE(f.blocks().first()->geometry().topLeft(), QPoint(0, 0));
        // The minimum is the plain smallest window, whatever the number of cells in the strip.
        QCOMPARE(w.minimumSize(), QSize(640, 360));
        for (VideoBlock *b : f.blocks())
            QVERIFY(is_placed(b));
        // Off again: the grid as it was.
        f.run(QStringLiteral("switch_featured_layout"));
        f.settle();
        // The expected dimensions are worked out from the grid's own current state, so this
        // doesn't depend on what mode and size a new window starts with.
        const GridDimensions dims =
            grid_dimensions(count, f.grid()->grid_state().mode, f.grid()->grid_state().size);
        QCOMPARE(f.grid()->dimensions(), dims);
        // The first block lies in a full row, so fit does not widen it and plain division gives
        // its size: 9 blocks in 1200 x 720 give 400 x 240.
        QCOMPARE(f.blocks().first()->geometry().size(),
                 QSize(size.width() / dims.cols, size.height() / dims.rows));
    }

    // The strip goes below the large cell as soon as the window is taller than wide, and back.
    void featured_strip_follows_the_window_shape()
    {
        Player &w = f.window();
        f.add(4);
        feature(true);
        QVERIFY(f.blocks().at(1)->geometry().left() >= f.blocks().at(0)->geometry().right());
        // One pixel decides: 900 x 901 puts the strip below, 901 x 900 brings it back to the side.
        // The last size has the smallest width the window allows.
        for (const QSize &size : {QSize(900, 901), QSize(901, 900), QSize(640, 1000)}) {
            w.resize(size);
            f.settle();
            QCOMPARE(w.size(), size);
            verify_featured(f.blocks().first());
            const bool below = size.height() > size.width();
            // Comparing with the flag tests both directions: the second block must be below the
            // large one in a tall window and must not be in a wide one.
            QCOMPARE(f.blocks().at(1)->geometry().top() > f.blocks().at(0)->geometry().bottom(),
                     below);
        }
    }

    // The cell under the pointer becomes the large one, turning the layout on; the choice
    // follows its video through reorders, shuffles and reloads.
    void make_featured_takes_the_active_block()
    {
        Player &w = f.window();
        f.add(5);
        VideoBlock *third = f.blocks().at(2);
        // The id is kept because it outlives the block: a reload replaces the widgets, but the
        // video's id stays.
        const QUuid third_id = third->video_params()->id;
        QVERIFY(!f.run(QStringLiteral("is_active_featured")).toBool());
        // A point outside the window, so no block is active.
        f.hover(QPoint(-5, -5));
        f.run(QStringLiteral("make_featured")); // nothing under the pointer: nothing changes
        QVERIFY(!f.grid()->is_featured_layout());
        f.hover(third);
        QCOMPARE(f.active_manager()->active_block(), third);
        f.run(QStringLiteral("make_featured"));
        f.settle();
        QVERIFY(f.grid()->is_featured_layout());
        QCOMPARE(f.grid()->grid_state().featured_video, third_id);
        QCOMPARE(f.grid()->featured_block(), third);
        verify_featured(third);
        // The others keep their order in the strip.
        QCOMPARE(featured_order(third),
                 (QList<VideoBlock *>{third, f.blocks().at(0), f.blocks().at(1), f.blocks().at(3),
                                      f.blocks().at(4)}));
        // Hovered again because the layout has moved the blocks, and the pointer may now be over
        // another one.
        f.hover(third);
        QVERIFY(f.run(QStringLiteral("is_active_featured")).toBool());

        // The block may land at a different index. The choice hangs on the video's id, so the same
        // block must stay large.
        f.blocks_manager()->shuffle_video_blocks();
        f.settle();
        QCOMPARE(f.grid()->featured_block(), third);
        verify_featured(third);

        f.blocks_manager()->reload_videos();
        f.delete_later_now();
        QCOMPARE(f.blocks().size(), 5);
        // The block is looked up again by id after the reload, and the earlier pointer is not used
        // from here on.
        VideoBlock *again = f.blocks().by_video_id(third_id);
        QVERIFY(again);
        QCOMPARE(f.grid()->featured_block(), again);
        verify_featured(again);

        // Another cell taken while the layout is off turns it on.
        feature(false, third_id);
        // The shuffle makes the order random, so this takes the first block unless that is the
        // featured one, and the second in that case.
        VideoBlock *other = f.blocks().at(f.blocks().index(again) == 0 ? 1 : 0);
        f.hover(other);
        f.run(QStringLiteral("make_featured"));
        f.settle();
        QVERIFY(f.grid()->is_featured_layout());
        verify_featured(other);
        QCOMPARE(w.size(), WINDOW_SIZE);
    }

    // Closing the large cell's video makes the first cell the large one, and that one stays
    // large when the grid is reordered.
    void featured_block_closed()
    {
        f.window();
        f.add(4);
        // The third block is featured, not the first, so the fallback to the first after closing
        // is a visible change.
        feature(true, f.blocks().at(2)->video_params()->id);
        QCOMPARE(f.grid()->featured_block(), f.blocks().at(2));
        f.blocks().at(2)->close();
        f.delete_later_now();
        QCOMPARE(f.blocks().size(), 3);
        VideoBlock *first = f.blocks().first();
        QCOMPARE(f.grid()->featured_block(), first);
        // The fallback is written into the state as the first block's id. Were the id left empty
        // or stale, the large cell would pass to whichever block comes first after the next
        // shuffle.
        QCOMPARE(f.grid()->grid_state().featured_video, first->video_params()->id);
        verify_featured(first);
        // Another cell comes first; the large one is still the same.
        for (int i = 0; i < 50 && f.blocks().first() == first; ++i)
            f.blocks_manager()->shuffle_video_blocks();
        f.settle();
        // A shuffle can leave the same block in front, hence the repeated tries above. This makes
        // sure the order really changed; otherwise the checks below would prove nothing.
        QVERIFY(f.blocks().first() != first);
        QCOMPARE(f.grid()->featured_block(), first);
        verify_featured(first);
    }

    // Single-video mode shows one block over the whole window; leaving it brings the featured
    // layout back. A block in the strip shown alone fills the window as well.
    void single_mode_over_the_featured_layout()
    {
        f.window();
        f.add(4);
        feature(true, f.blocks().at(1)->video_params()->id);
        // First the large block itself, then one from the strip. Hovering decides which block the
        // command shows alone.
        for (VideoBlock *alone : {f.blocks().at(1), f.blocks().at(3)}) {
            f.hover(alone);
            f.run(QStringLiteral("toggle_single_video"));
            f.settle();
            QVERIFY(f.single()->is_single_mode());
            QCOMPARE(alone->geometry(), QRect(QPoint(0, 0), WINDOW_SIZE));
            // The other blocks are hidden, not removed, which is what lets the layout come back.
            for (VideoBlock *b : f.blocks())
                QCOMPARE(b->isHidden(), b != alone);
            f.run(QStringLiteral("toggle_single_video"));
            f.settle();
            QVERIFY(!f.single()->is_single_mode());
            // Still the second block, even after the fourth was shown alone: the single mode
            // doesn't alter the featured choice.
            verify_featured(f.blocks().at(1));
        }
    }

    void empty_window_shows_the_hint()
    {
        Player &w = f.window();
        f.settle();
        QLabel *hint = f.grid()->hint_label();
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), QStringLiteral("Drag and drop media files or URLs here"));
        QCOMPARE(hint->geometry(), QRect(QPoint(0, 0), WINDOW_SIZE));
        QCOMPARE(w.minimumSize(), QSize(640, 360));

        // Closing every video shows the hint again and keeps the last minimum size.
        lay_out(GridMode::AUTO_COLS, true, 0);
        // 17 blocks filling columns make five rows, which raises the minimum height to 5 x 90 =
        // 450, a value that differs from the empty window's 360.
        f.add(17);
        QCOMPARE(w.minimumSize(), QSize(640, 450));
        QVERIFY(!hint->isVisible());
        f.blocks_manager()->close_all();
        // Closed blocks are deleted later, so the pending deletions are carried out before the
        // hint is checked.
        f.delete_later_now();
        QVERIFY(hint->isVisible());
        QCOMPARE(w.minimumSize(), QSize(640, 450));
    }

    void minimum_size_stays_within_the_screen()
    {
        Player &w = f.window();
        const QSize screen = w.screen()->availableGeometry().size();
        // A size of 1000 with two videos gives 1000 columns and one row. At a floor of 100 pixels
        // per column that asks for 100000 pixels, far wider than a screen.
        lay_out(GridMode::AUTO_ROWS, false, 1000);
        f.add(2);
        QVERIFY(w.minimumWidth() <= screen.width());
        QVERIFY(w.minimumHeight() <= screen.height());
        // Each side is cut to the screen separately, so the height stays 360 on a screen at least
        // that high.
        QCOMPARE(w.minimumSize(), QSize(100000, 360).boundedTo(screen));
        // The cut applies to the minimum size; the grid keeps its 1000 columns.
        QCOMPARE(f.grid()->dimensions(), (GridDimensions{1000, 1}));
    }

    // A re-layout while one block is shown alone keeps every block placed, and the grid comes
    // back whole when the mode is left.
    void relayout_in_single_mode_keeps_every_block()
    {
        f.window();
        lay_out(GridMode::AUTO_ROWS, true, 0);
        f.add(5);
        f.run(QStringLiteral("toggle_single_video"));
        f.settle();
        // Setting the unchanged state still forces a layout, and the shuffle after it forces
        // another, both while one block is shown alone.
        f.grid()->set_grid_state(f.grid()->grid_state());
        f.blocks_manager()->shuffle_video_blocks();
        f.settle();
        QCOMPARE(f.grid()->dimensions(), (GridDimensions{3, 2}));
        // Counts the visible blocks, so both a second block appearing and the single one vanishing
        // would be caught.
        int shown = 0;
        for (VideoBlock *b : f.blocks()) {
            if (b->isVisible()) {
                ++shown;
                QCOMPARE(b->geometry(), QRect(QPoint(0, 0), WINDOW_SIZE));
            }
        }
        QCOMPARE(shown, 1);
        f.run(QStringLiteral("toggle_single_video"));
        f.settle();
        // Compared by position and not by block, since the shuffle has changed which block stands
        // where. Five blocks with fit give 400 wide cells above and 600 wide ones in the last row.
        QCOMPARE(f.blocks().at(0)->geometry(), QRect(0, 0, 400, 360));
        QCOMPARE(f.blocks().at(4)->geometry(), QRect(600, 360, 600, 360));
    }

    void commands()
    {
        f.window();
        lay_out(GridMode::AUTO_ROWS, true, 0);
        f.add(5);
        // Created after the blocks were added, so the count starts at 0. The signal serves as a
        // counter of layouts: a command that changes nothing must leave it alone.
        QSignalSpy relaid(f.grid(), &GridManager::minimum_size_changed);

        // The mode is already auto_rows, so no layout follows.
        f.run(QStringLiteral("set_grid_mode"), {QStringLiteral("auto_rows")});
        QCOMPARE(relaid.count(), 0);
        QVERIFY(
            f.run(QStringLiteral("is_grid_mode_set_to"), {QStringLiteral("auto_rows")}).toBool());
        f.run(QStringLiteral("set_grid_mode"), {QStringLiteral("auto_cols")});
        QCOMPARE(relaid.count(), 1);
        QCOMPARE(f.grid()->dimensions(), (GridDimensions{2, 3}));

        f.run(QStringLiteral("switch_is_grid_fit"));
        QCOMPARE(relaid.count(), 2);
        QVERIFY(!f.run(QStringLiteral("is_grid_fit")).toBool());

        // Size 0 is reported as the word and not as a number.
        QCOMPARE(f.run(QStringLiteral("get_grid_size")).toString(), QStringLiteral("Auto"));
        // The answer is queued first, because the command on the next line doesn't return until
        // the dialog is closed.
        answer_spinbox(3);
        f.run(QStringLiteral("ask_grid_size"));
        QCOMPARE(relaid.count(), 3);
        QCOMPARE(f.run(QStringLiteral("get_grid_size")).toString(), QStringLiteral("3"));
        answer_spinbox(3); // the same value: nothing to do
        f.run(QStringLiteral("ask_grid_size"));
        answer_spinbox(std::nullopt);
        f.run(QStringLiteral("ask_grid_size"));
        // Neither the unchanged value nor the cancelled dialog caused a layout.
        QCOMPARE(relaid.count(), 3);
        QCOMPARE(f.grid()->grid_state(), GridState(GridMode::AUTO_COLS, false, 3));

        // A loaded state equal to the current one is laid out all the same.
        f.grid()->set_grid_state(GridState(GridMode::AUTO_COLS, false, 3));
        // Unlike the commands, set_grid_state does not skip an equal state, so the count goes up
        // by one.
        QCOMPARE(relaid.count(), 4);
        // The context's grid state is a fresh record of the current fields.
        f.run(QStringLiteral("switch_is_grid_fit"));
        // Fit was switched off earlier and is on again here, so a context still holding an old
        // copy of the state would fail.
        QCOMPARE(f.player().context().value(ctx::grid_state),
                 GridState(GridMode::AUTO_COLS, true, 3));
    }

    // The grid size's dialog names what its number counts (columns when rows fill first, rows
    // when columns do), and is wide enough for its whole title beside the title bar's buttons.
    void grid_size_dialog_reads_whole_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("label");
        QTest::newRow("rows first") << "auto_rows"
                                    << "Columns:";
        QTest::newRow("columns first") << "auto_cols"
                                       << "Rows:";
    }
    void grid_size_dialog_reads_whole()
    {
        QFETCH(QString, mode);
        QFETCH(QString, label);
        f.window();
        f.run(QStringLiteral("set_grid_mode"), {mode});
        QString seen_label;
        bool labels_the_spin_box = false;
        int width = 0;
        QString title;
        QFont font;
        // Reads the open dialog and copies out what is needed; the checks come after it has
        // closed. A check that failed in here would return before reject() and leave the command
        // waiting in the dialog.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QCustomSpinboxInput *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (const QLabel *l : dialog->findChildren<QLabel *>()) {
                // The buddy link ties the label to the spin box, so another visible label in the
                // dialog is not taken for it.
                if (l->isVisible() && l->buddy() == dialog->spin_box()) {
                    seen_label = l->text();
                    labels_the_spin_box = true;
                }
            }
            width = dialog->width();
            title = dialog->windowTitle();
            font = dialog->font();
            dialog->reject();
        });
        f.run(QStringLiteral("ask_grid_size"));
        // Also fails when no dialog was open, since the callback then returns without setting the
        // flag.
        QVERIFY(labels_the_spin_box);
        QCOMPARE(seen_label, label);
        // What a window manager shows: the title, a dash and the program's name, in a bold face,
        // then its icon and three buttons of about 24 pixels.
        font.setBold(true);
        // The fixed 100 stands for the icon and the three buttons; the text is measured in the
        // dialog's own font made bold, as bold letters run wider.
        const int needed =
            QFontMetrics(font).horizontalAdvance(title + QStringLiteral(" \u2014 Tesselo")) + 100;
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
    }
};

// The moc file included below needs the complete class, so it stays at the very end.
TESSELO_TEST_MAIN(tst_Grid)
#include "tst_grid.moc"
