// The small dialogs, each driven through its class-level call while it runs modally.
#include "dialogs/custom_message_box.h"
#include "dialogs/input_dialogs.h"
#include "dialogs/rename_dialog.h"
#include "main/startup.h"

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
    QTimer::singleShot(0, [act] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w) {
            when_open(act);
            return;
        }
        act(w);
    });
}
void press(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    dialog->findChild<QDialogButtonBox *>()->button(which)->click();
}
} // namespace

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
            QVERIFY(d->palette_widget()->circle(2)->isChecked());
            QCOMPARE(d->title_field()->text(), QStringLiteral("current"));
            d->findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
            for (QPushButton *b : d->findChildren<QPushButton *>())
                if (b->text() == QLatin1String("Reset"))
                    b->click();
            QCOMPARE(d->title_field()->text(), QStringLiteral("original"));
            d->palette_widget()->circle(4)->click();
            press(d, QDialogButtonBox::Ok);
        });
        const auto edits = QVideoRenameDialog::get_edits(nullptr, QStringLiteral("Rename"),
                                                         QStringLiteral("original"),
                                                         QStringLiteral("current"), QColor(87, 36, 194));
        QVERIFY(edits);
        QCOMPARE(edits->first, QStringLiteral("original"));
        QCOMPARE(edits->second, QStringLiteral("#fc1233"));
    }

    void rename_custom_colour_and_empty_title()
    {
        when_open([](QWidget *w) {
            auto *d = qobject_cast<QVideoRenameDialog *>(w);
            QVERIFY(d->palette_widget()->circle(11)->isChecked());
            QCOMPARE(d->palette_widget()->circle(11)->color(), std::optional(QColor(10, 20, 30)));
            d->title_field()->setText(QStringLiteral("   "));
            press(d, QDialogButtonBox::Ok);
        });
        const auto edits = QVideoRenameDialog::get_edits(nullptr, QStringLiteral("Rename"),
                                                         QStringLiteral("o"), QStringLiteral("kept"),
                                                         QColor(10, 20, 30));
        QVERIFY(edits);
        QCOMPARE(edits->first, QStringLiteral("kept"));
        QCOMPARE(edits->second, QStringLiteral("#0a141e"));

        when_open([](QWidget *w) { press(w, QDialogButtonBox::Cancel); });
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
        QImage img = palette.circle(11)->grab().toImage();
        QVERIFY(!img.isNull());
    }

    void integer_input()
    {
        when_open([](QWidget *w) {
            auto *d = qobject_cast<QCustomSpinboxInput *>(w);
            QCOMPARE(d->spin_box()->specialValueText(), QStringLiteral("Disabled"));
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
        QCOMPARE(QCustomSpinboxInput::get_int(nullptr, QStringLiteral("n"), std::nullopt, 5), 5);
    }

    void time_input()
    {
        when_open([](QWidget *w) {
            auto *d = qobject_cast<QCustomSpinboxTimeInput *>(w);
            QCOMPARE(d->time_edit()->time(), QTime(0, 0, 0));
            d->time_edit()->setTime(QTime(1, 2, 3));
            press(d, QDialogButtonBox::Ok);
        });
        QCOMPARE(QCustomSpinboxTimeInput::get_time_ms_int(nullptr, QStringLiteral("t")),
                 std::optional(3723000));
        when_open([](QWidget *w) { press(w, QDialogButtonBox::Cancel); });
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
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(QCustomMessageBox::question(nullptr, QStringLiteral("Q"), QStringLiteral("Sure?")),
                 QMessageBox::No);
        when_open([](QWidget *w) { qobject_cast<QMessageBox *>(w)->button(QMessageBox::Cancel)->click(); });
        QCOMPARE(QCustomMessageBox::cancellable_question(nullptr, QStringLiteral("Q"), QStringLiteral("?")),
                 QMessageBox::Cancel);
        when_open([](QWidget *w) { qobject_cast<QMessageBox *>(w)->button(QMessageBox::Ok)->click(); });
        QCOMPARE(QCustomMessageBox::warning(nullptr, QStringLiteral("W"), QStringLiteral("!")),
                 QMessageBox::Ok);
    }
};

QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
