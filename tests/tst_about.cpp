// The language table, the language list of the settings dialog and the About dialog.
#include "dialogs/about_dialog.h"
#include "main/startup.h"
#include "params/env.h"
#include "params/languages.h"
#include "widgets/language_list.h"
#include "widgets/status.h"

#include "test_main.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace tesselo;

namespace {
// Returns the link targets in document order, duplicates included. The pattern takes only an
// anchor whose sole attribute is a double-quoted href, so the link counts and comparisons below
// also depend on how the program spells its tags.
QStringList hrefs(const QString &html)
{
    QStringList found;
    // Static, so the expression is compiled on the first call only.
    static const QRegularExpression anchor(QStringLiteral("<a href=\"([^\"]*)\">"));
    for (auto it = anchor.globalMatch(html); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

// A row with two translators, for the tests that need credits. The first name holds characters
// HTML must escape: "Anne <A&B>" has to come out as "Anne &lt;A&amp;B&gt;". The completion of 100
// keeps a percentage out of the row's text.
Language with_translators()
{
    return {QStringLiteral("fr_FR"),
            100,
            {{QStringLiteral("Anne <A&B>"), QStringLiteral("https://example.org/anne")},
             {QStringLiteral("Luc"), QStringLiteral("https://example.org/luc")}}};
}
} // namespace

// QtTest runs the slots in the order of their declaration. The fake extractors stay silent until
// extractor_versions_arrive_later creates "go", so a test that needs unanswered extractors must
// stand before that one. The temporary folder is a member because PATH points into it for the
// whole run.
class tst_About : public QObject
{
    Q_OBJECT
    QTemporaryDir m_bin;

private slots:
    // Runs once, before the first test. If a check in here fails, QtTest skips all the tests.
    void initTestCase()
    {
        init_resources();
        // Fixed versions let attributions_text expect "VLC 3.0.99" whatever is installed on the
        // machine.
        set_vlc_versions(QStringLiteral("3.0.99"), QStringLiteral("3.0.99"));
        // Extractors of our own on PATH, which answer only once the file "go" exists, as slow
        // as the test wants them to be.
        const struct
        {
            const char *program;
            const char *answer;
        } fakes[] = {{"streamlink", "streamlink 9.9.9"}, {"yt-dlp", "2099.01.01"}};
        for (const auto &fake : fakes) {
            QFile script(m_bin.filePath(QString::fromLatin1(fake.program)));
            QVERIFY(script.open(QIODevice::WriteOnly));
            // Both markers are filled by one arg call, which replaces them in a single pass, so a
            // "%2" inside the folder's path would stay as it is. The single quotes in the script
            // keep a path with spaces in one piece.
            script.write(
                QStringLiteral("#!/bin/sh\nwhile [ ! -e '%1' ]; do sleep 0.05; done\n"
                               "echo '%2'\n")
                    .arg(m_bin.filePath(QStringLiteral("go")), QString::fromLatin1(fake.answer))
                    .toUtf8());
            script.close();
            // A newly written file is not executable, and a search along PATH would pass over it.
            QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
        }
        // The folder goes in front, so the fakes win over installed programs of the same names.
        // The old PATH stays behind it because the scripts call sleep.
        qputenv("PATH", m_bin.path().toLocal8Bit() + ':' + qgetenv("PATH"));
    }

    // Every row: in code order, a native name and country, and a flag the resources can draw.
    void language_table()
    {
        const QList<Language> &table = languages();
        // A new language changes this number and the row count in language_list.
        QCOMPARE(table.size(), 14);
        QStringList codes;
        for (const Language &language : table) {
            codes << language.code;
            QVERIFY2(!language.title_native().isEmpty(), qPrintable(language.code));
            QVERIFY2(!language.country_native().isEmpty(), qPrintable(language.code));
            // The renderer is invalid both when the path leads to no file and when the file is not
            // a drawable SVG.
            QSvgRenderer flag(language.icon_path());
            QVERIFY2(flag.isValid(), qPrintable(language.icon_path()));
        }
        // Sorting a copy and comparing shows both lists on a failure, where a check of
        // neighbouring pairs would not.
        QStringList sorted = codes;
        sorted.sort();
        QCOMPARE(codes, sorted);
        // English is the sources' language; the others are as complete as their catalogues.
        QCOMPARE(find_language(QStringLiteral("en_US"))->completion, 100);
        for (const Language &language : table)
            if (language.code != DEFAULT_LANGUAGE)
                QCOMPARE(language.completion, catalogue_completion(language.code));
        // Without authors English gets no translator line in its row and no entry in the credits,
        // which row_text and attributions_text rely on.
        QVERIFY(find_language(QStringLiteral("en_US"))->authors.isEmpty());
        QCOMPARE(find_language(QStringLiteral("de_DE"))->title_native(), QStringLiteral("Deutsch"));
        QCOMPARE(find_language(QStringLiteral("de_DE"))->country_native(),
                 QStringLiteral("Deutschland"));
        // Qt gives "français" in lower case.
        QCOMPARE(find_language(QStringLiteral("fr_FR"))->title_native(),
                 QStringLiteral("Français"));
    }

    // Each run of letters gets a capital first letter and small letters after it.
    void title_case_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one word") << "español"
                                  << "Español";
        // Shows both directions: the capitals of "ESTADOS" are lowered after the first letter, and
        // the small "u" is raised.
        QTest::newRow("several words") << "ESTADOS unidos"
                                       << "Estados Unidos";
        QTest::newRow("after a hyphen") << "saint-pierre"
                                        << "Saint-Pierre";
        // The digit ends the run that "a" began, so "b" starts a new one and is raised as well.
        QTest::newRow("digits break runs") << "a1b"
                                           << "A1B";
        // Characters that have no case come back unchanged.
        QTest::newRow("no case") << "中文"
                                 << "中文";
    }
    void title_case()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The namespace is needed: inside this slot the plain name would find the slot itself,
        // which takes no argument.
        QCOMPARE(tesselo::title_case(text), expected);
    }

