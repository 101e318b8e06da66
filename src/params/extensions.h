#pragma once
// File extensions the program offers to play: lower case, without the dot. Callers filter by
// them (folder scans, the open dialog); a location itself is valid whatever its extension.

#include <QSet>
#include <QString>

namespace tesselo {

extern const QSet<QString> SUPPORTED_AUDIO_EXT;
extern const QSet<QString> SUPPORTED_VIDEO_EXT;
// The union of both; "mp2" and "ogg" are in both sets.
extern const QSet<QString> SUPPORTED_MEDIA_EXT;

// The file's extension (after the last dot of its name), compared in lower case.
bool has_supported_media_ext(const QString &path);

} // namespace tesselo
