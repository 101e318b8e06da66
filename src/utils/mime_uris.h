#pragma once
// What dropped or copied data names: URLs and existing files, and the playlist among them.

#include <QString>
#include <QStringList>

class QMimeData;

namespace tesselo {

// URLs of the data (local ones as their paths), else the data's non-empty trimmed lines; of
// these, the texts that look like URLs ("scheme://" at the very start) or name an existing
// regular file. Folders are never entries.
QStringList extract_mime_uris(const QMimeData *data);

// The first entry that is an existing file with the suffix ".tsls" (any case); empty when none.
QString get_playlist_path(const QStringList &uris);

} // namespace tesselo
