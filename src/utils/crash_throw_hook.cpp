// The throw hook: every C++ throw in the process passes through __cxa_throw, which this definition
// in the executable takes over (the C++ runtime's own is found behind it). It notes the call trace
// of the throwing thread before the stack unwinds, so a crash report can show where an error came
// from and not only where it was caught.
#include "utils/crash_trace.h"

#include <array>
#include <cstdlib>
#include <dlfcn.h>
#include <typeinfo>
#include <unwind.h>

extern "C" [[noreturn]] void __cxa_throw(void *object, std::type_info *type,
                                         void (*destroy)(void *));

namespace tesselo {

namespace {

constexpr int MAX_FRAMES = 64;
constexpr int RECENT_THROWS = 8;

struct ThrowRecord
{
    const void *object = nullptr;
    std::array<void *, MAX_FRAMES> frames{};
    int count = 0;
};

// Per thread, the newest throws; errors caught and dropped soon fall out of the ring.
struct ThrowRing
{
    std::array<ThrowRecord, RECENT_THROWS> records;
    int next = 0;
    int filled = 0;
    bool busy = false; // a throw inside the hook must not recurse
};

thread_local ThrowRing t_ring;

struct UnwindState
{
    ThrowRecord *record;
    bool in_hook = true; // the frames up to and including __cxa_throw are the hook's own
};

_Unwind_Reason_Code collect_frame(_Unwind_Context *context, void *arg)
{
    auto *state = static_cast<UnwindState *>(arg);
    int before_instruction = 0;
    _Unwind_Ptr ip = _Unwind_GetIPInfo(context, &before_instruction);
    if (ip == 0)
        return _URC_END_OF_STACK;
    if (state->in_hook) {
        if (_Unwind_GetRegionStart(context) == reinterpret_cast<_Unwind_Ptr>(&__cxa_throw))
            state->in_hook = false;
        return _URC_NO_REASON;
    }
    // A return address points after the call; one byte back lands on the calling line.
    if (!before_instruction)
        --ip;
    state->record->frames[size_t(state->record->count++)] = reinterpret_cast<void *>(ip);
    return state->record->count < MAX_FRAMES ? _URC_NO_REASON : _URC_END_OF_STACK;
}

void note_throw(const void *object)
{
    ThrowRing &ring = t_ring;
    if (ring.busy)
        return;
    ring.busy = true;
    ThrowRecord &record = ring.records[size_t(ring.next)];
    record.object = object;
    record.count = 0;
    UnwindState state{&record};
    _Unwind_Backtrace(collect_frame, &state);
    ring.next = (ring.next + 1) % RECENT_THROWS;
    if (ring.filled < RECENT_THROWS)
        ++ring.filled;
    ring.busy = false;
}

} // namespace

CallTrace thrown_trace(const void *exception_object)
{
    const ThrowRing &ring = t_ring;
    const ThrowRecord *found = nullptr;
    for (int i = 1; i <= ring.filled; ++i) {
        const ThrowRecord &r =
            ring.records[size_t((ring.next - i + RECENT_THROWS) % RECENT_THROWS)];
        if (!found)
            found = &r; // the newest, unless the object is found below
        if (exception_object && r.object == exception_object) {
            found = &r;
            break;
        }
    }
    return found ? from_frames(found->frames.data(), found->count) : CallTrace();
}

} // namespace tesselo

extern "C" [[noreturn]] void __cxa_throw(void *object, std::type_info *type,
                                         void (*destroy)(void *))
{
    using Throw = void (*)(void *, std::type_info *, void (*)(void *));
    static const Throw runtime_throw = reinterpret_cast<Throw>(::dlsym(RTLD_NEXT, "__cxa_throw"));
    if (!runtime_throw)
        std::abort(); // no C++ runtime behind this one: nothing can be thrown at all
    tesselo::note_throw(object);
    runtime_throw(object, type, destroy);
    __builtin_unreachable();
}
