/*
 * Builds the About window and the HTML it shows, and finds out the extractors' versions by running
 * their programs in the background. The versions sit in one static table that outlives any dialog:
 * ask_extractor_versions fills it and component_attributions reads it. A dialog first shows the
 * credits with what the table holds, then asks, and builds the whole credits text again when a
 * program finishes. The table has no lock, so its users must stay on one thread with a running
 * event loop.
 */
#include "dialogs/about_dialog.h"

#include "params/env.h"
#include "utils/qt_helpers.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <curl/curl.h>
#include <elfutils/libdwfl.h>
#include <httplib.h>

namespace tesselo {

namespace {

// In logical pixels; render_logo multiplies it by the screen's ratio.
constexpr int LOGO_SIZE = 250;
const QString LOGO_PATH = QStringLiteral(":/icons/main_ico_big.svg");
const QString HOSTING_NAME = QStringLiteral("tesselo.korvane.org");

// One extractor's version, asked of its program once per process.
struct ExtractorQuery
{
    QString program;
    std::optional<QString> version;
    // Becomes null by itself once the finished process is deleted.
    QPointer<QProcess> running;
    // Kept apart from version, because a failed query is answered too, with version left absent.
    bool answered = false;
};

// The live-stream extractor first, then the video-site one. Entries never move.
std::array<ExtractorQuery, 2> &extractor_queries()
{
    // component_attributions picks entries by index, so the order matters. The handlers of a
    // running process hold references into this array, so it must stay static and of fixed size.
    static std::array<ExtractorQuery, 2> queries{
        {{QStringLiteral("streamlink"), {}, {}, false}, {QStringLiteral("yt-dlp"), {}, {}, false}}};
    return queries;
}

// The last word of the first line of "<program> --version" ("streamlink 5.2.1", "2023.03.04");
// absent when the program failed or was stopped for taking too long.
std::optional<QString> read_version(QProcess &process)
{
    // A process killed by the timeout ends with CrashExit and is caught here; the exit code means
    // something only after a normal exit.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    const QString first_line =
        QString::fromUtf8(process.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
    // simplified() drops a trailing carriage return or space, after which the last field would be
    // empty. "streamlink 5.2.1" gives "5.2.1"; "2023.03.04" has no space and is taken whole.
    const QString word = first_line.simplified().section(QLatin1Char(' '), -1);
    if (word.isEmpty())
        return std::nullopt;
    return word;
}

constexpr int VERSION_TIMEOUT_MS = 5000;

QPixmap render_logo(qreal ratio)
{
    // At a ratio of 1.5 the bitmap is 375 pixels wide and still takes up 250 logical pixels.
    const int side = qRound(LOGO_SIZE * ratio);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(LOGO_PATH);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    // Set only after painting: the rectangle above is in device pixels, and a painter opened on a
    // pixmap that already had the ratio would scale the drawing a second time.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

// The result is a snapshot: versions that arrive later appear only in a new call.
QList<AttributionSection> component_attributions()
{
    const auto &extractors = extractor_queries();
    const char *dw_version = dwfl_version(nullptr);
    const curl_version_info_data *curl = curl_version_info(CURLVERSION_NOW);
    // Qt, libcurl and libdw report the library loaded at run time, while CPPHTTPLIB_VERSION is
    // fixed when this code is compiled.
    return {
        {translate("AboutDialog", "Core"),
         {
             {QStringLiteral("Qt"), QString::fromLatin1(qVersion()), QStringLiteral("Qt Project"),
              QStringLiteral("GPL 2.0, GPL 3.0, and LGPL 3.0"),
              QStringLiteral("https://www.qt.io")},
             {QStringLiteral("VLC"), env().VLC_VERSION, QStringLiteral("VideoLAN"),
              QStringLiteral("GPL 2.0 or later"), QStringLiteral("https://www.videolan.org/vlc/")},
         }},
        {translate("AboutDialog", "Libraries"),
         {
             {QStringLiteral("Streamlink"), extractors[0].version,
              QStringLiteral("Streamlink Team"), QStringLiteral("BSD-2-Clause License"),
              QStringLiteral("https://streamlink.github.io")},
             {QStringLiteral("yt-dlp"), extractors[1].version, QStringLiteral("yt-dlp"),
              QStringLiteral("Unlicense License"),
              QStringLiteral("https://github.com/yt-dlp/yt-dlp")},
             {QStringLiteral("libcurl"),
              curl ? std::optional<QString>(QString::fromLatin1(curl->version)) : std::nullopt,
              QStringLiteral("Daniel Stenberg and contributors"), QStringLiteral("curl License"),
              QStringLiteral("https://curl.se/libcurl/")},
             {QStringLiteral("cpp-httplib"), QStringLiteral(CPPHTTPLIB_VERSION),
              QStringLiteral("Yuji Hirose"), QStringLiteral("MIT License"),
              QStringLiteral("https://github.com/yhirose/cpp-httplib")},
             {QStringLiteral("elfutils libdw"),
              dw_version ? std::optional<QString>(QString::fromLatin1(dw_version)) : std::nullopt,
              QStringLiteral("elfutils project"), QStringLiteral("LGPL 3.0 or later"),
              QStringLiteral("https://sourceware.org/elfutils/")},
             {QStringLiteral("backward-cpp"), std::nullopt,
              QStringLiteral("François-Xavier Bourlet"), QStringLiteral("MIT License"),
              QStringLiteral("https://github.com/bombela/backward-cpp")},
         }},
        {translate("AboutDialog", "Graphics"),
         {
             {QStringLiteral("Hack Font"), QStringLiteral("3.003"),
              QStringLiteral("Source Foundry"), QStringLiteral("MIT License"),
              QStringLiteral("https://sourcefoundry.org/hack/")},
         }},
    };
}

// Entries already answered cause no call of the callback, so the caller must show the known
// versions itself. Callers that come while a program is still running share its process.
void ask_extractor_versions(QObject *receiver, const std::function<void()> &answered)
{
    for (ExtractorQuery &query : extractor_queries()) {
        // A failure counts as an answer, so a program that is not installed is not tried again in
        // this process.
        if (query.answered)
            continue;
        if (!query.running) {
            // Owned by the application, so that an answer is kept when the asking dialog is
            // gone; a program that hangs is stopped.
            auto *process = new QProcess(QCoreApplication::instance());
            query.running = process;
            // Runs inside one of the process's own signals, so the process may only be deleted
            // later, from the event loop.
            auto done = [&query, process](std::optional<QString> version) {
                query.version = std::move(version);
                query.answered = true;
                process->deleteLater();
            };
            // Connected before the receiver's handler below: Qt calls handlers in the order of
            // connection, so the entry is already filled when the receiver reads it.
            QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished),
                             process, [done, process] { done(read_version(*process)); });
            QObject::connect(process, &QProcess::errorOccurred, process,
                             [done](QProcess::ProcessError error) {
                                 // A program that fails to start sends no finished signal, so it
                                 // is recorded here. Other errors, such as a crash, are followed
                                 // by finished and would otherwise be recorded twice.
                                 if (error == QProcess::FailedToStart)
                                     done(std::nullopt);
                             });
            // With the process as context, the timer does nothing once the process has been
            // deleted.
            QTimer::singleShot(VERSION_TIMEOUT_MS, process, [process] { process->kill(); });
            process->start(query.program, {QStringLiteral("--version")});
        }
        // The failure can be reported from within start(). The pointer is still set then, as the
        // deletion waits for the event loop, so the flag has to be tested too.
        if (!query.running || query.answered) // it could not start
            continue;
        // The connection ends with the receiver, while the process runs on and still fills the
        // table. A failed start does not come through here, but it leaves the version absent as
        // already shown.
        QObject::connect(query.running, qOverload<int, QProcess::ExitStatus>(&QProcess::finished),
                         receiver, [answered] { answered(); });
    }
}

QString attribution_html(const Attribution &attribution)
{
    // Without a version the trailing space is trimmed, so only the title remains.
    const QString title =
        (attribution.title + QLatin1Char(' ') + attribution.version.value_or(QString())).trimmed();
    // One arg() call with all the texts fills the places in a single pass, so a "%1" inside a
    // title is not taken for a place. Escaping covers double quotes as well, which keeps the url
    // within its attribute.
    return QStringLiteral("<p style=\"line-height: 130%;\"><b>%1</b><br><a href=\"%2\">%3</a>"
                          "<br><i>%4</i><br>%5</p>")
        .arg(title.toHtmlEscaped(), attribution.url.toHtmlEscaped(),
             attribution.author.toHtmlEscaped(),
             translate("AboutDialog", "Licensed under").toHtmlEscaped(),
             attribution.license.toHtmlEscaped());
}

QString translation_html(const Language &language)
{
    // The names are escaped, but the author links go in as they are and are read as markup.
    return QStringLiteral("<p style=\"line-height: 130%;\"><b>%1</b><br>(%2)<br>%3</p>")
        .arg(language.title_native().toHtmlEscaped(), language.country_native().toHtmlEscaped(),
             language.author_links().join(QStringLiteral("<br>")));
}

QString attributions_html(const QList<AttributionSection> &sections,
                          const QList<Language> &languages)
{
    QStringList parts{QStringLiteral("<style>p, h3 { text-align: center; }</style>")};
    for (const AttributionSection &section : sections) {
        parts << QStringLiteral("<h3>%1</h3>").arg(section.heading.toHtmlEscaped());
        for (const Attribution &attribution : section.entries)
            parts << attribution_html(attribution);
    }
    // This heading is written even when no language has authors.
    parts << QStringLiteral("<h3>%1</h3>")
                 .arg(translate("AboutDialog", "Translations").toHtmlEscaped());
    for (const Language &language : languages)
        if (!language.authors.isEmpty())
            parts << translation_html(language);
    return parts.join(QLatin1Char('\n'));
}

QString about_info_html()
{
    // The second text opens a paragraph that the third one closes, so translations must keep these
    // tags as well as the names in braces.
    const QString text =
        translate("AboutDialog",
                  "<p>This program is free software, released under the terms of the "
                  "<a href=\"{APP_LICENSE_URL}\">GNU General Public License version 3</a>.</p>") +
        translate(
            "AboutDialog",
            "<p>The source code is available at <a href=\"{APP_URL}\">{APP_HOSTING}</a>.<br>") +
        translate("AboutDialog", "Please send any suggestions and bug reports "
                                 "<a href=\"{APP_BUGTRACKER_URL}\">here</a>.</p>");
    // Filled after translation, so the addresses are not part of the texts to translate. The
    // values are inserted without escaping.
    QString filled = text;
    filled.replace(QStringLiteral("{APP_LICENSE_URL}"), app::LICENSE_URL)
        .replace(QStringLiteral("{APP_URL}"), app::HOMEPAGE_URL)
        .replace(QStringLiteral("{APP_HOSTING}"), HOSTING_NAME)
        .replace(QStringLiteral("{APP_BUGTRACKER_URL}"), app::BUGTRACKER_URL);
    return filled;
}

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
    , m_logo(new QLabel(this))
    , m_name(new QLabel(app::DISPLAY_NAME, this))
    , m_version(new QLabel(this))
    , m_info(new QLabel(this))
    , m_caption(new QLabel(translate("AboutDialog", "This software was built using:"), this))
    , m_attributions(new QTextBrowser(this))
{
    setWindowTitle(translate("AboutDialog", "About", "Header"));

    auto *layout = new QVBoxLayout(this);
    // The dialog keeps to the size its contents ask for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);

    m_logo->setFixedSize(LOGO_SIZE, LOGO_SIZE);
    m_logo->setPixmap(render_logo(devicePixelRatioF()));
    auto *logo_row = new QHBoxLayout;
    logo_row->addStretch();
    logo_row->addWidget(m_logo);
    logo_row->addStretch();
    layout->addLayout(logo_row);

    QFont name_font = m_name->font();
    name_font.setBold(true);
    name_font.setPointSize(16);
    m_name->setFont(name_font);
    m_name->setTextFormat(Qt::PlainText);
    m_name->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_name);

