#pragma once
// The About dialog: logo, name and version, the licence and where the source and the bug tracker
// are, and the credits for the components, graphics and translations the program is built from.

#include "params/languages.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QTextBrowser;

namespace tesselo {

struct Attribution
{
    QString title;
    std::optional<QString> version;
    QString author; // the text of the link to url
    QString license;
    QString url;
};

struct AttributionSection
{
    QString heading; // translated
    QList<Attribution> entries;
};

// Core, libraries and graphics with the versions found on this machine; the extractors' versions
// as far as their programs have answered (ask_extractor_versions).
QList<AttributionSection> component_attributions();
// Asks the extractor programs for their versions, once per process and without waiting; runs
// answered on the receiver's thread, while the receiver lives, each time one of them answers.
void ask_extractor_versions(QObject *receiver, const std::function<void()> &answered);

// One paragraph per credited component or per language with translators.
QString attribution_html(const Attribution &attribution);
QString translation_html(const Language &language);
// The whole credits text: the centring rule, then every section under its heading, and the
// translators of the given languages under "Translations" (languages without any are left out).
QString attributions_html(const QList<AttributionSection> &sections,
                          const QList<Language> &languages);

// The licence, source and bug-report paragraph, with the addresses filled in.
QString about_info_html();

class AboutDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);

    // Opens the dialog modally over parent and returns when it is closed.
    static void show_about(QWidget *parent);

    QLabel *logo_label() const { return m_logo; }
    QLabel *name_label() const { return m_name; }
    QLabel *version_label() const { return m_version; }
    QLabel *info_label() const { return m_info; }
    QLabel *caption_label() const { return m_caption; }
    QTextBrowser *attributions_browser() const { return m_attributions; }

private:
    void show_attributions();

    QLabel *m_logo;
    QLabel *m_name;
    QLabel *m_version;
    QLabel *m_info;
    QLabel *m_caption;
    QTextBrowser *m_attributions;
};

} // namespace tesselo
