#include "player/managers/block_operations.h"

#include "player/managers/command_args.h"
#include "widgets/video_block.h"

#include <functional>
#include <map>
#include <optional>

namespace tesselo::block_operations {

using command_args::at;
using command_args::to_enum;

namespace {

using Operation = std::function<QVariant(VideoBlock *, const QVariantList &)>;

template <class Fn> Operation plain(Fn fn)
{
    return [fn](VideoBlock *b, const QVariantList &) {
        (b->*fn)();
        return QVariant();
    };
}

template <class T> Operation with_number(void (VideoBlock::*fn)(T))
{
    return [fn](VideoBlock *b, const QVariantList &a) {
        (b->*fn)(qvariant_cast<T>(at(a, 0)));
        return QVariant();
    };
}

template <class E> Operation with_enum(void (VideoBlock::*fn)(E))
{
    return [fn](VideoBlock *b, const QVariantList &a) {
        (b->*fn)(to_enum<E>(at(a, 0)));
        return QVariant();
    };
}

const std::map<QString, Operation> &table()
{
    static const std::map<QString, Operation> ops = {
        {QStringLiteral("reload"), plain(&VideoBlock::reload)},
        {QStringLiteral("close"),
         [](VideoBlock *b, const QVariantList &a) {
             b->close(a.isEmpty() || a.at(0).toBool());
             return QVariant();
         }},
        {QStringLiteral("close_silently"), plain(&VideoBlock::close_silently)},
        {QStringLiteral("show_overlay"), plain(&VideoBlock::show_overlay)},
        {QStringLiteral("hide_overlay"), plain(&VideoBlock::hide_overlay)},
        {QStringLiteral("auto_reload_timer"), plain(&VideoBlock::auto_reload_timer)},
        {QStringLiteral("set_auto_reload_timer"), with_number(&VideoBlock::set_auto_reload_timer)},
        {QStringLiteral("get_auto_reload_timer"),
         [](VideoBlock *b, const QVariantList &) { return QVariant(b->get_auto_reload_timer()); }},
        {QStringLiteral("set_pause"), with_number(&VideoBlock::set_pause)},
        {QStringLiteral("play_pause"), plain(&VideoBlock::play_pause)},
        {QStringLiteral("seek"), with_number(&VideoBlock::seek)},
        {QStringLiteral("seek_percent"), with_number(&VideoBlock::seek_percent)},
        {QStringLiteral("seek_random"), plain(&VideoBlock::seek_random)},
        {QStringLiteral("seek_shift_percent"), with_number(&VideoBlock::seek_shift_percent)},
        {QStringLiteral("seek_shift_ms"), with_number(&VideoBlock::seek_shift_ms)},
        {QStringLiteral("manual_seek"),
         [](VideoBlock *b, const QVariantList &a) {
             b->manual_seek(at(a, 0).toString(), a.mid(1));
             return QVariant();
         }},
        {QStringLiteral("sync_others_percent"), plain(&VideoBlock::sync_others_percent)},
        {QStringLiteral("sync_others_time"), plain(&VideoBlock::sync_others_time)},
        {QStringLiteral("seek_timecode"), plain(&VideoBlock::seek_timecode)},
        {QStringLiteral("next_frame"), plain(&VideoBlock::next_frame)},
        {QStringLiteral("previous_frame"), plain(&VideoBlock::previous_frame)},
        {QStringLiteral("step_frame"), with_number(&VideoBlock::step_frame)},
        {QStringLiteral("set_loop_start"), plain(qOverload<>(&VideoBlock::set_loop_start))},
        {QStringLiteral("set_loop_end"), plain(qOverload<>(&VideoBlock::set_loop_end))},
        {QStringLiteral("reset_loop"), plain(&VideoBlock::reset_loop)},
        {QStringLiteral("toggle_loop_random"), plain(&VideoBlock::toggle_loop_random)},
        {QStringLiteral("set_repeat_mode"), with_enum(&VideoBlock::set_repeat_mode)},
        {QStringLiteral("next_video"), plain(&VideoBlock::next_video)},
        {QStringLiteral("previous_video"), plain(&VideoBlock::previous_video)},
        {QStringLiteral("shuffle_video"), plain(&VideoBlock::shuffle_video)},
        {QStringLiteral("rate_increase"), plain(&VideoBlock::rate_increase)},
        {QStringLiteral("rate_decrease"), plain(&VideoBlock::rate_decrease)},
        {QStringLiteral("rate_reset"), plain(&VideoBlock::rate_reset)},
        {QStringLiteral("set_rate"),
         [](VideoBlock *b, const QVariantList &a) {
             b->set_rate(at(a, 0).toDouble());
             return QVariant();
         }},
        {QStringLiteral("scale_increase"), plain(&VideoBlock::scale_increase)},
        {QStringLiteral("scale_decrease"), plain(&VideoBlock::scale_decrease)},
        {QStringLiteral("scale_reset"), plain(&VideoBlock::scale_reset)},
        {QStringLiteral("set_scale"),
         [](VideoBlock *b, const QVariantList &a) {
             b->set_scale(at(a, 0).toDouble());
             return QVariant();
         }},
        {QStringLiteral("crop"),
         [](VideoBlock *b, const QVariantList &a) {
             b->crop(at(a, 0).toInt(), at(a, 1).toInt(), at(a, 2).toInt(), at(a, 3).toInt());
             return QVariant();
         }},
        {QStringLiteral("crop_reset"),
         [](VideoBlock *b, const QVariantList &) {
             b->crop_reset();
             return QVariant();
         }},
        {QStringLiteral("set_aspect"), with_enum(&VideoBlock::set_aspect)},
        {QStringLiteral("set_transform"), with_enum(&VideoBlock::set_transform)},
        {QStringLiteral("set_volume"), with_number(&VideoBlock::set_volume)},
        {QStringLiteral("volume_increase"), plain(&VideoBlock::volume_increase)},
        {QStringLiteral("volume_decrease"), plain(&VideoBlock::volume_decrease)},
        {QStringLiteral("set_muted"), with_number(&VideoBlock::set_muted)},
        {QStringLiteral("mute_unmute"), plain(&VideoBlock::mute_unmute)},
        {QStringLiteral("set_audio_track"), with_number(&VideoBlock::set_audio_track)},
        {QStringLiteral("set_video_track"), with_number(&VideoBlock::set_video_track)},
        {QStringLiteral("set_audio_channel_mode"), with_enum(&VideoBlock::set_audio_channel_mode)},
        {QStringLiteral("rename"), plain(&VideoBlock::rename)},
    };
    return ops;
}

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

bool exists(const QString &name)
{
    return table().count(name) > 0;
}

QVariant call(VideoBlock *block, const QString &name, const QVariantList &args)
{
    const auto it = table().find(name);
    if (it == table().end())
        throw CommandError(("no block operation " + name.toStdString()).c_str());
    return it->second(block, args);
}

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
