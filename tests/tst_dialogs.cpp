// The small dialogs, each driven through its class-level call while it runs modally.
#include "dialogs/custom_message_box.h"
#include "dialogs/input_dialogs.h"
#include "dialogs/rename_dialog.h"
#include "main/startup.h"

#include "test_main.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

#include <functional>

using namespace tesselo;

namespace {
// Runs `act` on the modal dialog as soon as it is open.
void when_open(std::function<void(QWidget *)> act)
{
    // Must be called before the blocking dialog call: the zero timer fires only once an event loop
    // runs, which is the dialog's own nested loop. The lambda copies `act`, so the callback
    // outlives this function's return.
    QTimer::singleShot(0, [act] {
        QWidget *w = QApplication::activeModalWidget();
        // The timer can fire before a modal widget is active; the wait is then queued again, one
        // event loop pass at a time.
        if (!w) {
            when_open(act);
            return;
        }
        act(w);
    });
}
void press(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    // Assumes the dialog contains a button box holding `which`; `button()` returns null for a
    // standard button that was not added.
    dialog->findChild<QDialogButtonBox *>()->button(which)->click();
}

// Separate runs of columns with ink (anything but the fill seen just below the top of the
// ring) within 10 px of a colour circle's centre: three for the "…" mark, none for a plain fill.
int ink_runs(const QImage &image)
{
    const QPoint c(image.width() / 2, image.height() / 2);
    // The sample lies 9 px above the centre, inside the radius of 10 scanned below, and serves as
    // the reference for "no ink".
    const QColor fill = image.pixelColor(c.x(), c.y() - 9);
    // Sums the differences over four channels, so faint antialiasing stays below the threshold. On
    // a white fill, grey 235 gives 3 * 20 = 60 and is not ink; grey 234 gives 63 and is.
    const auto differs = [&](const QColor &p) {
        return qAbs(p.red() - fill.red()) + qAbs(p.green() - fill.green()) +
                   qAbs(p.blue() - fill.blue()) + qAbs(p.alpha() - fill.alpha()) >
               60;
    };
    int runs = 0;
    bool in_run = false;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height(); ++y) {
            const int dx = x - c.x(), dy = y - c.y();
            // Keeps to a disc of radius 10, which leaves out whatever is drawn farther from the
            // centre: offset (6, 8) gives 100 and counts, (7, 8) gives 113 and does not.
            if (dx * dx + dy * dy <= 100 && differs(image.pixelColor(x, y)))
                ink = true;
        }
        // A run is counted at its first column only. Ink in columns 3, 4 and 7 makes two runs: 3
        // starts one, 4 continues it, 7 starts another.
        if (ink && !in_run)
            ++runs;
        in_run = ink;
    }
    return runs;
}
} // namespace

