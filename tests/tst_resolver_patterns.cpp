// Resolver patterns: which URLs a row matches, a bad expression hand-edited into the settings
// file, and the pattern editor (adding, editing, moving by buttons and by dropping, refusing
// expressions that do not compile).
#include "models/setting_records.h"
#include "utils/logging.h"
#include "utils/settings.h"
#include "widgets/resolver_patterns_list.h"

#include "test_files.h"
#include "test_main.h"

#include <QComboBox>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

using namespace tesselo;

// Checks resolver patterns on two levels: how rows match URLs, and how the table editor builds and
// reorders those rows. The matching tests build single patterns directly or load a list from a
// settings file written by hand. The editor tests each create their own list widget, fill it, act
// on its buttons, combos, cells or drops, and compare what rows_data gives back. Short texts such
// as "0" to "3" identify the rows, so an order can be compared as a list of strings. The settings
// file and the root log outputs are shared by the whole process, and the hand-edited case is the
// one that changes them.
Q_DECLARE_METATYPE(tesselo::ResolverPatternType)
Q_DECLARE_METATYPE(tesselo::URLResolver)

namespace {

// Keeps log records in memory, so that a test can check their level and text after the call that
// logged them.
class CaptureOutput final : public LogOutput
{
public:
    void write(const LogRecord &record) override { records.push_back(record); }
    std::vector<LogRecord> records;
};

// The defaults make a bare row("(") a regular expression, which error_names_bad_expressions_only
// relies on.
ResolverPattern row(const char *pattern, ResolverPatternType type = ResolverPatternType::REGEX,
                    URLResolver resolver = URLResolver::DIRECT)
{
    return {QString::fromUtf8(pattern), type, resolver};
}

// The pattern texts of the table, top to bottom.
QStringList texts(const ResolverPatternsList &list)
{
    // Goes through rows_data, so the tests compare what the editor would hand over for saving and
    // not the cells themselves.
    QStringList out;
    for (const ResolverPattern &p : list.rows_data().items)
        out << p.pattern;
    return out;
}

// The type and resolver differ from those a new row gets from "+" (WILDCARD_HOST, LIVE_EXTRACTOR),
// so a move that rebuilt a row with the defaults would show.
void fill(ResolverPatternsList &list, const QStringList &patterns)
{
    ResolverPatterns ps;
    for (const QString &p : patterns)
        ps.items.push_back({p, ResolverPatternType::WILDCARD_URL, URLResolver::SITE_EXTRACTOR});
    list.setDataRows(ps);
}

// Clears once and then adds row by row; a selection that replaced the earlier one each time would
// leave only the last row. The current cell is not touched, as the selection model keeps it apart
// from the selection.
void select_rows(TableWidgetDragRows *table, const QList<int> &rows)
{
    table->clearSelection();
    for (int r : rows)
        table->selectionModel()->select(table->model()->index(r, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class tst_ResolverPatterns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void is_match_data()
    {
        QTest::addColumn<ResolverPatternType>("type");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("matches");
        const auto host = ResolverPatternType::WILDCARD_HOST;
        const auto url = ResolverPatternType::WILDCARD_URL;
        const auto regex = ResolverPatternType::REGEX;
        const auto off = ResolverPatternType::DISABLED;
        // One URL with a login, a mixed-case host, a port, a path and a query. Host patterns are
        // compared with video.example.com only, URL patterns and expressions with the text as
        // written.
        const QString page = QStringLiteral("https://user:pw@Video.Example.com:8080/a/b?x=1");
        QTest::newRow("host exact") << host << "video.example.com" << page << true;
        QTest::newRow("host is not the url") << host << "*/a/b*" << page << false;
        QTest::newRow("*. the domain itself") << host << "*.example.com"
                                              << "https://example.com/v" << true;
        QTest::newRow("*. deep subdomain") << host << "*.example.com" << page << true;
        // The dot counts: badexample.com ends in example.com but is not a subdomain of it.
        QTest::newRow("*. other domain") << host << "*.example.com"
                                         << "https://badexample.com/" << false;
        // The double star asks for a real subdomain, whereas "*." above also takes the bare
        // domain.
        QTest::newRow("**. not the domain") << host << "**.example.com"
                                            << "https://example.com/" << false;
        QTest::newRow("**. subdomain") << host << "**.example.com" << page << true;
        QTest::newRow("plain domain, not sub") << host << "example.com" << page << false;
        QTest::newRow("? one character") << host << "vide?.example.com" << page << true;
        QTest::newRow("set") << host << "[uv]ideo.example.com" << page << true;
        QTest::newRow("negated set") << host << "[!v]ideo.example.com" << page << false;
        // If the dot stood for any character, as in an expression, "c.m" would match "com" here.
        QTest::newRow("regex characters are literal")
            << host << "video.example.c.m" << page << false;
        // The first star takes everything up to and including "/a", the question mark stands for
        // one character, here the "?" itself, and the last star takes "1".
        QTest::newRow("url: star spans slashes") << url << "https://*/b?x=*" << page << true;
        // The pattern has to cover the URL to its end, and "/b?x=1" is left over.
        QTest::newRow("url: whole text") << url << "https://*/a" << page << false;
        QTest::newRow("url: case counts") << url << "HTTPS://*" << page << false;
        QTest::newRow("url: unclosed bracket is literal") << url << "https://x/[a"
                                                          << "https://x/[a" << true;
        // Anchored at the start but not at the end: matching a beginning of the URL is enough.
        QTest::newRow("regex from the start") << regex << "https://user:pw@Vid" << page << true;
        QTest::newRow("regex not in the middle") << regex << "Video" << page << false;
        // The URL has the same three blanks where the host would stand, so a plain comparison of
        // texts could succeed; a blank pattern still matches nothing.
        QTest::newRow("blank never") << host << "   "
                                     << "https://   /" << false;
        // A lone star would fit the whole URL in a URL pattern, so the type alone decides here.
        QTest::newRow("disabled never") << off << "*" << page << false;
        QTest::newRow("bad regex never") << regex << "https://(" << page << false;
    }
    void is_match()
    {
        QFETCH(ResolverPatternType, type);
        QFETCH(QString, pattern);
        QFETCH(QString, url);
        QFETCH(bool, matches);
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((ResolverPattern{pattern, type, URLResolver::DIRECT}.is_match(url)), matches);
    }

    // Only a regular expression can fail to compile; the editor and the matching use this.
    void error_names_bad_expressions_only()
    {
        QVERIFY(row("(").error());
        QVERIFY(!row("(a)").error());
        // The same bracket is a plain character in a wildcard, so there is nothing to compile.
        QVERIFY(!row("(", ResolverPatternType::WILDCARD_URL).error());
        QVERIFY(!row("(", ResolverPatternType::DISABLED).error());
    }

    // A bad expression written into the file by hand matches nothing, with a warning, and the
    // rows after it still decide.
    void hand_edited_bad_expression_is_skipped_with_a_warning()
    {
        // The value is JSON inside a quoted INI string, so its quotes are escaped once for the INI
        // file and again for C++.
        write_file(
            Settings().path(),
            "[streaming]\nresolver_priority_patterns=\"[{\\\"pattern\\\": \\\"https://(\\\", "
            "\\\"pattern_type\\\": \\\"regex\\\", \\\"resolver\\\": \\\"direct\\\"}, "
            "{\\\"pattern\\\": \\\"*.example.com\\\", \\\"pattern_type\\\": "
            "\\\"wildcard_host\\\", \\\"resolver\\\": \\\"site_extractor\\\"}]\"\n");
        // The file was written without going through Settings, which has to take in the new
        // content before the read below.
        Settings().sync();
        const ResolverPatterns patterns =
            Settings().get(keys::streaming_resolver_priority_patterns);
        // Loading keeps the bad row: it is skipped when matching, not dropped from the user's
        // list.
        QCOMPARE(int(patterns.items.size()), 2);

        auto capture = std::make_shared<CaptureOutput>();
        // Set after loading, so the captured warning comes from matching.
        set_root_outputs({capture}, LogLevel::WARNING);
        QCOMPARE(patterns.get_resolver(QStringLiteral("https://www.example.com/v")),
                 std::optional<URLResolver>(URLResolver::SITE_EXTRACTOR));
        // Neither row fits, and the answer is an empty optional, not a default resolver.
        QCOMPARE(patterns.get_resolver(QStringLiteral("https://other.org/")), std::nullopt);
        // Takes the capture off again, so that later tests do not log into it; the shared pointer
        // keeps the records readable below.
        set_root_outputs({}, LogLevel::WARNING);
        QVERIFY(!capture->records.empty());
        QCOMPARE(capture->records.front().level, LogLevel::WARNING);
        QVERIFY(capture->records.front().message.contains(QStringLiteral("https://(")));
    }

    // One list is carried through all the steps, so each step depends on the rows and selection
    // left by the one before.
    void buttons_follow_the_selection_and_plus_reuses_an_empty_row()
    {
        ResolverPatternsList list;
        auto *table = list.table();
        QVERIFY(!list.remove_button()->isEnabled());
        QVERIFY(!list.up_button()->isEnabled());
        QVERIFY(!list.down_button()->isEnabled());

        list.add_button()->click();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(list.empty_row_idx(), std::optional<int>(0));
        const ResolverPattern fresh = list.rows_data().items.at(0);
        QCOMPARE(fresh.pattern_type, ResolverPatternType::WILDCARD_HOST);
        QCOMPARE(fresh.resolver, URLResolver::LIVE_EXTRACTOR);

        // A second "+" focuses the empty row instead of adding one.
        table->setCurrentCell(-1, -1);
        // The current cell was taken away just before, so row 0 can only have become current
        // through this click.
        list.add_button()->click();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->currentRow(), 0);

        // With text in row 0 no empty row is left to reuse, so the next "+" has to append row 1.
        table->item(0, 0)->setText(QStringLiteral("*.example.com"));
        list.add_button()->click();
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->currentRow(), 1);

        // Editing the combos is what rows_data reports.
        auto *type = qobject_cast<QComboBox *>(table->cellWidget(0, 1));
        auto *resolver = qobject_cast<QComboBox *>(table->cellWidget(0, 2));
        // Chosen by the label the user sees, so renaming a label in the combo breaks this step.
        type->setCurrentIndex(type->findText(QStringLiteral("URL Regex")));
        resolver->setCurrentIndex(resolver->findText(QStringLiteral("Direct")));
        QCOMPARE(list.rows_data().items.at(0),
                 row("*.example.com", ResolverPatternType::REGEX, URLResolver::DIRECT));

        table->clearSelection();
        QVERIFY(!list.remove_button()->isEnabled());
        // Selects through a single cell of the last column. The down button is enabled although
        // row 1 is the last row: the buttons follow the selection, not the position.
        table->selectionModel()->select(table->model()->index(1, 2), QItemSelectionModel::Select);
        QVERIFY(list.remove_button()->isEnabled());
        QVERIFY(list.up_button()->isEnabled());
        QVERIFY(list.down_button()->isEnabled());
        list.remove_button()->click();
        QCOMPARE(texts(list), QStringList{QStringLiteral("*.example.com")});
    }

    void stored_rows_load_and_save_in_order()
    {
        ResolverPatternsList list;
        QCOMPARE(list.rows_data(), ResolverPatterns());
        ResolverPatterns stored;
        // The middle row is disabled and has no text; it has to come back in its place and not be
        // dropped as empty.
        stored.items = {row("a", ResolverPatternType::WILDCARD_HOST, URLResolver::SITE_EXTRACTOR),
                        row("", ResolverPatternType::DISABLED, URLResolver::DIRECT),
                        row("^c", ResolverPatternType::REGEX, URLResolver::LIVE_EXTRACTOR)};
        list.setDataRows(stored);
        QCOMPARE(list.rows_data(), stored);
    }

    void move_buttons_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QStringList>("expected");
        // Selected rows that are apart are gathered into one block. The first of them, row 1, goes
        // up one place to the top and row 3 follows it: 1, 3, then 0, 2. Separate single steps
        // would give 1, 0, 3, 2.
        QTest::newRow("up 1 and 3") << QList<int>{1, 3} << true << QStringList{"1", "3", "0", "2"};
        // The mirror case: the last selected row, 2, goes down past 3 and row 0 joins it, so the
        // block 0, 2 ends up at the bottom.
        QTest::newRow("down 0 and 2")
            << QList<int>{0, 2} << false << QStringList{"1", "3", "0", "2"};
        // At the edge nothing moves, and the row does not wrap round to the other end.
        QTest::newRow("up from the top")
            << QList<int>{0} << true << QStringList{"0", "1", "2", "3"};
        QTest::newRow("down from the bottom")
            << QList<int>{3} << false << QStringList{"0", "1", "2", "3"};
        QTest::newRow("up one") << QList<int>{2} << true << QStringList{"0", "2", "1", "3"};
        QTest::newRow("down one") << QList<int>{1} << false << QStringList{"0", "2", "1", "3"};
    }
    void move_buttons()
    {
        QFETCH(QList<int>, selected);
        QFETCH(bool, up);
        QFETCH(QStringList, expected);
        ResolverPatternsList list;
        fill(list, {"0", "1", "2", "3"});
        select_rows(list.table(), selected);
        (up ? list.up_button() : list.down_button())->click();
        QCOMPARE(texts(list), expected);
        // Moved rows keep their combos' values and stay selected, the first one current.
        for (const ResolverPattern &p : list.rows_data().items)
            QCOMPARE(p.resolver, URLResolver::SITE_EXTRACTOR);
        QCOMPARE(list.table()->selected_row_ids().size(), selected.size());
        // Cases at the edge move nothing, and select_rows sets no current cell, so the current row
        // is checked only after a real move.
        if (expected != QStringList{"0", "1", "2", "3"})
            QCOMPARE(list.table()->currentRow(), list.table()->selected_row_ids().first());
    }

