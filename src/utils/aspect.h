#pragma once
// Aspect, crop and zoom arithmetic that the player applies to libVLC for a picture in a cell.

#include "params/constants.h"

#include <QByteArray>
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

// The picture as libVLC has it: the first video track's size and sample aspect as the file
// gives them, whether the file's orientation turns it by a quarter, and the user's own transform.
// libVLC applies a forced aspect ratio and a crop before it turns the picture by the file's
// orientation, unless a transform filter of the user's runs: the filter turns the picture by
// both and the rest sees it upright.
struct PictureShape
{
    QSize coded;
    unsigned sar_num = 1;
    unsigned sar_den = 1;
    bool is_turned = false;
    bool has_user_transform = false;
    bool is_user_turned = false; // the user's transform swaps width and height
    // What the viewer sees: the sample aspect applied, then both turns.
    QSize displayed() const;
    // Whether aspect ratio and crop must be given in the other orientation than the viewer's.
    bool is_turned_after_crop() const { return is_turned && !has_user_transform; }
};

// What the player tells libVLC for one cell. An empty text leaves libVLC's own value, which
// keeps the picture's true proportions (sample aspect and orientation included).
struct EngineView
{
    QByteArray aspect_ratio;
    QByteArray crop_geometry;
    double scale = 0;
};

// The cell's proportions are what the viewer sees; each is handed to libVLC in the orientation
// the picture has where libVLC applies it.
EngineView calc_engine_view(const PictureShape &shape, QSize size, VideoAspect aspect, double scale,
                            bool has_user_crop);

} // namespace tesselo
