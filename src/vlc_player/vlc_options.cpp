/*
 * Derives libVLC settings from a video's transform and from the number of videos sharing the
 * cores. An empty option list means that nothing has to be set.
 */
#include "vlc_player/vlc_options.h"

#include <algorithm>

namespace tesselo {

std::optional<QString> transform_filter_type(VideoTransform transform)
{
    switch (transform) {
    case VideoTransform::ROTATE_90:
        return QStringLiteral("90");
    case VideoTransform::ROTATE_180:
        return QStringLiteral("180");
    case VideoTransform::ROTATE_270:
        return QStringLiteral("270");
    case VideoTransform::HFLIP:
        return QStringLiteral("hflip");
    case VideoTransform::VFLIP:
        return QStringLiteral("vflip");
    case VideoTransform::TRANSPOSE:
        return QStringLiteral("transpose");
    case VideoTransform::ANTITRANSPOSE:
        return QStringLiteral("antitranspose");
    // NONE, like a value outside the enum, ends at the nullopt below, which get_vlc_options()
    // turns into an empty list.
    case VideoTransform::NONE:
        break;
    }
    return std::nullopt;
}

int decoder_threads(int videos, int cores)
{
    // Also keeps zero away from the division below.
    if (videos <= 1)
        return 0;
    // Whole division, then limits: 8 cores for 3 videos give 2 threads, 4 for 9 give 0, raised to
    // 1, and 64 for 2 give 32, cut to 16.
    return std::clamp(cores / videos, 1, MAX_DECODER_THREADS);
}

QStringList get_vlc_options(const Video *video)
{
    if (!video)
        return {};
    const auto type = transform_filter_type(video->transform);
    if (!type)
        return {};
    return {QString::fromLatin1(VLC_OPT_TRANSFORM_FILTER).arg(*type)};
}

} // namespace tesselo
