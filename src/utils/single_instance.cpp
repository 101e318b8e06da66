/*
 * Turns instance messages into length-prefixed JSON frames and back, and runs the background
 * thread that receives them. The decoder works on whatever has arrived so far, so a platform
 * reader appends to its buffer and calls it again while the state is INCOMPLETE. Listener::start
 * moves the endpoint left by the start-up check into m_thread, whose thread serves it until
 * cleanup stops and joins it.
 */
#include "utils/single_instance.h"

#include "utils/logging.h"
#include "utils/single_instance_platform.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>
#include <thread>

namespace tesselo {

namespace {

const Logger &logger()
{
    static const Logger l(QStringLiteral("Listener"));
    return l;
}

} // namespace

QByteArray encode_instance_message(const InstanceMessage &message)
{
    QJsonValue payload;
    switch (message.kind) {
    case InstanceMessage::Kind::PING:
        payload = QStringLiteral("ping");
        break;
    case InstanceMessage::Kind::OPEN:
        payload = QJsonArray::fromStringList(message.arguments);
        break;
    case InstanceMessage::Kind::STOP:
        payload = QJsonValue::Null;
        break;
    }
    // The outer array is there because a JSON document holds an array or object at its top, not a
    // bare text or null. Ping becomes ["ping"], 8 bytes, so the frame is 00 00 00 08 plus the
    // body, 12 bytes in all.
    const QByteArray body = QJsonDocument(QJsonArray{payload}).toJson(QJsonDocument::Compact);
    QByteArray frame(INSTANCE_FRAME_HEADER, '\0');
    qToBigEndian(quint32(body.size()), frame.data());
    return frame + body;
}

InstanceFrame decode_instance_frame(const QByteArray &bytes)
{
    InstanceFrame frame;
    if (bytes.size() < INSTANCE_FRAME_HEADER)
        return frame;
    const quint32 length = qFromBigEndian<quint32>(bytes.constData());
    // Tested before the body is waited for, so an oversized announcement is refused from its
    // header alone.
    if (length > INSTANCE_MESSAGE_MAX_SIZE) {
        frame.state = InstanceFrame::State::TOO_LONG;
        return frame;
    }
    // With a length of 8, 11 bytes are still incomplete and 12 are enough; bytes past the frame
    // are ignored.
    if (bytes.size() < INSTANCE_FRAME_HEADER + qint64(length))
        return frame;
    frame.state = InstanceFrame::State::DONE;
    const QJsonDocument doc =
        QJsonDocument::fromJson(bytes.mid(INSTANCE_FRAME_HEADER, int(length)));
    if (!doc.isArray() || doc.array().size() != 1)
        return frame;
    const QJsonValue payload = doc.array().first();
    if (payload.isNull()) {
        frame.message = InstanceMessage::stop();
    } else if (payload.isString() && payload.toString() == QLatin1String("ping")) {
        frame.message = InstanceMessage::ping();
    } else if (payload.isArray()) {
        QStringList arguments;
        for (const QJsonValue &v : payload.toArray()) {
            // One element that is not a text drops the whole list, so a partial command line is
            // never delivered.
            if (!v.isString())
                return frame;
            arguments << v.toString();
        }
        frame.message = InstanceMessage::open(arguments);
    }
    return frame;
}

struct Listener::Thread
{
    ListeningEndpointPtr endpoint;
    std::thread thread;
};

Listener::Listener(QObject *parent)
    : QObject(parent)
{}

Listener::~Listener()
{
    cleanup();
}

void Listener::start()
{
    if (m_thread)
        return;
    ListeningEndpointPtr endpoint = take_listening_endpoint();
    if (!endpoint) {
        logger().warning(QStringLiteral("Couldn't start single instance listener"));
        return;
    }
    m_thread = std::make_unique<Thread>();
    m_thread->endpoint = std::move(endpoint);
    const QString name = listening_endpoint_name(*m_thread->endpoint);
    // The thread keeps this reference, so the endpoint must stay in m_thread until the join.
    ListeningEndpoint &ep = *m_thread->endpoint;
    m_thread->thread = std::thread([this, &ep, name] {
        logger().debug(QStringLiteral("Instance socket listening at %1").arg(name));
        serve_listening_endpoint(ep, [this](const InstanceMessage &message) {
            if (message.kind == InstanceMessage::Kind::PING) {
                logger().debug(QStringLiteral("Received ping from another instance"));
            } else if (message.kind == InstanceMessage::Kind::OPEN &&
                       !message.arguments.isEmpty()) {
                // Emitted from this thread; the receivers live on the main thread.
                Q_EMIT open_files(message.arguments);
            }
        });
    });
}

bool Listener::is_running() const
{
    return m_thread != nullptr;
}

void Listener::cleanup()
{
    if (!m_thread)
        return;
    logger().debug(QStringLiteral("Terminating instance socket"));
    send_instance_message(listening_endpoint_name(*m_thread->endpoint), InstanceMessage::stop());
    // Should the path lead elsewhere by now, the stop message would never arrive: the thread is
    // woken directly as well, so closing the window cannot hang here.
    wake_listening_endpoint(*m_thread->endpoint);
    // Joined before the reset: the thread still uses the endpoint, and destroying a joinable
    // std::thread terminates the program.
    m_thread->thread.join();
    m_thread.reset();
}

} // namespace tesselo
