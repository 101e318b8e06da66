#pragma once
// How much of a live HLS stream its playlist offers: what a cell needs to tell how far behind
// live it plays.

#include "models/stream.h"

#include <QString>
#include <optional>

namespace tesselo {

// Segments before the newest end where the live client starts at the edge.
inline constexpr int LIVE_CLIENT_EDGE_SEGMENTS = 3;

struct LiveWindow
{
    qint64 window_ms = 0; // all the segments listed: how far back the window's start lies
    qint64 edge_ms = 0;   // the newest LIVE_CLIENT_EDGE_SEGMENTS: where the edge starts
};

// Reads the media playlist once; absent when it cannot be read, is no media playlist or lists
// no segment. Blocks (up to the reader's time-outs): call it off the main thread.
std::optional<LiveWindow> read_live_window(const QString &url, const HashableDict &headers);

} // namespace tesselo
