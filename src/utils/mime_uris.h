#pragma once
// What dropped or copied data names: URLs and existing files, and the playlist among them.

#include <QString>
#include <QStringList>
#include <optional>

class QMimeData;

namespace tesselo {

// The local path a `file:` URI names (percent-decoded, the host empty or "localhost"), as file
// managers copy and desktop entries pass them; nullopt for any other text.
std::optional<QString> file_uri_path(const QString &text);

// Each text that is a `file:` URI replaced by its path.
QStringList file_uris_as_paths(const QStringList &texts);

// URLs of the data (local ones as their paths), else the data's non-empty trimmed lines; of
// these, the texts that look like URLs ("scheme://" at the very start) or name an existing
// regular file or folder (whose videos the caller opens).
QStringList extract_mime_uris(const QMimeData *data);

// The first entry that is an existing file with the suffix ".tsls" (any case); empty when none.
QString get_playlist_path(const QStringList &uris);

} // namespace tesselo
