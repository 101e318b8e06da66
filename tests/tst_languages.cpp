// The interface in every language: each catalogue loads at start and turns the window, its menu,
// its dialogs and a cell's status into that language, with placeholders filled after translation;
// and no text a user sees bypasses the catalogues.
#include "dialogs/about_dialog.h"
#include "dialogs/exception_dialog.h"
#include "main/startup.h"
#include "params/env.h"
#include "params/languages.h"
#include "player/managers/menu_manager.h"
#include "utils/qt_helpers.h"
#include "utils/settings.h"
#include "widgets/language_list.h"
#include "widgets/overlay_floating.h"
#include "widgets/settings_dialog.h"
#include "widgets/status.h"
#include "widgets/video_block.h"

#include "catalogues/catalogue.h"
#include "grid_fixture.h"
#include "test_main.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>

#include <functional>

#include <memory>

using namespace tesselo;

namespace {

QString catalogue_path(const QString &code)
{
    return QStringLiteral(TESSELO_CATALOGUES "/%1.ts").arg(code);
}

QString message_key(const QString &context, const QString &source, const QString &disambiguation)
{
    return context + QChar(0x1f) + source + QChar(0x1f) + disambiguation;
}

// The finished translations of a catalogue source (the first form of a plural), by context,
// source text and disambiguation; an unfinished one is empty.
QHash<QString, QString> read_catalogue(const QString &code)
{
    QHash<QString, QString> out;
    if (const auto cat = catalogue::read(catalogue_path(code)))
        for (const catalogue::Message &m : cat->messages)
            out.insert(message_key(m.context, m.source, m.comment),
                       m.is_finished() ? m.translations.value(0) : QString());
    return out;
}

// Marks every text that goes through a translation lookup and is in the catalogues, so that a
// text shown without one stands out; a lookup of a text the catalogues lack is noted. Qt's own
// classes look up texts of Qt's catalogue.
class MarkingTranslator final : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int) const override
    {
        const QString ctx = QString::fromUtf8(context);
        const QString text = QString::fromUtf8(source);
        const bool qt_own = ctx.startsWith(QLatin1Char('Q')) && !ctx.contains(QLatin1Char(' '));
        if (!qt_own &&
            !m_catalogue.contains(message_key(ctx, text, QString::fromUtf8(disambiguation)))) {
            m_missing.insert(QStringLiteral("not in the catalogues: %1 / %2").arg(ctx, text));
            return {};
        }
        return QStringLiteral("\u2039%1\u203a").arg(text);
    }
    bool isEmpty() const override { return false; }
    QStringList missing() const { return m_missing.values(); }

private:
    const QHash<QString, QString> m_catalogue = read_catalogue(QStringLiteral("de_DE"));
    mutable QSet<QString> m_missing;
};

// Texts with no words of their own: numbers, clock times, signs, versions, file names, links,
// folders, file filters, program names and the track the dummy driver describes.
bool has_no_words(QString text)
{
    static const QRegularExpression marked(QStringLiteral("\u2039[^\u203a]*\u203a"));
    static const QRegularExpression technical(QStringLiteral(
        "https?://\\S+|(^|\\s)/\\S*|\\(\\*\\.[^)]*\\)|\\S+\\.(mp4|tsls|com)\\b|Dummy, \\d+x\\d+, "
        "[\\d.]+ FPS|\\b\\d+p\\d*\\b|\\b(Tesselo|VLC|Qt|Streamlink|yt-dlp|"
        "libcurl|cpp-httplib|backward-cpp|Hack|Hack Font|libVLC|[A-Z][a-z]+\\+)\\b"));
    text.remove(marked).remove(technical);
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return !word.match(text).hasMatch();
}

