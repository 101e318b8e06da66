#pragma once
// The waits for what cannot be observed: that something does not happen. Each names what it
// outlasts; everything else is waited for by its condition (QTRY_*, QTest::qWaitFor).

namespace test_waits {

// What is already on its way has had its effect: a queued signal, a message a loop has not yet
// taken, the rest of the handler that has just reported. Loops here take a message within
// microseconds; this leaves room for a loaded machine.
inline constexpr int SETTLED_MS = 500;

} // namespace test_waits
