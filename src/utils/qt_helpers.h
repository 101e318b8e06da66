#pragma once
// Small Qt helpers shared across the program, and the clock text of play times.

#include "params/constants.h"

#include <QString>
#include <Qt>
#include <map>
#include <optional>

namespace tesselo {

// How a still picture is scaled into a cell for each aspect mode.
inline const std::map<VideoAspect, Qt::AspectRatioMode> QT_ASPECT_MAP = {
    {VideoAspect::FIT, Qt::KeepAspectRatioByExpanding},
    {VideoAspect::STRETCH, Qt::IgnoreAspectRatio},
    {VideoAspect::NONE, Qt::KeepAspectRatio}};

// The palette's window colour is dark: white text and icons over it.
bool is_dark_mode();

QString translate(const char *context, const char *text, const char *disambiguation = nullptr);
QString translate(const char *text); // context "@default"
// A text another part of the program reported in English. A text with a detail in closing
// parentheses, "Source text (detail)", is translated without it and the detail kept as it is.
QString translate_reported(const char *context, const QString &text);

// Qt messages the log drops.
bool is_qt_log_ignored(const QString &message);

// Clock text of whole seconds, in the form of max_seconds when given ("00:30" of 300).
QString get_time_txt(qint64 seconds, std::optional<qint64> max_seconds = std::nullopt,
                     bool strip = false);

} // namespace tesselo
