// The JSON form of a Video: written in field order to the character, read leniently about
// missing and unknown members but strictly about types and values.
#include "models/video.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <limits>

namespace tesselo {

namespace {

// Reads members one by one, collecting every offending field.
class MemberReader
{
public:
    // Both arguments are kept as references, so they must outlive the reader. The error list is
    // shared with from_json, which adds entries of its own and tests the list at the end.
    MemberReader(const QJsonObject &obj, QVector<FieldError> &errors)
        : m_obj(obj)
        , m_errors(errors)
    {}

    // Present and not null.
    bool has(const char *name) const
    {
        // A missing key and an explicit null look alike here. Where the two differ, the readers
        // call contains first: missing keeps the default, null clears an optional.
        const auto it = m_obj.constFind(QLatin1String(name));
        return it != m_obj.constEnd() && !it->isNull();
    }
    QJsonValue get(const char *name) const { return m_obj.value(QLatin1String(name)); }

    void fail(const char *name, const char *code, const QString &message)
    {
        m_errors << FieldError{QString::fromLatin1(name), QString::fromLatin1(code), message};
    }

    // Each read leaves the target alone when the member is missing. For optional targets null
    // means absent; for the others null is a wrong type.
    void read(const char *name, bool &out)
    {
        if (!m_obj.contains(QLatin1String(name)))
            return;
        const QJsonValue v = get(name);
        if (v.isBool())
            out = v.toBool();
        else
            fail(name, "type.bool", QStringLiteral("value is not a valid boolean"));
    }
    // Integer targets land here, because bool, double and QString have exact non-template
    // overloads that win. An enumeration would also bind to Int, so those must go through
    // read_enum.
    template <class Int> void read(const char *name, Int &out)
    {
        if (!m_obj.contains(QLatin1String(name)))
            return;
        if (const auto i = to_int<Int>(name))
            out = *i;
    }
    template <class Int> void read(const char *name, std::optional<Int> &out)
    {
        if (!m_obj.contains(QLatin1String(name)))
            return;
        if (!has(name)) {
            out.reset();
            return;
        }
        // On failure the target keeps its earlier value rather than being cleared; the recorded
        // error makes from_json reject the record anyway.
        if (const auto i = to_int<Int>(name))
            out = *i;
    }
    void read(const char *name, double &out)
    {
        if (!m_obj.contains(QLatin1String(name)))
            return;
        const QJsonValue v = get(name);
        // JSON has one number type, so a whole number such as 1 is accepted for a double.
        if (v.isDouble())
            out = v.toDouble();
        else
            fail(name, "type.float", QStringLiteral("value is not a valid float"));
    }
    void read(const char *name, QString &out)
    {
        if (!m_obj.contains(QLatin1String(name)))
            return;
        const QJsonValue v = get(name);
        if (v.isString())
            out = v.toString();
        else
            fail(name, "type.str", QStringLiteral("str type expected"));
    }
    void read(const char *name, std::optional<QString> &out)
    {
        if (!m_obj.contains(QLatin1String(name)))
            return;
        // Null is handled before the plain string overload is called, since that one reports null
        // as a wrong type.
        if (!has(name)) {
            out.reset();
            return;
        }
        QString s;
        read(name, s);
        out = s;
    }
    template <class E> void read_enum(const char *name, E &out)
    {
        if (!m_obj.contains(QLatin1String(name)))
            return;
        const QJsonValue v = get(name);
        // A non-string and an unknown text both end as an empty optional and so share one error.
        const auto e = v.isString() ? enum_from_text<E>(v.toString()) : std::nullopt;
        if (e)
            out = *e;
        else
            fail(name, "type.enum",
                 QStringLiteral("value is not a valid enumeration member of %1")
                     .arg(QLatin1String(EnumInfo<E>::type_name)));
    }

private:
    template <class Int> std::optional<Int> to_int(const char *name)
    {
        const QJsonValue v = get(name);
        const double d = v.toDouble(std::numeric_limits<double>::quiet_NaN());
        // Doubles hold integers exactly up to 2^53; larger values are no longer what was written.
        const double lo =
            std::max<double>(double(std::numeric_limits<Int>::min()), -9007199254740992.0);
        // The tighter of the two limits wins. For a 32-bit int that is 2147483647, so 2147483648
        // is refused; for a 64-bit type it is 2^53, since the type's own maximum of about 9.2e18
        // lies far above.
        const double hi =
            std::min<double>(double(std::numeric_limits<Int>::max()), 9007199254740992.0);
        // The range is tested before the cast because converting an out-of-range double to an
        // integer is undefined behaviour. Whole values in other notations pass: 1e3 becomes 1000,
        // while 2.5 fails the floor test.
        if (!v.isDouble() || !std::isfinite(d) || std::floor(d) != d || d < lo || d > hi) {
            fail(name, "type.integer", QStringLiteral("value is not a valid integer"));
            return std::nullopt;
        }
        return Int(d);
    }

