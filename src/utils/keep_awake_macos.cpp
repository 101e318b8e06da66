// Keep-awake on macOS: an IOKit power assertion that keeps the system from idling into sleep.
#include "utils/keep_awake_variants.h"

#include "utils/logging.h"

#include <IOKit/pwr_mgt/IOPMLib.h>
#include <optional>

namespace tesselo {

namespace {

class KeepAwakeMacOS final : public KeepAwake
{
protected:
    void inhibit() override
    {
        m_logger.debug(QStringLiteral("Inhibiting screensaver"));
        IOPMAssertionID id = 0;
        const IOReturn result = ::IOPMAssertionCreateWithName(
            kIOPMAssertionTypeNoIdleSleep, kIOPMAssertionLevelOn, CFSTR("Playing media"), &id);
        if (result == kIOReturnSuccess)
            m_assertion = id;
        else
            m_assertion.reset();
        // Held even when the assertion failed: giving back then only warns.
        m_is_screensaver_off = true;
    }

    void uninhibit() override
    {
        m_logger.debug(QStringLiteral("UnInhibiting screensaver"));
        if (!m_assertion) {
            m_logger.warning(QStringLiteral("Assertion ID is empty"));
            return;
        }
        ::IOPMAssertionRelease(*m_assertion);
        m_assertion.reset();
        m_is_screensaver_off = false;
    }

private:
    Logger m_logger{QStringLiteral("KeepAwake")};
    std::optional<IOPMAssertionID> m_assertion;
};

} // namespace

std::unique_ptr<KeepAwake> make_keep_awake_macos()
{
    return std::make_unique<KeepAwakeMacOS>();
}

} // namespace tesselo
