#pragma once
// The user-interface languages: English plus the shipped translation catalogues, each with its
// native name, its flag and the people credited for the translation.

#include <QList>
#include <QString>
#include <QStringList>

namespace tesselo {

struct LanguageAuthor
{
    QString name;
    QString url;
};

struct Language
{
    QString code;         // Qt locale name, language_COUNTRY
    int completion = 100; // per cent of the interface texts translated
    QList<LanguageAuthor> authors;

    // The language's and the country's names in that language, as Qt's locale data gives them,
    // title-cased.
    QString title_native() const;
    QString country_native() const;
    QString icon_path() const; // ":/icons/flag_<code>.svg"
    // One HTML link per author, in list order; names and links are escaped.
    QStringList author_links() const;
};

inline const QString DEFAULT_LANGUAGE = QStringLiteral("en_US");

// Per cent of the interface texts a language's catalogue translates, as the build counted them; 0
// for a code without a catalogue.
int catalogue_completion(const QString &code);

// Ordered by code. English is the language of the sources and complete.
const QList<Language> &languages();
const Language *find_language(const QString &code);

// Every letter that begins a run of letters upper case, every other letter lower case.
QString title_case(const QString &text);

// The locale name when it is a row of the table, else en_US; no match by language alone, so
// German in Austria gives en_US.
QString language_for_locale(const QString &locale_name);
// The same for QLocale::system(); the default of player/language.
QString get_system_language();

} // namespace tesselo