    // Where a drop lands, from the pointer's place over the rows, and the move it makes.
    void drop_places_data()
    {
        QTest::addColumn<int>("over_row"); // -1: the empty area below the rows
        QTest::addColumn<int>("y_in_row"); // from the row's top; -1: its last pixel
        QTest::addColumn<QStringList>("expected");
        // Row 0 is the one moved in every case. Over the upper half it lands before row 2, over
        // the lower half after it.
        QTest::newRow("upper half of row 2") << 2 << 3 << QStringList{"1", "0", "2", "3"};
        QTest::newRow("lower half of row 2") << 2 << 15 << QStringList{"1", "2", "0", "3"};
        QTest::newRow("bottom edge of row 2") << 2 << -1 << QStringList{"1", "2", "0", "3"};
        QTest::newRow("below the rows") << -1 << 0 << QStringList{"1", "2", "3", "0"};
    }
    void drop_places()
    {
        QFETCH(int, over_row);
        QFETCH(int, y_in_row);
        QFETCH(QStringList, expected);
        ResolverPatternsList list;
        list.resize(500, 400);
        fill(list, {"0", "1", "2", "3"});
        auto *table = list.table();
        list.show();
        // The drop positions below are computed from the rows' rectangles, so the window is shown
        // and laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QPoint pos;
        if (over_row < 0) {
            const QRect last = table->visualRect(table->model()->index(3, 0));
            pos = QPoint(10, last.bottom() + 20);
        } else {
            const QRect r = table->visualRect(table->model()->index(over_row, 0));
            // QRect::bottom() is top + height - 1, the last pixel still inside the row, so this
            // tests the edge itself and not the row below.
            pos = QPoint(10, y_in_row < 0 ? r.bottom() : r.top() + y_in_row);
            // Makes sure that the offsets 3 and 15 both fall inside the row.
            QVERIFY(r.height() > 20);
        }
        select_rows(table, {0});
        // Calls the two steps of a drop directly, without a drag: drop_row turns the point into a
        // target row, and move_rows takes the selected rows there.
        table->move_rows(table->selected_row_ids(), table->drop_row(pos));
        QCOMPARE(texts(list), expected);
    }

