#pragma once
// The crash dialog: the last thing the process shows before it ends.

#include <QDialog>

class QPushButton;

namespace tesselo {

class ExceptionDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit ExceptionDialog(const QString &report, QWidget *parent = nullptr);
    QString report() const { return m_report; }
    QPushButton *copy_button() const { return m_copy; }

public Q_SLOTS:
    void copy_text();

private:
    QString m_report;
    QPushButton *m_copy = nullptr;
};

} // namespace tesselo
