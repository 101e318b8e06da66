#pragma once
// The program's QApplication: delivers events with the crash hook at the boundary.

#include <QApplication>

namespace tesselo {

// An error escaping an event handler ends in the crash hook instead of unwinding through Qt.
class TesseloApplication final : public QApplication
{
    Q_OBJECT
public:
    TesseloApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace tesselo
