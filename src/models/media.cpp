/*
 * Converts the media records to ordered JSON and back, builds the text that describes a track, and
 * picks the time at which playback starts. Writing goes from encode() through to_json() to the
 * small value helpers; reading goes from decode() through from_json() to the read_ helpers, which
 * report a bad value by returning false. One failed field or track makes the whole record nullopt,
 * so callers get a complete record or nothing. The key names and value shapes are written out
 * separately in each direction and must be changed together. MediaInput also caches its start
 * time, and that cache takes part in its JSON and its equality.
 */
#include "models/media.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <random>

namespace tesselo {

// ---- encoding helpers ----------------------------------------------------------------------

namespace {
// The opt_value overloads write an absent optional as a default json::Value under its key, so the
// key is still present in the object; read_opt and read_opt_text turn null or a missing key back
// into an empty optional.
json::Value opt_value(const std::optional<qint64> &v)
{
    return v ? json::Value(*v) : json::Value();
}
json::Value opt_value(const std::optional<int> &v)
{
    return v ? json::Value(*v) : json::Value();
}
json::Value opt_value(const std::optional<QString> &v)
{
    return v ? json::Value(*v) : json::Value();
}
json::Value opt_value(const std::optional<double> &v)
{
    return v ? json::Value(*v) : json::Value();
}

// Integers travel as JSON numbers, exact up to 2^53.
bool read_int(const QJsonValue &v, qint64 &out)
{
    // NaN stands in for anything that is not a number, and it also fails the floor comparison
    // because NaN equals nothing. A fraction such as 1.5 is refused rather than rounded, since
    // floor gives 1. The bound is 2^53, checked before the cast to qint64.
    const double d = v.toDouble(std::nan(""));
    if (!v.isDouble() || std::floor(d) != d || std::fabs(d) > 9007199254740992.0)
        return false;
    out = qint64(d);
    return true;
}
bool read_int(const QJsonValue &v, int &out)
{
    // Reads through the 64-bit overload first so that the range is checked before narrowing:
    // 3000000000 is refused instead of wrapping to a negative int. On failure the caller's value
    // is left as it was.
    qint64 i = 0;
    if (!read_int(v, i) || i < INT_MIN || i > INT_MAX)
        return false;
    out = int(i);
    return true;
}
template <class T> bool read_opt(const QJsonValue &v, std::optional<T> &out)
{
    // A null and a missing key both count as a successful read of "absent", and any earlier value
    // is cleared. Only a value that is present but of the wrong kind makes the read fail.
    if (v.isNull() || v.isUndefined()) {
        out.reset();
        return true;
    }
    // The type of value selects the read_int overload, so an optional int gets the int range check
    // and an optional qint64 the 2^53 one.
    T value{};
    if (!read_int(v, value))
        return false;
    out = value;
    return true;
}
bool read_opt_text(const QJsonValue &v, std::optional<QString> &out)
{
    if (v.isNull() || v.isUndefined()) {
        out.reset();
        return true;
    }
    if (!v.isString())
        return false;
    out = v.toString();
    return true;
}
bool read_size(const QJsonValue &v, QSize &out)
{
    // toArray() gives an empty array for a value that is not one. The size is stored only after
    // both numbers have been read, so a failure never leaves a half-updated one.
    const QJsonArray a = v.toArray();
    int w = 0, h = 0;
    if (!v.isArray() || a.size() != 2 || !read_int(a.at(0), w) || !read_int(a.at(1), h))
        return false;
    out = QSize(w, h);
    return true;
}
json::Value size_value(const QSize &s)
{
    return json::Array{s.width(), s.height()};
}

QByteArray encode_value(const json::Value &v)
{
    return v.dump().toUtf8();
}
std::optional<QJsonObject> decode_object(const QByteArray &data)
{
    // Text that parses but holds an array at the top level is refused as well, because the records
    // are objects.
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

// Tracks are written as [id, track] pairs in an array, not as an object keyed by id: this keeps
// the ids as numbers and preserves the order of the TrackMap, which its equality depends on.
template <class T> json::Value tracks_value(const TrackMap<T> &tracks)
{
    json::Array a;
    for (const auto &[id, track] : tracks)
        a.push_back(json::Array{id, track.to_json()});
    return a;
}
// The first bad entry fails the whole list, and out may by then hold the earlier tracks, so a
// caller has to drop the record on false. If an id appears twice, the later track takes the place
// of the earlier one.
template <class T> bool read_tracks(const QJsonValue &v, TrackMap<T> &out)
{
    if (!v.isArray())
        return false;
    for (const QJsonValue &e : v.toArray()) {
        const QJsonArray pair = e.toArray();
        int id = 0;
        if (!e.isArray() || pair.size() != 2 || !read_int(pair.at(0), id) || !pair.at(1).isObject())
            return false;
        const auto track = T::from_json(pair.at(1).toObject());
        if (!track)
            return false;
        out.insert(id, *track);
    }
    return true;
}
} // namespace

// ---- tracks --------------------------------------------------------------------------------

QString MediaTrack::codec_info() const
{
    QStringList parts{codec};
    // Integer division drops the remainder: 1536000 bits per second gives "1500 kbps".
    if (bitrate != 0)
        parts << QStringLiteral("%1 kbps").arg(bitrate / 1024);
    return parts.join(QLatin1String(", "));
}

QString track_language_name(const QString &code)
{
    // The three-letter codes of the languages most often tagged, in both ISO 639-2 forms, to the
    // two-letter codes QLocale reads; two-letter codes are read as they are.
    static const QHash<QString, QString> three_letter = [] {
        const char *const pairs[][2] = {
            {"ara", "ar"}, {"ben", "bn"}, {"bul", "bg"}, {"cat", "ca"}, {"ces", "cs"},
            {"cze", "cs"}, {"chi", "zh"}, {"zho", "zh"}, {"dan", "da"}, {"deu", "de"},
            {"ger", "de"}, {"dut", "nl"}, {"nld", "nl"}, {"ell", "el"}, {"gre", "el"},
            {"eng", "en"}, {"est", "et"}, {"eus", "eu"}, {"baq", "eu"}, {"fas", "fa"},
            {"per", "fa"}, {"fin", "fi"}, {"fra", "fr"}, {"fre", "fr"}, {"glg", "gl"},
            {"heb", "he"}, {"hin", "hi"}, {"hrv", "hr"}, {"hun", "hu"}, {"ind", "id"},
            {"isl", "is"}, {"ice", "is"}, {"ita", "it"}, {"jpn", "ja"}, {"kor", "ko"},
            {"lav", "lv"}, {"lit", "lt"}, {"msa", "ms"}, {"may", "ms"}, {"nor", "nb"},
            {"nob", "nb"}, {"pol", "pl"}, {"por", "pt"}, {"ron", "ro"}, {"rum", "ro"},
            {"rus", "ru"}, {"slk", "sk"}, {"slo", "sk"}, {"slv", "sl"}, {"spa", "es"},
            {"srp", "sr"}, {"swe", "sv"}, {"tam", "ta"}, {"tel", "te"}, {"tha", "th"},
            {"tur", "tr"}, {"ukr", "uk"}, {"urd", "ur"}, {"vie", "vi"},
        };
        // Filled once, on the first call, and shared by later calls. Several three-letter codes
        // may lead to the same two-letter one, as "ger" and "deu" both give "de".
        QHash<QString, QString> map;
        for (const auto &pair : pairs)
            map.insert(QString::fromLatin1(pair[0]), QString::fromLatin1(pair[1]));
        return map;
    }();
    // Case and surrounding spaces don't matter: " GER" becomes "ger", then "de", then "German". A
    // three-letter code that is not in the table gives an empty string, which the length test
    // below turns away along with longer tags such as "en-US".
    const QString lower = code.trimmed().toLower();
    const QString two = lower.size() == 3 ? three_letter.value(lower) : lower;
    if (two.size() != 2)
        return {}; // "und", "mul", "zxx" and codes that name no language known here
    // QLocale falls back to the C locale for a code it does not know, so that result means "no
    // name" and must not be shown as a language.
    const QLocale::Language language = QLocale(two).language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return {};
    return QLocale::languageToString(language);
}

QString MediaTrack::info() const
{
    // codec_info() is virtual, so this one method serves both track kinds: a video track
    // contributes its dimensions and frame rate here, an audio track its channels and sample rate.
    QStringList parts{codec_info()};
    const std::optional<QString> language_name =
        language ? std::optional<QString>(track_language_name(*language)) : std::nullopt;
    // track_language_name() reports an unknown code as an empty string, not as an absent one, so
    // both cases are tested. With "und" and the description "Commentary", only "Commentary"
    // follows the codec part.
    const bool has_lang = language_name && !language_name->isEmpty();
    const bool has_desc = description && !description->isEmpty();
    if (has_lang && has_desc)
        parts << QStringLiteral("%1 (%2)").arg(*language_name, *description);
    else if (has_lang)
        parts << *language_name;
    else if (has_desc)
        parts << *description;
    return parts.join(QLatin1String(", "));
}

bool MediaTrack::base_equal(const MediaTrack &o) const
{
    return codec == o.codec && bitrate == o.bitrate && language == o.language &&
           description == o.description;
}

// Appends the shared fields to the caller's object. The derived to_json() methods call it first,
// so these keys come before their own.
void MediaTrack::write_base(json::Object &o) const
{
    o.emplace_back(QStringLiteral("codec"), codec);
    o.emplace_back(QStringLiteral("bitrate"), bitrate);
    o.emplace_back(QStringLiteral("language"), opt_value(language));
    o.emplace_back(QStringLiteral("description"), opt_value(description));
}

bool MediaTrack::read_base(const QJsonObject &obj)
{
    // Codec and bitrate are required, while language and description may be missing or null.
    // Fields are filled as they are read, so after false the track may be partly set; the
    // from_json() callers discard it.
    const QJsonValue c = obj.value(QLatin1String("codec"));
    if (!c.isString() || !read_int(obj.value(QLatin1String("bitrate")), bitrate))
        return false;
    codec = c.toString();
    return read_opt_text(obj.value(QLatin1String("language")), language) &&
           read_opt_text(obj.value(QLatin1String("description")), description);
}

QString VideoTrack::codec_info() const
{
    QStringList parts{codec};
    // A picture size is shown only when both sides are known; one zero side leaves the whole
    // "1920x1080" part out.
    if (video_dimensions.width() != 0 && video_dimensions.height() != 0)
        parts
            << QStringLiteral("%1x%2").arg(video_dimensions.width()).arg(video_dimensions.height());
    if (fps && *fps != 0)
        parts << QStringLiteral("%1 FPS").arg(json::format_double(*fps));
    if (bitrate != 0)
        parts << QStringLiteral("%1 kbps").arg(bitrate / 1024);
    return parts.join(QLatin1String(", "));
}

bool VideoTrack::operator==(const VideoTrack &o) const
{
    return base_equal(o) && video_dimensions == o.video_dimensions && fps == o.fps;
}

json::Value VideoTrack::to_json() const
{
    json::Object o;
    write_base(o);
    o.emplace_back(QStringLiteral("video_dimensions"), size_value(video_dimensions));
    o.emplace_back(QStringLiteral("fps"), opt_value(fps));
    return o;
}

std::optional<VideoTrack> VideoTrack::from_json(const QJsonObject &obj)
{
    VideoTrack t;
    if (!t.read_base(obj) ||
        !read_size(obj.value(QLatin1String("video_dimensions")), t.video_dimensions))
        return std::nullopt;
    // fps is read by hand because read_opt accepts whole numbers only and would refuse a rate such
    // as 29.97. Null or a missing key leaves it absent; another type, such as a string, fails the
    // track.
    const QJsonValue fps = obj.value(QLatin1String("fps"));
    if (fps.isDouble())
        t.fps = fps.toDouble();
    else if (!fps.isNull() && !fps.isUndefined())
        return std::nullopt;
    return t;
}

QString AudioTrack::codec_info() const
{
    QStringList parts{codec};
    if (channels != 0)
        parts << QStringLiteral("%1 ch").arg(channels);
    // Whole kilohertz in steps of 1000, unlike the 1024 used for the bitrate: 48000 gives "48 kHz"
    // and 44100 gives "44 kHz".
    if (rate != 0)
        parts << QStringLiteral("%1 kHz").arg(rate / 1000);
    if (bitrate != 0)
        parts << QStringLiteral("%1 kbps").arg(bitrate / 1024);
    return parts.join(QLatin1String(", "));
}

bool AudioTrack::operator==(const AudioTrack &o) const
{
    return base_equal(o) && channels == o.channels && rate == o.rate;
}

json::Value AudioTrack::to_json() const
{
    json::Object o;
    write_base(o);
    o.emplace_back(QStringLiteral("channels"), channels);
    o.emplace_back(QStringLiteral("rate"), rate);
    return o;
}

std::optional<AudioTrack> AudioTrack::from_json(const QJsonObject &obj)
{
    AudioTrack t;
    if (!t.read_base(obj) || !read_int(obj.value(QLatin1String("channels")), t.channels) ||
        !read_int(obj.value(QLatin1String("rate")), t.rate))
        return std::nullopt;
    return t;
}

// ---- Media ---------------------------------------------------------------------------------

const VideoTrack *Media::cur_video_track() const
{
    // is_no_track() has to come first, since the other branch dereferences the optional id. The
    // result points into this Media's own track list, so it must not be kept after that list
    // changes or the Media is gone.
    return is_no_track(cur_video_track_id) ? nullptr : video_tracks.find(*cur_video_track_id);
}

const AudioTrack *Media::cur_audio_track() const
{
    return is_no_track(cur_audio_track_id) ? nullptr : audio_tracks.find(*cur_audio_track_id);
}

bool Media::operator==(const Media &o) const
{
    // The track maps compare entry by entry in order, so the same tracks listed in a different
    // order make two Media unequal.
    return length == o.length && video_tracks == o.video_tracks && audio_tracks == o.audio_tracks &&
           cur_audio_track_id == o.cur_audio_track_id && cur_video_track_id == o.cur_video_track_id;
}

json::Value Media::to_json() const
{
    return json::Object{{QStringLiteral("length"), length},
                        {QStringLiteral("video_tracks"), tracks_value(video_tracks)},
                        {QStringLiteral("audio_tracks"), tracks_value(audio_tracks)},
                        {QStringLiteral("cur_audio_track_id"), opt_value(cur_audio_track_id)},
                        {QStringLiteral("cur_video_track_id"), opt_value(cur_video_track_id)}};
}

std::optional<Media> Media::from_json(const QJsonObject &obj)
{
    Media m;
    // The current ids are not checked against the track lists. An id without a track still
    // decodes, and cur_video_track() or cur_audio_track() then returns nullptr.
    if (!read_int(obj.value(QLatin1String("length")), m.length) ||
        !read_tracks(obj.value(QLatin1String("video_tracks")), m.video_tracks) ||
        !read_tracks(obj.value(QLatin1String("audio_tracks")), m.audio_tracks) ||
        !read_opt(obj.value(QLatin1String("cur_audio_track_id")), m.cur_audio_track_id) ||
        !read_opt(obj.value(QLatin1String("cur_video_track_id")), m.cur_video_track_id))
        return std::nullopt;
    return m;
}

QByteArray Media::encode() const
{
    return encode_value(to_json());
}

std::optional<Media> Media::decode(const QByteArray &data)
{
    const auto obj = decode_object(data);
    return obj ? from_json(*obj) : std::nullopt;
}

// ---- MediaInput ----------------------------------------------------------------------------

qint64 random_loop_point(std::optional<qint64> loop_start, std::optional<qint64> loop_end,
                         qint64 length)
{
    // A negative length, such as the -1 of a live stream, becomes 0. This keeps the upper bound
    // from falling below the lower one, which std::clamp requires; the result is then 0.
    const qint64 top = std::max<qint64>(length, 0);
    const qint64 lo = std::clamp<qint64>(loop_start.value_or(0), 0, top);
    // With a length of 60000, a loop of 10000 to 90000 is cut to 10000 to 60000. A start of 90000
    // is cut to 60000, equal to the end, and 60000 is returned without a draw.
    const qint64 hi = std::clamp<qint64>(loop_end && *loop_end != 0 ? *loop_end : length, 0, top);
    // A loop end set at or before its start (or a start beyond the end of a shorter file than
    // the record was made for) leaves no range to draw from.
    if (lo >= hi)
        return lo;
    // uniform_int_distribution includes both bounds and needs lo <= hi, which the return above
    // ensures.
    std::uniform_int_distribution<qint64> dist(lo, hi);
    return dist(*QRandomGenerator::global());
}

qint64 MediaInput::initial_time()
{
    // Once set, the value stays: later changes to video, length or is_live do not move the start
    // time, and a random point is drawn only once.
    if (!m_initial_time) {
        if (!is_live && video.current_position == 0 && video.is_start_random) {
            // The length must be filled in before this call when a random start is due. Throwing
            // happens before anything is cached, so a later call succeeds once the length is
            // known.
            if (!length)
                throw std::logic_error("Length is not set");
            m_initial_time = random_loop_point(video.loop_start, video.loop_end, *length);
        } else {
            m_initial_time = video.current_position;
        }
    }
    return *m_initial_time;
}

bool MediaInput::operator==(const MediaInput &o) const
{
    // The cached start time counts too: two inputs that were equal become unequal once
    // initial_time() has been called on just one of them.
    return uri == o.uri && is_live == o.is_live && is_audio_only == o.is_audio_only &&
           size == o.size && video == o.video && length == o.length &&
           m_initial_time == o.m_initial_time;
}

json::Value MediaInput::to_json() const
{
    // Writes the cached start time as it is, without computing it. If initial_time() has not been
    // called yet, the decoded copy works out its own, and a random start can then differ from the
    // one drawn here; calling it before encoding makes both sides agree.
    return json::Object{{QStringLiteral("uri"), uri},
                        {QStringLiteral("is_live"), is_live},
                        {QStringLiteral("is_audio_only"), is_audio_only},
                        {QStringLiteral("size"), size_value(size)},
                        {QStringLiteral("video"), video.to_json()},
                        {QStringLiteral("length"), opt_value(length)},
                        {QStringLiteral("initial_time"), opt_value(m_initial_time)}};
}

std::optional<MediaInput> MediaInput::from_json(const QJsonObject &obj)
{
    MediaInput in;
    const QJsonValue uri = obj.value(QLatin1String("uri"));
    const QJsonValue live = obj.value(QLatin1String("is_live"));
    const QJsonValue audio_only = obj.value(QLatin1String("is_audio_only"));
    const QJsonValue video = obj.value(QLatin1String("video"));
    // size, length and initial_time go straight into the result, while the other values are only
    // checked for type here and copied once the video record has been read too.
    if (!uri.isString() || !live.isBool() || !audio_only.isBool() || !video.isObject() ||
        !read_size(obj.value(QLatin1String("size")), in.size) ||
        !read_opt(obj.value(QLatin1String("length")), in.length) ||
        !read_opt(obj.value(QLatin1String("initial_time")), in.m_initial_time))
        return std::nullopt;
    auto record = Video::from_json(video.toObject(), VideoRead::Trusted);
    if (!record)
        return std::nullopt;
    in.uri = uri.toString();
    in.is_live = live.toBool();
    in.is_audio_only = audio_only.toBool();
    // Moves the record out of the optional instead of copying it; record is not used afterwards.
    in.video = std::move(record).value();
    return in;
}

QByteArray MediaInput::encode() const
{
    return encode_value(to_json());
}

std::optional<MediaInput> MediaInput::decode(const QByteArray &data)
{
    const auto obj = decode_object(data);
    return obj ? from_json(*obj) : std::nullopt;
}

} // namespace tesselo
