// Keep-awake on Linux: the first inhibition service the session bus offers. The freedesktop
// services take an application name and a reason; the GNOME and MATE session managers take an
// application id, a window id, a reason and flags, and their method to give back is Uninhibit.
#include "utils/keep_awake_variants.h"

#include "utils/logging.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <optional>

namespace tesselo {

namespace {

enum class InhibitStyle {
    APP_AND_REASON, // Inhibit(s application, s reason) -> u; UnInhibit(u)
    SESSION_MANAGER // Inhibit(s app_id, u toplevel_xid, s reason, u flags) -> u; Uninhibit(u)
};

struct InhibitService
{
    const char *name; // service and interface
    const char *path;
    InhibitStyle style;
};

const InhibitService SERVICES[] = {
    {"org.freedesktop.ScreenSaver", "/ScreenSaver", InhibitStyle::APP_AND_REASON},
    {"org.freedesktop.PowerManagement.Inhibit", "/org/freedesktop/PowerManagement",
     InhibitStyle::APP_AND_REASON},
    {"org.mate.SessionManager", "/org/mate/SessionManager", InhibitStyle::SESSION_MANAGER},
    {"org.gnome.SessionManager", "/org/gnome/SessionManager", InhibitStyle::SESSION_MANAGER},
};

// The session managers' flags: keep the system from suspending (4) and the session from being
// marked idle (8), which is what blanks the screen.
constexpr uint SESSION_INHIBIT_FLAGS = 4 | 8;

const QString APP_NAME = QStringLiteral("Tesselo");
const QString REASON = QStringLiteral("Playing media.");

class KeepAwakeLinux final : public KeepAwake
{
public:
    explicit KeepAwakeLinux(WindowId window_id)
        : m_window_id(std::move(window_id))
        , m_logger(QStringLiteral("KeepAwake"))
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            m_logger.warning(QStringLiteral("DBus failed to connect"));
            return;
        }
        for (const InhibitService &s : SERVICES) {
            const QString name = QString::fromLatin1(s.name);
            auto iface =
                std::make_unique<QDBusInterface>(name, QString::fromLatin1(s.path), name, bus);
            if (!iface->isValid()) {
                m_logger.debug(QStringLiteral("DBus interface %1 is not valid").arg(name));
                continue;
            }
            m_interface = std::move(iface);
            m_style = s.style;
            break;
        }
    }

protected:
    void inhibit() override
    {
        m_logger.debug(QStringLiteral("Inhibiting screensaver"));
        if (!m_interface) {
            m_logger.warning(QStringLiteral("DBus interface is not initialized"));
            return;
        }
        QDBusMessage reply;
        if (m_style == InhibitStyle::SESSION_MANAGER)
            reply =
                m_interface->call(QStringLiteral("Inhibit"), APP_NAME,
                                  m_window_id ? m_window_id() : 0u, REASON, SESSION_INHIBIT_FLAGS);
        else
            reply = m_interface->call(QStringLiteral("Inhibit"), APP_NAME, REASON);
        log_error(reply);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;
        m_cookie = reply.arguments().first().toUInt();
        m_logger.debug(QStringLiteral("New DBus Cookie: %1").arg(*m_cookie));
        m_is_screensaver_off = true;
    }

    void uninhibit() override
    {
        m_logger.debug(QStringLiteral("UnInhibiting screensaver"));
        if (!m_interface) {
            m_logger.warning(QStringLiteral("DBus interface is not initialized"));
            return;
        }
        if (!m_cookie) {
            m_logger.warning(QStringLiteral("DBus Cookie is empty"));
            return;
        }
        const QString method = m_style == InhibitStyle::SESSION_MANAGER
                                   ? QStringLiteral("Uninhibit")
                                   : QStringLiteral("UnInhibit");
        log_error(m_interface->call(method, uint(*m_cookie)));
        m_cookie.reset();
        m_is_screensaver_off = false;
    }

private:
    void log_error(const QDBusMessage &reply) const
    {
        if (reply.type() != QDBusMessage::ErrorMessage)
            return;
        m_logger.debug(QStringLiteral("DBUS Error: %1").arg(reply.errorName()));
        m_logger.debug(QStringLiteral("DBUS Error Message: %1").arg(reply.errorMessage()));
    }

    WindowId m_window_id;
    Logger m_logger;
    std::unique_ptr<QDBusInterface> m_interface;
    InhibitStyle m_style = InhibitStyle::APP_AND_REASON;
    std::optional<quint32> m_cookie;
};

} // namespace

std::unique_ptr<KeepAwake> make_keep_awake_linux(KeepAwake::WindowId window_id)
{
    return std::make_unique<KeepAwakeLinux>(std::move(window_id));
}

} // namespace tesselo