    // A drop from outside the table is not a move of its rows.
    void foreign_drop_moves_nothing()
    {
        ResolverPatternsList list;
        list.resize(500, 400);
        fill(list, {"0", "1"});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // With row 0 selected and the drop below the last row, a drop wrongly taken as a move
        // would give 1, 0.
        select_rows(list.table(), {0});
        QMimeData data;
        data.setText(QStringLiteral("x"));
        const QPoint bottom(10, list.table()->viewport()->height() - 2);
        // Offers a move, so the action alone cannot be what tells this drop from a drag of the
        // table's own rows.
        QDropEvent drop(bottom, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Sent to the viewport, because that is the widget which receives drops in a Qt item view.
        QCoreApplication::sendEvent(list.table()->viewport(), &drop);
        QCOMPARE(texts(list), (QStringList{"0", "1"}));
    }

    // A regular expression that does not compile is marked on its row and named by
    // invalid_row; editing it into a valid one clears the mark. Changing the type of a row
    // that was moved (its combo is a new one) is followed too.
    void bad_expression_is_marked()
    {
        ResolverPatternsList list;
        fill(list, {"ok", "(bad"});
        QVERIFY(!list.invalid_row()); // wildcards: brackets are plain characters
        auto *table = list.table();
        select_rows(table, {1});
        list.up_button()->click();
        // Fetched after the move, since the moved row has a new combo and a pointer taken earlier
        // would not be to it.
        auto *type = qobject_cast<QComboBox *>(table->cellWidget(0, 1));
        // Chosen by its data, the same word that the settings file stores, and not by the label.
        type->setCurrentIndex(type->findData(QStringLiteral("regex")));
        const auto invalid = list.invalid_row();
        QVERIFY(invalid);
        // The row number is the one after the move: "(bad" went from row 1 to row 0.
        QCOMPARE(invalid->first, 0);
        QVERIFY(!table->item(0, 0)->toolTip().isEmpty());
        QCOMPARE(table->item(0, 0)->foreground().color(), QColor(Qt::red));
        // The text becomes \(bad, where the escaped bracket is a plain character, so the
        // expression compiles. Setting the cell's text is enough to have the row checked again.
        table->item(0, 0)->setText(QStringLiteral("\\(bad"));
        QVERIFY(!list.invalid_row());
        QVERIFY(table->item(0, 0)->toolTip().isEmpty());
    }
};

TESSELO_TEST_MAIN(tst_ResolverPatterns)
#include "tst_resolver_patterns.moc"
