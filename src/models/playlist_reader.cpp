// The playlist reader: text to record, telling the kinds of rejection apart. Single videos that
// no longer validate are left out; only text that breaks the format rejects the file.
#include "models/playlist.h"

#include "utils/log_mask.h"
#include "utils/logging.h"
#include "utils/mime_uris.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextCodec>

namespace tesselo {

namespace {

// Turns a playlist file into a record in stages: read_bytes() fetches the bytes, parse_utf8()
// decodes them, and parse() splits the text into numbered lines and sorts these by prefix. The
// n-th location is then joined with the object of "#V" number n, and the result is validated as a
// video. A failure in the bytes, the encoding or the header ends the whole read. Later problems
// are gathered in Notes instead, which read() logs and passes on to the caller.
const Logger &logger()
{
    static const Logger l(QStringLiteral("Playlist"));
    return l;
}

PlaylistError rejected(PlaylistError::Kind kind, const QString &message)
{
    return PlaylistError{kind, message};
}

// Only LF, CR and CRLF end a line; every line is trimmed and empty ones are dropped, each kept
// with its number from 1. The Unicode line and paragraph separators are legal in file names, so
// they stay inside their line.
struct Line
{
    int number;
    QString text;
};
QVector<Line> content_lines(const QString &text)
{
    QVector<Line> lines;
    int start = 0;
    int number = 1;
    const int n = text.size();
    auto take = [&](int end) {
        const QString line = text.mid(start, end - start).trimmed();
        if (!line.isEmpty())
            lines.push_back({number, line});
    };
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            take(i);
            // Steps over the LF of a CRLF pair; otherwise the pair would count as two lines and
            // every later number would be off.
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
            ++number;
        }
    }
    // The last line may lack a line break. If the text ends with one, this takes an empty piece,
    // which is dropped.
    take(n);
    return lines;
}

// A location written relative to the playlist's folder, as a hand-written file may have it.
QString resolved_location(const QString &location, const QString &base_dir)
{
    // Without a base folder, or when the location already stands on its own as an absolute path,
    // URL or file URI, the text passes through unchanged.
    if (base_dir.isEmpty() || QDir::isAbsolutePath(location) ||
        !VideoURI::check_url(location).has_value() || file_uri_path(location))
        return location;
    // On Unix, "../clips/x.mp4" against "/home/lists" becomes "/home/clips/x.mp4". cleanPath()
    // works with forward slashes, so the native separators are put in last.
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(base_dir).absoluteFilePath(location)));
}

FieldError field_error(const QString &field, const char *code, const char *message)
{
    return FieldError{field, QString::fromLatin1(code), QString::fromLatin1(message)};
}

// A missing member leaves `out` at the default it already holds. A null or a number such as 1 is
// present but no boolean, so it is reported as an error.
template <class T>
void read_bool(const QJsonObject &obj, const char *name, T &out, QVector<FieldError> &errors)
{
    const QJsonValue v = obj.value(QLatin1String(name));
    if (v.isUndefined())
        return;
    if (v.isBool())
        out = v.toBool();
    else
        errors << field_error(QString::fromLatin1(name), "type.bool",
                              "value is not a valid boolean");
}

// Accepts exactly three elements of the right types; toArray() gives an empty array for anything
// that is not an array, so the later checks have something to work on.
std::optional<WindowState> window_state_from_json(const QJsonValue &value)
{
    const QJsonArray a = value.toArray();
    if (!value.isArray() || a.size() != 3 || !a.at(0).isBool() || !a.at(1).isBool() ||
        !a.at(2).isString())
        return std::nullopt;
    return WindowState{a.at(0).toBool(), a.at(1).toBool(), a.at(2).toString()};
}

