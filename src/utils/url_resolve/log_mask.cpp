/*
 * Renders request headers for the debug log by name alone; an empty map gives "{}", as join adds
 * no separator.
 */
#include "utils/url_resolve/log_mask.h"

#include <QStringList>

namespace tesselo {

QString mask_headers(const HashableDict &headers)
{
    QStringList parts;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        parts << it.key() + QStringLiteral(": ***");
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

} // namespace tesselo
