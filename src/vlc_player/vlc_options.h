#pragma once
// The libVLC instance options a single video needs. Today only the picture transform asks for
// one; a change of this list makes the block replace its frame (and with it the instance).

#include "models/video.h"
#include "params/constants.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tesselo {

// "--video-filter=transform{type='T'}"
inline constexpr const char *VLC_OPT_TRANSFORM_FILTER = "--video-filter=transform{type='%1'}";

// The transform filter's type ("90", "hflip" ...); nullopt for NONE.
std::optional<QString> transform_filter_type(VideoTransform transform);

// Empty for no record or the transform NONE; else the single transform filter option.
QStringList get_vlc_options(const Video *video);
inline QStringList get_vlc_options(const Video &video)
{
    return get_vlc_options(&video);
}
inline QStringList get_vlc_options(const std::optional<Video> &video)
{
    return get_vlc_options(video ? &*video : nullptr);
}

// The most decoder threads a player takes (libVLC's own limit for most codecs).
inline constexpr int MAX_DECODER_THREADS = 16;

// Decoder threads for each of `videos` videos playing at once on `cores` cores; 0 leaves the
// choice to libVLC (its frame threads: cores + 1). Every frame thread holds pictures of its own and
// delays the first picture by a frame, and with more videos than cores the videos themselves keep
// every core busy: a grid of small cells decodes with one thread per video.
int decoder_threads(int videos, int cores);

} // namespace tesselo
