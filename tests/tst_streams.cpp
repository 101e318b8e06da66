// Stream records and the quality rule, resolver patterns and the order of resolvers, and the
// conversion of recorded extractor answers (the cases a local server cannot produce).
#include "models/resolver_pattern_match.h"
#include "models/stream.h"
#include "utils/url_resolve/ordered_json.h"
#include "utils/url_resolve/resolvers.h"

#include "test_main.h"

#include <QFile>
#include <QJsonDocument>
#include <QtTest>

using namespace tesselo;

namespace {

// Builds a plain video record for the rule tests: direct protocol, not audio only, no session and
// no audio group, so that two such records differ only in their address.
Stream video(const QString &url)
{
    return Stream{url, stream_protocol::DIRECT, false, std::nullopt, nullptr};
}

// Same as video() except for the audio-only flag, which is what the quality rule has to go by,
// since names may mislead.
Stream audio(const QString &url)
{
    return Stream{url, stream_protocol::DIRECT, true, std::nullopt, nullptr};
}

// "v:360p,v:480p,a:audio" -> streams of those kinds in that order.
Streams make_streams(const QString &spec)
{
    Streams s;
    // Splitting an empty text gives one empty part, which would put a stream with an empty name
    // into the set; an empty spec must give an empty set.
    if (spec.isEmpty())
        return s;
    for (const QString &part : spec.split(QLatin1Char(','))) {
        // The two characters of the kind mark are cut off: "v:720p60" becomes the name "720p60". A
        // name in a spec cannot hold a comma.
        const QString name = part.mid(2);
        // The name serves as the address too, so each stream of a spec has its own. A part without
        // "a:" in front counts as video.
        s.set(name, part.startsWith(QLatin1String("a:")) ? audio(name) : video(name));
    }
    return s;
}

QByteArray recorded(const QString &name)
{
    // TESSELO_TEST_DATA has to be a string literal, as it is joined to the folder name when
    // compiling.
    QFile f(QStringLiteral(TESSELO_TEST_DATA "/extractors/") + name);
    // QVERIFY returns without a value and so cannot stand in a function that returns the bytes. A
    // missing file therefore ends the whole run with its name instead of failing one case.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing recorded answer %s", qPrintable(name));
    return f.readAll();
}

// Lists the names in the order the set iterates, which lets a test check the order as well as the
// content.
QStringList names_of(const Streams &s)
{
    QStringList out;
    for (const auto &[name, stream] : s)
        out << name;
    return out;
}

} // namespace

