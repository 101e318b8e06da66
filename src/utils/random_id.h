#pragma once
// Ids of video blocks, workers and players: 16 lower-case hexadecimal digits made from
// PLAYER_ID_LENGTH bytes of a cryptographically strong source.

#include <QString>

namespace tesselo {

QString random_hex_id();

} // namespace tesselo
