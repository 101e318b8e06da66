/*
 * Passes events on to QApplication and hands whatever escapes their delivery to excepthook, so
 * exceptions do not reach Qt's event loop.
 */
#include "main/application.h"

#include "utils/crash.h"

namespace tesselo {

TesseloApplication::TesseloApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{}

bool TesseloApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        excepthook(std::current_exception());
    }
}

} // namespace tesselo
