#include "dialogs/input_dialogs.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QIcon>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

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

QCustomSpinboxInput::QCustomSpinboxInput(QWidget *parent)
    : QDialog(parent)
    , m_spin(new QSpinBox(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_spin);
    layout->addWidget(ok_cancel(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int QCustomSpinboxInput::get_int(QWidget *parent, const QString &title,
                                 const std::optional<QString> &special_text, int initial_value,
                                 int minimum, int maximum, int step)
{
    QCustomSpinboxInput dialog(parent);
    dialog.setWindowTitle(title);
    dialog.m_spin->setRange(minimum, maximum);
    dialog.m_spin->setValue(initial_value);
    dialog.m_spin->setSingleStep(step);
    if (special_text)
        dialog.m_spin->setSpecialValueText(*special_text);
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
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.m_time->time().msecsSinceStartOfDay();
}

} // namespace tesselo