    // Only a locale that is itself a code of the table is kept. Another country's variant of a
    // listed language falls back to en_US, not to its relative: de_AT does not become de_DE.
    void locale_default_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German in Germany") << "de_DE"
                                           << "de_DE";
        QTest::newRow("German in Austria") << "de_AT"
                                           << "en_US";
        QTest::newRow("Portuguese in Portugal") << "pt_PT"
                                                << "en_US";
        QTest::newRow("Brazil") << "pt_BR"
                                << "pt_BR";
        QTest::newRow("British English") << "en_GB"
                                         << "en_US";
        // A locale without a language or country part takes the same fallback.
        QTest::newRow("C locale") << "C"
                                  << "en_US";
    }
    void locale_default()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(language_for_locale(locale), expected);
    }

    void row_text()
    {
        // A copy, so that changing the completion leaves the shared table alone for the other
        // tests.
        Language hu = *find_language(QStringLiteral("hu_HU"));
        // Below 100 the row ends in the percentage, here "[52 %]"; at 100 the whole bracket
        // disappears.
        hu.completion = 52;
        QCOMPARE(language_row_text(hu),
                 QStringLiteral("<p><b>Magyar</b> (Magyarország) [52 %]</p>"));
        hu.completion = 100;
        QCOMPARE(language_row_text(hu), QStringLiteral("<p><b>Magyar</b> (Magyarország)</p>"));
        // With no authors there is a single paragraph without a margin style.
        const QString en = language_row_text(*find_language(QStringLiteral("en_US")));
        QCOMPARE(en, QStringLiteral("<p><b>American English</b> (United States)</p>"));
        // Translators add a second paragraph and give the first one a bottom margin. The names are
        // escaped and joined by a comma.
        const QString fr = language_row_text(with_translators());
        QCOMPARE(fr,
                 QStringLiteral("<p style='margin-bottom: 5px;'><b>Français</b> (France)</p>"
                                "<p style='margin: 0;'>Author: "
                                "<a href=\"https://example.org/anne\">Anne &lt;A&amp;B&gt;</a>, "
                                "<a href=\"https://example.org/luc\">Luc</a></p>"));
    }

    // The check mark follows the current row; an unknown code leaves the choice alone.
    void language_list()
    {
        LanguageList list;
        for (const Language &language : languages())
            list.add_language_row(language);
        QCOMPARE(list.count(), 14);
        // Filling the list selects nothing: the value is an empty optional until a code is set.
        QVERIFY(!list.value());
        // Collects the codes of all rows with a mark, so a mark left behind on an earlier row
        // would show up too. The list is never shown here, and isVisible would be false for every
        // mark; isVisibleTo asks whether the mark would show if the list did.
        const auto visible_marks = [&list] {
            QStringList marked;
            // Each item keeps its language code under Qt::UserRole.
            for (int row = 0; row < list.count(); ++row)
                if (list.row_widget(row)->checkmark()->isVisibleTo(&list))
                    marked << list.item(row)->data(Qt::UserRole).toString();
            return marked;
        };
        QVERIFY(visible_marks().isEmpty());
        list.setValue(QStringLiteral("ja_JP"));
        QCOMPARE(list.value(), std::optional<QString>(QStringLiteral("ja_JP")));
        QCOMPARE(visible_marks(), QStringList{QStringLiteral("ja_JP")});
        list.setValue(QStringLiteral("de_DE"));
        QCOMPARE(visible_marks(), QStringList{QStringLiteral("de_DE")});
        // No fallback here, unlike language_for_locale: de_AT is not in the table, so de_DE stays
        // chosen and marked.
        list.setValue(QStringLiteral("de_AT"));
        QCOMPARE(list.value(), std::optional<QString>(QStringLiteral("de_DE")));
        QCOMPARE(visible_marks(), QStringList{QStringLiteral("de_DE")});
        QCOMPARE(list.row_widget(0)->checkmark()->size(), QSize(36, 36));
        QVERIFY(list.row_widget(0)->text_label()->openExternalLinks());
    }

    void attribution_entry_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("title_line");
        QTest::newRow("with version") << "3.003"
                                      << "<b>Hack Font 3.003</b>";
        // The column type is QString, so a null string stands for an absent version and is turned
        // into nullopt below.
        QTest::newRow("without version") << QString() << "<b>Hack Font</b>";
    }
    void attribution_entry()
    {
        QFETCH(QString, version);
        QFETCH(QString, title_line);
        const Attribution entry{QStringLiteral("Hack Font"),
                                version.isNull() ? std::nullopt : std::optional<QString>(version),
                                QStringLiteral("Source Foundry"), QStringLiteral("MIT License"),
                                QStringLiteral("https://sourcefoundry.org/hack/")};
        // In the expected text arg replaces only %1; the percent sign in "130%;" is not followed
        // by a digit and stays.
        QCOMPARE(attribution_html(entry),
                 QStringLiteral("<p style=\"line-height: 130%;\">%1<br>"
                                "<a href=\"https://sourcefoundry.org/hack/\">Source Foundry</a><br>"
                                "<i>Licensed under</i><br>MIT License</p>")
                     .arg(title_line));
    }

    // Sections in order; only languages with translators are credited.
    void attributions_text()
    {
        // A copy of the table plus the row with two translators. The later count of exactly two
        // links holds only while the table's own languages have no authors with links; crediting a
        // translator there means changing that count.
        QList<Language> table = languages();
        table.append(with_translators());
        const QString html = attributions_html(component_attributions(), table);
        const QStringList headings = {
            QStringLiteral("<h3>Core</h3>"), QStringLiteral("<h3>Libraries</h3>"),
            QStringLiteral("<h3>Graphics</h3>"), QStringLiteral("<h3>Translations</h3>")};
        int at = 0;
        for (const QString &heading : headings) {
            // Each search starts at the heading found before, so a heading out of order is not
            // found. indexOf then gives -1, which is below any value of at, and the check fails.
            // After the loop, at is the position of the Translations heading.
            const int found = html.indexOf(heading, at);
            QVERIFY2(found >= at, qPrintable(heading));
            at = found;
        }
        QVERIFY(html.startsWith(QStringLiteral("<style>")));
        QVERIFY(html.contains(QStringLiteral("<b>Qt %1</b>").arg(QString::fromLatin1(qVersion()))));
        QVERIFY(html.contains(QStringLiteral("<b>VLC 3.0.99</b>")));
        QVERIFY(html.contains(QStringLiteral("<b>Hack Font 3.003</b>")));
        // The text stops short of a version for the two extractors, since the fakes have not
        // answered at this point.
        QVERIFY(html.contains(QStringLiteral("<b>Streamlink")));
        QVERIFY(html.contains(QStringLiteral("<b>yt-dlp")));
        // The HTTP libraries of the stream proxy, with their versions and licences.
        QVERIFY(html.contains(QRegularExpression(QStringLiteral(
            "<b>libcurl \\d+\\.\\d+[^<]*</b>.*?<i>Licensed under</i><br>curl License"))));
        QVERIFY(html.contains(QRegularExpression(QStringLiteral(
            "<b>cpp-httplib \\d+\\.\\d+[^<]*</b>.*?<i>Licensed under</i><br>MIT License"))));
        // From the last heading to the end, so links of the components are not counted as
        // translators.
        const QString translations = html.mid(at);
        QVERIFY(!translations.contains(QStringLiteral("English")));
        QCOMPARE(hrefs(translations).size(), 2);
        QVERIFY(translations.contains(QStringLiteral(
            "<b>Français</b><br>(France)<br><a href=\"https://example.org/anne\">")));
        for (const QString &href : hrefs(html))
            QVERIFY2(href.startsWith(QStringLiteral("https://")), qPrintable(href));
    }

    // The dialog shows without waiting for the extractors, which start slowly; their versions
    // are filled in when they answer.
    void extractor_versions_arrive_later()
    {
        AboutDialog dialog;
        dialog.show();
        QTextBrowser *browser = dialog.attributions_browser();
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Streamlink")));
        // This cannot race with the scripts: they loop until "go" exists, and it is created only
        // below.
        QVERIFY(!browser->toPlainText().contains(QStringLiteral("9.9.9")));
        // An empty file is enough, as the scripts test only for its existence. It stays for the
        // rest of the run.
        QFile go(m_bin.filePath(QStringLiteral("go")));
        QVERIFY(go.open(QIODevice::WriteOnly));
        go.close();
        // Keeps the event loop turning while it polls, so the dialog can take in the answers. Both
        // versions must be there in the same look.
        QTRY_VERIFY_WITH_TIMEOUT(
            browser->toPlainText().contains(QStringLiteral("Streamlink 9.9.9")) &&
                browser->toPlainText().contains(QStringLiteral("yt-dlp 2099.01.01")),
            10000);
        // A later dialog has them at once.
        AboutDialog again;
        // Checked without waiting, so the versions must outlive the dialog that first asked for
        // them.
        QVERIFY(again.attributions_browser()->toPlainText().contains(
            QStringLiteral("Streamlink 9.9.9")));
    }

    void dialog()
    {
        AboutDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));
        QCOMPARE(dialog.logo_label()->size(), QSize(250, 250));
        // The argument selects the overload that returns the pixmap by value instead of a pointer.
        QVERIFY(!dialog.logo_label()->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(dialog.name_label()->text(), app::DISPLAY_NAME);
        QVERIFY(dialog.name_label()->font().bold());
        QCOMPARE(dialog.name_label()->font().pointSize(), 16);
        QCOMPARE(dialog.version_label()->text(), QStringLiteral("version ") + app::VERSION);
        QCOMPARE(dialog.caption_label()->text(), QStringLiteral("This software was built using:"));

        const QString info = dialog.info_label()->text();
        // The order counts as well: licence, homepage, bug tracker.
        QCOMPARE(hrefs(info),
                 (QStringList{app::LICENSE_URL, app::HOMEPAGE_URL, app::BUGTRACKER_URL}));
        // A brace left in the text would be a {NAME} placeholder nobody filled in.
        QVERIFY(!info.contains(QLatin1Char('{')));
        QVERIFY(
            info.contains(QStringLiteral("Please send any suggestions and bug reports <a href=\"") +
                          app::BUGTRACKER_URL + QStringLiteral("\">here</a>.</p>")));
        QVERIFY(dialog.info_label()->openExternalLinks());

        QTextBrowser *browser = dialog.attributions_browser();
        QVERIFY(browser->openExternalLinks());
        // Minimum and maximum height are both 200, which fixes the height, while the width may
        // grow beyond 350.
        QCOMPARE(browser->minimumSize(), QSize(350, 200));
        QCOMPARE(browser->maximumHeight(), 200);
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Licensed under")));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it, at the end.
TESSELO_TEST_MAIN(tst_About)
#include "tst_about.moc"
