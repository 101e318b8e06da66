// A stand-in for the desktop's inhibition services, for tst_keep_awake: it takes the given
// service names on the session bus, answers only calls with each service's real method names
// and signatures, and prints every call on standard output, one line each:
//   Inhibit|<service>|<arguments...>|<cookie>
//   UnInhibit|<service>|<method>|<cookie>
//   Rejected|<service>|<method>|<signature>
// Usage: keep_awake_service [--fail] <service> <path> <app|session> [<service> <path> <style>]...
// "app" services take Inhibit(ss) and UnInhibit(u); "session" ones (the GNOME and MATE session
// managers) Inhibit(susu) and Uninhibit(u). With --fail every Inhibit is answered with an error.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

void print(const QStringList &fields)
{
    std::fputs(qPrintable(fields.join(QLatin1Char('|')) + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

class StandIn final : public QDBusVirtualObject
{
public:
    StandIn(QString service, bool session_style, bool fail)
        : m_service(std::move(service))
        , m_session_style(session_style)
        , m_fail(fail)
    {}

    QString introspect(const QString &) const override
    {
        const QString inhibit_args =
            m_session_style ? QStringLiteral("<arg type=\"s\" name=\"app_id\" direction=\"in\"/>"
                                             "<arg type=\"u\" name=\"toplevel_xid\" "
                                             "direction=\"in\"/>"
                                             "<arg type=\"s\" name=\"reason\" direction=\"in\"/>"
                                             "<arg type=\"u\" name=\"flags\" direction=\"in\"/>")
                            : QStringLiteral("<arg type=\"s\" name=\"application_name\" "
                                             "direction=\"in\"/>"
                                             "<arg type=\"s\" name=\"reason\" direction=\"in\"/>");
        return QStringLiteral("<interface name=\"%1\"><method name=\"Inhibit\">%2"
                              "<arg type=\"u\" name=\"cookie\" direction=\"out\"/></method>"
                              "<method name=\"%3\"><arg type=\"u\" name=\"cookie\" "
                              "direction=\"in\"/></method></interface>")
            .arg(m_service, inhibit_args, uninhibit_name());
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.interface() != m_service)
            return false; // introspection and the like are Qt's
        const QString member = message.member();
        const QString signature = message.signature();
        if (member == QLatin1String("Inhibit") &&
            signature == (m_session_style ? QLatin1String("susu") : QLatin1String("ss"))) {
            if (m_fail) {
                print({QStringLiteral("Failed"), m_service, member});
                connection.send(message.createErrorReply(QDBusError::AccessDenied,
                                                         QStringLiteral("Not allowed")));
                return true;
            }
            const uint cookie = m_next_cookie++;
            QStringList fields{QStringLiteral("Inhibit"), m_service};
            for (const QVariant &a : message.arguments())
                fields << a.toString();
            fields << QString::number(cookie);
            print(fields);
            connection.send(message.createReply(QVariant::fromValue(cookie)));
            return true;
        }
        if (member == uninhibit_name() && signature == QLatin1String("u")) {
            print({QStringLiteral("UnInhibit"), m_service, member,
                   QString::number(message.arguments().value(0).toUInt())});
            connection.send(message.createReply());
            return true;
        }
        print({QStringLiteral("Rejected"), m_service, member, signature});
        connection.send(message.createErrorReply(
            QDBusError::UnknownMethod,
            QStringLiteral("No method %1 with signature %2").arg(member, signature)));
        return true;
    }

private:
    QString uninhibit_name() const
    {
        return m_session_style ? QStringLiteral("Uninhibit") : QStringLiteral("UnInhibit");
    }

    QString m_service;
    bool m_session_style;
    bool m_fail;
    // Cookies of different services differ, so a test can tell whose cookie came back.
    uint m_next_cookie = 1000 + uint(qHash(m_service) % 1000) * 10;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool fail = args.removeAll(QStringLiteral("--fail")) > 0;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || args.isEmpty() || args.size() % 3 != 0) {
        std::fputs("keep_awake_service: no session bus or bad arguments\n", stderr);
        return 2;
    }
    std::vector<std::unique_ptr<StandIn>> objects;
    for (int i = 0; i < args.size(); i += 3) {
        auto object =
            std::make_unique<StandIn>(args[i], args[i + 2] == QLatin1String("session"), fail);
        if (!bus.registerVirtualObject(args[i + 1], object.get()) ||
            !bus.registerService(args[i])) {
            std::fputs("keep_awake_service: cannot register\n", stderr);
            return 2;
        }
        objects.push_back(std::move(object));
    }
    print({QStringLiteral("ready")});
    return app.exec();
}
