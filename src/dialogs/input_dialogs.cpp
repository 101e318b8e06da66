/*
 * Asks for a whole number or a time of day in a small fixed-size dialog. The constructors only
 * build the widgets; the static get functions create the dialog on the stack, set and then fit its
 * title, run exec and read the field before the dialog is destroyed. Both dialogs use the same OK
 * and Cancel row, which fit_title widens to make room for the title.
 */
#include "dialogs/input_dialogs.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace tesselo {

namespace {
QDialogButtonBox *ok_cancel(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    for (QAbstractButton *b : buttons->buttons())
        b->setIcon(QIcon());
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
} // namespace

// The title bar's icon, buttons and margins beside the text (openbox, xfwm, KWin: 100-130 px).
constexpr int TITLE_BAR_EXTRA = 130;

void fit_title(QDialog *dialog)
{
    const QString separator = QStringLiteral(" \u2014 ");
    QString shown = dialog->windowTitle();
    const QString name = QGuiApplication::applicationDisplayName();
    // A title that already ends in the program's name is measured as it is, so the name is not
    // counted twice.
    if (!shown.endsWith(name))
        shown += separator + name;
    QFont bold = dialog->font();
    bold.setBold(true); // most title bars use a bold face
    const int width = QFontMetrics(bold).horizontalAdvance(shown) + TITLE_BAR_EXTRA;
    QLayout *layout = dialog->layout();
    if (!layout) {
        dialog->setMinimumWidth(width);
        return;
    }
    // The button row lies inside the margins, so they are subtracted: 300 pixels of text need 300
    // + 130 = 430, and with margins of 11 on each side the row gets 408. Taking the larger value
    // keeps a wider minimum set before.
    const QMargins margins = layout->contentsMargins();
    // The widest row sets a fixed-size layout's width; the button row is in every dialog.
    if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
        buttons->setMinimumWidth(
            std::max(buttons->minimumWidth(), width - margins.left() - margins.right()));
    else
        dialog->setMinimumWidth(width);
}

QCustomSpinboxInput::QCustomSpinboxInput(QWidget *parent)
    : QDialog(parent)
    , m_spin(new QSpinBox(this))
    , m_label(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    m_label->setBuddy(m_spin);
    // A hidden label takes no room in the row; get_int shows it when there is text.
    m_label->hide();
    row->addWidget(m_label);
    row->addWidget(m_spin, 1);
    layout->addLayout(row);
    layout->addWidget(ok_cancel(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int QCustomSpinboxInput::get_int(QWidget *parent, const QString &title,
                                 const std::optional<QString> &special_text, int initial_value,
                                 int minimum, int maximum, int step, const QString &label)
{
    QCustomSpinboxInput dialog(parent);
    dialog.setWindowTitle(title);
    if (!label.isEmpty()) {
        dialog.m_label->setText(label);
        dialog.m_label->show();
    }
    fit_title(&dialog);
    // The range comes first because setValue clamps to the current range, which starts as 0 to 99:
    // an initial 500 would become 99.
    dialog.m_spin->setRange(minimum, maximum);
    dialog.m_spin->setValue(initial_value);
    dialog.m_spin->setSingleStep(step);
    if (special_text)
        dialog.m_spin->setSpecialValueText(*special_text);
    // With a maximum of 100 and an initial value of 150 the box shows 100, so OK returns 100 and
    // Cancel 150.
    return dialog.exec() == QDialog::Accepted ? dialog.m_spin->value() : initial_value;
}

QCustomSpinboxTimeInput::QCustomSpinboxTimeInput(QWidget *parent)
    : QDialog(parent)
    , m_time(new QTimeEdit(QTime(0, 0, 0), this))
{
    m_time->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_time);
    layout->addWidget(ok_cancel(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<int> QCustomSpinboxTimeInput::get_time_ms_int(QWidget *parent, const QString &title)
{
    QCustomSpinboxTimeInput dialog(parent);
    dialog.setWindowTitle(title);
    fit_title(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // 01:02:03 gives 3723000. Accepting 00:00:00 gives 0, which differs from the absent value of a
    // cancel.
    return dialog.m_time->time().msecsSinceStartOfDay();
}

} // namespace tesselo
