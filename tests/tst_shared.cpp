// Shared vocabulary: time texts, enumeration texts and the ordered JSON writer.
#include "models/shared_records.h"
#include "params/constants.h"
#include "utils/json.h"
#include "utils/qt_helpers.h"

#include "test_main.h"

#include <QtTest>

#include <limits>

using namespace tesselo;

// Pins the exact text that the shared helpers produce: durations, enumeration names and JSON. Qt
// Test runs the private slots one by one, and time_text once for each row its _data slot adds. The
// expected values are literal strings, so a change in padding, key order or number format fails
// here. JSON output is also fed to Qt's own parser, which checks it independently of the writer.
class tst_Shared : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Qt builds default settings and standard paths from these two names, so they are set
        // before the first test runs.
        QCoreApplication::setOrganizationName(QStringLiteral("korvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tesselo"));
    }

    void time_text_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<qint64>("max"); // 0: not given
        QTest::addColumn<bool>("strip");
        QTest::addColumn<QString>("expected");
        QTest::newRow("5") << 5LL << 0LL << false << "0:05";
        QTest::newRow("0") << 0LL << 0LL << false << "0:00";
        QTest::newRow("65") << 65LL << 0LL << false << "01:05";
        QTest::newRow("65 strip") << 65LL << 0LL << true << "1:05";
        QTest::newRow("3725") << 3725LL << 0LL << false << "01:02:05";
        QTest::newRow("3725 strip") << 3725LL << 0LL << true << "1:02:05";
        // The maximum sets the width: 300 seconds needs a minutes field, so 30 becomes 00:30,
        // while 4000 seconds passes an hour and gives 00:00:30.
        QTest::newRow("30 of 300") << 30LL << 300LL << false << "00:30";
        QTest::newRow("30 of 4000") << 30LL << 4000LL << false << "00:00:30";
        QTest::newRow("max below value ignored") << 4000LL << 30LL << false << "01:06:40";
        // 90000 is 86400 + 3600, so one day is split off and the remaining hour is written in
        // full. With under a minute left over, as in 86430, the rest takes the short form 0:30.
        QTest::newRow("90000") << 90000LL << 0LL << false << "1d 01:00:00";
        QTest::newRow("86430") << 86430LL << 0LL << false << "1d 0:30";
        QTest::newRow("86400") << 86400LL << 0LL << false << "1d 0:00";
    }
    void time_text()
    {
        QFETCH(qint64, seconds);
        QFETCH(qint64, max);
        QFETCH(bool, strip);
        QFETCH(QString, expected);
        // A zero in the table becomes an absent maximum, so no row can pass a real maximum of 0.
        const auto m = max ? std::optional<qint64>(max) : std::nullopt;
        QCOMPARE(get_time_txt(seconds, m, strip), expected);
    }

    void enumeration_texts()
    {
        QCOMPARE(enum_text(VideoDriver::VLC_HW_SP), QStringLiteral("vlc_hw_sp"));
        QCOMPARE(enum_text(AudioChannelMode::RSTEREO), QStringLiteral("rstereo"));
        QCOMPARE(enum_text(GridMode::AUTO_ROWS), QStringLiteral("auto_rows"));
        QCOMPARE(enum_text(URLResolver::SITE_EXTRACTOR), QStringLiteral("site_extractor"));
        QCOMPARE(enum_from_text<VideoTransform>(QStringLiteral("antitranspose")),
                 std::optional(VideoTransform::ANTITRANSPOSE));
        // Lookup is case-sensitive: the enumerator's own spelling yields no value.
        QVERIFY(!enum_from_text<VideoTransform>(QStringLiteral("ANTITRANSPOSE")));
        QCOMPARE(enum_index(AudioChannelMode::MONO), 7);
        QCOMPARE(enum_label(VideoRepeat::DIR_SHUFFLE), QStringLiteral("Directory (Shuffle)"));
        QCOMPARE(QT_ASPECT_MAP.at(VideoAspect::FIT), Qt::KeepAspectRatioByExpanding);
    }

    void json_writer()
    {
        // Keys must come out in the order given here, not sorted. The last character of the title
        // lies beyond 16 bits, so it is escaped as a surrogate pair, and 1.0 keeps its fraction
        // while the integer 3 has none.
        const json::Value v = json::Object{
            {"title", QStringLiteral("Caf\u00e9 \u2603 \U0001F600")},
            {"rate", 1.0},
            {"volume", 0.35},
            {"big", 1e16},
            {"small", 0.00001},
            {"n", 3},
            {"ok", true},
            {"none", nullptr},
            {"list", json::Array{1, "a\"b\\c\n"}},
        };
        QCOMPARE(v.dump(), QStringLiteral(
                               "{\"title\": \"Caf\\u00e9 \\u2603 \\ud83d\\ude00\", \"rate\": 1.0, "
                               "\"volume\": 0.35, \"big\": 1e+16, \"small\": 1e-05, \"n\": 3, "
                               "\"ok\": true, \"none\": null, \"list\": [1, \"a\\\"b\\\\c\\n\"]}"));
        // The sum is not exactly 0.3, and the text must keep enough digits to read back as the
        // same double.
        QCOMPARE(json::format_double(0.1 + 0.2), QStringLiteral("0.30000000000000004"));
        QCOMPARE(json::format_double(100.0), QStringLiteral("100.0"));
        QCOMPARE(json::format_double(-2.5), QStringLiteral("-2.5"));
    }

    void json_never_writes_non_finite_numbers()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // JSON has no literal for NaN or infinity, so null stands in, inside nested arrays too.
        const json::Value v =
            json::Object{{"a", nan}, {"b", inf}, {"c", -inf}, {"d", json::Array{nan}}};
        const QString text = v.dump();
        QCOMPARE(text, QStringLiteral("{\"a\": null, \"b\": null, \"c\": null, \"d\": [null]}"));
        // Every reader accepts what the writer writes.
        QJsonParseError error{};
        QJsonDocument::fromJson(text.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
    }

    void grid_state_json()
    {
        const GridState g(GridMode::AUTO_COLS, false, 3);
        QCOMPARE(g.to_json().dump(),
                 QStringLiteral("{\"mode\": \"auto_cols\", \"is_fit\": false, \"size\": 3}"));
        // The state goes through text and Qt's parser, so writer and reader must agree on key
        // names and value types.
        const auto back =
            GridState::from_json(QJsonDocument::fromJson(g.to_json().dump().toUtf8()).object());
        QVERIFY(back && *back == g);
        // An unknown mode, a fractional size or text for the flag gives no state at all.
        QVERIFY(!GridState::from_json(QJsonObject{{"mode", "diagonal"}}));
        QVERIFY(!GridState::from_json(QJsonObject{{"size", 1.5}}));
        QVERIFY(!GridState::from_json(QJsonObject{{"is_fit", "yes"}}));
    }
};

TESSELO_TEST_GUILESS_MAIN(tst_Shared)
#include "tst_shared.moc"
