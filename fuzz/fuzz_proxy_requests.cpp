// libFuzzer target for the requests the stream proxy reads: the input is a request's target and
// its header lines, as the HTTP server hands them to the proxy's route. The query decodes or is
// refused, the signature check answers, the kept headers are picked; never a crash. Two
// properties: pairs decoded from a query encode and decode again to themselves, and every local
// URL the proxy hands out for a stream decodes to that stream's URL and protocol with a
// signature the proxy accepts.
#include "fuzz_common.h"
#include "utils/stream_proxy/proxy_handlers.h"

using namespace tesselo;

namespace {

StreamProxyServer &server()
{
    static StreamProxyServer s; // binds a port; the loop is never started
    return s;
}

std::optional<std::map<QString, QString>> query_of(const QString &target)
{
    const int q = target.indexOf(QLatin1Char('?'));
    return form_decode(q < 0 ? QByteArray() : target.mid(q + 1).toLatin1());
}

void route_reads(const QByteArray &target, const QList<QByteArray> &header_lines)
{
    const int q = target.indexOf('?');
    const auto params = form_decode(q < 0 ? QByteArray() : target.mid(q + 1));
    if (params) {
        QString encoded;
        for (const auto &[name, value] : *params)
            encoded += form_encode(name) + QLatin1Char('=') + form_encode(value) + QLatin1Char('&');
        FUZZ_CHECK(form_decode(encoded.toLatin1()) == params);
        auto param = [&](const char *name) {
            const auto it = params->find(QString::fromLatin1(name));
            return it == params->end() ? QString() : it->second;
        };
        (void)server().get_session(param("session_id"));
        (void)server().get_stream(param("stream_id"));
        (void)server().is_signed(param("session_id"), param("protocol"), param("url"),
                                 param("sig"));
    }
    httplib::Request request;
    request.method = "GET";
    request.target = target.toStdString();
    for (const QByteArray &line : header_lines) {
        const int colon = line.indexOf(':');
        if (colon > 0)
            request.headers.emplace(line.left(colon).trimmed().toStdString(),
                                    line.mid(colon + 1).trimmed().toStdString());
    }
    for (const auto &[name, value] : proxy::kept_request_headers(request)) {
        FUZZ_CHECK(name.compare("host", Qt::CaseInsensitive) != 0);
        (void)value;
    }
}

// The URL as an extractor might name it: what the proxy hands out leads back to it.
void handed_out(const QByteArray &url_bytes)
{
    const QString url = QString::fromUtf8(url_bytes);
    // A text that UTF-8 cannot carry (a lone surrogate) never comes from the extractors' JSON.
    if (url.isEmpty() || url.toUtf8() != url_bytes)
        return;
    for (const QString &protocol : {stream_protocol::HTTP, stream_protocol::HLS_PROXY}) {
        Stream stream;
        stream.url = url;
        stream.protocol = protocol;
        stream.session = StreamSessionOpts{QStringLiteral("live-fuzz"), std::nullopt};
        const QString local = server().add_stream(stream);
        FUZZ_CHECK(local.startsWith(server().base_url() + QStringLiteral("/?")));
        const auto params = query_of(local);
        FUZZ_CHECK(params.has_value());
        FUZZ_CHECK(params->at(QStringLiteral("url")) == url);
        FUZZ_CHECK(params->at(QStringLiteral("protocol")) == protocol);
        FUZZ_CHECK(server().get_session(params->at(QStringLiteral("session_id"))) != nullptr);
        FUZZ_CHECK(server().is_signed(params->at(QStringLiteral("session_id")), protocol, url,
                                      params->at(QStringLiteral("sig"))));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::start_process(argc, argv);
    (void)server();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const QByteArray input = fuzz::input_bytes(bytes, size);
    QList<QByteArray> lines = input.split('\n');
    QByteArray target = lines.takeFirst();
    if (target.endsWith('\r'))
        target.chop(1);
    route_reads(target, lines);
    handed_out(target);
    return 0;
}