    const QJsonObject &m_obj;
    QVector<FieldError> &m_errors;
};

} // namespace

// Reads the location, constructs the record with its defaults, then overwrites them with the
// members found. Errors gather in one list across all steps, so a caller can see several bad
// members at once, but gets a record only when the list is empty.
Validated<Video> Video::from_json(const QJsonObject &obj, VideoRead mode)
{
    QVector<FieldError> errors;
    MemberReader r(obj, errors);

    // The location first: the record's setting-backed defaults are taken only for a real record.
    VideoURI location;
    // A null location counts as missing, not as a wrong type.
    if (!r.has("uri")) {
        r.fail("uri", "value.missing", QStringLiteral("field required"));
    } else if (!r.get("uri").isString()) {
        r.fail("uri", "type.str", QStringLiteral("str type expected"));
    } else if (mode == VideoRead::Trusted) {
        location = VideoURI::trusted(r.get("uri").toString());
    } else {
        auto parsed = VideoURI::parse(r.get("uri").toString());
        if (parsed)
            location = parsed.value();
        else
            errors << parsed.failure().errors;
    }
    // Trusted records were written whole by the program, so their defaults never show; they
    // take the built-in ones and a worker process decoding them never opens the settings file.
    Video v;
    if (mode == VideoRead::Trusted) {
        v.uri = location;
        v.id = QUuid::createUuid();
    } else {
        v = Video(location);
    }

    // Comes after v is constructed, because building it from the location would overwrite an id
    // read earlier.
    if (obj.contains(QLatin1String("id"))) {
        const QJsonValue id = r.get("id");
        // Malformed text and a non-string both give the null UUID, and so does an all-zero one;
        // all three are refused.
        const QUuid uuid = id.isString() ? QUuid::fromString(id.toString()) : QUuid();
        if (uuid.isNull())
            r.fail("id", "type.uuid", QStringLiteral("value is not a valid uuid"));
        else
            v.id = uuid;
    }
    r.read("title", v.title);
    if (obj.contains(QLatin1String("color"))) {
        const QJsonValue c = r.get("color");
        const auto color = c.isString() ? color_from_text(c.toString()) : std::nullopt;
        if (color)
            v.color = *color;
        else
            r.fail("color", "color.error", QStringLiteral("value is not a valid color"));
    }
    r.read("current_position", v.current_position);
    r.read("loop_start", v.loop_start);
    r.read("loop_end", v.loop_end);
    r.read_enum("repeat_mode", v.repeat_mode);
    r.read("is_start_random", v.is_start_random);
    r.read("rate", v.rate);
    r.read_enum("aspect_mode", v.aspect_mode);
    r.read("is_muted", v.is_muted);
    r.read("is_paused", v.is_paused);
    r.read("scale", v.scale);
    if (obj.contains(QLatin1String("crop"))) {
        const QJsonArray a = r.get("crop").toArray();
        bool ok = r.get("crop").isArray() && a.size() == 4;
        int edges[4] = {0, 0, 0, 0};
        for (int i = 0; ok && i < 4; ++i) {
            // Elements that are not numbers become NaN and fail. The size limit keeps the cast to
            // int defined, and v.crop changes only when all four edges passed. Negative edges are
            // accepted at this step.
            const double d = a.at(i).toDouble(std::numeric_limits<double>::quiet_NaN());
            ok = a.at(i).isDouble() && std::floor(d) == d && std::fabs(d) <= 1e9;
            edges[i] = ok ? int(d) : 0;
        }
        if (ok)
            v.crop = VideoCrop{edges[0], edges[1], edges[2], edges[3]};
        else
            r.fail("crop", "type.crop", QStringLiteral("an array of four integers expected"));
    }
    r.read("volume", v.volume);
    r.read_enum("transform", v.transform);
    r.read("stream_quality", v.stream_quality);
    r.read("auto_reload_timer_min", v.auto_reload_timer_min);
    r.read("audio_track_id", v.audio_track_id);
    r.read("video_track_id", v.video_track_id);
    r.read_enum("audio_channel_mode", v.audio_channel_mode);

    // Skipped when something already failed, because the members concerned still hold defaults,
    // not what the JSON said. Trusted mode skips it altogether, yet wrong types are still rejected
    // there.
    if (mode == VideoRead::Validate && errors.isEmpty())
        errors << check_values(v);
    if (!errors.isEmpty())
        return ValidationFailure{errors};
    return v;
}

Validated<Video> Video::from_json_text(const QByteArray &utf8, VideoRead mode)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return ValidationFailure{{FieldError{QStringLiteral("__root__"), QStringLiteral("json"),
                                             QStringLiteral("a JSON object expected")}}};
    return from_json(doc.object(), mode);
}

json::Value Video::to_json(const VideoJsonOptions &options) const
{
    json::Object o;
    // The order of the add calls below is the order of the written members. The absent flag is
    // passed for the optional ones only, so omit_absent cannot drop a plain member, while exclude
    // can drop one by name.
    auto add = [&](const char *name, json::Value value, bool absent = false) {
        const QString key = QString::fromLatin1(name);
        if ((absent && options.omit_absent) || options.exclude.contains(key))
            return;
        o.emplace_back(key, std::move(value));
    };
    // Casting to qint64 gives optional integers of different widths one written form; an empty one
    // becomes a default json::Value.
    auto opt_int = [](const auto &v) { return v ? json::Value(qint64(*v)) : json::Value(); };

    add("id", id.toString(QUuid::WithoutBraces));
    add("uri", uri.text());
    add("title", title ? json::Value(*title) : json::Value(), !title);
    add("color", color_text(color));
    add("current_position", current_position);
    add("loop_start", opt_int(loop_start), !loop_start);
    add("loop_end", opt_int(loop_end), !loop_end);
    add("repeat_mode", enum_text(repeat_mode));
    add("is_start_random", is_start_random);
    add("rate", rate);
    add("aspect_mode", enum_text(aspect_mode));
    add("is_muted", is_muted);
    add("is_paused", is_paused);
    add("scale", scale);
    // from_json assigns the four edges by index, so this order has to match its own.
    add("crop", json::Array{crop.left, crop.top, crop.right, crop.bottom});
    add("volume", volume);
    add("transform", enum_text(transform));
    add("stream_quality", stream_quality);
    add("auto_reload_timer_min", auto_reload_timer_min);
    add("audio_track_id", opt_int(audio_track_id), !audio_track_id);
    add("video_track_id", opt_int(video_track_id), !video_track_id);
    add("audio_channel_mode", enum_text(audio_channel_mode));
    return o;
}

} // namespace tesselo
