/*
 * Maps operation names to calls on a VideoBlock, each with a bit mask of the routes that may use
 * it. Small adapters turn member functions of different signatures into one call type, which takes
 * the block and a list of arguments. The table is built on first use and then only read; a lookup
 * scans it for an entry that matches both name and route. Callers such as VideoBlock::manual_seek
 * look an entry up first and run it afterwards, so an unknown name is reported before any argument
 * is converted.
 */
#include "widgets/video_block_operations.h"

#include "utils/variant_args.h"
#include "widgets/video_block.h"

namespace tesselo::block_ops {

using command_args::at;
using command_args::to_enum;

namespace {

using Call = std::function<QVariant(VideoBlock *, const QVariantList &)>;

// Wraps a method called without arguments; whatever the list holds is ignored, and a return value
// is dropped in favour of an empty QVariant. Default arguments are lost through a member pointer,
// so a method that relies on one needs a lambda in the table.
template <class Fn> Call plain(Fn fn)
{
    return [fn](VideoBlock *b, const QVariantList &) {
        (b->*fn)();
        return QVariant();
    };
}

// T is deduced from the method's own parameter, so the conversion follows its signature: bool for
// set_pause, qint64 for seek, double for seek_percent. Changing a parameter type in VideoBlock
// therefore changes how the argument is read here.
template <class T> Call with_number(void (VideoBlock::*fn)(T))
{
    return [fn](VideoBlock *b, const QVariantList &a) {
        (b->*fn)(qvariant_cast<T>(at(a, 0)));
        return QVariant();
    };
}

// Like with_number, but the argument goes through to_enum, with the enum type again deduced from
// the method: set_repeat_mode yields VideoRepeat.
template <class E> Call with_enum(void (VideoBlock::*fn)(E))
{
    return [fn](VideoBlock *b, const QVariantList &a) {
        (b->*fn)(to_enum<E>(at(a, 0)));
        return QVariant();
    };
}

constexpr unsigned ACT = ACTIVE;
constexpr unsigned ACT_ALL = ACTIVE | ALL;
// Adds the route that manual_seek looks up, giving the mask 1 + 4 + 8 = 13. An operation without
// this bit cannot be run through manual_seek, and manual_seek itself lacks it, so it cannot call
// itself by name.
constexpr unsigned SEEK = ACTIVE | ALL | MANUAL_SEEK;

} // namespace

const std::vector<Operation> &table()
{
    // Built once and const from then on, so the references and pointers handed out by get and find
    // stay valid while the program runs.
    static const std::vector<Operation> ops = {
        {"reload", ACTIVE | ANY_STATE, plain(&VideoBlock::reload)},
        {"go_to_live", ACTIVE, plain(&VideoBlock::go_to_live)},
        {"close", ACTIVE | ANY_STATE,
         [](VideoBlock *b, const QVariantList &a) {
             // With no argument this calls close(true); only an argument that converts to false
             // gives close(false). The empty test must come first, as at(0) needs an element.
             b->close(a.isEmpty() || a.at(0).toBool());
             return QVariant();
         }},
        {"close_silently", ACT_ALL, plain(&VideoBlock::close_silently)},
        {"switch_stream_quality", ACTIVE | ANY_STATE,
         [](VideoBlock *b, const QVariantList &a) {
             b->switch_stream_quality(at(a, 0).toString());
             return QVariant();
         }},
        // A failed block shows its title and exit button too; the block decides what to show.
        {"show_overlay", ACTIVE | ANY_STATE, plain(&VideoBlock::show_overlay)},
        {"hide_overlay", ACTIVE | ANY_STATE, plain(&VideoBlock::hide_overlay)},
        {"auto_reload_timer", ACT, plain(&VideoBlock::auto_reload_timer)},
        {"set_auto_reload_timer", ACT_ALL, with_number(&VideoBlock::set_auto_reload_timer)},
        {"get_auto_reload_timer", ACT,
         [](VideoBlock *b, const QVariantList &) { return QVariant(b->get_auto_reload_timer()); }},
        {"set_pause", ACT_ALL, with_number(&VideoBlock::set_pause)},
        {"play_pause", ACT, plain(&VideoBlock::play_pause)},
        {"seek", SEEK, with_number(&VideoBlock::seek)},
        {"seek_percent", SEEK, with_number(&VideoBlock::seek_percent)},
        {"seek_random", SEEK, plain(&VideoBlock::seek_random)},
        {"seek_shift_percent", SEEK, with_number(&VideoBlock::seek_shift_percent)},
        {"seek_shift_ms", SEEK, with_number(&VideoBlock::seek_shift_ms)},
        {"manual_seek", ACT,
         [](VideoBlock *b, const QVariantList &a) {
             // The first argument names the operation and mid(1) passes on the rest:
             // "seek_shift_ms", 5000 runs seek_shift_ms with 5000. A name alone leaves an empty
             // list, which is enough for seek_random.
             b->manual_seek(at(a, 0).toString(), a.mid(1));
             return QVariant();
         }},
        {"sync_others_percent", ACT, plain(&VideoBlock::sync_others_percent)},
        {"sync_others_time", ACT, plain(&VideoBlock::sync_others_time)},
        {"seek_timecode", ACT, plain(&VideoBlock::seek_timecode)},
        {"next_frame", SEEK, plain(&VideoBlock::next_frame)},
        {"previous_frame", SEEK, plain(&VideoBlock::previous_frame)},
        {"step_frame", ACT, with_number(&VideoBlock::step_frame)},
        {"set_loop_start", ACT_ALL, plain(qOverload<>(&VideoBlock::set_loop_start))},
        {"set_loop_end", ACT_ALL, plain(qOverload<>(&VideoBlock::set_loop_end))},
        {"reset_loop", ACT_ALL, plain(&VideoBlock::reset_loop)},
        {"toggle_loop_random", ACT_ALL, plain(&VideoBlock::toggle_loop_random)},
        {"set_repeat_mode", ACT_ALL, with_enum(&VideoBlock::set_repeat_mode)},
        {"next_video", ACT_ALL, plain(&VideoBlock::next_video)},
        {"previous_video", ACT_ALL, plain(&VideoBlock::previous_video)},
        {"shuffle_video", ACT, plain(&VideoBlock::shuffle_video)},
        {"rate_increase", ACT_ALL, plain(&VideoBlock::rate_increase)},
        {"rate_decrease", ACT_ALL, plain(&VideoBlock::rate_decrease)},
        {"rate_reset", ACT_ALL, plain(&VideoBlock::rate_reset)},
        {"set_rate", ACT,
         [](VideoBlock *b, const QVariantList &a) {
             b->set_rate(at(a, 0).toDouble());
             return QVariant();
         }},
        {"scale_increase", ACT_ALL, plain(&VideoBlock::scale_increase)},
        {"scale_decrease", ACT_ALL, plain(&VideoBlock::scale_decrease)},
        {"scale_reset", ACT_ALL, plain(&VideoBlock::scale_reset)},
        {"set_scale", ACT,
         [](VideoBlock *b, const QVariantList &a) {
             b->set_scale(at(a, 0).toDouble());
             return QVariant();
         }},
        {"crop", ACT_ALL,
         [](VideoBlock *b, const QVariantList &a) {
             // Takes the first four arguments as integers, in the order of crop's parameters.
             b->crop(at(a, 0).toInt(), at(a, 1).toInt(), at(a, 2).toInt(), at(a, 3).toInt());
             return QVariant();
         }},
        {"crop_reset", ACT_ALL,
         [](VideoBlock *b, const QVariantList &) {
             b->crop_reset();
             return QVariant();
         }},
        {"set_aspect", ACT_ALL, with_enum(&VideoBlock::set_aspect)},
        {"set_transform", ACT_ALL, with_enum(&VideoBlock::set_transform)},
        {"set_volume", ACT, with_number(&VideoBlock::set_volume)},
        {"volume_increase", ACT_ALL, plain(&VideoBlock::volume_increase)},
        {"volume_decrease", ACT_ALL, plain(&VideoBlock::volume_decrease)},
        {"set_muted", ACT_ALL, with_number(&VideoBlock::set_muted)},
        {"mute_unmute", ACT, plain(&VideoBlock::mute_unmute)},
        {"set_audio_track", ACT, with_number(&VideoBlock::set_audio_track)},
        {"set_video_track", ACT, with_number(&VideoBlock::set_video_track)},
        {"set_audio_channel_mode", ACT_ALL, with_enum(&VideoBlock::set_audio_channel_mode)},
        {"rename", ACT, plain(&VideoBlock::rename)},
    };
    return ops;
}

namespace {
// An entry matches when its mask shares a bit with the route and the name is equal, case included.
// For MANUAL_SEEK (8), next_frame with mask 13 matches, while set_pause with mask 5 is passed over
// as if it did not exist.
const Operation *find(const QString &name, Route route)
{
    for (const Operation &op : table())
        if ((op.routes & route) && name == QLatin1String(op.name))
            return &op;
    return nullptr;
}
} // namespace

// Asks without throwing, for callers that want to test a name and route before they use get.
bool has(const QString &name, Route route)
{
    return find(name, route) != nullptr;
}

const Operation &get(const QString &name, Route route)
{
    if (const Operation *op = find(name, route))
        return *op;
    // A name that exists but lacks the route ends here too, so the message speaks of the route as
    // well. Throwing lets get return a reference that callers need not test.
    throw CommandError(("no block operation " + name.toStdString() + " for this route").c_str());
}

} // namespace tesselo::block_ops