// Qt Test runs the private slots in order. Each modal case queues its action with when_open first,
// then makes the blocking call, whose return value shows what the action led to.
class tst_Dialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        init_resources();
        QIcon::setThemeName(QStringLiteral("light"));
    }

    void rename_preset_colour_and_reset()
    {
        when_open([](QWidget *w) {
            auto *d = qobject_cast<QVideoRenameDialog *>(w);
            // The colour passed to get_edits below is a preset, so its circle is selected rather
            // than the custom one.
            QVERIFY(d->palette_widget()->circle(2)->isChecked());
            QCOMPARE(d->title_field()->text(), QStringLiteral("current"));
            d->findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
            for (QPushButton *b : d->findChildren<QPushButton *>())
                if (b->text() == QLatin1String("Reset"))
                    b->click();
            QCOMPARE(d->title_field()->text(), QStringLiteral("original"));
            // Picks a preset other than the initial one, so the returned colour can only come from
            // this click.
            d->palette_widget()->circle(4)->click();
            press(d, QDialogButtonBox::Ok);
        });
        const auto edits = QVideoRenameDialog::get_edits(
            nullptr, QStringLiteral("Rename"), QStringLiteral("original"),
            QStringLiteral("current"), QColor(87, 36, 194));
        QVERIFY(edits);
        QCOMPARE(edits->first, QStringLiteral("original"));
        QCOMPARE(edits->second, QStringLiteral("#fc1233"));
    }

    void rename_custom_colour_and_empty_title()
    {
        when_open([](QWidget *w) {
            auto *d = qobject_cast<QVideoRenameDialog *>(w);
            // (10, 20, 30) matches no preset and therefore lands in the custom circle, number 11.
            QVERIFY(d->palette_widget()->circle(11)->isChecked());
            QCOMPARE(d->palette_widget()->circle(11)->color(), std::optional(QColor(10, 20, 30)));
            // A title of blanks only counts as empty: the result falls back to the current title
            // "kept", not to the original "o".
            d->title_field()->setText(QStringLiteral("   "));
            press(d, QDialogButtonBox::Ok);
        });
        const auto edits =
            QVideoRenameDialog::get_edits(nullptr, QStringLiteral("Rename"), QStringLiteral("o"),
                                          QStringLiteral("kept"), QColor(10, 20, 30));
        QVERIFY(edits);
        QCOMPARE(edits->first, QStringLiteral("kept"));
        // The colour comes back as lower-case hex: 10, 20, 30 are 0a, 14, 1e.
        QCOMPARE(edits->second, QStringLiteral("#0a141e"));

        when_open([](QWidget *w) { press(w, QDialogButtonBox::Cancel); });
        // Cancel yields an empty optional, which callers can tell from an accepted dialog with
        // nothing changed.
        QVERIFY(!QVideoRenameDialog::get_edits(nullptr, QString(), QString(), QStringLiteral("x"),
                                               Qt::white));
    }

    void palette_without_custom_colour()
    {
        QColorPalette palette;
        palette.set_color(QColor(255, 255, 255));
        QVERIFY(palette.circle(0)->isChecked());
        QVERIFY(!palette.circle(11)->color());
        QCOMPARE(palette.color(), QColor(255, 255, 255));
        QCOMPARE(ink_runs(palette.circle(11)->grab().toImage()), 3); // the "…" mark

        // Cancelling the colour dialog leaves the custom circle as it was, mark included.
        QString dialog_title;
        // The title is stored and compared after the click, which returns once the dialog has
        // closed.
        when_open([&dialog_title](QWidget *w) {
            dialog_title = w->windowTitle();
            press(w, QDialogButtonBox::Cancel);
        });
        palette.circle(11)->click();
        QCOMPARE(dialog_title, QStringLiteral("Select color"));
        QVERIFY(!palette.circle(11)->color());
        QVERIFY(palette.circle(0)->isChecked());
        QCOMPARE(palette.color(), QColor(255, 255, 255));
        QCOMPARE(ink_runs(palette.circle(11)->grab().toImage()), 3);

        // A custom colour fills the circle instead of the mark.
        palette.set_color(QColor(10, 20, 30));
        QCOMPARE(ink_runs(palette.circle(11)->grab().toImage()), 0);
    }

    void integer_input()
    {
        when_open([](QWidget *w) {
            auto *d = qobject_cast<QCustomSpinboxInput *>(w);
            QCOMPARE(d->spin_box()->specialValueText(), QStringLiteral("Disabled"));
            // A spin box shows its special text in place of the number when the value equals the
            // minimum, here 0.
            QCOMPARE(d->spin_box()->text(), QStringLiteral("Disabled"));
            d->spin_box()->setValue(2000); // clamps to the maximum
            press(d, QDialogButtonBox::Ok);
        });
        QCOMPARE(QCustomSpinboxInput::get_int(nullptr, QStringLiteral("Minutes"),
                                              QStringLiteral("Disabled"), 0, 0, 1000),
                 1000);
        when_open([](QWidget *w) {
            qobject_cast<QCustomSpinboxInput *>(w)->spin_box()->setValue(9);
            press(w, QDialogButtonBox::Cancel);
        });
        // Cancel returns the initial 5 and drops the 9 typed into the box.
        QCOMPARE(QCustomSpinboxInput::get_int(nullptr, QStringLiteral("n"), std::nullopt, 5), 5);
    }

    void time_input()
    {
        when_open([](QWidget *w) {
            auto *d = qobject_cast<QCustomSpinboxTimeInput *>(w);
            // Without a start time given, the editor opens at midnight.
            QCOMPARE(d->time_edit()->time(), QTime(0, 0, 0));
            d->time_edit()->setTime(QTime(1, 2, 3));
            press(d, QDialogButtonBox::Ok);
        });
        // 1 h 2 min 3 s is 3600 + 120 + 3 = 3723 s, or 3723000 ms.
        QCOMPARE(QCustomSpinboxTimeInput::get_time_ms_int(nullptr, QStringLiteral("t")),
                 std::optional(3723000));
        when_open([](QWidget *w) { press(w, QDialogButtonBox::Cancel); });
        // Cancel gives no value at all, so it cannot be confused with a chosen time of 0 ms.
        QVERIFY(!QCustomSpinboxTimeInput::get_time_ms_int(nullptr, QStringLiteral("t")));
    }

    void message_boxes()
    {
        when_open([](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            QCOMPARE(box->iconPixmap().size(), QSize(64, 64));
            for (QAbstractButton *b : box->buttons())
                QVERIFY(b->icon().isNull());
            // The static call returns the button that was clicked, so each case below clicks one
            // and expects it back.
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(QCustomMessageBox::question(nullptr, QStringLiteral("Q"), QStringLiteral("Sure?")),
                 QMessageBox::No);
        when_open([](QWidget *w) {
            qobject_cast<QMessageBox *>(w)->button(QMessageBox::Cancel)->click();
        });
        QCOMPARE(QCustomMessageBox::cancellable_question(nullptr, QStringLiteral("Q"),
                                                         QStringLiteral("?")),
                 QMessageBox::Cancel);
        when_open(
            [](QWidget *w) { qobject_cast<QMessageBox *>(w)->button(QMessageBox::Ok)->click(); });
        QCOMPARE(QCustomMessageBox::warning(nullptr, QStringLiteral("W"), QStringLiteral("!")),
                 QMessageBox::Ok);
    }
};

TESSELO_TEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
