#pragma once
// Holds off the screen saver and display sleep while videos play, through the system's own
// facility: a desktop D-Bus service on Linux, power and system-parameter calls on Windows, an
// IOKit power assertion on macOS. One object per main window, used on the main thread only.

#include <QtGlobal>
#include <functional>
#include <memory>

namespace tesselo {

class KeepAwake
{
public:
    // Tells the desktop which window asks (an X11 window id, 0 when there is none).
    using WindowId = std::function<quint32()>;

    // The variant of this system.
    static std::unique_ptr<KeepAwake> create(WindowId window_id = {});
    virtual ~KeepAwake() = default;

    // Takes the inhibition; nothing when it is already held.
    void screensaver_off();
    // Gives it back; nothing when none is held.
    void screensaver_on();
    bool is_screensaver_off() const { return m_is_screensaver_off; }

protected:
    // Called only when the state asks for it; they set m_is_screensaver_off as the system's
    // answer allows.
    virtual void inhibit() = 0;
    virtual void uninhibit() = 0;

    bool m_is_screensaver_off = false;
};

} // namespace tesselo
