// The translation catalogues against the sources: every text the sources mark is in every
// catalogue and translated, no catalogue keeps a text the sources dropped, and every translation
// keeps its source's placeholders and markup.
#include "params/languages.h"

#include "catalogues/catalogue.h"
#include "test_main.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace tesselo;

namespace {

const QString CATALOGUES = QStringLiteral(TESSELO_SOURCE_DIR "/src/resources/translations");

// The table's codes without the default language, whose texts are the sources' own and need no
// catalogue.
QStringList translated_codes()
{
    QStringList codes;
    for (const Language &language : languages())
        if (language.code != DEFAULT_LANGUAGE)
            codes << language.code;
    return codes;
}

// The placeholders of a text, sorted: %1 to %99 (also %L1), %v and {NAME}. %n is the plural's
// number and may be left out of a form that needs no digits ("one file").
QStringList placeholders(const QString &text)
{
    // "Zoom: %L1" gives "%L1" and "Zoom: %1" gives "%1", so losing the L counts as a difference.
    static const QRegularExpression re(QStringLiteral("%L?\\d+|%v|\\{[A-Za-z_]+\\}"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Sorted, because a translation may put its placeholders in another order. Repeats are kept,
    // so dropping one of two equal placeholders still shows.
    found.sort();
    return found;
}

// Whole tags with their attributes, sorted like the placeholders. simplified() evens out white
// space, so a line break inside a tag does not matter, but other quotes or another link target do.
QStringList tags(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("</?[A-Za-z][^>]*>"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured().simplified();
    found.sort();
    return found;
}

QString describe(const QString &code, const catalogue::Message &m)
{
    // One arg call fills all three markers in a single pass. Chained calls would also replace a
    // "%2" that came in with the source text.
    return QStringLiteral("%1 [%2] \"%3\"").arg(code, m.context, m.source.left(70));
}

// What is wrong with one catalogue's messages, one line each.
QStringList faults(const QString &code, const catalogue::Catalogue &cat)
{
    QStringList out;
    for (const catalogue::Message &m : cat.messages) {
        // Obsolete and unfinished messages give one line each and skip the comparisons, which
        // would only repeat that the translation is missing or out of use.
        if (!m.is_current()) {
            out << QStringLiteral("obsolete: ") + describe(code, m);
            continue;
        }
        if (!m.is_finished()) {
            out << QStringLiteral("unfinished: ") + describe(code, m);
            continue;
        }
        // A plural message has several translations, and each form is compared with the source on
        // its own. One message can therefore give several lines.
        for (const QString &t : m.translations) {
            if (placeholders(t) != placeholders(m.source))
                out << QStringLiteral("placeholders differ: %1 -> \"%2\"")
                           .arg(describe(code, m), t);
            if (tags(t) != tags(m.source))
                out << QStringLiteral("markup differs: %1 -> \"%2\"").arg(describe(code, m), t);
        }
        // Without %n the source has nowhere to show the number that selects the plural form.
        if (m.numerus && !m.source.contains(QLatin1String("%n")))
            out << QStringLiteral("plural without %n: ") + describe(code, m);
    }
    return out;
}

} // namespace

class tst_Catalogues : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // One catalogue per language of the table, for that language.
    void every_language_has_its_catalogue()
    {
        for (const QString &code : translated_codes()) {
            QString error;
            const auto cat = catalogue::read(QDir(CATALOGUES).filePath(code + ".ts"), &error);
            QVERIFY2(cat, qPrintable(code + ": " + error));
            // The language written inside the file must agree with its name; a catalogue copied
            // from another language and not adapted fails here.
            QCOMPARE(cat->language, code);
        }
        // The loop has found a file for each code, so equal counts mean there is no catalogue
        // without a language.
        QCOMPARE(QDir(CATALOGUES).entryList({QStringLiteral("*.ts")}).size(),
                 translated_codes().size());
    }

    // The catalogues as tools/update_catalogues.sh would leave them now: a text the sources
    // gained shows up unfinished, one they lost as obsolete.
    void catalogues_match_the_sources_and_are_translated()
    {
        // lupdate rewrites the files it is given. Working on copies keeps the test from changing
        // the source tree.
        QTemporaryDir dir;
        QStringList files;
        for (const QString &code : translated_codes()) {
            const QString copy = dir.filePath(code + ".ts");
            QVERIFY(QFile::copy(QDir(CATALOGUES).filePath(code + ".ts"), copy));
            // QFile::copy carries the permissions over, so a copy from a read-only source tree
            // could not be updated without this.
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            files << copy;
        }
        QProcess lupdate;
        // The folders "src" and "app" in the arguments are relative to this one.
        lupdate.setWorkingDirectory(QStringLiteral(TESSELO_SOURCE_DIR));
        // Puts error output into the same stream, so that readAll below shows it when the run
        // fails.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // All names after -ts are catalogues to update, so the copies have to come last.
        lupdate.start(QStringLiteral(TESSELO_LUPDATE),
                      QStringList{"-silent", "-locations", "none", "-source-language", "en_US",
                                  "src", "app", "-ts"} +
                          files);
        // Also false when the program could not be started at all.
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

        QStringList found;
        for (const QString &code : translated_codes()) {
            QString error;
            const auto cat = catalogue::read(dir.filePath(code + ".ts"), &error);
            QVERIFY2(cat, qPrintable(code + ": " + error));
            // Gathers the faults of all languages before failing, so one run shows the whole list.
            found << faults(code, *cat);
        }
        // Each on a line of its own: a message of the test framework is cut short.
        for (const QString &fault : found)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(found.isEmpty(),
                 qPrintable(QStringLiteral("%1 faults, listed above: run "
                                           "tools/update_catalogues.sh and translate what it "
                                           "leaves unfinished")
                                .arg(found.size())));
    }

    // The check itself: each kind of fault is found.
    void faults_are_found_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("fault");
        QTest::newRow("finished") << "Save {FILE_NAME}?"
                                  << "{FILE_NAME} speichern?" << QString() << QString();
        QTest::newRow("unfinished") << "Play" << QString() << "unfinished"
                                    << "unfinished";
        QTest::newRow("obsolete") << "Play"
                                  << "Abspielen"
                                  << "vanished"
                                  << "obsolete";
        QTest::newRow("placeholder lost") << "Do you want to overwrite {FILE_NAME}?"
                                          << "Überschreiben?" << QString() << "placeholders";
        QTest::newRow("placeholder renamed") << "Zoom: %L1"
                                             << "Zoom: %1" << QString() << "placeholders";
        QTest::newRow("markup lost") << "<p>VLC player is required!</p>"
                                     << "VLC wird benötigt!" << QString() << "markup";
        // Only the quotes differ, and {URL} is kept, so the placeholders agree and the markup
        // alone is reported.
        QTest::newRow("link target changed") << "<a href=\"{URL}\">here</a>"
                                             << "<a href='{URL}'>hier</a>" << QString() << "markup";
    }
    void faults_are_found()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QString, type);
        QFETCH(QString, fault);
        catalogue::Catalogue cat;
        catalogue::Message m;
        m.context = QStringLiteral("Test");
        m.source = source;
        m.type = type;
        // An empty column leaves the message with no translation at all, not with one empty text.
        if (!translation.isEmpty())
            m.translations << translation;
        cat.messages.push_back(m);
        const QStringList found = faults(QStringLiteral("de_DE"), cat);
        if (fault.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        else
            QVERIFY2(found.size() == 1 && found.first().startsWith(fault),
                     qPrintable(found.join(QLatin1Char('\n'))));
        // Completion goes by the message's type alone. With a single message it is 100 or 0, and a
        // row with lost placeholders still counts as complete.
        QCOMPARE(cat.completion(), type.isEmpty() ? 100 : 0);
    }
};

TESSELO_TEST_GUILESS_MAIN(tst_Catalogues)
#include "tst_catalogues.moc"
