#pragma once
// A numbered copy of the arrangement: the grid's shape and every video's record in grid order.
// Snapshots are kept per playlist and saved inside the playlist file.

#include "models/shared_records.h"
#include "models/video.h"

#include <QJsonValue>
#include <QMap>
#include <QMetaType>
#include <QVector>

namespace tesselo {

// Snapshot numbers run from 0 to 9; the file keeps them as the decimal text "0" to "9".
inline constexpr int SNAPSHOT_MIN_NUMBER = 0;
inline constexpr int SNAPSHOT_MAX_NUMBER = 9;

// A video that a reader left out of what it read, with the reasons for the debug log.
struct SkippedVideo
{
    QString uri; // the location as it was written; empty when there was none
    ValidationFailure failure;
    int line = 0; // where a reader found it, from 1; 0 when it does not say
};

struct Snapshot
{
    GridState grid_state;
    VideoList videos;

    // A placeholder for containers; real snapshots name their grid state. Reads no settings.
    Snapshot()
        : grid_state(GridMode::AUTO_ROWS, true, 0)
    {}
    Snapshot(GridState grid, VideoList list)
        : grid_state(grid)
        , videos(std::move(list))
    {}

    // {"grid_state": {...}, "videos": [...]}; videos whole, uri and position included, absent
    // members left out.
    json::Value to_json() const;
    // Both members are required. A video that fails validation (typically its file was deleted
    // since) is left out and listed in `skipped`, so one lost file does not cost the whole
    // snapshot; anything else that does not fit rejects the snapshot.
    static Validated<Snapshot> from_json(const QJsonValue &value, QVector<SkippedVideo> *skipped);

    bool operator==(const Snapshot &o) const
    {
        return grid_state == o.grid_state && videos == o.videos;
    }
    bool operator!=(const Snapshot &o) const { return !(*this == o); }
};

// Snapshot number to snapshot.
using Snapshots = QMap<int, Snapshot>;

// "0" to "9" to the number; nullopt for any other text (no sign, blank or leading zero).
std::optional<int> snapshot_number(const QString &key);

// Gives each repeated id a fresh one, so that no two records of a list can stand for the same
// block; the first record with an id keeps it.
void make_ids_unique(VideoList &videos);

} // namespace tesselo

Q_DECLARE_METATYPE(tesselo::Snapshot)
