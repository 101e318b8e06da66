/*
 * Turns user texts into video records, checks and compares those records, and converts colours to
 * and from their JSON text. A list of texts goes through filter_video_uris(), which expands
 * folders and hands each location to Video::create(); that parses the location and only then
 * builds a record from the current settings. Validation parses the location again and adds the
 * value checks, so a changed record meets the same location rules as a new one.
 */
#include "models/video.h"

#include "utils/folder_siblings.h"
#include "utils/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace tesselo {

// ---- colours -------------------------------------------------------------------------------

namespace {
// First keyword in alphabetical order wins where two name one colour (aqua before cyan).
const QHash<QRgb, QString> &keyword_by_rgb()
{
    // Built once, on the first call, and shared afterwards. The names are sorted first because the
    // insertion below keeps the earliest name for a colour.
    static const QHash<QRgb, QString> map = [] {
        QHash<QRgb, QString> m;
        QStringList names = QColor::colorNames();
        names.sort();
        for (const QString &name : qAsConst(names)) {
            // rgb() ignores alpha, so this name would stand for plain black; color_from_text()
            // does not accept it either.
            if (name == QLatin1String("transparent"))
                continue;
            const QRgb rgb = QColor(name).rgb();
            if (!m.contains(rgb))
                m.insert(rgb, name);
        }
        return m;
    }();
    return map;
}
} // namespace

QString color_text(const QColor &color)
{
    const QRgb rgb = color.rgb();
    const auto it = keyword_by_rgb().constFind(rgb);
    if (it != keyword_by_rgb().constEnd())
        return *it;
    // The mask removes the alpha byte and the width of 6 pads with zeros, so red 0, green 10, blue
    // 255 becomes "#000aff". Alpha is not kept in the text.
    return QStringLiteral("#%1").arg(rgb & 0xffffff, 6, 16, QLatin1Char('0'));
}

std::optional<QColor> color_from_text(const QString &text)
{
    if (text.startsWith(QLatin1Char('#'))) {
        // QColor itself also takes longer forms, such as one with alpha; the length test limits
        // input to three or six digits.
        if (text.size() != 4 && text.size() != 7)
            return std::nullopt;
        for (int i = 1; i < text.size(); ++i)
            if (!isxdigit(text.at(i).toLatin1()))
                return std::nullopt;
        return QColor(text);
    }
    const QString name = text.trimmed().toLower();
    if (name.isEmpty() || name == QLatin1String("transparent"))
        return std::nullopt;
    // Letters only, so a "#" form with a leading blank is refused here: " #fff" misses the first
    // branch, is trimmed to "#fff" and fails on the "#".
    for (const QChar c : name)
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return std::nullopt;
    if (!QColor::isValidColor(name))
        return std::nullopt;
    return QColor(name);
}

// ---- creation and validation ---------------------------------------------------------------

Video::Video(VideoURI location)
    : id(QUuid::createUuid())
    , uri(std::move(location))
    , repeat_mode(Settings().get(keys::video_defaults_repeat))
    , is_start_random(Settings().get(keys::video_defaults_random_loop))
    , aspect_mode(Settings().get(keys::video_defaults_aspect))
    , is_muted(Settings().get(keys::video_defaults_muted))
    , is_paused(Settings().get(keys::video_defaults_paused))
    , transform(Settings().get(keys::video_defaults_transform))
    , stream_quality(Settings().get(keys::video_defaults_stream_quality))
    , auto_reload_timer_min(Settings().get(keys::video_defaults_auto_reload_timer))
    , audio_channel_mode(Settings().get(keys::video_defaults_audio_mode))
{}

Validated<Video> Video::create(const QString &uri_text)
{
    auto location = VideoURI::parse(uri_text);
    if (!location)
        return location.failure();
    return Video(std::move(location).value());
}

Validated<Video> Video::validate(Video video)
{
    QVector<FieldError> errors;
    // Errors are gathered instead of returned at the first one, so a bad location and bad values
    // are reported together, location first. On success the freshly parsed location replaces the
    // one passed in.
    const auto location = VideoURI::parse(video.uri.text());
    if (location)
        video.uri = location.value();
    else
        errors << location.failure().errors;
    errors << check_values(video);
    if (!errors.isEmpty())
        return ValidationFailure{errors};
    return video;
}

