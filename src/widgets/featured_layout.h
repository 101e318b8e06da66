#pragma once
// The featured layout of the grid: one large cell and the other cells in a strip beside it (a
// window wider than tall) or below it (taller than wide), re-cut at every resize.

#include <QLayout>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QVector>

namespace tesselo {

// The cells of count videos in area: the large cell first, then the strip's cells in order.
// The strip is made of lines (columns beside the large cell, rows below it), filled one after
// the other starting next to the large cell, each holding the same number of equal cells; the
// last line may stay short. One line takes a quarter of the area's long side, two or more take
// a third. The number of lines is the one that shows the largest 16:9 picture in each cell (the
// fewer on a tie), so a strip of many cells wraps rather than cutting them into slivers. One
// video takes the whole area.
QVector<QRect> featured_cells(const QRect &area, int count);

// Places its items by featured_cells: the featured widget in the large cell (the first item
// when it is not one of them), the others in item order. A hidden item takes no cell, so one
// shown alone (single-video mode) fills the area. The layout direction is not followed: the
// grid keeps the order of its videos from left to right in a right-to-left language too.
class FeaturedLayout final : public QLayout
{
public:
    FeaturedLayout() = default;
    ~FeaturedLayout() override;

    void set_featured(QWidget *widget);

    void addItem(QLayoutItem *item) override;
    int count() const override { return m_items.size(); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    void setGeometry(const QRect &rect) override;

private:
    QList<QLayoutItem *> m_items;
    QPointer<QWidget> m_featured;
};

} // namespace tesselo
