#include "widgets/featured_layout.h"

#include <QWidget>
#include <algorithm>

namespace tesselo {

namespace {

constexpr double PICTURE_ASPECT = 16.0 / 9.0;

// The area of the largest picture of PICTURE_ASPECT that fits a cell.
double picture_area(double width, double height)
{
    const double w = std::min(width, height * PICTURE_ASPECT);
    return w * w / PICTURE_ASPECT;
}

// The strip's thickness along the long side for a number of lines.
int strip_thickness(int long_side, int lines)
{
    return lines == 1 ? long_side / 4 : long_side / 3;
}

// Edges that cut length into parts without gaps or overlaps.
int edge(int length, int i, int parts)
{
    return int(qint64(length) * i / parts);
}

} // namespace

QVector<QRect> featured_cells(const QRect &area, int count)
{
    if (count <= 0)
        return {};
    if (count == 1)
        return {area};
    // A square window counts as wide: the strip goes beside the large cell.
    const bool beside = area.width() >= area.height();
    const int long_side = beside ? area.width() : area.height();
    const int short_side = beside ? area.height() : area.width();
    const int strip = count - 1;

    int lines = 1;
    double best = -1;
    for (int k = 1; k <= strip; ++k) {
        const int per_line = (strip + k - 1) / k;
        // Fewer filled lines than k: the same cells with an empty line.
        if ((strip + per_line - 1) / per_line < k)
            continue;
        const double across = double(strip_thickness(long_side, k)) / k;
        const double along = double(short_side) / per_line;
        const double shown = beside ? picture_area(across, along) : picture_area(along, across);
        if (shown > best * (1 + 1e-9)) {
            best = shown;
            lines = k;
        }
    }
    const int per_line = (strip + lines - 1) / lines;
    const int thickness = strip_thickness(long_side, lines);
    const int large = long_side - thickness;

    QVector<QRect> cells;
    cells.reserve(count);
    cells << (beside ? QRect(area.x(), area.y(), large, short_side)
                     : QRect(area.x(), area.y(), short_side, large));
    for (int i = 0; i < strip; ++i) {
        const int line = i / per_line;
        const int place = i % per_line;
        const int a0 = large + edge(thickness, line, lines);
        const int a1 = large + edge(thickness, line + 1, lines);
        const int b0 = edge(short_side, place, per_line);
        const int b1 = edge(short_side, place + 1, per_line);
        cells << (beside ? QRect(area.x() + a0, area.y() + b0, a1 - a0, b1 - b0)
                         : QRect(area.x() + b0, area.y() + a0, b1 - b0, a1 - a0));
    }
    return cells;
}

FeaturedLayout::~FeaturedLayout()
{
    qDeleteAll(m_items);
}

void FeaturedLayout::set_featured(QWidget *widget)
{
    m_featured = widget;
    invalidate();
}

void FeaturedLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *FeaturedLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

// The window's minimum comes from the grid manager; a cell may get smaller than its content asks.
QSize FeaturedLayout::minimumSize() const
{
    return QSize(0, 0);
}

QSize FeaturedLayout::sizeHint() const
{
    return minimumSize();
}

void FeaturedLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    QList<QLayoutItem *> shown;
    for (QLayoutItem *item : m_items)
        if (!item->isEmpty())
            shown << item;
    const auto large = std::find_if(shown.begin(), shown.end(), [this](QLayoutItem *item) {
        return m_featured && item->widget() == m_featured;
    });
    if (large != shown.end())
        std::rotate(shown.begin(), large, large + 1);
    const QVector<QRect> cells = featured_cells(contentsRect(), shown.size());
    for (int i = 0; i < shown.size(); ++i)
        shown.at(i)->setGeometry(cells.at(i));
}

} // namespace tesselo