// The parameter line's object, validated like a record: every offending member is listed.
// The "videos" member is not read: the videos come from the location lines.
Validated<Playlist> parameters_from_json(const QJsonObject &obj, QVector<SkippedVideo> *skipped)
{
    // Starts from the defaults, so a member the line does not mention keeps its default.
    Playlist p;
    QVector<FieldError> errors;

    const QJsonValue grid = obj.value(QLatin1String("grid_state"));
    if (!grid.isUndefined()) {
        const auto g = grid.isObject() ? GridState::from_json(grid.toObject()) : std::nullopt;
        if (g)
            p.grid_state = *g;
        else
            errors << field_error(QStringLiteral("grid_state"), "type.grid_state",
                                  "a valid grid state expected");
    }

    const QJsonValue window = obj.value(QLatin1String("window_state"));
    // Null counts as absent here and for the snapshots, whereas a null grid state or seek mode is
    // an error.
    if (!window.isUndefined() && !window.isNull()) {
        p.window_state = window_state_from_json(window);
        if (!p.window_state)
            errors << field_error(QStringLiteral("window_state"), "type.window_state",
                                  "[is_maximized, is_fullscreen, geometry] expected");
    }

    const QJsonValue snaps = obj.value(QLatin1String("snapshots"));
    if (snaps.isObject()) {
        const QJsonObject map = snaps.toObject();
        Snapshots snapshots;
        // The key is checked before a snapshot is kept for it.
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            // Prefixes each error with its place: an error on field "x" in the snapshot with key
            // "3" is listed as "snapshots.3.x", and one without a field as "snapshots.3".
            const QString field = QStringLiteral("snapshots.%1").arg(it.key());
            const auto number = snapshot_number(it.key());
            if (!number) {
                errors << field_error(field, "snapshot.number",
                                      "a snapshot number from 0 to 9 expected");
                continue;
            }
            auto snapshot = Snapshot::from_json(it.value(), skipped);
            if (snapshot) {
                snapshots.insert(*number, std::move(snapshot).value());
            } else {
                for (FieldError e : snapshot.failure().errors) {
                    e.field = e.field.isEmpty() ? field : field + QLatin1Char('.') + e.field;
                    errors << e;
                }
            }
        }
        p.snapshots = snapshots;
    } else if (!snaps.isUndefined() && !snaps.isNull()) {
        errors << field_error(QStringLiteral("snapshots"), "type.dict", "an object expected");
    }

    const QJsonValue seek = obj.value(QLatin1String("seek_sync_mode"));
    if (!seek.isUndefined()) {
        const auto mode =
            seek.isString() ? enum_from_text<SeekSyncMode>(seek.toString()) : std::nullopt;
        if (mode)
            p.seek_sync_mode = *mode;
        else
            errors << field_error(QStringLiteral("seek_sync_mode"), "type.enum",
                                  "value is not a valid enumeration member of SeekSyncMode");
    }
    read_bool(obj, "shuffle_on_load", p.shuffle_on_load, errors);
    read_bool(obj, "disable_click_pause", p.disable_click_pause, errors);
    read_bool(obj, "disable_wheel_seek", p.disable_wheel_seek, errors);
    read_bool(obj, "sync_lock", p.sync_lock, errors);

    // All or nothing: a single bad member discards the whole record, including the members already
    // read. parse() then falls back to a default playlist but keeps the videos.
    if (!errors.isEmpty())
        return ValidationFailure{errors};
    return p;
}

// Valid JSON with an array at the top is refused too, because callers need named members.
std::optional<QJsonObject> json_object(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

// "#V<n>:<object>" to its number and object.
PlaylistResult<std::pair<int, QJsonObject>> video_parameters(const QString &line)
{
    // The message quotes at most 80 characters of the line, so a very long one cannot flood the
    // log.
    auto bad = [&](const QString &why) {
        return rejected(
            PlaylistError::BadVideoParameters,
            QStringLiteral("Invalid video parameters (%1): %2").arg(why, line.left(80)));
    };
    // The first colon ends the number; those after it belong to the JSON text.
    const int colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return bad(QStringLiteral("no colon"));
    // Skips the "#V" the caller has matched: in "#V12:{}" the colon is at 4, so two characters
    // from position 2 give "12". "#V:{}" gives an empty text, refused below.
    const QString number = line.mid(2, colon - 2);
    // Only ASCII digits pass. toLongLong() alone would also take a sign, and a negative number
    // could never belong to a location.
    bool digits = !number.isEmpty();
    for (int i = 0; digits && i < number.size(); ++i)
        digits = number.at(i).unicode() >= '0' && number.at(i).unicode() <= '9';
    if (!digits)
        return bad(QStringLiteral("not a video number"));
    // Checked before anything is kept for it: a huge number rejects the file.
    bool ok = false;
    // Parsed as 64 bits, with `ok` false for anything longer, so that the limit is compared with
    // the true number. What passes is at most 999999 and fits the int returned.
    const qint64 n = number.toLongLong(&ok);
    if (!ok || n > PLAYLIST_MAX_VIDEO_NUMBER)
        return bad(QStringLiteral("video number out of range"));
    const auto obj = json_object(line.mid(colon + 1));
    if (!obj)
        return bad(QStringLiteral("not a JSON object"));
    return std::make_pair(int(n), *obj);
}

} // namespace

