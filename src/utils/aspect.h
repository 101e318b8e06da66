#pragma once
// Aspect, crop and zoom arithmetic that the player applies to libVLC for a picture in a cell.

#include "params/constants.h"

#include <QSize>
#include <utility>

namespace tesselo {

struct AspectCrop
{
    QSize aspect; // aspect ratio pair for libVLC
    QSize crop;   // crop ratio pair for libVLC
    bool operator==(const AspectCrop &o) const { return aspect == o.aspect && crop == o.crop; }
};

// video: the picture's dimensions for the current transform; size: the cell in pixels.
AspectCrop calc_crop(QSize video, QSize size, VideoAspect aspect);
// 0 tells libVLC to fit the picture to its window by itself (zoom 1 or an unknown picture size).
double calc_resize_scale(QSize video, QSize size, VideoAspect aspect, double scale);

} // namespace tesselo