// The id takes part, so two records created for the same file are unequal even when all their
// other fields agree.
bool Video::operator==(const Video &o) const
{
    return id == o.id && uri == o.uri && title == o.title && color == o.color &&
           current_position == o.current_position && loop_start == o.loop_start &&
           loop_end == o.loop_end && repeat_mode == o.repeat_mode &&
           is_start_random == o.is_start_random && rate == o.rate && aspect_mode == o.aspect_mode &&
           is_muted == o.is_muted && is_paused == o.is_paused && scale == o.scale &&
           crop == o.crop && volume == o.volume && transform == o.transform &&
           stream_quality == o.stream_quality && auto_reload_timer_min == o.auto_reload_timer_min &&
           sync_offset == o.sync_offset && audio_track_id == o.audio_track_id &&
           video_track_id == o.video_track_id && audio_channel_mode == o.audio_channel_mode;
}

namespace {
// Runs of digits compare by their value, the rest without regard to case: "clip 2" before
// "clip 10", as file managers sort. (QCollator's numeric mode needs a locale that has one.)
bool natural_less(const QString &a, const QString &b)
{
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            int ei = i;
            int ej = j;
            while (ei < a.size() && a.at(ei).isDigit())
                ++ei;
            while (ej < b.size() && b.at(ej).isDigit())
                ++ej;
            // Leading zeros aside, the longer run is the larger number.
            QStringRef da = a.midRef(i, ei - i);
            QStringRef db = b.midRef(j, ej - j);
            // Stops at one digit, so "000" is left as "0" rather than as an empty run.
            while (da.size() > 1 && da.at(0) == QLatin1Char('0'))
                da = da.mid(1);
            while (db.size() > 1 && db.at(0) == QLatin1Char('0'))
                db = db.mid(1);
            // Comparing lengths and then text avoids converting to a number, so a run of any
            // length cannot overflow. "007" against "12" becomes "7" against "12", and the shorter
            // comes first.
            if (da.size() != db.size())
                return da.size() < db.size();
            if (const int c = da.compare(db); c != 0)
                return c < 0;
            i = ei;
            j = ej;
            continue;
        }
        const QChar ca = a.at(i).toCaseFolded();
        const QChar cb = b.at(j).toCaseFolded();
        if (ca != cb)
            return ca < cb;
        ++i;
        ++j;
    }
    // At least one name is used up here, so the one with nothing left goes first: "clip" before
    // "clip 2".
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    // Names that differ only in leading zeros, such as "a01" and "a1", also get here and are
    // ordered by their plain text.
    return a < b; // equal but for case: a fixed order still
}

// The media files of a folder, in natural order.
QStringList folder_media(const QString &folder)
{
    QStringList files = media_files_in(folder, false);
    std::sort(files.begin(), files.end(), natural_less);
    return files;
}
} // namespace

VideoList filter_video_uris(const QStringList &texts, QStringList *skipped)
{
    VideoList videos;
    for (const QString &text : texts) {
        // An empty text is kept away from path resolution, where it would stand for the working
        // directory itself.
        const QString folder = text.isEmpty() ? QString() : QDir::current().absoluteFilePath(text);
        if (!text.isEmpty() && QFileInfo(folder).isDir()) {
            const QStringList files = folder_media(folder);
            // Files the location parser refuses are left out without an entry in skipped; for a
            // folder, only finding no media at all is reported.
            for (const QString &file : files)
                if (auto video = Video::create(file))
                    videos << std::move(video).value();
            if (files.isEmpty() && skipped)
                *skipped << text;
            continue;
        }
        auto video = Video::create(text);
        // The text as given is tried first, so a valid URL is never read as a relative path.
        // Absolute paths get no second try, since resolving them adds nothing.
        if (!video && !QDir::isAbsolutePath(text) && !text.isEmpty())
            video = Video::create(QDir::toNativeSeparators(QDir::current().absoluteFilePath(text)));
        if (video)
            videos << std::move(video).value();
        else if (skipped)
            *skipped << text;
    }
    return videos;
}

} // namespace tesselo