// Works in two passes, because a "#V" line may stand before or after the locations: the first
// collects parameters, video objects and locations, the second builds the videos. Without the
// header it returns before `notes` is touched.
PlaylistResult<Playlist> Playlist::parse(const QString &text, Notes *notes, const QString &base_dir)
{
    // A byte-order mark is what some editors put before the first line.
    const QVector<Line> lines = content_lines(text.startsWith(QChar(0xfeff)) ? text.mid(1) : text);
    // Compares the first line that has content, so blank lines before the header do no harm. The
    // text must match exactly, apart from the space trimmed around it.
    if (lines.isEmpty() || lines.first().text != QLatin1String(PLAYLIST_HEADER))
        return rejected(PlaylistError::BadHeader, QStringLiteral("Playlist format is not valid"));

    // Snapshot videos left out while the parameter line is read, then locations in file order.
    QVector<SkippedVideo> skipped_here;
    QStringList unreadable;
    auto skip_line = [&](int number, const QString &why) {
        unreadable << QStringLiteral("line %1: %2").arg(number).arg(why);
    };
    std::optional<Playlist> parameters;
    bool parameter_line_seen = false;
    QHash<int, QJsonObject> video_objects;
    QVector<Line> locations;
    for (int i = 1; i < lines.size(); ++i) {
        const Line &line = lines.at(i);
        if (line.text.startsWith(QLatin1String("#P:"))) {
            // The flag is set before the line is parsed, so a broken first "#P:" line still counts
            // as the first, and a valid one after it is ignored.
            if (parameter_line_seen)
                continue; // only the first parameter line counts
            parameter_line_seen = true;
            const auto obj = json_object(line.text.mid(3));
            if (!obj) {
                skip_line(line.number, QStringLiteral("invalid playlist parameters: not a JSON "
                                                      "object"));
                continue;
            }
            // Kept apart until the record is accepted: if the line is refused, its snapshots are
            // gone, and reporting single videos from them would mislead.
            QVector<SkippedVideo> snapshot_skipped;
            auto record = parameters_from_json(*obj, &snapshot_skipped);
            if (!record) {
                skip_line(
                    line.number,
                    QStringLiteral("invalid playlist parameters: %1").arg(record.failure().text()));
                continue;
            }
            // Snapshot::from_json() is not told the line, so the number is filled in here.
            for (SkippedVideo &v : snapshot_skipped)
                v.line = line.number;
            skipped_here << snapshot_skipped;
            parameters = std::move(record).value();
        } else if (line.text.startsWith(QLatin1String("#V"))) {
            auto entry = video_parameters(line.text);
            if (!entry) {
                skip_line(line.number, entry.error().message);
                continue;
            }
            // Keyed by number, so gaps cost nothing: a lone "#V999999" line takes one entry.
            video_objects.insert(entry->first, entry->second); // a later line replaces
        } else if (!line.text.startsWith(QLatin1Char('#'))) {
            // Any other line starting with "#" is passed over silently, so it neither becomes a
            // video nor shifts the numbering.
            locations << line;
        }
    }

    Playlist playlist = parameters ? std::move(*parameters) : Playlist();
    VideoList videos;
    // `n` counts location lines, including those whose video fails. If the second of three is
    // refused, the third still takes the parameters of "#V2".
    for (int n = 0; n < locations.size(); ++n) {
        // A location without a "#V" line gets an empty object and so only its "uri". An object
        // whose number has no location is never looked up.
        QJsonObject obj = video_objects.value(n);
        // Inserted last, so the location line wins over a "uri" member in the object.
        obj.insert(QLatin1String("uri"), resolved_location(locations.at(n).text, base_dir));
        auto video = Video::from_json(obj);
        if (video)
            videos << std::move(video).value();
        else
            skipped_here << SkippedVideo{locations.at(n).text, video.failure(),
                                         locations.at(n).number};
    }
    // Runs once the list is complete, since a repeated id shows only when the videos are seen
    // together.
    make_ids_unique(videos);
    playlist.videos = videos;
    // Appends to what the caller's Notes already hold, so an object used for several calls
    // collects the entries of all of them.
    if (notes) {
        notes->skipped << skipped_here;
        notes->unreadable_lines << unreadable;
    }
    return playlist;
}

