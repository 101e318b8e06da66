#pragma once
// The three resolvers behind the resolver interface: the live-stream extractor (streamlink), the
// video-site extractor (yt-dlp), both run as processes with JSON output, and the URL played as it
// is. Each fetches every piece of information at most once.

#include "models/stream.h"
#include "params/constants.h"
#include "utils/url_resolve/resolver_errors.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <memory>
#include <optional>

namespace tesselo {

class ResolverBase
{
public:
    ResolverBase(QString url, CancelFlag cancel)
        : m_url(std::move(url))
        , m_cancel(std::move(cancel))
    {}
    virtual ~ResolverBase() = default;
    virtual QString title() = 0;
    virtual bool is_live() = 0;
    virtual Streams streams() = 0;
    // Title, streams, then the live flag (cached by then).
    ResolvedVideo resolve();
    const QString &url() const { return m_url; }

protected:
    QString m_url;
    CancelFlag m_cancel;
};

class DirectResolver final : public ResolverBase
{
public:
    using ResolverBase::ResolverBase;
    static bool is_able_to_handle(const QString &) { return true; }
    QString title() override { return m_url; }
    bool is_live() override;
    Streams streams() override;

private:
    std::optional<bool> m_is_live;
};

// Protocol of an HLS stream: the live extractor's own HLS client for a live stream when the
// setting allows it, else the playlist rewritten by the proxy.
QString hls_protocol(bool is_live, bool hls_via_live_extractor);

// streamlink: plugin lookup with --can-handle-url, streams with --json.
class LiveExtractorResolver final : public ResolverBase
{
public:
    static constexpr const char *TAG = "live";
    using ResolverBase::ResolverBase;
    static bool is_able_to_handle(const QString &url, const CancelFlag &cancel = {});
    QString title() override;
    bool is_live() override;
    Streams streams() override;

    // The conversion of a --json answer (for the suites' recorded answers). `order` is the member
    // order of its "streams"; NoResolverPlugin when it names an error or has no streams.
    struct Answer
    {
        QString plugin;
        QString title;
        std::vector<std::pair<QString, QJsonObject>> streams; // without "best" and "worst"
    };
    static Answer parse_answer(const QByteArray &json);
    static Streams convert(const Answer &answer, bool is_live, bool hls_via_live_extractor);
    // The probe's target: the last stream's URL and whether it is HLS.
    static std::optional<std::pair<QString, bool>> live_probe_target(const Answer &answer);

private:
    const Answer &answer();
    std::optional<Answer> m_answer;
    std::optional<bool> m_is_live;
    std::optional<Streams> m_streams;
};

// yt-dlp: information with --dump-single-json, without downloading.
class SiteExtractorResolver final : public ResolverBase
{
public:
    static constexpr const char *TAG = "site";
    using ResolverBase::ResolverBase;
    // Every http(s) URL is suitable for yt-dlp's generic module, so this asks no process.
    static bool is_able_to_handle(const QString &url);
    QString title() override;
    bool is_live() override;
    Streams streams() override;

    // Turns an extractor failure (exit code and error output) into the failure kinds.
    [[noreturn]] static void raise_failure(const QByteArray &error_output);
    // The main formats and the audio formats of an information record; NoResolverPlugin for a
    // direct link, BadURLException when nothing is usable.
    struct Formats
    {
        QJsonArray main;
        QJsonArray audio;
    };
    static Formats choose_formats(const QJsonObject &info);
    static Streams convert(const QJsonObject &info, const Formats &formats, bool is_live,
                           bool hls_via_live_extractor);

private:
    const QJsonObject &info();
    const Formats &formats();
    std::optional<QJsonObject> m_info;
    std::optional<Formats> m_formats;
    std::optional<bool> m_is_live;
    std::optional<Streams> m_streams;
};

// Display names of the resolvers in status texts.
QString resolver_display_name(URLResolver resolver);

} // namespace tesselo
