/*
 * Draws each byte from the system's random source and writes it as two hexadecimal digits.
 */
#include "utils/random_id.h"

#include "params/constants.h"

#include <QByteArray>
#include <QRandomGenerator>

namespace tesselo {

QString random_hex_id()
{
    QByteArray bytes(PLAYER_ID_LENGTH, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(bytes.toHex());
}

} // namespace tesselo
