#pragma once
// Small modal inputs: a whole number and a time of day.

#include <QDialog>
#include <optional>

class QLabel;
class QSpinBox;
class QTimeEdit;

namespace tesselo {

// Makes a dialog wide enough for the window manager to show its whole title (with the program's
// name, which Qt appends) beside the title bar's buttons; call it once the title is set.
void fit_title(QDialog *dialog);

class QCustomSpinboxInput final : public QDialog
{
    Q_OBJECT
public:
    explicit QCustomSpinboxInput(QWidget *parent = nullptr);
    // The value when accepted; initial_value when cancelled. special_text replaces the minimum;
    // label, when given, names the value beside the spin box.
    static int get_int(QWidget *parent, const QString &title,
                       const std::optional<QString> &special_text = std::nullopt,
                       int initial_value = 0, int minimum = -2147483647, int maximum = 2147483647,
                       int step = 1, const QString &label = QString());
    QSpinBox *spin_box() const { return m_spin; }
    QLabel *label() const { return m_label; }

private:
    QSpinBox *m_spin;
    QLabel *m_label;
};

class QCustomSpinboxTimeInput final : public QDialog
{
    Q_OBJECT
public:
    explicit QCustomSpinboxTimeInput(QWidget *parent = nullptr);
    // Milliseconds since 00:00:00 when accepted; absent when cancelled.
    static std::optional<int> get_time_ms_int(QWidget *parent, const QString &title);
    QTimeEdit *time_edit() const { return m_time; }

private:
    QTimeEdit *m_time;
};

} // namespace tesselo