QString plain(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

// Every text of a widget and its children that shows words without a translation lookup. The
// language list shows each language in its own name, and the standard buttons come from Qt.
QStringList bare_texts(const QWidget *root)
{
    QStringList bare;
    auto check = [&](const QString &text, const QObject *where) {
        const QString shown = plain(text);
        if (!shown.trimmed().isEmpty() && !has_no_words(shown))
            bare << QStringLiteral("%1 \"%2\"")
                        .arg(QString::fromLatin1(where->metaObject()->className()), shown);
    };
    check(root->windowTitle().remove(QStringLiteral(" \u2014 Tesselo")), root);
    QList<const QWidget *> widgets{root};
    for (const QWidget *w : root->findChildren<QWidget *>())
        widgets << w;
    for (const QWidget *w : widgets) {
        bool in_language_list = false;
        for (const QWidget *up = w; up && !in_language_list; up = up->parentWidget())
            in_language_list = qobject_cast<const LanguageList *>(up) != nullptr;
        if (in_language_list)
            continue;
        check(w->toolTip(), w);
        if (const auto *label = qobject_cast<const QLabel *>(w))
            check(label->text(), w);
        if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
            const auto *box = qobject_cast<const QDialogButtonBox *>(w->parentWidget());
            if (!box || box->standardButton(const_cast<QAbstractButton *>(button)) ==
                            QDialogButtonBox::NoButton)
                check(button->text(), w);
        }
        if (const auto *group = qobject_cast<const QGroupBox *>(w))
            check(group->title(), w);
        if (const auto *combo = qobject_cast<const QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                check(combo->itemText(i), w);
        if (const auto *spin = qobject_cast<const QSpinBox *>(w)) {
            check(spin->specialValueText(), w);
            check(spin->suffix(), w);
        }
    }
    return bare;
}

QStringList bare_menu_texts(const QMenu *menu)
{
    QStringList bare;
    for (const QAction *a : menu->actions()) {
        if (!a->isSeparator() && !has_no_words(a->text()))
            bare << QStringLiteral("menu \"%1\"").arg(a->text());
        if (a->menu())
            bare << bare_menu_texts(a->menu());
    }
    return bare;
}

// The bare texts of the modal dialog that opening brings up; the dialog is then cancelled.
QStringList bare_in_dialog(const std::function<void()> &open)
{
    QStringList bare;
    bool seen = false;
    std::function<void()> look = [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            QTimer::singleShot(10, look);
            return;
        }
        seen = true;
        bare << bare_texts(modal);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    };
    QTimer::singleShot(0, look);
    open();
    if (!seen)
        bare << QStringLiteral("no dialog opened");
    return bare;
}

} // namespace

class tst_Languages : public QObject
{
    Q_OBJECT
private:
    grid_fixture::Fixture f;

    MenuManager *menus() const { return f.player().manager<MenuManager>(QStringLiteral("menu")); }

    // Undoes what the start did for a language: its translators, number formats and direction.
    static void back_to_english()
    {
        for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(QLocale::c());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        Settings().set(keys::player_language, DEFAULT_LANGUAGE);
    }

private Q_SLOTS:
    void initTestCase()
    {
        f.init_program();
        QIcon::setThemeName(QStringLiteral("light"));
    }

    // With every lookup marked, the window, its whole menu, the settings dialog on every page and
    // the About dialog show no bare text.
    void every_shown_text_is_looked_up()
    {
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        f.window();
        f.add(2);
        f.hover(f.blocks().at(0));
        QStringList bare;
        {
            std::unique_ptr<QMenu> menu(menus()->build_menu());
            bare << bare_menu_texts(menu.get());
        }
        bare << bare_texts(&f.player());
        {
            SettingsDialog dialog(&f.player());
            bare << bare_texts(&dialog);
        }
        {
            AboutDialog about(&f.player());
            bare << bare_texts(&about);
        }
        {
            ExceptionDialog crash(QStringLiteral("report"));
            bare << bare_texts(&crash);
        }
        const QList<QPair<QString, QVariantList>> dialogs = {
            {QStringLiteral("add_urls"), {}},
            {QStringLiteral("add_videos"), {}},
            {QStringLiteral("ask_grid_size"), {}},
            {QStringLiteral("all_seek_timecode"), {}},
            {QStringLiteral("all_set_auto_reload_timer"), {}},
            {QStringLiteral("active"), {QStringLiteral("rename")}},
            {QStringLiteral("active"), {QStringLiteral("seek_timecode")}},
            {QStringLiteral("close_playlist"), {}},
            {QStringLiteral("ask_offset"), {}},
        };
        for (const auto &[command, args] : dialogs)
            for (const QString &text : bare_in_dialog([&] { f.run(command, args); }))
                bare << command + QLatin1Char(' ') + args.value(0).toString() + QLatin1Char(' ') +
                            text;
        f.drop_window();
        QCoreApplication::removeTranslator(&marking);
        bare << marking.missing();
        bare.removeDuplicates();
        for (const QString &text : bare)
            qWarning("%s", qPrintable(text));
        QVERIFY2(bare.isEmpty(), "texts shown without a catalogue, listed above");
    }

