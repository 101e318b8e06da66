#include "params/languages.h"

#include <QLocale>

namespace tesselo {

QString system_default_language()
{
    const QString name = QLocale::system().name();
    return UI_LANGUAGE_CODES.contains(name) ? name : DEFAULT_LANGUAGE;
}

} // namespace tesselo
