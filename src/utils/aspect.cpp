/*
 * Works out the shape, crop and zoom libVLC needs to show a picture in a cell. calc_engine_view()
 * combines the cell's ratio, turned where needed, with a scale computed from
 * PictureShape::displayed(). The functions keep no state.
 */
#include "utils/aspect.h"

#include <QString>

#include <algorithm>
#include <cmath>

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
    // FIT covers the cell, the others stay inside it: 1920x1080 in 960x960 at zoom 2 gives 1.78
    // for FIT, otherwise 1.0.
    return (aspect == VideoAspect::FIT ? std::max(sx, sy) : std::min(sx, sy)) * scale;
}

QSize PictureShape::displayed() const
{
    if (coded.isEmpty())
        return {0, 0};
    int width = coded.width();
    // Only the width takes the sample aspect: 720x576 at 16:15 becomes 768x576.
    if (sar_num != 0 && sar_den != 0 && sar_num != sar_den)
        width = int(std::lround(double(coded.width()) * sar_num / sar_den));
    const QSize seen(std::max(width, 1), coded.height());
    // Two quarter turns cancel out, so only a single one swaps the sides.
    return is_turned != is_user_turned ? seen.transposed() : seen;
}

EngineView calc_engine_view(const PictureShape &shape, QSize size, VideoAspect aspect, double scale,
                            bool has_user_crop)
{
    // Sides are clamped to 1 so that an empty cell never yields a zero in the ratio; a turned
    // 1600x900 cell gives "900:1600".
    const auto ratio = [](QSize s, bool turned) {
        if (turned)
            s.transpose();
        return QStringLiteral("%1:%2")
            .arg(std::max(s.width(), 1))
            .arg(std::max(s.height(), 1))
            .toLatin1();
    };
    EngineView view;
    switch (aspect) {
    case VideoAspect::STRETCH:
        view.aspect_ratio = ratio(size, shape.is_turned_after_crop());
        break;
    case VideoAspect::FIT:
        // Unzoomed, the frame covers the cell with a surface of the picture's proportions and
        // libVLC shows the picture whole: its crop misplaces turned pictures, and a crop set
        // here would race with the frame's own view.
        if (!has_user_crop && scale > 1.0)
            view.crop_geometry = ratio(size, shape.is_turned_after_crop());
        break;
    case VideoAspect::NONE:
        break;
    }
    view.scale = calc_resize_scale(shape.displayed(), size, aspect, scale);
    return view;
}

} // namespace tesselo
