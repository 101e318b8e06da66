#pragma once
// Small records shared by the grid, the playlist, the window and the engine.

#include "params/constants.h"
#include "utils/json.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QUuid>
#include <optional>

namespace tesselo {

// Pixels cut off at each edge of the picture; all zero means no crop.
struct VideoCrop
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool is_empty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool operator==(const VideoCrop &o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const VideoCrop &o) const { return !(*this == o); }
};

struct WindowState
{
    bool is_maximized = false;
    bool is_fullscreen = false;
    QString geometry; // QWidget::saveGeometry in standard Base64
    bool operator==(const WindowState &o) const
    {
        return is_maximized == o.is_maximized && is_fullscreen == o.is_fullscreen &&
               geometry == o.geometry;
    }
};

// The grid's shape. Absent fields take the current settings at the moment the record is made.
// The featured layout (one large cell beside a strip of the others) is a switch beside the mode
// rather than a mode of its own: a reader that knows only the modes still takes the record.
struct GridState
{
    GridMode mode;
    bool is_fit;
    int size;
    bool is_featured = false;
    // The record id of the large cell's video; null, or an id no cell has, stands for the first.
    QUuid featured_video;

    GridState(); // all fields from the settings
    GridState(GridMode grid_mode, bool fit, int grid_size)
        : mode(grid_mode)
        , is_fit(fit)
        , size(grid_size)
    {}

    // "featured" and "featured_video" are written only when on or set, so a file that does not
    // use the featured layout reads the same as before it existed.
    json::Value to_json() const;
    // Missing members take their setting (the featured layout: off, the first cell); a member of
    // the wrong type or value rejects the record.
    static std::optional<GridState> from_json(const QJsonObject &obj);

    bool operator==(const GridState &o) const
    {
        return mode == o.mode && is_fit == o.is_fit && size == o.size &&
               is_featured == o.is_featured && featured_video == o.featured_video;
    }
    bool operator!=(const GridState &o) const { return !(*this == o); }
};

} // namespace tesselo

Q_DECLARE_METATYPE(tesselo::VideoCrop)
Q_DECLARE_METATYPE(tesselo::WindowState)
Q_DECLARE_METATYPE(tesselo::GridState)
