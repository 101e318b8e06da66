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

} // namespace tesselo
