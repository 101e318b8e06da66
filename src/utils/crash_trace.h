#pragma once
// Call traces for crash reports: taken where an error is raised (the program's own error type at
// construction, every other C++ error by the throw hook) and turned into function, file and line
// only when a report is written.

#include <QString>
#include <vector>

namespace tesselo {

class CallTrace
{
public:
    CallTrace() = default;
    // The calling thread's stack, without this call and the given number of callers.
    static CallTrace here(int skip = 0);

    bool empty() const { return m_frames.empty(); }
    // One line per frame, most recent call first: "  #3 function at file:line" where the debug
    // information has it, else "  #3 function in object" or the bare address.
    QString text() const;

private:
    std::vector<void *> m_frames;
    friend CallTrace from_frames(void *const *frames, int count);
};

CallTrace from_frames(void *const *frames, int count);

// The trace taken by the throw hook when the object at this address was thrown on the calling
// thread; the newest trace of the thread when the object is unknown (for example an error not
// derived from std::exception); empty when nothing was thrown on this thread.
CallTrace thrown_trace(const void *exception_object = nullptr);

} // namespace tesselo
