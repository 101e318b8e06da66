// Keep-awake on Windows: the calling thread's execution state (always the main thread) keeps
// the system and the display on, and the screen saver is switched off without touching the
// user's profile.
#include "utils/keep_awake_variants.h"

#include "utils/logging.h"

#include <windows.h>

namespace tesselo {

namespace {

class KeepAwakeWindows final : public KeepAwake
{
protected:
    void inhibit() override
    {
        m_logger.debug(QStringLiteral("Inhibiting screensaver"));
        ::SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED);
        if (::SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, 0, nullptr, 0) != 1)
            m_logger.warning(QStringLiteral("ON - SystemParametersInfo failed"));
        m_is_screensaver_off = true;
    }

    void uninhibit() override
    {
        m_logger.debug(QStringLiteral("UnInhibiting screensaver"));
        ::SetThreadExecutionState(ES_CONTINUOUS);
        if (::SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, 1, nullptr, 0) != 1)
            m_logger.warning(QStringLiteral("OFF - SystemParametersInfo failed"));
        m_is_screensaver_off = false;
    }

private:
    Logger m_logger{QStringLiteral("KeepAwake")};
};

} // namespace

std::unique_ptr<KeepAwake> make_keep_awake_windows()
{
    return std::make_unique<KeepAwakeWindows>();
}

} // namespace tesselo