PlaylistResult<Playlist> Playlist::parse_utf8(const QByteArray &bytes, Notes *notes,
                                              const QString &base_dir)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString text =
        QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    // Without these checks malformed bytes would silently turn into replacement characters.
    // `remainingChars` catches a sequence cut off at the end, such as a final lone 0xC3 byte.
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return rejected(PlaylistError::NotUtf8, QStringLiteral("Playlist is not UTF-8 text"));
    return parse(text, notes, base_dir);
}

PlaylistResult<QByteArray> Playlist::read_bytes(const QString &path)
{
    const QFileInfo info(path);
    // Links are followed, so a link whose target is gone is reported as not found.
    if (!info.exists())
        return rejected(PlaylistError::FileNotFound,
                        QStringLiteral("Playlist file not found: %1").arg(path));
    // Has to come before open(), which can block on a FIFO until something writes to it.
    if (!info.isFile())
        return rejected(PlaylistError::Unreadable,
                        QStringLiteral("Playlist '%1' is not a regular file").arg(path));
    const auto too_large = [&] {
        return rejected(PlaylistError::TooLarge,
                        QStringLiteral("Playlist '%1' is larger than %2 MiB")
                            .arg(path)
                            .arg(PLAYLIST_MAX_FILE_SIZE / (1024 * 1024)));
    };
    // Refuses a large file before any of it is loaded. The limit itself is allowed: 2097152 bytes
    // pass, 2097153 do not.
    if (info.size() > PLAYLIST_MAX_FILE_SIZE)
        return too_large();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return rejected(
            PlaylistError::Unreadable,
            QStringLiteral("Cannot read playlist '%1': %2").arg(path, file.errorString()));
    // One byte more than allowed tells a file that grew since it was looked at.
    QByteArray bytes = file.read(PLAYLIST_MAX_FILE_SIZE + 1);
    // A failed read() returns an empty or short array. Unchecked, it would look like an empty or
    // cut file and be blamed on the format.
    if (file.error() != QFileDevice::NoError)
        return rejected(
            PlaylistError::Unreadable,
            QStringLiteral("Cannot read playlist '%1': %2").arg(path, file.errorString()));
    if (bytes.size() > PLAYLIST_MAX_FILE_SIZE)
        return too_large();
    return bytes;
}

PlaylistResult<Playlist> Playlist::read(const QString &path, QStringList *left_out)
{
    const PlaylistResult<QByteArray> read = read_bytes(path);
    // The failure is wrapped anew because the two results hold different value types.
    if (!read)
        return read.error();
    const QByteArray &bytes = read.value();
    Notes notes;
    // The folder is made absolute, so relative locations do not depend on how `path` was written.
    // When `path` is a link, it is the folder of the link, not of its target.
    auto result = parse_utf8(bytes, &notes, QFileInfo(path).absolutePath());
    // Both lists are empty when the text was rejected as a whole; the caller then learns the
    // reason only from the returned error.
    for (const QString &line : qAsConst(notes.unreadable_lines)) {
        logger().warning(QStringLiteral("Playlist %1, %2: skipped").arg(path, line));
        if (left_out)
            *left_out << line;
    }
    for (const SkippedVideo &s : qAsConst(notes.skipped)) {
        logger().error(QStringLiteral("Failed to add video '%1'").arg(mask_url(s.uri)));
        logger().debug(s.failure.text());
        // The location and the reasons are filled in by one arg() call. In separate calls, a "%20"
        // inside the location could be taken for a place marker by the second.
        if (left_out) {
            QStringList reasons;
            for (const FieldError &e : s.failure.errors)
                reasons << e.message;
            *left_out << QStringLiteral("line %1: %2 (%3)")
                             .arg(s.line)
                             .arg(s.uri, reasons.join(QStringLiteral("; ")));
        }
    }
    return result;
}

} // namespace tesselo
