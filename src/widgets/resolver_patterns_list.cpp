/*
 * Turns an ordered list of resolver patterns into an editable table and back. ResolverPatternsList
 * gives each pattern a row with a text item and two combo boxes, and row_pattern reads a row back
 * for saving, checking and marking. The table takes care of order: the arrow buttons and a drop
 * inside the table both end in move_rows, which fills new rows at the destination before it
 * removes the old ones. Item changes, type changes and row removals lead to mark_rows, which
 * renews the error marks.
 */
#include "widgets/resolver_patterns_list.h"
#include "utils/qt_helpers.h"

#include <QComboBox>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace tesselo {

namespace {

constexpr int PATTERN_COLUMN = 0;
constexpr int TYPE_COLUMN = 1;
constexpr int RESOLVER_COLUMN = 2;
constexpr int INITIAL_COMBO_COLUMN_WIDTH = 100;
constexpr int EDGE_MARGIN = 2; // pixels near a row's edge that count as "between rows"

// A copy with the same entries and the same current entry: what a moved row keeps.
QComboBox *clone_combo(const QComboBox *combo)
{
    // The table owns its cell widgets and deletes them with their row, so a moved row needs a
    // combo of its own. Connections are not copied; mark_rows connects the new type combo.
    auto *copy = new QComboBox;
    for (int i = 0; i < combo->count(); ++i)
        copy->addItem(combo->itemIcon(i), combo->itemText(i), combo->itemData(i));
    copy->setCurrentIndex(combo->currentIndex());
    return copy;
}

// The members in declaration order, labelled, with their stored text as data.
template <class E> QComboBox *enum_combo()
{
    auto *combo = new QComboBox;
    for (const auto &m : enum_members<E>())
        combo->addItem(enum_label(m.value), enum_text(m.value));
    return combo;
}

// Data that no entry carries leaves the combo as it is; in a newly filled one that is the first
// entry.
void select_data(QComboBox *combo, const QString &data)
{
    const int i = combo->findData(data);
    if (i >= 0)
        combo->setCurrentIndex(i);
}

// An item that holds a cell widget: the widget is the editor, the item neither edits nor accepts
// drops onto itself.
QTableWidgetItem *holder_item()
{
    auto *item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    return item;
}

} // namespace

RowDropIndicatorStyle::RowDropIndicatorStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{}

void RowDropIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                          QPainter *painter, const QWidget *widget) const
{
    // A null rectangle marks no place. Widened like the others, it would draw a line along the top
    // edge.
    if (element != PE_IndicatorItemViewItemDrop || option->rect.isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QStyleOption line(*option);
    line.rect.setLeft(0);
    if (widget)
        line.rect.setRight(widget->width());
    line.rect.setHeight(0); // a rectangle of no height is drawn as a line
    QProxyStyle::drawPrimitive(element, &line, painter, widget);
}

TableWidgetDragRows::TableWidgetDragRows(QWidget *parent)
    : QTableWidget(parent)
    , m_style(new RowDropIndicatorStyle)
{
    // setStyle does not take ownership, so the parent is what deletes the style together with the
    // table.
    m_style->setParent(this);
    setStyle(m_style);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Without overwriting, drops insert between rows. It also means that after a drag reported as
    // a move the view removes the selected rows instead of clearing their cells, which dropEvent
    // has to prevent.
    setDragDropOverwriteMode(false);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(this, &QTableWidget::itemSelectionChanged, this,
            [this] { Q_EMIT is_something_selected(!selected_row_ids().isEmpty()); });
}

// The selection lists cells, so a fully selected row of three columns turns up three times.
// Callers rely on the ascending order for `first`, `last` and removal from the bottom.
QList<int> TableWidgetDragRows::selected_row_ids() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        if (!rows.contains(index.row()))
            rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

int TableWidgetDragRows::add_new_row()
{
    const int row = rowCount();
    insertRow(row);
    return row;
}

void TableWidgetDragRows::set_current_row_idx(int row)
{
    setCurrentCell(row, 0);
}

void TableWidgetDragRows::remove_selected()
{
    const QList<int> rows = selected_row_ids();
    // From the bottom up, because a removal shifts the rows below it: with 1 and 3 selected,
    // removing 1 first would leave the old row 3 at 2.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        removeRow(*it);
}

// Scattered rows close up into one block: 2 and 4 get destination 1 and end as 1 and 2. With row 0
// selected nothing moves, even if other selected rows have room above.
void TableWidgetDragRows::move_selected_up()
{
    const QList<int> rows = selected_row_ids();
    if (rows.isEmpty() || rows.first() == 0)
        return;
    move_rows(rows, rows.first() - 1);
}

void TableWidgetDragRows::move_selected_down()
{
    const QList<int> rows = selected_row_ids();
    if (rows.isEmpty() || rows.last() == rowCount() - 1)
        return;
    // The destination counts the rows as they stand before the move, so passing one row takes
    // `last + 2`: in a table of four, row 1 gets destination 3 and ends at 2.
    move_rows(rows, std::min(rows.last() + 2, rowCount()));
}

// A row that spans y 60 to 89 has its centre at 74: a drop at 74 lands before it, one at 75 after
// it. A position beside the cells has no index and also means the end.
int TableWidgetDragRows::drop_row(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return rowCount();
    const QRect rect = visualRect(index);
    const bool near_bottom = rect.bottom() - pos.y() < EDGE_MARGIN;
    const bool near_top = pos.y() - rect.top() < EDGE_MARGIN;
    const bool lower_half = pos.y() > rect.center().y();
    return near_bottom || (lower_half && !near_top) ? index.row() + 1 : index.row();
}

// Moving rows 1 and 2 of five to destination 4 inserts empty rows 4 and 5, which pushes the old
// row 4 to 6. The cells go from 1 and 2 to 4 and 5, and once the old rows are removed the block
// stands at 4 - 2 = 2. `rows` has to be ascending and without repeats, as selected_row_ids returns
// it.
void TableWidgetDragRows::move_rows(const QList<int> &rows, int destination)
{
    if (rows.isEmpty())
        return;
    const int count = rows.size();
    for (int k = 0; k < count; ++k)
        insertRow(destination + k);
    // Where each original row stands now that the block of empty rows is in place.
    auto shifted = [&](int row) { return row >= destination ? row + count : row; };
    for (int k = 0; k < count; ++k) {
        const int from = shifted(rows.at(k));
        for (int column = 0; column < columnCount(); ++column) {
            // takeItem releases the item from the old cell, so it never belongs to two cells.
            // setItem emits itemChanged, so mark_rows can run in the middle of a move and meet
            // cells without an item or a combo.
            setItem(destination + k, column, takeItem(from, column));
            if (const auto *combo = qobject_cast<QComboBox *>(cellWidget(from, column)))
                setCellWidget(destination + k, column, clone_combo(combo));
        }
    }
    // `shifted` still holds, as nothing was inserted or removed since the block. Going from the
    // bottom keeps it right for the rows still to be removed.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        removeRow(shifted(*it));

    const int first =
        destination - int(std::count_if(rows.begin(), rows.end(),
                                        [destination](int row) { return row < destination; }));
    // Setting the current cell replaces the selection with one row, so it has to come before the
    // block is selected.
    set_current_row_idx(first);
    clearSelection();
    for (int k = 0; k < count; ++k)
        selectionModel()->select(model()->index(first + k, 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Drops from elsewhere go to the base class. move_rows leaves the moved block selected, so asking
// for the selection again gives the new indexes, which startDrag needs later.
void TableWidgetDragRows::dropEvent(QDropEvent *event)
{
    if (event->isAccepted() || event->source() != this) {
        QTableWidget::dropEvent(event);
        return;
    }
    move_rows(selected_row_ids(), drop_row(event->pos()));
    m_moved_rows = selected_row_ids();
    // The drag that ends here reports a move, after which the view removes the selected rows:
    // the moved rows are selected again only once the drag is over.
    clearSelection();
    event->accept();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}

// The base call returns only when the drag is over, and a drop in this table runs dropEvent inside
// it. After a cancelled drag m_moved_rows is empty and the selection stays untouched.
void TableWidgetDragRows::startDrag(Qt::DropActions supported_actions)
{
    m_moved_rows.clear();
    QTableWidget::startDrag(supported_actions);
    for (int row : std::exchange(m_moved_rows, {}))
        selectionModel()->select(model()->index(row, 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

ResolverPatternsList::ResolverPatternsList(QWidget *parent)
    : QWidget(parent)
    , m_table(new TableWidgetDragRows(this))
    , m_add(new QPushButton(QStringLiteral("+"), this))
    , m_remove(new QPushButton(QStringLiteral("-"), this))
    , m_up(new QPushButton(QStringLiteral("▲"), this))
    , m_down(new QPushButton(QStringLiteral("▼"), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_add, m_remove, m_up, m_down}) {
        b->setFixedSize(24, 24);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(m_table);

    m_table->setColumnCount(3);
    m_table->setHorizontalHeaderLabels({translate("SettingsDialog", "Pattern"),
                                        translate("SettingsDialog", "Pattern Type"),
                                        translate("SettingsDialog", "Resolver")});
    QHeaderView *header = m_table->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(PATTERN_COLUMN, QHeaderView::Stretch);
    header->setSectionResizeMode(TYPE_COLUMN, QHeaderView::Fixed);
    header->setSectionResizeMode(RESOLVER_COLUMN, QHeaderView::Fixed);
    header->resizeSection(TYPE_COLUMN, INITIAL_COMBO_COLUMN_WIDTH);
    header->resizeSection(RESOLVER_COLUMN, INITIAL_COMBO_COLUMN_WIDTH);
    m_table->verticalHeader()->hide();

    for (QPushButton *b : {m_remove, m_up, m_down}) {
        b->setEnabled(false);
        connect(m_table, &TableWidgetDragRows::is_something_selected, b, &QWidget::setEnabled);
    }
    connect(m_add, &QPushButton::clicked, this, [this] { add_row(); });
    connect(m_remove, &QPushButton::clicked, m_table, &TableWidgetDragRows::remove_selected);
    connect(m_up, &QPushButton::clicked, m_table, &TableWidgetDragRows::move_selected_up);
    connect(m_down, &QPushButton::clicked, m_table, &TableWidgetDragRows::move_selected_down);
    connect(m_table, &QTableWidget::itemChanged, this, &ResolverPatternsList::mark_rows);
    // A move ends by removing the old rows, so this pass sees the final rows with their copied
    // combos.
    connect(m_table->model(), &QAbstractItemModel::rowsRemoved, this,
            &ResolverPatternsList::mark_rows);
}

void ResolverPatternsList::setDataRows(const ResolverPatterns &patterns)
{
    for (const ResolverPattern &p : patterns.items)
        append_row(p);
}

ResolverPatterns ResolverPatternsList::rows_data() const
{
    ResolverPatterns out;
    for (int row = 0; row < m_table->rowCount(); ++row)
        out.items.push_back(row_pattern(row));
    return out;
}

void ResolverPatternsList::add_row(const std::optional<ResolverPattern> &row_data)
{
    if (const auto empty = empty_row_idx()) {
        m_table->set_current_row_idx(*empty);
        return;
    }
    append_row(row_data);
}

std::optional<int> ResolverPatternsList::empty_row_idx() const
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem *item = m_table->item(row, PATTERN_COLUMN);
        if (!item || item->text().isEmpty())
            return row;
    }
    return std::nullopt;
}

std::optional<std::pair<int, QString>> ResolverPatternsList::invalid_row() const
{
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (const auto error = row_pattern(row).error())
            return std::make_pair(row, *error);
    return std::nullopt;
}

int ResolverPatternsList::append_row(const std::optional<ResolverPattern> &row_data)
{
    const int row = m_table->add_new_row();
    auto *type = enum_combo<ResolverPatternType>();
    auto *resolver = enum_combo<URLResolver>();
    auto *text = new QTableWidgetItem;
    text->setFlags(text->flags() & ~Qt::ItemIsDropEnabled);
    if (row_data) {
        text->setText(row_data->pattern);
        select_data(type, enum_text(row_data->pattern_type));
        select_data(resolver, enum_text(row_data->resolver));
    }
    m_table->setItem(row, PATTERN_COLUMN, text);
    m_table->setItem(row, TYPE_COLUMN, holder_item());
    m_table->setCellWidget(row, TYPE_COLUMN, type);
    m_table->setItem(row, RESOLVER_COLUMN, holder_item());
    m_table->setCellWidget(row, RESOLVER_COLUMN, resolver);
    m_table->set_current_row_idx(row);
    m_table->resizeColumnToContents(TYPE_COLUMN);
    m_table->resizeColumnToContents(RESOLVER_COLUMN);
    // The itemChanged signals above came while the row was incomplete; here it is judged with its
    // type combo in place.
    mark_rows();
    return row;
}

QComboBox *ResolverPatternsList::combo(int row, int column) const
{
    return qobject_cast<QComboBox *>(m_table->cellWidget(row, column));
}

// A cell without a combo leaves the field as ResolverPattern initialises it; the named fallbacks
// are for combo data that matches no member.
ResolverPattern ResolverPatternsList::row_pattern(int row) const
{
    ResolverPattern p;
    if (const QTableWidgetItem *item = m_table->item(row, PATTERN_COLUMN))
        p.pattern = item->text();
    if (const QComboBox *c = combo(row, TYPE_COLUMN))
        p.pattern_type = enum_from_text<ResolverPatternType>(c->currentData().toString())
                             .value_or(ResolverPatternType::WILDCARD_HOST);
    if (const QComboBox *c = combo(row, RESOLVER_COLUMN))
        p.resolver = enum_from_text<URLResolver>(c->currentData().toString())
                         .value_or(URLResolver::LIVE_EXTRACTOR);
    return p;
}

void ResolverPatternsList::mark_rows()
{
    // Setting the colour or the tool tip emits itemChanged, which calls this method again; the
    // flag stops that recursion.
    if (m_marking)
        return;
    m_marking = true;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        // A new type can change the verdict on the same text. The same combos pass here many
        // times, and UniqueConnection, which needs a member function pointer and not a lambda,
        // keeps one connection for each.
        if (QComboBox *c = combo(row, TYPE_COLUMN))
            connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &ResolverPatternsList::mark_rows, Qt::UniqueConnection);
        QTableWidgetItem *item = m_table->item(row, PATTERN_COLUMN);
        if (!item)
            continue;
        const auto error = row_pattern(row).error();
        item->setForeground(error ? QBrush(Qt::red) : QBrush());
        item->setToolTip(
            error ? translate("SettingsDialog", "Not a valid regular expression: %1").arg(*error)
                  : QString());
    }
    m_marking = false;
}

} // namespace tesselo
