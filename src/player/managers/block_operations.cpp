#include "player/managers/block_operations.h"

#include "utils/variant_args.h"
#include "widgets/video_block.h"

#include <functional>
#include <map>
#include <optional>

namespace tesselo::block_operations {

using command_args::to_enum;

namespace {

bool optional_equals(const std::optional<int> &field, const QVariant &value)
{
    if (value.isNull())
        return !field;
    return field && *field == value.toInt();
}

bool optional_equals(const std::optional<qint64> &field, const QVariant &value)
{
    if (value.isNull())
        return !field;
    return field && *field == value.toLongLong();
}

template <class E> bool enum_equals(E field, const QVariant &value)
{
    return to_enum<E>(value) == field;
}

} // namespace

bool record_field_equals(const VideoBlock *block, const QString &field, const QVariant &value)
{
    if (!block->video_params())
        return false;
    const Video &v = *block->video_params();
    const std::map<QString, std::function<bool()>> fields = {
        {QStringLiteral("id"), [&] { return v.id == value.toUuid(); }},
        {QStringLiteral("title"),
         [&] { return value.isNull() ? !v.title : v.title == value.toString(); }},
        {QStringLiteral("color"), [&] { return v.color == QColor(value.toString()); }},
        {QStringLiteral("current_position"),
         [&] { return v.current_position == value.toLongLong(); }},
        {QStringLiteral("loop_start"), [&] { return optional_equals(v.loop_start, value); }},
        {QStringLiteral("loop_end"), [&] { return optional_equals(v.loop_end, value); }},
        {QStringLiteral("repeat_mode"), [&] { return enum_equals(v.repeat_mode, value); }},
        {QStringLiteral("is_start_random"), [&] { return v.is_start_random == value.toBool(); }},
        {QStringLiteral("rate"), [&] { return qFuzzyCompare(v.rate, value.toDouble()); }},
        {QStringLiteral("aspect_mode"), [&] { return enum_equals(v.aspect_mode, value); }},
        {QStringLiteral("is_muted"), [&] { return v.is_muted == value.toBool(); }},
        {QStringLiteral("is_paused"), [&] { return v.is_paused == value.toBool(); }},
        {QStringLiteral("scale"), [&] { return qFuzzyCompare(v.scale, value.toDouble()); }},
        {QStringLiteral("volume"),
         [&] { return qFuzzyCompare(1.0 + v.volume, 1.0 + value.toDouble()); }},
        {QStringLiteral("transform"), [&] { return enum_equals(v.transform, value); }},
        {QStringLiteral("stream_quality"), [&] { return v.stream_quality == value.toString(); }},
        {QStringLiteral("auto_reload_timer_min"),
         [&] { return v.auto_reload_timer_min == value.toInt(); }},
        {QStringLiteral("audio_track_id"),
         [&] { return optional_equals(v.audio_track_id, value); }},
        {QStringLiteral("video_track_id"),
         [&] { return optional_equals(v.video_track_id, value); }},
        {QStringLiteral("audio_channel_mode"),
         [&] { return enum_equals(v.audio_channel_mode, value); }},
    };
    const auto it = fields.find(field);
    if (it == fields.end())
        throw CommandError(("no video field " + field.toStdString()).c_str());
    return it->second();
}

bool runtime_attribute_equals(const VideoBlock *block, const QString &name, const QVariant &value)
{
    const std::map<QString, std::function<QVariant()>> attributes = {
        {QStringLiteral("id"), [&] { return QVariant(block->id()); }},
        {QStringLiteral("is_active"), [&] { return QVariant(block->is_active()); }},
        {QStringLiteral("is_live"), [&] { return QVariant(block->is_live()); }},
        {QStringLiteral("is_local_file"), [&] { return QVariant(block->is_local_file()); }},
        {QStringLiteral("is_video_initialized"),
         [&] { return QVariant(block->is_video_initialized()); }},
        {QStringLiteral("is_pause_requested"),
         [&] { return QVariant(block->is_pause_requested()); }},
        {QStringLiteral("title"), [&] { return QVariant(block->title()); }},
        {QStringLiteral("color"), [&] { return QVariant(block->color()); }},
    };
    const auto it = attributes.find(name);
    if (it == attributes.end())
        throw CommandError(("no block attribute " + name.toStdString()).c_str());
    return it->second() == value;
}

} // namespace tesselo::block_operations