    void each_language_is_shown_in_it_data()
    {
        QTest::addColumn<QString>("code");
        for (const Language &language : languages())
            if (language.code != DEFAULT_LANGUAGE)
                QTest::newRow(qPrintable(language.code)) << language.code;
    }
    // The start loads the language's catalogue and Qt's own; the window's hint, the menu, the
    // About dialog and a failed cell then read as the catalogue says, with placeholders filled
    // after translation, and a right-to-left language turns the dialogs but not the grid.
    void each_language_is_shown_in_it()
    {
        QFETCH(QString, code);
        const QHash<QString, QString> tr = read_catalogue(code);
        const auto expect = [&](const char *context, const char *source,
                                const char *disambiguation = "") {
            const QString t =
                tr.value(message_key(QString::fromUtf8(context), QString::fromUtf8(source),
                                     QString::fromUtf8(disambiguation)));
            if (t.isEmpty() || t == QString::fromUtf8(source))
                qWarning("%s: \"%s\" is not translated", qPrintable(code), source);
            return t;
        };
        Settings().set(keys::player_language, code);
        init_translator(qApp);
        const auto restore = qScopeGuard([] { back_to_english(); });
        QCOMPARE(QLocale().name(), code);
        // Qt's catalogue: the standard buttons of every dialog.
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));

        f.window();
        QCOMPARE(f.player().findChild<QLabel *>()->text(),
                 expect("Main Window", "Drag and drop media files or URLs here"));
        f.add(2);
        f.hover(f.blocks().at(0));
        {
            std::unique_ptr<QMenu> menu(menus()->build_menu());
            QStringList titles;
            for (const QAction *a : menu->actions())
                titles << a->text();
            QVERIFY2(titles.contains(expect("Actions", "Settings")), qPrintable(titles.join('|')));
            QVERIFY2(titles.contains(expect("Actions", "Playlist Settings")),
                     qPrintable(titles.join('|')));
            QCOMPARE(menu->isRightToLeft(), QLocale(code).textDirection() == Qt::RightToLeft);
        }
        {
            AboutDialog about(&f.player());
            QCOMPARE(about.version_label()->text(),
                     expect("AboutDialog", "version {APP_VERSION}")
                         .replace(QStringLiteral("{APP_VERSION}"), app::VERSION));
            QCOMPARE(about.windowTitle(), expect("AboutDialog", "About", "Header"));
            QCOMPARE(about.isRightToLeft(), QLocale(code).textDirection() == Qt::RightToLeft);
        }
        {
            // Every page of the settings dialog at the dialog's size: no control is narrower
            // than its text.
            SettingsDialog dialog(&f.player());
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QStringList cut;
            auto *pages = dialog.findChild<QStackedWidget *>();
            for (int p = 0; p < pages->count(); ++p) {
                pages->setCurrentIndex(p);
                QCoreApplication::processEvents();
                for (QWidget *w : pages->widget(p)->findChildren<QWidget *>()) {
                    const auto *label = qobject_cast<QLabel *>(w);
                    // The sign buttons of the pattern list are small by design.
                    const bool texted =
                        (label && !label->wordWrap() && !label->text().isEmpty()) ||
                        (qobject_cast<QAbstractButton *>(w) && w->maximumWidth() > 24);
                    if (texted && w->isVisibleTo(&dialog) && w->width() < w->sizeHint().width())
                        cut << QStringLiteral("%1 %2 < %3: %4")
                                   .arg(QString::fromLatin1(w->metaObject()->className()))
                                   .arg(w->width())
                                   .arg(w->sizeHint().width())
                                   .arg(label ? label->text()
                                              : qobject_cast<QAbstractButton *>(w)->text());
                }
            }
            for (const QString &c : cut)
                qWarning("%s: %s", qPrintable(code), qPrintable(c));
            QVERIFY2(cut.isEmpty(), "texts cut short, listed above");
        }
        // An engine's error, and one with a detail that stays as it is.
        VideoBlock *first = f.blocks().at(0);
        first->video_driver_error(QStringLiteral("File not found"));
        QCOMPARE(first->video_status()->status_text(), expect("Video Error", "File not found"));
        VideoBlock *second = f.blocks().at(1);
        second->video_driver_error(QStringLiteral("Player process ended unexpectedly (signal 9)"));
        QCOMPARE(second->video_status()->status_text(),
                 expect("Video Error", "Player process ended unexpectedly") +
                     QStringLiteral(" (signal 9)"));
        // The grid keeps the order of the videos, and the cells their controls' direction.
        QVERIFY(first->geometry().left() < second->geometry().left());
        QVERIFY(!first->isRightToLeft());
        {
            // The overlay of an embedded-window cell is a window of its own.
            OverlayBlockFloating floating(first);
            QVERIFY(!floating.isRightToLeft());
        }
        QCOMPARE(f.player().isRightToLeft(), QLocale(code).textDirection() == Qt::RightToLeft);
        f.drop_window();
    }
};

TESSELO_TEST_MAIN(tst_Languages)
#include "tst_languages.moc"
