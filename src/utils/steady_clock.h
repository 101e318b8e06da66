#pragma once
// The steady clock as a count of microseconds: the same moment in every process of the program,
// so a player's time report and the window's drift control read one clock.

#include <QtGlobal>
#include <chrono>

namespace tesselo {

inline qint64 steady_now_us()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace tesselo
