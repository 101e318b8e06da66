// The field table of a Video and the JSON form it drives: written in field order to the
// character, read leniently about missing and unknown members but strictly about types and values.
#include "models/video_fields.h"

#include "models/video_member_reader.h"
#include "utils/variant_args.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <limits>
#include <type_traits>

namespace tesselo {

namespace {

// ---- the members of plain types, by member pointer -----------------------------------------

json::Value json_value(bool v)
{
    return v;
}
json::Value json_value(int v)
{
    return v;
}
json::Value json_value(qint64 v)
{
    return v;
}
json::Value json_value(double v)
{
    return v;
}
json::Value json_value(const QString &v)
{
    return v;
}
// An exact match beats a conversion, so a member of a type without its own overload, such as
// float, lands in this template and stops the build at the assertion instead of being silently
// widened to double.
template <class E> json::Value json_value(E v)
{
    static_assert(std::is_enum_v<E>);
    return enum_text(v);
}
// Must stay below the plain overloads: the call on the held value sees only what is declared
// before this point, since argument-dependent lookup adds nothing from this namespace for bool,
// int, qint64, double or QString.
template <class T> json::Value json_value(const std::optional<T> &v)
{
    // A default json::Value stands for null, so an empty optional keeps its key in the JSON unless
    // to_json is asked to omit it.
    return v ? json_value(*v) : json::Value();
}

bool value_equals(bool field, const QVariant &value)
{
    return field == value.toBool();
}
bool value_equals(int field, const QVariant &value)
{
    // The variant is converted to the member's type before comparing, so a command may carry the
    // text "5" for the integer 5.
    return field == value.toInt();
}
bool value_equals(qint64 field, const QVariant &value)
{
    return field == value.toLongLong();
}
bool value_equals(const QString &field, const QVariant &value)
{
    return field == value.toString();
}
template <class E> bool value_equals(E field, const QVariant &value)
{
    static_assert(std::is_enum_v<E>);
    return command_args::to_enum<E>(value) == field;
}
template <class T> bool value_equals(const std::optional<T> &field, const QVariant &value)
{
    // Null has to be tested before any conversion: a null variant converts to 0 or false and would
    // then equal a member that really holds 0. With this order null matches only an empty member,
    // and an empty member does not match 0.
    if (value.isNull())
        return !field;
    return field && value_equals(*field, value);
}

template <class T> bool is_absent(const T &)
{
    // Plain members always hold something, so omit_absent does not drop them through this
    // overload. Members whose default should be left out need their own function in the table, as
    // sync_offset has.
    return false;
}
template <class T> bool is_absent(const std::optional<T> &v)
{
    return !v;
}

template <auto M> json::Value write_member(const Video &v)
{
    // The member pointer is a template argument, not a captured value, so each member gets an
    // ordinary function whose address fits the table's function pointers. The member's type then
    // picks the json_value overload.
    return json_value(v.*M);
}
template <auto M> bool absent_member(const Video &v)
{
    return is_absent(v.*M);
}
template <auto M> void read_member(VideoMemberReader &r, const char *name, Video &v)
{
    r.read(name, v.*M);
}
template <auto M> bool member_equals(const Video &v, const QVariant &value)
{
    return value_equals(v.*M, value);
}
// Speed and zoom never come near zero, so a relative comparison suffices.
template <auto M> bool member_near(const Video &v, const QVariant &value)
{
    // The allowed difference scales with the smaller operand, about one part in 10^12: 1.0 and
    // 1.0000000000001 match, 1.0 and 1.001 do not.
    return qFuzzyCompare(v.*M, value.toDouble());
}
bool never_absent(const Video &)
{
    return false;
}

// ---- range checks --------------------------------------------------------------------------

void check_between(const char *name, double value, double lo, double hi,
                   QVector<FieldError> &errors)
{
    // The finiteness test is needed for NaN, which compares false with both bounds and would
    // otherwise pass. Both bounds themselves are valid values.
    if (!std::isfinite(value) || value < lo || value > hi)
        errors << FieldError{
            QString::fromLatin1(name), QStringLiteral("value.range"),
            QStringLiteral("ensure this value is between %1 and %2").arg(lo).arg(hi)};
}
void check_at_least(const char *name, std::optional<qint64> value, qint64 min,
                    QVector<FieldError> &errors)
{
    // An empty optional passes, since absence is not a range error. The minimum itself is
    // accepted, which is what lets a track id of -1 through.
    if (value && *value < min)
        errors << FieldError{
            QString::fromLatin1(name), QStringLiteral("value.range"),
            QStringLiteral("ensure this value is greater than or equal to %1").arg(min)};
}
template <auto M, int MIN> void at_least(const char *name, const Video &v, QVector<FieldError> &e)
{
    const auto &value = v.*M;
    // Widening to qint64 lets one check serve optional members of different integer types. An
    // empty member is handed on as empty, not as 0, which would fail for a positive minimum.
    check_at_least(name, value ? std::optional<qint64>(*value) : std::nullopt, MIN, e);
}
// Plain integer members read as always present.
template <auto M, int MIN>
void plain_at_least(const char *name, const Video &v, QVector<FieldError> &e)
{
    check_at_least(name, qint64(v.*M), MIN, e);
}

// ---- the members of their own kind ---------------------------------------------------------

void read_location(VideoMemberReader &r, const char *name, Video &v)
{
    // A null location counts as missing here, while a null id, color or crop is reported as a
    // wrong value. This is the one member whose absence is an error; the other readers keep what
    // the record already holds.
    if (!r.has(name)) {
        r.fail(name, "value.missing", QStringLiteral("field required"));
    } else if (!r.get(name).isString()) {
        r.fail(name, "type.str", QStringLiteral("str type expected"));
    } else if (r.mode() == VideoRead::Trusted) {
        v.uri = VideoURI::trusted(r.get(name).toString());
    } else {
        // The failure's errors are added as they come, with the field names and codes that parse()
        // gave them. The record keeps its placeholder location, and from_json rejects it later
        // because the list is no longer empty.
        auto parsed = VideoURI::parse(r.get(name).toString());
        if (parsed)
            v.uri = parsed.value();
        else
            r.fail(parsed.failure().errors);
    }
}

void read_id(VideoMemberReader &r, const char *name, Video &v)
{
    // Without the member the record keeps the id it was built with; for a trusted record that is
    // the fresh one from_json assigns before this reader runs.
    if (!r.contains(name))
        return;
    const QJsonValue id = r.get(name);
    // Text that does not parse also gives a null QUuid, so a wrong type and malformed text meet in
    // the single null test below.
    const QUuid uuid = id.isString() ? QUuid::fromString(id.toString()) : QUuid();
    if (uuid.isNull())
        r.fail(name, "type.uuid", QStringLiteral("value is not a valid uuid"));
    else
        v.id = uuid;
}

void check_id(const char *name, const Video &v, QVector<FieldError> &errors)
{
    // read_id accepts any well-formed UUID; the version is settled here. A time-based version 1 id
    // is therefore read without error and then refused, but only in Validate mode, because trusted
    // records skip the checks.
    if (v.id.isNull() || v.id.version() != QUuid::Random || v.id.variant() != QUuid::DCE)
        errors << FieldError{QString::fromLatin1(name), QStringLiteral("uuid.version"),
                             QStringLiteral("uuid version 4 expected")};
}

void read_color(VideoMemberReader &r, const char *name, Video &v)
{
    if (!r.contains(name))
        return;
    const QJsonValue c = r.get(name);
    // Null or a number becomes an empty result just like unknown color text, so all of them give
    // the same error and leave the color untouched.
    const auto color = c.isString() ? color_from_text(c.toString()) : std::nullopt;
    if (color)
        v.color = *color;
    else
        r.fail(name, "color.error", QStringLiteral("value is not a valid color"));
}

void check_loop_start(const char *name, const Video &v, QVector<FieldError> &errors)
{
    check_at_least(name, v.loop_start, 0, errors);
    // The order is checked only when both ends are set. Equal ends are refused: start 5000 with
    // end 5000 would be an empty loop. A negative start is already listed by the call above, so
    // start -5 with end -10 gives one error for this field and not two.
    if (v.loop_start && v.loop_end && *v.loop_start >= 0 && *v.loop_start >= *v.loop_end)
        errors << FieldError{QString::fromLatin1(name), QStringLiteral("value.range"),
                             QStringLiteral("ensure the loop start is before the loop end")};
}

void read_crop(VideoMemberReader &r, const char *name, Video &v)
{
    if (!r.contains(name))
        return;
    // toArray gives an empty array for any other kind of value, so reading the size is harmless;
    // the isArray test and the size of four then decide.
    const QJsonArray a = r.get(name).toArray();
    bool ok = r.get(name).isArray() && a.size() == 4;
    int edges[4] = {0, 0, 0, 0};
    for (int i = 0; ok && i < 4; ++i) {
        const double d = a.at(i).toDouble(std::numeric_limits<double>::quiet_NaN());
        // The magnitude limit must hold before the cast below, because converting a double outside
        // int's range is undefined; 1e9 fits an int. 12.0 is taken as 12, while 12.5 is refused.
        // Negative edges pass here and are left to check_crop.
        ok = a.at(i).isDouble() && std::floor(d) == d && std::fabs(d) <= 1e9;
        edges[i] = ok ? int(d) : 0;
    }
    // The crop is replaced as a whole or not at all; one bad edge ends the loop and leaves the
    // earlier crop in place.
    if (ok)
        v.crop = VideoCrop{edges[0], edges[1], edges[2], edges[3]};
    else
        r.fail(name, "type.crop", QStringLiteral("an array of four integers expected"));
}

void check_crop(const char *name, const Video &v, QVector<FieldError> &errors)
{
    // One error covers the whole crop, however many edges are negative.
    if (v.crop.left < 0 || v.crop.top < 0 || v.crop.right < 0 || v.crop.bottom < 0)
        errors << FieldError{
            QString::fromLatin1(name), QStringLiteral("value.range"),
            QStringLiteral("ensure every crop edge is greater than or equal to 0")};
}

} // namespace

const std::vector<VideoField> &video_fields()
{
    using V = Video;
    // Built on the first call and never changed afterwards, so references to it and pointers to
    // its entries stay valid for the rest of the program. Entries are filled by position: name,
    // write, absent, read, check, equals, read_first. The lambdas must capture nothing, or they
    // would not convert to function pointers.
    static const std::vector<VideoField> fields = {
        {"id", [](const V &v) { return json::Value(v.id.toString(QUuid::WithoutBraces)); },
         never_absent, read_id, check_id,
         [](const V &v, const QVariant &value) { return v.id == value.toUuid(); }},
        {"uri", [](const V &v) { return json::Value(v.uri.text()); }, never_absent, read_location,
         nullptr, nullptr, true},
        {"title", write_member<&V::title>, absent_member<&V::title>, read_member<&V::title>,
         nullptr, member_equals<&V::title>},
        {"color", [](const V &v) { return json::Value(color_text(v.color)); }, never_absent,
         read_color, nullptr,
         [](const V &v, const QVariant &value) { return v.color == QColor(value.toString()); }},
        {"current_position", write_member<&V::current_position>,
         absent_member<&V::current_position>, read_member<&V::current_position>,
         plain_at_least<&V::current_position, 0>, member_equals<&V::current_position>},
        {"loop_start", write_member<&V::loop_start>, absent_member<&V::loop_start>,
         read_member<&V::loop_start>, check_loop_start, member_equals<&V::loop_start>},
        {"loop_end", write_member<&V::loop_end>, absent_member<&V::loop_end>,
         read_member<&V::loop_end>, at_least<&V::loop_end, 0>, member_equals<&V::loop_end>},
        {"repeat_mode", write_member<&V::repeat_mode>, absent_member<&V::repeat_mode>,
         read_member<&V::repeat_mode>, nullptr, member_equals<&V::repeat_mode>},
        {"is_start_random", write_member<&V::is_start_random>, absent_member<&V::is_start_random>,
         read_member<&V::is_start_random>, nullptr, member_equals<&V::is_start_random>},
        {"rate", write_member<&V::rate>, absent_member<&V::rate>, read_member<&V::rate>,
         [](const char *name, const V &v, QVector<FieldError> &e) {
             check_between(name, v.rate, MIN_RATE, MAX_RATE, e);
         },
         member_near<&V::rate>},
        {"aspect_mode", write_member<&V::aspect_mode>, absent_member<&V::aspect_mode>,
         read_member<&V::aspect_mode>, nullptr, member_equals<&V::aspect_mode>},
        {"is_muted", write_member<&V::is_muted>, absent_member<&V::is_muted>,
         read_member<&V::is_muted>, nullptr, member_equals<&V::is_muted>},
        {"is_paused", write_member<&V::is_paused>, absent_member<&V::is_paused>,
         read_member<&V::is_paused>, nullptr, member_equals<&V::is_paused>},
        {"scale", write_member<&V::scale>, absent_member<&V::scale>, read_member<&V::scale>,
         [](const char *name, const V &v, QVector<FieldError> &e) {
             check_between(name, v.scale, MIN_SCALE, MAX_SCALE, e);
         },
         member_near<&V::scale>},
        {"crop",
         [](const V &v) {
             // read_crop passes the four numbers to VideoCrop by position, so this order and the
             // one used there have to change together.
             return json::Value(json::Array{v.crop.left, v.crop.top, v.crop.right, v.crop.bottom});
         },
         never_absent, read_crop, check_crop, nullptr},
        {"volume", write_member<&V::volume>, absent_member<&V::volume>, read_member<&V::volume>,
         [](const char *name, const V &v, QVector<FieldError> &e) {
             check_between(name, v.volume, 0.0, 1.0, e);
         },
         // Volume may be zero, where a relative comparison never matches.
         [](const V &v, const QVariant &value) {
             // Adding 1 turns the relative tolerance into a nearly absolute one: 0 against 1e-13
             // compares 1 with 1.0000000000001 and matches, while 0.5 against 0.51 does not.
             return qFuzzyCompare(1.0 + v.volume, 1.0 + value.toDouble());
         }},
        {"transform", write_member<&V::transform>, absent_member<&V::transform>,
         read_member<&V::transform>, nullptr, member_equals<&V::transform>},
        {"stream_quality", write_member<&V::stream_quality>, absent_member<&V::stream_quality>,
         read_member<&V::stream_quality>, nullptr, member_equals<&V::stream_quality>},
        {"auto_reload_timer_min", write_member<&V::auto_reload_timer_min>,
         absent_member<&V::auto_reload_timer_min>, read_member<&V::auto_reload_timer_min>,
         plain_at_least<&V::auto_reload_timer_min, 0>, member_equals<&V::auto_reload_timer_min>},
        // -1 is the engine's "disabled"; no track has another negative id.
        {"audio_track_id", write_member<&V::audio_track_id>, absent_member<&V::audio_track_id>,
         read_member<&V::audio_track_id>, at_least<&V::audio_track_id, -1>,
         member_equals<&V::audio_track_id>},
        {"video_track_id", write_member<&V::video_track_id>, absent_member<&V::video_track_id>,
         read_member<&V::video_track_id>, at_least<&V::video_track_id, -1>,
         member_equals<&V::video_track_id>},
        {"audio_channel_mode", write_member<&V::audio_channel_mode>,
         absent_member<&V::audio_channel_mode>, read_member<&V::audio_channel_mode>, nullptr,
         member_equals<&V::audio_channel_mode>},
        // Left out of a playlist at zero, so a playlist without a lock reads as before.
        {"sync_offset", write_member<&V::sync_offset>,
         [](const V &v) { return v.sync_offset == 0; }, read_member<&V::sync_offset>,
         [](const char *name, const V &v, QVector<FieldError> &e) {
             // The offset may run in either direction by the same amount, and both limits are
             // allowed.
             check_between(name, double(v.sync_offset), -double(MAX_SYNC_OFFSET_MS),
                           double(MAX_SYNC_OFFSET_MS), e);
         },
         member_equals<&V::sync_offset>},
    };
    return fields;
}

const VideoField *find_video_field(const QString &name)
{
    // Names match exactly, including case. The result points into the static table, so the caller
    // may keep it and must not delete it.
    for (const VideoField &field : video_fields())
        if (name == QLatin1String(field.name))
            return &field;
    return nullptr;
}

QVector<FieldError> Video::check_values(const Video &v)
{
    QVector<FieldError> errors;
    // Every check runs even after one has failed, so the caller gets all range errors at once, in
    // table order.
    for (const VideoField &field : video_fields())
        if (field.check)
            field.check(field.name, v, errors);
    return errors;
}

Validated<Video> Video::from_json(const QJsonObject &obj, VideoRead mode)
{
    QVector<FieldError> errors;
    // The reader keeps references to the object and the error list, so both must outlive it. The
    // table's read functions return nothing; what they append to this shared list is how a failure
    // reaches the end of this function.
    VideoMemberReader reader(obj, errors, mode);

    Video located;
    for (const VideoField &field : video_fields())
        if (field.read_first)
            field.read(reader, field.name, located);
    // Trusted records were written whole by the program, so their defaults never show; they
    // take the built-in ones and a worker process decoding them never opens the settings file.
    Video v;
    if (mode == VideoRead::Trusted) {
        v.uri = located.uri;
        // Set before the second pass, so that an id in the JSON replaces it and a record without
        // one still has an id.
        v.id = QUuid::createUuid();
    } else {
        // This runs even if the location failed, then with the placeholder location, so that the
        // remaining members are still read and their errors listed together with the location's.
        v = Video(located.uri);
    }
    for (const VideoField &field : video_fields())
        if (!field.read_first)
            field.read(reader, field.name, v);

    // Ranges are checked only once every member was read: a member of the wrong type still holds
    // its default, and an error about that value would not describe the JSON. Trusted mode skips
    // ranges but not types, so a volume of 1.5 passes there while a volume given as text is still
    // refused.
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
    // An array at the root is valid JSON but no record, so it is refused with the same error as
    // broken text. The error is filed under a name that is no field of the table.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return ValidationFailure{{FieldError{QStringLiteral("__root__"), QStringLiteral("json"),
                                             QStringLiteral("a JSON object expected")}}};
    // The temporary object lives until the call returns, which is as long as the reader inside
    // needs its reference.
    return from_json(doc.object(), mode);
}

json::Value Video::to_json(const VideoJsonOptions &options) const
{
    json::Object o;
    for (const VideoField &field : video_fields()) {
        const QString key = QString::fromLatin1(field.name);
        // With omit_absent an empty title and a sync_offset of 0 disappear; without it they are
        // written as null and 0. The difference matters on reading: null clears an optional
        // member, while a missing one keeps the new record's default. Excluded names are dropped
        // whatever they hold, and a record written without its location cannot be read back by
        // from_json.
        if ((options.omit_absent && field.absent(*this)) || options.exclude.contains(key))
            continue;
        o.emplace_back(key, field.write(*this));
    }
    return o;
}

} // namespace tesselo
