// libFuzzer target for the stream records read from the extractors' JSON: any bytes, as the
// answer of the live extractor (streamlink --json) and as the information record of the site
// extractor (yt-dlp --dump-single-json), become streams or the resolver's own failure; never a
// crash. Every quality code then picks a stream of a set that is not empty.
#include "fuzz_common.h"
#include "utils/url_resolve/resolvers.h"

#include <QJsonDocument>

using namespace tesselo;

namespace {

void choose_qualities(const Streams &streams)
{
    (void)streams.value_hash();
    if (streams.empty())
        return;
    QStringList codes{QStringLiteral("best"),
                      QStringLiteral("worst"),
                      QStringLiteral("best_audio_only"),
                      QStringLiteral("worst_audio_only"),
                      QStringLiteral("720p"),
                      QStringLiteral("0p"),
                      QStringLiteral("99999999999p")};
    for (const auto &entry : streams)
        codes << entry.first;
    for (const QString &code : codes) {
        const auto chosen = streams.by_quality(code);
        FUZZ_CHECK(chosen.has_value());
        FUZZ_CHECK(streams.contains(chosen->first));
        if (chosen->second.audio_tracks)
            (void)chosen->second.audio_tracks->best();
    }
}

void as_live_answer(const QByteArray &json)
{
    try {
        const LiveExtractorResolver::Answer answer = LiveExtractorResolver::parse_answer(json);
        FUZZ_CHECK(!answer.streams.empty());
        (void)LiveExtractorResolver::live_probe_target(answer);
        for (const bool live : {false, true})
            for (const bool via_extractor : {false, true})
                choose_qualities(LiveExtractorResolver::convert(answer, live, via_extractor));
    } catch (const NoResolverPlugin &) {
    } catch (const ExtractorError &) {
    }
}

void as_site_record(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return;
    const QJsonObject info = doc.object();
    try {
        const SiteExtractorResolver::Formats formats = SiteExtractorResolver::choose_formats(info);
        FUZZ_CHECK(!formats.main.isEmpty());
        for (const bool live : {false, true}) {
            const Streams streams = SiteExtractorResolver::convert(info, formats, live, true);
            FUZZ_CHECK(!streams.empty());
            choose_qualities(streams);
        }
    } catch (const NoResolverPlugin &) {
    } catch (const BadURLException &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::start_process(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const QByteArray json = fuzz::input_bytes(bytes, size);
    as_live_answer(json);
    as_site_record(json);
    return 0;
}
