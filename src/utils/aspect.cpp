#include "utils/aspect.h"

#include <algorithm>

namespace tesselo {

AspectCrop calc_crop(QSize video, QSize size, VideoAspect aspect)
{
    switch (aspect) {
    case VideoAspect::STRETCH:
        return {size, size};
    case VideoAspect::FIT:
        return {video, size};
    case VideoAspect::NONE:
        return {video, video};
    }
    return {video, video};
}

double calc_resize_scale(QSize video, QSize size, VideoAspect aspect, double scale)
{
    if (video.width() == 0 || video.height() == 0 || scale <= 1.0)
        return 0.0;
    const double sx = double(size.width()) / video.width();
    const double sy = double(size.height()) / video.height();
    return (aspect == VideoAspect::FIT ? std::max(sx, sy) : std::min(sx, sy)) * scale;
}

} // namespace tesselo