    m_version->setTextFormat(Qt::PlainText);
    m_version->setText(translate("AboutDialog", "version {APP_VERSION}")
                           .replace(QStringLiteral("{APP_VERSION}"), app::VERSION));
    m_version->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_version);

    m_info->setTextFormat(Qt::RichText);
    m_info->setText(about_info_html());
    m_info->setAlignment(Qt::AlignCenter);
    m_info->setWordWrap(true);
    // Without this a click would only emit a signal and open nothing.
    m_info->setOpenExternalLinks(true);
    layout->addWidget(m_info);

    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setWordWrap(true);
    layout->addWidget(m_caption);

    // Otherwise the browser would try to load a clicked link as its own next page.
    m_attributions->setOpenExternalLinks(true);
    m_attributions->setMinimumSize(350, 200);
    // Equal to the minimum height, so the list stays 200 pixels high and longer credits scroll.
    m_attributions->setMaximumHeight(200);
    // Comes before the asking, so the credits are complete except for versions not yet known.
    show_attributions();
    layout->addWidget(m_attributions);
    // The extractors start Python, which takes a second or two: their versions are filled in
    // when they answer, and the dialog does not wait for them.
    ask_extractor_versions(this, [this] { show_attributions(); });
}

void AboutDialog::show_attributions()
{
    // setHtml returns the view to the top, so the position is put back afterwards and a late
    // answer does not move the text under the reader.
    const int scrolled = m_attributions->verticalScrollBar()->value();
    m_attributions->setHtml(attributions_html(component_attributions(), languages()));
    m_attributions->verticalScrollBar()->setValue(scrolled);
}

void AboutDialog::show_about(QWidget *parent)
{
    AboutDialog dialog(parent);
    // exec() runs its own event loop, through which the extractors' answers arrive while the
    // dialog is open.
    dialog.exec();
}

} // namespace tesselo
