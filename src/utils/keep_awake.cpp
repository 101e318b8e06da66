/*
 * Chooses the keep-awake variant at compile time and forwards a request to it only when the held
 * state would change. The variants set m_is_screensaver_off themselves, not the two public
 * methods. A request that leaves the flag unchanged therefore reaches the system again on the next
 * call.
 */
#include "utils/keep_awake.h"

#include "utils/keep_awake_variants.h"
#include "utils/logging.h"

namespace tesselo {

#if !defined(Q_OS_LINUX) && !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
namespace {

// Systems without a facility of their own: the state follows the calls, nothing else happens.
class KeepAwakeOther final : public KeepAwake
{
protected:
    void inhibit() override
    {
        Logger(QStringLiteral("KeepAwake"))
            .debug(QStringLiteral("Inhibiting screensaver not supported"));
        m_is_screensaver_off = true;
    }
    void uninhibit() override
    {
        Logger(QStringLiteral("KeepAwake"))
            .debug(QStringLiteral("UnInhibiting screensaver not supported"));
        m_is_screensaver_off = false;
    }
};

} // namespace
#endif

// Only the Linux variant uses the window id; elsewhere it is dropped, hence maybe_unused.
std::unique_ptr<KeepAwake> KeepAwake::create([[maybe_unused]] WindowId window_id)
{
#if defined(Q_OS_LINUX)
    return make_keep_awake_linux(std::move(window_id));
#elif defined(Q_OS_WIN)
    return make_keep_awake_windows();
#elif defined(Q_OS_MACOS)
    return make_keep_awake_macos();
#else
    return std::make_unique<KeepAwakeOther>();
#endif
}

void KeepAwake::screensaver_off()
{
    if (!m_is_screensaver_off)
        inhibit();
}

void KeepAwake::screensaver_on()
{
    if (m_is_screensaver_off)
        uninhibit();
}

} // namespace tesselo