// Qt Test runs each private slot as a case. A slot named like another with "_data" added fills the
// table for it: the other slot is run once per row and reads the columns with QFETCH, so the names
// and types of the columns must agree in both.
class tst_Streams : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Qt derives default settings and data locations from these two names, so they are set
        // here, before the first case runs.
        QCoreApplication::setOrganizationName(QStringLiteral("korvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tesselo"));
    }

    void by_quality_data()
    {
        // A row gives a set in the form make_streams reads, the quality asked for, and the name of
        // the stream that must be chosen.
        QTest::addColumn<QString>("streams");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("expected");
        // 720p60 is in the set on purpose: its name is not "720p", so a request for 720p can find
        // it only by its number of lines.
        const QString four = QStringLiteral("v:360p,v:480p,v:720p60,v:1080p");
        QTest::newRow("720p takes 720p60") << four << "720p"
                                           << "720p60";
        QTest::newRow("exact 1080p") << four << "1080p"
                                     << "1080p";
        // With no stream of 2160 lines, the next lower one is taken, here 1080p.
        QTest::newRow("2160p falls to 1080p") << four << "2160p"
                                              << "1080p";
        // Nothing is as low as 144 lines. The answer is the best stream, not the nearest one,
        // which would be 360p.
        QTest::newRow("below all gives best") << four << "144p"
                                              << "1080p";
        QTest::newRow("best") << four << "best"
                              << "1080p";
        QTest::newRow("worst") << four << "worst"
                               << "360p";
        // Without an audio stream both audio words end at the best video. The worst_audio_only row
        // below therefore expects 1080p and not 360p.
        QTest::newRow("best_audio_only without audio") << four << "best_audio_only"
                                                       << "1080p";
        QTest::newRow("worst_audio_only without audio") << four << "worst_audio_only"
                                                        << "1080p";
        // "audio" is neither a stream's name nor a quality word nor a resolution, and such a
        // request gives the best stream.
        QTest::newRow("unknown word") << four << "audio"
                                      << "1080p";
        // A full match of the name goes before the comparison of numbers: 1080p is taken although
        // 1080p60 has the same number and stands later.
        QTest::newRow("same number: later wins") << "v:720p,v:1080p,v:1080p60"
                                                 << "1080p"
                                                 << "1080p";
        // "1080" is no stream's name, so the number decides. Two streams have it, and the later
        // one in the set is expected.
        QTest::newRow("same number, not exact") << "v:720p,v:1080p,v:1080p60"
                                                << "1080"
                                                << "1080p60";
        // When no name gives a resolution, the last stream of the set is the answer.
        QTest::newRow("unknown resolutions") << "v:mystery,v:Unknown 2"
                                             << "720p"
                                             << "Unknown 2";
        // In a set of audio streams alone the order ranks them: the last is the best and the first
        // the worst. A resolution, as in the 720p row below, gives the last as well.
        QTest::newRow("audio only set: best") << "a:a0,a:a1"
                                              << "best"
                                              << "a1";
        QTest::newRow("audio only set: worst") << "a:a0,a:a1"
                                               << "worst"
                                               << "a0";
        QTest::newRow("audio only set: 720p") << "a:a0,a:a1"
                                              << "720p"
                                              << "a1";
        // The audio stream's name contains 720p but must not be taken for a picture of 720 lines,
        // so the request falls to the 360p video.
        QTest::newRow("audio never by resolution") << "v:360p,a:720p audio"
                                                   << "720p"
                                                   << "360p";
        QTest::newRow("best_audio_only") << "v:360p,a:a0,a:a1"
                                         << "best_audio_only"
                                         << "a1";
        QTest::newRow("worst_audio_only") << "v:360p,a:a0,a:a1"
                                          << "worst_audio_only"
                                          << "a0";
        // Asking by exact name reaches an audio stream even where videos are present.
        QTest::newRow("stream name") << "v:360p,a:a0,a:a1"
                                     << "a0"
                                     << "a0";
        // A set with a single stream gives that stream for a resolution and, in the next row, for
        // an audio word too.
        QTest::newRow("single generic") << "v:generic"
                                        << "720p"
                                        << "generic";
        QTest::newRow("single generic, audio code") << "v:generic"
                                                    << "worst_audio_only"
                                                    << "generic";
    }
    void by_quality()
    {
        QFETCH(QString, streams);
        QFETCH(QString, quality);
        QFETCH(QString, expected);
        const auto entry = make_streams(streams).by_quality(quality);
        // No row has an empty set, so there must be an entry in each; the check also guards the
        // access below.
        QVERIFY(entry);
        QCOMPARE(entry->first, expected);
    }

    // The stream a cell of so many lines asks for: the lowest at least as tall, else the tallest;
    // none when no name tells its lines.
    void for_height_data()
    {
        QTest::addColumn<QString>("streams");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("expected");
        // The audio stream gives no line count and must not be chosen, whatever the height asked
        // for.
        const QString four = QStringLiteral("v:360p,v:480p,v:720p60,v:1080p,a:audio_only");
        QTest::newRow("small cell") << four << 200 << "360p";
        QTest::newRow("exact") << four << 480 << "480p";
        // One line more than 480 already rules out 480p: the next taller stream, 720p60, is taken
        // rather than the nearest.
        QTest::newRow("between") << four << 481 << "720p60";
        QTest::newRow("taller than all") << four << 2000 << "1080p";
        QTest::newRow("no line counts") << QStringLiteral("v:high,v:low") << 300 << QString();
    }
    void for_height()
    {
        QFETCH(QString, streams);
        QFETCH(int, lines);
        QFETCH(QString, expected);
        const auto entry = make_streams(streams).for_height(lines);
        // An empty name stands for "no entry", which is what the row without line counts expects.
        QCOMPARE(entry ? entry->first : QString(), expected);
    }

    void records_are_values()
    {
        // Both dictionaries get the same two headers in opposite order. Equality and hash must not
        // depend on the order of insertion, or equal records would be told apart.
        HashableDict a{{QStringLiteral("Cookie"), QStringLiteral("c")}};
        a.insert(QStringLiteral("Referer"), QStringLiteral("r"));
        HashableDict b{{QStringLiteral("Referer"), QStringLiteral("r")}};
        b.insert(QStringLiteral("Cookie"), QStringLiteral("c"));
        const Stream x{QStringLiteral("u"), stream_protocol::HTTP, false,
                       StreamSessionOpts{QStringLiteral("site-x"), a}, nullptr};
        Stream y{QStringLiteral("u"), stream_protocol::HTTP, false,
                 StreamSessionOpts{QStringLiteral("site-x"), b}, nullptr};
        QCOMPARE(x, y);
        QCOMPARE(x.value_hash(), y.value_hash());
        // A single header value changed deep inside the session has to show in both the comparison
        // and the hash. x has to keep its old value for this to hold.
        y.session->session_headers->insert(QStringLiteral("Cookie"), QStringLiteral("d"));
        QVERIFY(x != y);
        QVERIFY(x.value_hash() != y.value_hash());
        // An audio group is part of the value.
        Stream z = x;
        // Only z gets the group; x, from which it was copied, stays without one.
        z.audio_tracks = std::make_shared<Streams>(make_streams(QStringLiteral("a:a0")));
        QVERIFY(z != x);
        QVERIFY(z.value_hash() != x.value_hash());
        // Taking the group away gives a record equal to x again, so the group was the only
        // difference.
        QCOMPARE(z.without_audio_tracks(), x);
        // Sets compare and hash without regard to order; setting a name keeps its place.
        Streams s1 = make_streams(QStringLiteral("v:360p,v:720p"));
        const Streams s2 = make_streams(QStringLiteral("v:720p,v:360p"));
        QCOMPARE(s1, s2);
        QCOMPARE(s1.value_hash(), s2.value_hash());
        // Setting a name that is already there replaces the stream but keeps its position: 360p
        // stays first and has the new address.
        s1.set(QStringLiteral("360p"), video(QStringLiteral("other")));
        QCOMPARE(names_of(s1), QStringList({"360p", "720p"}));
        QCOMPARE(s1.at(QStringLiteral("360p")).url, QStringLiteral("other"));
    }

    void pattern_match_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("match");
        const QString host = QStringLiteral("wildcard_host");
        // "*." covers the domain itself and subdomains at any depth, as this row and the next
        // show.
        QTest::newRow("*. domain itself")
            << "*.example.com" << host << "https://example.com/v" << true;
        QTest::newRow("*. deep subdomain")
            << "*.example.com" << host << "https://a.b.example.com/v" << true;
        // The text before the domain has to end in a dot: "badexample.com" ends in "example.com"
        // but is another domain.
        QTest::newRow("*. other domain")
            << "*.example.com" << host << "https://badexample.com/v" << false;
        QTest::newRow("**. not the domain")
            << "**.example.com" << host << "https://example.com/v" << false;
        QTest::newRow("**. subdomain")
            << "**.example.com" << host << "https://www.example.com/" << true;
        // The port is not part of the host that is compared, and neither is the path.
        QTest::newRow("plain host only")
            << "example.com" << host << "https://example.com:8080/x" << true;
        QTest::newRow("plain host not sub")
            << "example.com" << host << "https://w.example.com/" << false;
        QTest::newRow("host lower-cased")
            << "example.com" << host << "https://EXAMPLE.com/" << true;
        // User name and password before the @ are cut off as well, so they cannot hide the host
        // from the pattern.
        QTest::newRow("user info ignored")
            << "example.com" << host << "https://user:pw@example.com/" << true;
        QTest::newRow("set") << "ex[a-c]mple.com" << host << "https://exbmple.com/" << true;
        // [!a] takes one character other than "a", and "example" has an "a" in that place.
        QTest::newRow("negated set") << "ex[!a]mple.com" << host << "https://example.com/" << false;
        // The first star takes "a.example/x", slash included, and the second takes "1".
        QTest::newRow("url wildcard, * crosses slashes") << "https://*/live/*"
                                                         << "wildcard_url"
                                                         << "https://a.example/x/live/1" << true;
        // A wildcard has to cover the address to its end; the "/1" left after "/live" makes this
        // one fail.
        QTest::newRow("url wildcard whole text") << "https://*/live"
                                                 << "wildcard_url"
                                                 << "https://a.example/live/1" << false;
        // The question mark stands for one character, here the "s" of https.
        QTest::newRow("url wildcard ?") << "http?://x.example/"
                                        << "wildcard_url"
                                        << "https://x.example/" << true;
        // A regular expression has to match from the first character but may stop before the end.
        // That is why "twitch" alone, in the next row, does not match.
        QTest::newRow("regex at start") << "https://tw"
                                        << "regex"
                                        << "https://twitch.example/a" << true;
        QTest::newRow("regex not inside") << "twitch"
                                          << "regex"
                                          << "https://twitch.example/a" << false;
        // A pattern of spaces alone counts as empty and matches no address.
        QTest::newRow("blank never") << "   " << host << "https://example.com/" << false;
        // The pattern would cover any address, so it is the type alone that keeps the row from
        // matching.
        QTest::newRow("disabled never") << "*"
                                        << "disabled"
                                        << "https://example.com/" << false;
    }
    void pattern_match()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, type);
        QFETCH(QString, url);
        QFETCH(bool, match);
        // The type in a row must be a text the enum knows, as the result of the lookup is
        // dereferenced without a check. The resolver is the same in each row because matching is
        // the only thing tested.
        const ResolverPattern p{pattern, *enum_from_text<ResolverPatternType>(type),
                                URLResolver::DIRECT};
        QCOMPARE(is_match(p, url), match);
    }

    // A regular expression written into the settings file by hand that does not compile is a
    // row that never matches: the rows after it still do, and other addresses are unaffected.
    void bad_regex_never_matches()
    {
        ResolverPatterns patterns;
        // The broken row stands between two good ones, so that addresses can be tried that are
        // decided before it and after it.
        patterns.items = {
            {QStringLiteral("x.example"), ResolverPatternType::WILDCARD_HOST, URLResolver::DIRECT},
            {QStringLiteral("(unclosed"), ResolverPatternType::REGEX, URLResolver::DIRECT},
            {QStringLiteral("z.example"), ResolverPatternType::WILDCARD_HOST,
             URLResolver::LIVE_EXTRACTOR}};
        QCOMPARE(get_resolver(patterns, QStringLiteral("https://x.example/")),
                 std::optional<URLResolver>(URLResolver::DIRECT));
        // This address passes all three rows and matches none, which gives no resolver at all
        // rather than a default.
        QCOMPARE(get_resolver(patterns, QStringLiteral("https://y.example/")),
                 std::optional<URLResolver>());
        // Only a search that goes on past the broken row gets here. The different resolver shows
        // that the third row answered.
        QCOMPARE(get_resolver(patterns, QStringLiteral("https://z.example/")),
                 std::optional<URLResolver>(URLResolver::LIVE_EXTRACTOR));
    }

    void resolver_order_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("patterns"); // "type|pattern|resolver;..."
        QTest::addColumn<QString>("priority");
        QTest::addColumn<QString>("expected");
        const QString none;
        const QString url = QStringLiteral("https://live.example/channel");
        // The preferred resolver comes first and the other two follow in the fixed order
        // live_extractor, site_extractor, direct.
        QTest::newRow("default") << url << none << "live_extractor"
                                 << "live_extractor,site_extractor,direct";
        QTest::newRow("site first") << url << none << "site_extractor"
                                    << "site_extractor,live_extractor,direct";
        QTest::newRow("direct first") << url << none << "direct"
                                      << "direct,live_extractor,site_extractor";
        // A matching row puts its own resolver at the front; the priority then no longer counts,
        // but the other resolvers remain as fallbacks.
        QTest::newRow("pattern overrides priority") << url << "wildcard_host|live.example|direct"
                                                    << "live_extractor"
                                                    << "direct,live_extractor,site_extractor";
        QTest::newRow("pattern for another host") << url << "wildcard_host|other.example|direct"
                                                  << "site_extractor"
                                                  << "site_extractor,live_extractor,direct";
        // The disabled row is passed over in spite of its star. "*channel" covers the whole
        // address and decides, so the regex row, which would match too, is not used.
        QTest::newRow("first matching row wins")
            << url << "disabled|*|direct;wildcard_url|*channel|site_extractor;regex|https|direct"
            << "live_extractor"
            << "site_extractor,live_extractor,direct";
        // For a video page of a designated site the list has one entry: neither the matching row
        // nor the priority adds a resolver or changes it.
        QTest::newRow("designated site alone") << "https://www.youtube.com/watch?v=abc"
                                               << "wildcard_host|*.youtube.com|live_extractor"
                                               << "direct"
                                               << "site_extractor";
        QTest::newRow("designated short link") << "https://youtu.be/abc" << none << "direct"
                                               << "site_extractor";
        // The host alone does not make an address designated. This page is no video, so the usual
        // order applies.
        QTest::newRow("designated site, other page")
            << "https://www.youtube.com/about" << none << "direct"
            << "direct,live_extractor,site_extractor";
    }
    void resolver_order()
    {
        QFETCH(QString, url);
        QFETCH(QString, patterns);
        QFETCH(QString, priority);
        QFETCH(QString, expected);
        ResolverPatterns list;
        // Empty parts are skipped so that a case without patterns gives an empty list and not a
        // row with missing fields.
        for (const QString &row : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList f = row.split(QLatin1Char('|'));
            // The table text has the type first, while the record takes the pattern first, hence
            // the indexes 1, 0, 2.
            list.items.push_back({f.at(1), *enum_from_text<ResolverPatternType>(f.at(0)),
                                  *enum_from_text<URLResolver>(f.at(2))});
        }
        QStringList got;
        // The namespace is needed: inside the class the plain name would find this test slot and
        // not the function under test.
        for (URLResolver r :
             tesselo::resolver_order(url, list, *enum_from_text<URLResolver>(priority)))
            got << enum_text(r);
        QCOMPARE(got.join(QLatin1Char(',')), expected);
    }

    void member_order_is_kept()
    {
        // QJsonObject sorts its keys, so the order has to be read from the text itself. The sample
        // has the things that could mislead such a reader: an escaped quote in a key, brackets and
        // a comma inside strings, nested objects, and a key "a" both outside and inside "streams".
        const QByteArray json = "{\"a\": {\"x\": 1}, \"streams\": {\"z\\\"q\": {\"k\": [1, "
                                "{\"}\": 2}]}, \"b\": \"s,}\", \"a\": null}, \"c\": 3}";
        QCOMPARE(*object_member_order(json, QStringLiteral("streams")),
                 QStringList({"z\"q", "b", "a"}));
        // A top level that is no object, and a text that breaks off inside the member, both give
        // no list instead of a partial one.
        QVERIFY(!object_member_order("[1]", QStringLiteral("streams")));
        QVERIFY(!object_member_order("{\"streams\": [", QStringLiteral("streams")));
    }

    void live_answer_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("is_live");
        QTest::addColumn<bool>("via_live");
        QTest::addColumn<QString>("expected"); // name=protocol[:audio][+group names];...
        // For a recording the HLS streams go through the proxy; plain HTTP stays as it is, here
        // and in the rows below.
        QTest::newRow("names, recorded") << "live_names.json" << false << true
                                         << "360p=hls_proxy;720p=http;audio_only=hls_proxy:audio";
        QTest::newRow("names, live")
            << "live_names.json" << true << true << "360p=hls;720p=http;audio_only=hls:audio";
        // Being live is not enough for direct HLS: without the live client the result is the same
        // as for a recording.
        QTest::newRow("names, live without the live client")
            << "live_names.json" << true << false
            << "360p=hls_proxy;720p=http;audio_only=hls_proxy:audio";
        // A video with a separate audio group needs the proxy even when live. The tracks are
        // offered as streams of their own too: the groups list three entries, Audio 0 being in
        // both, but only two "Audio Only" streams come out.
        QTest::newRow("muxed") << "live_muxed.json" << true << true
                               << "360p=hls;720p=hls_proxy+Audio 0,Audio 1;1080p=hls_proxy+Audio 0;"
                                  "Audio Only 0=hls:audio;Audio Only 1=hls:audio";
    }
    void live_answer()
    {
        QFETCH(QString, file);
        QFETCH(bool, is_live);
        QFETCH(bool, via_live);
        QFETCH(QString, expected);
        const auto answer = LiveExtractorResolver::parse_answer(recorded(file));
        const Streams streams = LiveExtractorResolver::convert(answer, is_live, via_live);
        QStringList got;
        for (const auto &[name, s] : streams) {
            QString text = name + QLatin1Char('=') + s.protocol;
            if (s.is_audio_only)
                text += QStringLiteral(":audio");
            if (s.audio_tracks) {
                text += QLatin1Char('+') + names_of(*s.audio_tracks).join(QLatin1Char(','));
                // The tracks inside a group go through the proxy as the video does, although the
                // same audio offered alone is plain HLS in a live answer.
                for (const auto &[n, track] : *s.audio_tracks) {
                    QCOMPARE(track.protocol, stream_protocol::HLS_PROXY);
                    QVERIFY(track.is_audio_only);
                }
            }
            QCOMPARE(s.session->service, QStringLiteral("live-examplelive"));
            got << text;
        }
        QCOMPARE(got.join(QLatin1Char(';')), expected);
    }

    void live_answer_details()
    {
        const auto answer = LiveExtractorResolver::parse_answer(recorded("live_muxed.json"));
        QCOMPARE(answer.title, QStringLiteral("Muxed channel"));
        const Streams s = LiveExtractorResolver::convert(answer, false, true);
        const Stream &hd = s.at(QStringLiteral("720p"));
        QCOMPARE(hd.url, QStringLiteral("https://cdn.example/720.m3u8"));
        // The same address must appear twice in the result: as a track in the group of the video
        // and as the stream "Audio Only 1".
        QCOMPARE(hd.audio_tracks->at(QStringLiteral("Audio 1")).url,
                 QStringLiteral("https://cdn.example/audio_de.m3u8"));
        QCOMPARE(s.at(QStringLiteral("Audio Only 1")).url,
                 QStringLiteral("https://cdn.example/audio_de.m3u8"));
        // The headers of the recorded answer have to travel with each stream's session, as here
        // for the muxed 720p.
        QCOMPARE(hd.session->session_headers->value(QStringLiteral("User-Agent")),
                 QStringLiteral("UA"));
        // The live probe looks at the best stream: the video rendition of the muxed 1080p.
        QCOMPARE(LiveExtractorResolver::live_probe_target(answer)->first,
                 QStringLiteral("https://cdn.example/1080.m3u8"));
        // An extractor error is no plugin for this URL: the next resolver is tried.
        QVERIFY_EXCEPTION_THROWN(LiveExtractorResolver::parse_answer(recorded("live_error.json")),
                                 NoResolverPlugin);
        // Text that is not JSON is a failure of the extractor itself, while a proper answer with
        // no streams, below, only means that this resolver has nothing for the address.
        QVERIFY_EXCEPTION_THROWN(LiveExtractorResolver::parse_answer("not json at all"),
                                 ExtractorError);
        QVERIFY_EXCEPTION_THROWN(LiveExtractorResolver::parse_answer("{\"streams\": {}}"),
                                 NoResolverPlugin);
    }

    void site_failures()
    {
        QVERIFY_EXCEPTION_THROWN(SiteExtractorResolver::raise_failure(recorded("site_offline.txt")),
                                 StreamOfflineError);
        QVERIFY_EXCEPTION_THROWN(
            SiteExtractorResolver::raise_failure(recorded("site_unsupported.txt")),
            NoResolverPlugin);
        // A page that is not found is treated like an unsupported address, not like a stream that
        // is offline.
        QVERIFY_EXCEPTION_THROWN(
            SiteExtractorResolver::raise_failure("ERROR: HTTP Error 404: Not Found"),
            NoResolverPlugin);
        // Without an error report the failure is not the extractor's usual one: it ends the
        // resolution.
        QVERIFY_EXCEPTION_THROWN(SiteExtractorResolver::raise_failure("Traceback (most recent"),
                                 ExtractorError);
        // An answer marked as direct means that the address is itself a media file, so this
        // resolver passes it on.
        QJsonObject direct{{QStringLiteral("direct"), true}};
        QVERIFY_EXCEPTION_THROWN(SiteExtractorResolver::choose_formats(direct), NoResolverPlugin);
        // The only format has an rtmp address, which cannot be used, so there is nothing to choose
        // from.
        QJsonObject nothing{
            {QStringLiteral("formats"),
             QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("rtmp://x/y")}}}}};
        QVERIFY_EXCEPTION_THROWN(SiteExtractorResolver::choose_formats(nothing), BadURLException);
    }

    void site_formats_data()
    {
        QTest::addColumn<bool>("is_live");
        QTest::addColumn<QString>("expected");
        // These six entries are the same for live and recorded. The 480p video stays on the proxy
        // even when live because it has an audio group; only the last entry, audio over HLS
        // without a group, changes its protocol.
        const QString common =
            QStringLiteral("480p [avc1 900kbps]=hls_proxy+Unknown 1 [mp4a];720p=http;"
                           "Unknown 1=http;mystery=http;Unknown 3 [aac]=http;"
                           "a-opus - audio only (medium) [opus 130kbps]=http:audio;");
        QTest::newRow("recorded") << false << common + "Unknown 5 [mp4a]=hls_proxy:audio";
        QTest::newRow("live") << true << common + "Unknown 5 [mp4a]=hls:audio";
    }
    void site_formats()
    {
        QFETCH(bool, is_live);
        QFETCH(QString, expected);
        const QJsonObject info = QJsonDocument::fromJson(recorded("site_formats.json")).object();
        // Choosing comes first and may throw; convert() then names the chosen formats and still
        // needs the whole answer.
        const auto formats = SiteExtractorResolver::choose_formats(info);
        const Streams streams = SiteExtractorResolver::convert(info, formats, is_live, true);
        QStringList got;
        for (const auto &[name, s] : streams) {
            QString text = name + QLatin1Char('=') + s.protocol;
            if (s.is_audio_only)
                text += QStringLiteral(":audio");
            if (s.audio_tracks)
                text += QLatin1Char('+') + names_of(*s.audio_tracks).join(QLatin1Char(','));
            QCOMPARE(s.session->service, QStringLiteral("site-examplesite"));
            got << text;
        }
        QCOMPARE(got.join(QLatin1Char(';')), expected);
        const Stream &opus =
            streams.at(QStringLiteral("a-opus - audio only (medium) [opus 130kbps]"));
        QCOMPARE(opus.session->session_headers->value(QStringLiteral("Referer")),
                 QStringLiteral("https://site.example/"));
    }

    void site_format_numbers_data()
    {
        // The columns hold JSON values and not numbers, so that a row can leave one out with a
        // null value or give one that fits no integer.
        QTest::addColumn<QJsonValue>("height");
        QTest::addColumn<QJsonValue>("tbr");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lines") << QJsonValue(720) << QJsonValue() << "720p [avc1]";
        // Fractions are cut, not rounded: 1080.5 gives 1080p and 900.7 gives 900kbps.
        QTest::newRow("lines and rate")
            << QJsonValue(1080.5) << QJsonValue(900.7) << "1080p [avc1 900kbps]";
        // Numbers no picture or stream has: left out of the name.
        QTest::newRow("negative height") << QJsonValue(-720) << QJsonValue() << "shown [avc1]";
        QTest::newRow("height beyond any count")
            << QJsonValue(1e300) << QJsonValue() << "shown [avc1]";
        // A bad rate drops only the rate: the height and the codec stay in the name.
        QTest::newRow("rate beyond any count")
            << QJsonValue(720) << QJsonValue(1e300) << "720p [avc1]";
        QTest::newRow("negative rate") << QJsonValue(720) << QJsonValue(-5) << "720p [avc1]";
    }
    void site_format_numbers()
    {
        QFETCH(QJsonValue, height);
        QFETCH(QJsonValue, tbr);
        QFETCH(QString, expected);
        // The name is built from the height, or from "format" if the height is unusable, then the
        // video codec up to its first dot: "avc1.64001f" becomes "avc1".
        const QJsonObject info{
            {QStringLiteral("formats"),
             QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("https://m/v.mp4")},
                                    {QStringLiteral("protocol"), QStringLiteral("https")},
                                    {QStringLiteral("vcodec"), QStringLiteral("avc1.64001f")},
                                    {QStringLiteral("acodec"), QStringLiteral("mp4a")},
                                    {QStringLiteral("format_id"), QStringLiteral("f1")},
                                    {QStringLiteral("format"), QStringLiteral("shown")},
                                    {QStringLiteral("height"), height},
                                    {QStringLiteral("tbr"), tbr}}}}};
        const Streams s = SiteExtractorResolver::convert(
            info, SiteExtractorResolver::choose_formats(info), false, true);
        QCOMPARE(names_of(s), QStringList{expected});
    }

    void video_only_without_audio_group()
    {
        // The format has a picture but no sound, and the answer has no audio format to join to it.
        const QJsonObject info{
            {QStringLiteral("extractor"), QStringLiteral("x")},
            {QStringLiteral("formats"),
             QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("https://m/v.m3u8")},
                                    {QStringLiteral("protocol"), QStringLiteral("m3u8_native")},
                                    {QStringLiteral("vcodec"), QStringLiteral("avc1")},
                                    {QStringLiteral("acodec"), QStringLiteral("none")},
                                    {QStringLiteral("format_note"), QStringLiteral("1080p")}}}}};
        const Streams s = SiteExtractorResolver::convert(
            info, SiteExtractorResolver::choose_formats(info), true, true);
        // The viewer has to learn from the name that there will be no sound.
        QCOMPARE(names_of(s), QStringList{"1080p (video only)"});
        // With no group to merge there is no need for the proxy, so the live stream stays plain
        // HLS.
        QCOMPARE(s.at(QStringLiteral("1080p (video only)")).protocol, stream_protocol::HLS);
    }
};

// None of the cases opens a window, so no GUI application is needed. The moc file has to be
// included after the class because the Q_OBJECT class is defined in this source file and not in a
// header.
TESSELO_TEST_GUILESS_MAIN(tst_Streams)
#include "tst_streams.moc"
