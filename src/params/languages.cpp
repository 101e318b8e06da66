/*
 * Serves the table of interface languages, built on the first call and kept until the program
 * ends. Lookups compare the whole locale name, and a locale without a row falls back to
 * DEFAULT_LANGUAGE. Native names are asked of QLocale at each call, not stored in the rows.
 */
#include "params/languages.h"

#include <QLocale>

namespace tesselo {

QString title_case(const QString &text)
{
    QString out = text;
    bool in_word = false;
    for (QChar &ch : out) {
        if (ch.isLetter()) {
            ch = in_word ? ch.toLower() : ch.toUpper();
            in_word = true;
        } else {
            // A character that is not a letter ends the run, so "o'neil (usa)" becomes "O'Neil
            // (Usa)".
            in_word = false;
        }
    }
    return out;
}

QString Language::title_native() const
{
    return title_case(QLocale(code).nativeLanguageName());
}

QString Language::country_native() const
{
    return title_case(QLocale(code).nativeCountryName());
}

QString Language::icon_path() const
{
    return QStringLiteral(":/icons/flag_%1.svg").arg(code);
}

QStringList Language::author_links() const
{
    QStringList links;
    for (const LanguageAuthor &author : authors)
        links << QStringLiteral("<a href=\"%1\">%2</a>")
                     .arg(author.url.toHtmlEscaped(), author.name.toHtmlEscaped());
    return links;
}

const QList<Language> &languages()
{
    // No translator has been credited yet; a catalogue's translators are added to its row.
    static const QList<Language> table = [] {
        QList<Language> out;
        for (const char *code : {"ar_SA", "de_DE", "en_US", "es_ES", "fr_FR", "hu_HU", "it_IT",
                                 "ja_JP", "ko_KR", "nl_NL", "pl_PL", "pt_BR", "ru_RU", "zh_CN"}) {
            const QString c = QString::fromLatin1(code);
            // English is set to 100 directly, because a code without a catalogue counts as 0.
            out.append({c, c == DEFAULT_LANGUAGE ? 100 : catalogue_completion(c), {}});
        }
        return out;
    }();
    return table;
}

// The pointer leads into the static table, so it stays valid and must not be deleted; an unknown
// code gives null.
const Language *find_language(const QString &code)
{
    for (const Language &language : languages())
        if (language.code == code)
            return &language;
    return nullptr;
}

QString language_for_locale(const QString &locale_name)
{
    return find_language(locale_name) ? locale_name : DEFAULT_LANGUAGE;
}

QString get_system_language()
{
    return language_for_locale(QLocale::system().name());
}

} // namespace tesselo
