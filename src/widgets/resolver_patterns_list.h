#pragma once
// The editor of the resolver patterns on the settings dialog's "Streaming" page: one table row
// per pattern (text, type, resolver), reordered by buttons or by dragging, since the first
// matching row wins. Regular expressions that do not compile are marked and refused.

#include "models/resolver_patterns.h"

#include <QList>
#include <QProxyStyle>
#include <QTableWidget>
#include <QWidget>
#include <optional>

class QComboBox;
class QPushButton;

namespace tesselo {

// Fusion, except that the drop indicator is a 1-pixel line across the whole table at the top of
// the place where the rows will land: drops always fall between rows.
class RowDropIndicatorStyle final : public QProxyStyle
{
    Q_OBJECT
public:
    RowDropIndicatorStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

// A table whose selected rows move as one block, by the move operations or by dragging inside
// the table. Combo boxes placed in cells move with their rows.
class TableWidgetDragRows final : public QTableWidget
{
    Q_OBJECT
public:
    explicit TableWidgetDragRows(QWidget *parent = nullptr);

    // Indexes of the rows that have a selected cell, ascending, each once.
    QList<int> selected_row_ids() const;
    // Appends an empty row; returns its index.
    int add_new_row();
    void set_current_row_idx(int row);
    // Where rows dropped at this viewport position land: below the last row the end; over a row
    // that row, or the next one in its lower half or within 2 pixels of its bottom edge.
    int drop_row(const QPoint &pos) const;
    // Takes the rows out as one block in their order and inserts them before `destination`,
    // counted as the rows stand before the move; the moved rows end selected.
    void move_rows(const QList<int> &rows, int destination);

public Q_SLOTS:
    void remove_selected();
    void move_selected_up();
    void move_selected_down();

Q_SIGNALS:
    void is_something_selected(bool selected);

protected:
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supported_actions) override;

private:
    RowDropIndicatorStyle *m_style;
    QList<int> m_moved_rows; // rows a drop in this table moved, during the drag
};

class ResolverPatternsList final : public QWidget
{
    Q_OBJECT
public:
    explicit ResolverPatternsList(QWidget *parent = nullptr);

    // Appends one row per pattern, in order, empty patterns included.
    void setDataRows(const ResolverPatterns &patterns);
    // Every row in display order, empty patterns included.
    ResolverPatterns rows_data() const;
    // The "+" button: focuses the first row with an empty pattern when there is one (never a
    // second empty row), otherwise appends a row, filled from `row_data` when given.
    void add_row(const std::optional<ResolverPattern> &row_data = std::nullopt);
    std::optional<int> empty_row_idx() const;
    // The first row whose regular expression does not compile, with the reason.
    std::optional<std::pair<int, QString>> invalid_row() const;

    TableWidgetDragRows *table() const { return m_table; }
    QPushButton *add_button() const { return m_add; }
    QPushButton *remove_button() const { return m_remove; }
    QPushButton *up_button() const { return m_up; }
    QPushButton *down_button() const { return m_down; }

private:
    int append_row(const std::optional<ResolverPattern> &row_data);
    ResolverPattern row_pattern(int row) const;
    QComboBox *combo(int row, int column) const;
    // Marks the rows whose expression does not compile, with the reason as their tool tip, and
    // follows the type combos of every row (moved rows get combos of their own).
    void mark_rows();

    TableWidgetDragRows *m_table;
    QPushButton *m_add;
    QPushButton *m_remove;
    QPushButton *m_up;
    QPushButton *m_down;
    bool m_marking = false;
};

} // namespace tesselo
