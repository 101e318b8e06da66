#pragma once
// One video with its whole playback state: what a block plays, a playlist stores, a snapshot
// copies and the engine is handed. A value type; its JSON form is written to the character.

#include "models/shared_records.h"
#include "models/video_uri.h"
#include "params/constants.h"
#include "utils/json.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace tesselo {

inline constexpr double MIN_RATE = 0.2;
inline constexpr double MAX_RATE = 12.0;
inline constexpr double MIN_SCALE = 1.0;
inline constexpr double MAX_SCALE = 10.0;

// How a Video is written as JSON.
struct VideoJsonOptions
{
    bool omit_absent = false; // leave out absent optional members instead of writing null
    QStringList exclude;      // member names left out (the playlist leaves out "uri" ...)
};

// How a Video is read from JSON.
enum class VideoRead {
    Validate, // data from files, payloads and users: every check, the file must exist
    Trusted,  // a record the program itself encoded whole moments ago (another process): the
              // types are checked, but not the ranges, the id version or the file's existence;
              // missing members take the built-in defaults, not the settings
};

struct Video
{
    QUuid id;
    VideoURI uri;
    std::optional<QString> title;
    QColor color = Qt::white;
    qint64 current_position = 0;
    std::optional<qint64> loop_start;
    std::optional<qint64> loop_end;
    VideoRepeat repeat_mode = VideoRepeat::SINGLE_FILE;
    bool is_start_random = false;
    double rate = 1.0;
    VideoAspect aspect_mode = VideoAspect::FIT;
    bool is_muted = true;
    bool is_paused = false;
    double scale = 1.0;
    VideoCrop crop;
    double volume = 1.0;
    VideoTransform transform = VideoTransform::NONE;
    QString stream_quality = QStringLiteral("best");
    int auto_reload_timer_min = 0;
    std::optional<int> audio_track_id;
    std::optional<int> video_track_id;
    AudioChannelMode audio_channel_mode = AudioChannelMode::UNSET;
    // Where the video stands against the others while their transport is locked: at a common
    // moment m it plays m + sync_offset.
    qint64 sync_offset = 0;

    // A placeholder with the built-in defaults and an empty location, for containers and
    // queued signals; it reads no settings. Real records come from create() or from_json().
    Video() = default;
    // A fresh id; every setting-backed field from the settings store as it is now.
    explicit Video(VideoURI location);

    // A record for a location text with the current defaults, or the location's failure.
    static Validated<Video> create(const QString &uri_text);
    // Checks a record built or changed field by field: location (the file must still exist),
    // version-4 id and the ranges of the values (see check_values). Every offending field is
    // listed.
    static Validated<Video> validate(Video video);
    // The checks of the values alone, listed in field order: version-4 id; rate and scale in
    // range; volume 0 to 1; no negative position, loop point, crop edge or reload period; loop
    // start before loop end; track ids from -1 (disabled) up.
    static QVector<FieldError> check_values(const Video &video);

    // Missing members take the defaults as at creation; unknown members are ignored; a wrong
    // type, an unknown enumeration text or (with Validate) a failed check rejects the record.
    static Validated<Video> from_json(const QJsonObject &obj, VideoRead mode = VideoRead::Validate);
    // The same from JSON text; text that is not a JSON object is a failure too.
    static Validated<Video> from_json_text(const QByteArray &utf8,
                                           VideoRead mode = VideoRead::Validate);
    // Members in the order of the field table (video_fields.h); every member by default, absent
    // ones as null.
    json::Value to_json(const VideoJsonOptions &options = {}) const;

    // URL: the whole text; file: the file name with extension.
    QString uri_name() const { return uri.is_url() ? uri.text() : uri.name(); }
    bool is_local_file() const { return uri.is_local_file(); }
    bool is_http_url() const { return uri.is_http_url(); }

    bool operator==(const Video &o) const;
    bool operator!=(const Video &o) const { return !(*this == o); }
};

using VideoList = QList<Video>;

// Command-line or user-given texts to records, in input order: each text as given, else
// appended to the current working directory. A folder stands for the files it holds (not its
// subfolders) with a supported extension, in the order of their names as a file manager sorts
// them. Texts that fail are left out of the result and, when `skipped` is given, appended to it
// in input order for the caller to report (an empty folder too).
VideoList filter_video_uris(const QStringList &texts, QStringList *skipped = nullptr);

// Colour as written in JSON: the CSS keyword when one matches exactly, else "#rrggbb".
QString color_text(const QColor &color);
// CSS colour keywords (any case) and "#rgb" / "#rrggbb"; nullopt for anything else.
std::optional<QColor> color_from_text(const QString &text);

} // namespace tesselo

Q_DECLARE_METATYPE(tesselo::Video)
// QList<Video> (VideoList) is a metatype through Qt's automatic container declarations.
