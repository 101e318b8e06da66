// The settings dialog on the offscreen platform: every key on its page, loaded and written back,
// Cancel, controls that keep their keys, refused patterns, opening the log file; and the settings
// manager that applies the changes (signals, restart notice, reload).
#include "models/setting_records.h"
#include "player/managers/settings_manager.h"
#include "utils/desktop_open.h"
#include "utils/logging.h"
#include "widgets/language_list.h"
#include "widgets/resolver_patterns_list.h"
#include "widgets/settings_dialog.h"

#include "grid_fixture.h"
#include "test_files.h"
#include "test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>

using namespace tesselo;

namespace {

// A data folder whose path a shell would split and run: the log file lives in it.
const QString AWKWARD_NAME = QStringLiteral("it's a \"data\" dir; $(touch pwned) & `id`");
// Points at the QTemporaryDir on main's stack and owns nothing. It is null until main sets it, so
// record_path() must not run before that.
QTemporaryDir *g_root = nullptr;

// The record lies beside the awkward data folder, not inside it. main puts this path between
// single quotes in a shell script, and the apostrophe in AWKWARD_NAME would end those quotes
// early.
QString record_path()
{
    return g_root->filePath(QStringLiteral("xdg-open.record"));
}

// What the stand-in "xdg-open" saw: its arguments, one a line; absent when it did not run.
std::optional<QStringList> opened_arguments()
{
    // An opener that never ran differs from one that ran without arguments: the first gives
    // nullopt, the second an empty list.
    if (!QFile::exists(record_path()))
        return std::nullopt;
    // The record is the argument count followed by the arguments. One argument "/a b" is stored as
    // "1", "/a b" and a final newline. Splitting gives three pieces, the empty last one is
    // dropped, the count 1 is taken off, and "/a b" remains.
    QStringList lines = read_file(record_path()).split(QLatin1Char('\n'));
    lines.removeLast(); // after the last newline
    const int count = lines.takeFirst().toInt();
    // An argument that itself holds a newline takes up more lines than the count says. The marker
    // then fails the caller's comparison instead of passing for several arguments.
    if (count != lines.size())
        return QStringList{QStringLiteral("bad record")};
    return lines;
}

// Runs before each test function and each data row, so no test sees values stored by an earlier
// one. It goes through the whole table, which also covers keys that have no control in the dialog.
void reset_settings()
{
    for (const SettingDef &def : SettingsStore::table())
        Settings().reset(def.key);
    // Has to follow the loop, which would otherwise put the driver back to its default. With the
    // dummy driver the window tests start no worker processes.
    Settings().set(keys::player_video_driver, VideoDriver::DUMMY);
}

// The value of a control in a comparable form: flags, numbers, texts, a combo's data, the
// language code, the patterns as their JSON text.
QVariant control_value(QWidget *w)
{
    // The first matching cast decides the form. A control of another type ends in an invalid
    // QVariant, so a new kind of control needs a branch here as well as in set_example().
    if (auto *c = qobject_cast<QCheckBox *>(w))
        return c->isChecked();
    if (auto *s = qobject_cast<QSpinBox *>(w))
        return s->value();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentData();
    // No selected language reads as an empty string here. Tests that must tell "nothing selected"
    // from a value ask LanguageList::value() directly.
    if (auto *l = qobject_cast<LanguageList *>(w))
        return l->value().value_or(QString());
    if (auto *p = qobject_cast<ResolverPatternsList *>(w))
        return p->rows_data().to_json();
    return {};
}

// The stored value of a key in the same form.
QVariant stored_value(const QString &key)
{
    // The patterns are a structured value that the visitor below would turn into an invalid
    // QVariant, so they are fetched by their typed key and compared as JSON text, as in
    // control_value().
    if (key == QLatin1String(keys::streaming_resolver_priority_patterns.name))
        return Settings().get(keys::streaming_resolver_priority_patterns).to_json();
    // The lookup by name yields a variant of the possible value types. The visitor names QVariant
    // as its return type because std::visit needs the same type from every branch.
    return std::visit(
        [](const auto &v) -> QVariant {
            using T = std::decay_t<decltype(v)>;
            // Enum values are compared by their text, since that is what the combos carry as item
            // data: the driver combo is searched for "vlc_sw", not for a number.
            if constexpr (std::is_enum_v<T>)
                return enum_text(v);
            else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                               std::is_same_v<T, QString>)
                return v;
            else
                return {};
        },
        Settings().get(key));
}

void set_control(QWidget *w, const QVariant &value)
{
    // A combo is set by its item data, not by the visible text. If no item matches, findData()
    // gives -1 and the combo ends up without a current entry, which makes the dialog keep the
    // stored value. QFAIL marks the test as failed but returns only from this helper, so the
    // caller goes on.
    if (auto *c = qobject_cast<QCheckBox *>(w))
        c->setChecked(value.toBool());
    else if (auto *s = qobject_cast<QSpinBox *>(w))
        s->setValue(value.toInt());
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(value.toString());
    else if (auto *combo = qobject_cast<QComboBox *>(w))
        combo->setCurrentIndex(combo->findData(value));
    else if (auto *l = qobject_cast<LanguageList *>(w))
        l->setValue(value.toString());
    else
        QFAIL("no setter for this control");
}

// One of two different values every control can hold: `first` sets every flag, the other
// clears it.
void set_example(QWidget *w, bool first)
{
    // The two values have to differ for each kind of control, or a save that did nothing could
    // pass unnoticed. A combo takes its last but one entry, yet at least index 1, against index 0
    // in the other pass: with 6 entries that is 4 and 0, with 3 it is 1 and 0, and with 2 it is 1
    // and 0.
    if (auto *c = qobject_cast<QCheckBox *>(w)) {
        c->setChecked(first);
    } else if (auto *s = qobject_cast<QSpinBox *>(w)) {
        // Both ends of the range are avoided in one pass and the upper end is used in the other.
        // The minimum itself is left out because some boxes show a special text there, such as
        // "Auto".
        s->setValue(first ? s->minimum() + 1 : s->maximum());
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(first ? QStringLiteral("--no-xlib --aout=adummy") : QStringLiteral("-v"));
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // Drivers: Software, then Hardware; both run in workers.
        combo->setCurrentIndex(first ? std::max(combo->count() - 2, 1) : 0);
    } else if (auto *l = qobject_cast<LanguageList *>(w)) {
        l->setValue(first ? QStringLiteral("de_DE") : QStringLiteral("ja_JP"));
    } else if (auto *p = qobject_cast<ResolverPatternsList *>(w)) {
        // Rows from an earlier pass are loaded from the settings, so the table is emptied first.
        // The result is then exactly two rows for the first example and one for the second.
        p->table()->setRowCount(0);
        p->add_row(ResolverPattern{QStringLiteral("*.example.com"),
                                   ResolverPatternType::WILDCARD_HOST, URLResolver::DIRECT});
        // The expression has to compile: accept() refuses the whole dialog over a bad one, and no
        // key would be saved.
        if (first)
            p->add_row(ResolverPattern{QStringLiteral("^https://x"), ResolverPatternType::REGEX,
                                       URLResolver::SITE_EXTRACTOR});
    }
}

// Runs `command`; meanwhile `on_dialog` gets the settings dialog once it is shown modally, and
// every message box is recorded ("title: text") and closed. Returns the boxes.
QStringList run_with_dialog(const std::function<void()> &command,
                            const std::function<void(SettingsDialog &)> &on_dialog = {},
                            QStringList *events = nullptr)
{
    // The command usually blocks in the event loop of a modal dialog, so nothing after it could
    // operate that dialog. The timer ticks inside that nested loop and looks at whatever is modal
    // at the moment. A callback has to accept or reject the dialog, otherwise the command does not
    // return.
    QStringList boxes;
    bool handled = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            // The text is copied before the box is closed. Boxes also go into the caller's event
            // list at this point, which puts them in order among the signals that the caller
            // records in the same list.
            const QString seen = box->windowTitle() + QStringLiteral(": ") + box->text();
            boxes << seen;
            if (events)
                *events << seen;
            box->done(QMessageBox::Ok);
        } else if (auto *d = qobject_cast<SettingsDialog *>(modal); d && on_dialog && !handled) {
            // Set before the callback runs, so that the callback runs once at most, even if the
            // dialog refuses to close and is still modal at the next tick.
            handled = true;
            on_dialog(*d);
        }
    });
    poll.start();
    command();
    poll.stop();
    return boxes;
}

// Written in the "title: text" form that run_with_dialog() records, so changes_take_effect() can
// find it in the event list and shorten it to "notice".
const QString RESTART_NOTICE =
    QStringLiteral("Settings: Restart is required for the new settings to take effect.");

} // namespace

// Qt Test runs the private slots: initTestCase() once, then init() and cleanup() around every test
// function and every row of a "_data" table. Settings and window are therefore fresh for each row,
// while the fixture object stays the same throughout.
class tst_SettingsDialog : public QObject
{
    Q_OBJECT
private:
    // Shared by all tests. The program is set up once in initTestCase(), tests that need a window
    // ask for it with window(), and cleanup() drops it again.
    grid_fixture::Fixture f;

private Q_SLOTS:
    void initTestCase()
    {
        // The check that follows proves that the environment set in main took effect before the
        // settings chose their file. Without it the tests could run on another folder and the
        // shell test would prove nothing.
        f.init_program();
        QVERIFY(Settings().path().contains(AWKWARD_NAME));
    }
    void init() { reset_settings(); }
    void cleanup() { f.drop_window(); }

    // The key serves as the row name, so a failure names the key at once. The page is the object
    // name of the page widget. Moving a control to another page means changing its row here.
    void every_key_has_a_control_on_its_page_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("page");
        const std::pair<const char *, const char *> rows[] = {
            {keys::player_video_driver.name, "Advanced"},
            {keys::player_video_driver_players.name, "Advanced"},
            {keys::player_video_init_timeout.name, "Player"},
            {keys::player_pause_background_videos.name, "Player"},
            {keys::player_pause_minimized.name, "Player"},
            {keys::player_hidden_stop_decoding.name, "Player"},
            {keys::player_inhibit_screensaver.name, "Player"},
            {keys::player_one_instance.name, "Player"},
            {keys::player_stay_on_top.name, "Player"},
            {keys::player_remember_window.name, "Player"},
            {keys::player_show_overlay_border.name, "Player"},
            {keys::player_language.name, "Language"},
            {keys::player_recent_list_enabled.name, "Player"},
            {keys::player_recent_list_max_size.name, "Player"},
            {keys::player_max_videos.name, "Player"},
            {keys::playlist_grid_mode.name, "Playlist"},
            {keys::playlist_grid_fit.name, "Playlist"},
            {keys::playlist_grid_size.name, "Playlist"},
            {keys::playlist_save_position.name, "Playlist"},
            {keys::playlist_save_state.name, "Playlist"},
            {keys::playlist_save_window.name, "Playlist"},
            {keys::playlist_seek_sync_mode.name, "Playlist"},
            {keys::playlist_track_changes.name, "Playlist"},
            {keys::playlist_shuffle_on_load.name, "Playlist"},
            {keys::playlist_disable_click_pause.name, "Playlist"},
            {keys::playlist_disable_wheel_seek.name, "Playlist"},
            {keys::playlist_sync_hold_buffering.name, "Playlist"},
            {keys::video_defaults_aspect.name, "Video"},
            {keys::video_defaults_transform.name, "Video"},
            {keys::video_defaults_repeat.name, "Video"},
            {keys::video_defaults_audio_mode.name, "Video"},
            {keys::video_defaults_random_loop.name, "Video"},
            {keys::video_defaults_muted.name, "Video"},
            {keys::video_defaults_paused.name, "Video"},
            {keys::video_defaults_stream_quality.name, "Video"},
            {keys::video_defaults_auto_reload_timer.name, "Video"},
            {keys::misc_overlay_hide.name, "Player"},
            {keys::misc_overlay_timeout.name, "Player"},
            {keys::misc_mouse_hide.name, "Player"},
            {keys::misc_mouse_hide_timeout.name, "Player"},
            {keys::misc_vlc_options.name, "Advanced"},
            {keys::logging_log_level.name, "Logging"},
            {keys::logging_log_level_vlc.name, "Logging"},
            {keys::logging_log_limit.name, "Logging"},
            {keys::logging_log_limit_size.name, "Logging"},
            {keys::logging_log_limit_backups.name, "Logging"},
            {keys::internal_opaque_hw_overlay.name, "Advanced"},
            {keys::internal_fake_overlay_invisibility.name, "Advanced"},
            {keys::streaming_hls_via_live_extractor.name, "Streaming"},
            {keys::streaming_resolver_priority.name, "Streaming"},
            {keys::streaming_resolver_priority_patterns.name, "Streaming"},
        };
        for (const auto &[key, page] : rows)
            QTest::newRow(key) << QString::fromLatin1(key) << QString::fromLatin1(page);
    }
    void every_key_has_a_control_on_its_page()
    {
        QFETCH(QString, key);
        QFETCH(QString, page);
        SettingsDialog dialog;
        // Every key of the store but the two recent lists and the window's last state, each
        // once.
        QCOMPARE(int(dialog.settings_map().size()), int(SettingsStore::table().size()) - 3);
        // Climbs from the control to the ancestor whose parent is the page stack; that ancestor is
        // the page. A control outside the stack runs out of parents, and the null pointer fails
        // the check after the loop.
        QWidget *control = dialog.control(key);
        QVERIFY(control);
        QWidget *on = control;
        while (on && on->parentWidget() != dialog.pages())
            on = on->parentWidget();
        QVERIFY(on);
        QCOMPARE(on->objectName(), page);
    }

    // Every control shows its key's stored value and writes the edited one back on OK; Cancel
    // writes nothing.
    void every_control_loads_and_saves_its_key()
    {
        // The second pass starts from what the first one stored, not from the defaults. Every flag
        // thus goes from set to cleared, and a save that writes nothing shows up as a leftover
        // from the first pass.
        for (const bool first : {true, false}) {
            // Lives outside the inner block, so the expected values survive the first dialog. That
            // dialog is destroyed before the comparison, and a new one has to read everything from
            // the settings.
            std::map<QString, QVariant> edited;
            {
                SettingsDialog dialog;
                // All controls are set before any is recorded, because a switch set late can
                // disable a control set earlier. In the second pass clearing misc_overlay_hide
                // disables misc_overlay_timeout, so the expected timeout is the minimum plus 1
                // stored by the first pass, not the maximum just entered.
                for (const auto &b : dialog.settings_map())
                    set_example(b.control, first);
                // A control left disabled by its switch keeps the stored value.
                for (const auto &b : dialog.settings_map())
                    edited[b.key] =
                        b.control->isEnabled() ? control_value(b.control) : stored_value(b.key);
                dialog.accept();
                // accept() can refuse to close, as it does for a bad pattern. This check separates
                // such a refusal from a key that was saved wrongly.
                QCOMPARE(dialog.result(), int(QDialog::Accepted));
            }
            for (const auto &[key, value] : edited)
                QVERIFY2(stored_value(key) == value,
                         qPrintable(key + QStringLiteral(": ") + stored_value(key).toString() +
                                    QStringLiteral(" stored, ") + value.toString() +
                                    QStringLiteral(" in the dialog")));
            SettingsDialog reopened;
            for (const auto &b : reopened.settings_map())
                QVERIFY2(control_value(b.control) == edited.at(b.key), qPrintable(b.key));
        }
    }

    void cancel_changes_nothing()
    {
        // Brings the file up to date with what init() changed. Otherwise those pending values
        // could be written later and look like changes made by the dialog.
        Settings().sync();
        const QString before = read_file(Settings().path());
        {
            SettingsDialog dialog;
            for (const auto &b : dialog.settings_map())
                set_example(b.control, true);
            dialog.reject();
        }
        // Forces out anything the dialog may have left pending; without this a wrong write still
        // held in memory would escape the comparison of the files.
        Settings().sync();
        QCOMPARE(read_file(Settings().path()), before);
    }

    // A disabled control, or a combo without a current entry, leaves its key as stored.
    void controls_that_keep_their_keys()
    {
        // The values are chosen to be recognisable afterwards: 7 and 9 differ from the 30 and 3
        // entered below, and "900p" and "xx_XX" are not offered by their controls, which therefore
        // show no selection.
        Settings().set(keys::misc_overlay_timeout, 7);
        Settings().set(keys::player_video_driver_players, 9);
        Settings().set(keys::video_defaults_stream_quality, QStringLiteral("900p"));
        Settings().set(keys::player_stay_on_top, true);
        Settings().set(keys::player_language, QStringLiteral("xx_XX"));
        SettingsDialog dialog;
        QVERIFY(!dialog.control_as<LanguageList>(keys::player_language.name)->value());
        auto *quality = dialog.control_as<QComboBox>(keys::video_defaults_stream_quality.name);
        QCOMPARE(quality->currentIndex(), -1);
        auto *overlay = dialog.control_as<QCheckBox>(keys::misc_overlay_hide.name);
        auto *timeout = dialog.control(keys::misc_overlay_timeout.name);
        QVERIFY(timeout->isEnabled());
        overlay->setChecked(false);
        QVERIFY(!timeout->isEnabled());
        // A disabled control can still be changed from code. The 30 must not reach the store,
        // where 7 is expected at the end.
        dialog.control_as<QSpinBox>(keys::misc_overlay_timeout.name)->setValue(30);

        auto *driver = dialog.control_as<QComboBox>(keys::player_video_driver.name);
        auto *players = dialog.control_as<QSpinBox>(keys::player_video_driver_players.name);
        QVERIFY(!players->isEnabled()); // the dummy driver runs no workers
        set_control(driver, QStringLiteral("vlc_sw"));
        QVERIFY(players->isEnabled());
        // Entered while the box is enabled, then the driver changes and disables it. The store
        // still holds 9 afterwards: what counts is the state at the moment of accept(), not at the
        // time of the edit.
        players->setValue(3);
        set_control(driver, QStringLiteral("vlc_hw_sp"));
        QVERIFY(!players->isEnabled());
#ifdef Q_OS_LINUX
        // isHidden() tells whether the control itself was hidden. isVisible() would be of no use,
        // since it is false for every control of a dialog that has not been shown. The stored true
        // must survive this too.
        QVERIFY(dialog.control(keys::player_stay_on_top.name)->isHidden());
#endif
        dialog.accept();
        QCOMPARE(Settings().get(keys::misc_overlay_hide), false);
        QCOMPARE(Settings().get(keys::misc_overlay_timeout), 7);
        QCOMPARE(Settings().get(keys::player_video_driver), VideoDriver::VLC_HW_SP);
        QCOMPARE(Settings().get(keys::player_video_driver_players), 9);
        QCOMPARE(Settings().get(keys::video_defaults_stream_quality), QStringLiteral("900p"));
        QCOMPARE(Settings().get(keys::player_stay_on_top), true);
        QCOMPARE(Settings().get(keys::player_language), QStringLiteral("xx_XX"));
    }

    void index_pages_and_texts()
    {
        SettingsDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(dialog.size(), QSize(732, 451));
        QListWidget *index = dialog.section_index();
        // The count includes the headings, so a row number is not a page number. Row 6 is a
        // heading, while rows 1 and 8 lead to "Player" and "Logging".
        QCOMPARE(index->count(), 10);
        QCOMPARE(index->currentRow(), 1);
        QCOMPARE(dialog.current_page(), QStringLiteral("Player"));
        index->setCurrentRow(8);
        QCOMPARE(dialog.current_page(), QStringLiteral("Logging"));
        // A heading: no page change, and an entry stays selected.
        QVERIFY(!(index->item(6)->flags() & Qt::ItemIsSelectable));
        // Emptying the selection makes the dialog select an entry again, so the index always
        // points at the page on view.
        index->clearSelection();
        QCOMPARE(index->selectedItems().size(), 1);
        QCOMPARE(dialog.current_page(), QStringLiteral("Logging"));
        // This name belongs to no page, so the call leaves the current page alone.
        dialog.switch_page(QStringLiteral("Miscellaneous"));
        QCOMPARE(dialog.current_page(), QStringLiteral("Logging"));

        // A spin box shows its special text in place of the number when it stands at its minimum,
        // so the lowest value reads as "Auto" or "Disabled".
        QCOMPARE(dialog.control_as<QSpinBox>(keys::playlist_grid_size.name)->specialValueText(),
                 QStringLiteral("Auto"));
        QCOMPARE(dialog.control_as<QSpinBox>(keys::video_defaults_auto_reload_timer.name)
                     ->specialValueText(),
                 QStringLiteral("Disabled"));
        QCOMPARE(dialog.control_as<QSpinBox>(keys::player_video_driver_players.name)->maximum(),
                 MAX_VLC_PROCESSES);
        auto *levels = dialog.control_as<QComboBox>(keys::logging_log_level.name);
        QCOMPARE(levels->count(), 6);
        // The text is only for display; the level stored on OK is the item's data.
        QCOMPARE(levels->itemText(0), QStringLiteral("None"));
        QCOMPARE(levels->itemData(0).toInt(), LogLevel::DISABLED);
        QCOMPARE(dialog.control_as<QComboBox>(keys::logging_log_level_vlc.name)->count(), 5);
        QCOMPARE(dialog.control_as<QComboBox>(keys::video_defaults_stream_quality.name)->count(),
                 16);
        // The dialog is never shown here, so the help is judged by isHidden(), which follows an
        // explicit hide or show even then.
        QVERIFY(dialog.wildcard_help()->isHidden());
        dialog.toggle_wildcard_help();
        QVERIFY(!dialog.wildcard_help()->isHidden());
    }

    // OK with a regular expression that does not compile: a warning names it, the Streaming page
    // shows the row, nothing is saved and the dialog stays.
    void bad_pattern_is_refused_on_ok()
    {
        SettingsDialog dialog;
        // A valid edit on another page, kept as a witness: it must still be unsaved after the
        // refusal, which shows that the patterns are checked before any key is written.
        dialog.control_as<QCheckBox>(keys::playlist_grid_fit.name)->setChecked(false);
        auto *patterns = dialog.control_as<ResolverPatternsList>(
            keys::streaming_resolver_priority_patterns.name);
        // The good row comes first so that the bad one is row 1. Finding row 1 current at the end
        // shows that the dialog picked out the faulty row and not just the first.
        patterns->add_row(ResolverPattern{QStringLiteral("a")});
        patterns->add_row(
            ResolverPattern{QStringLiteral("https://(x"), ResolverPatternType::REGEX});
        // Needed for the isVisible() check below, which would fail for a dialog that was never
        // shown.
        dialog.show();
        const QStringList boxes = run_with_dialog([&] { dialog.accept(); });
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.at(0).startsWith(QStringLiteral("Warning: ")) &&
                     boxes.at(0).contains(QStringLiteral("https://(x")),
                 qPrintable(boxes.at(0)));
        QVERIFY(dialog.isVisible());
        // Rejected is also a QDialog's result before it is closed, so this only says that it was
        // not accepted; the visibility check shows that it is still open.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.current_page(), QStringLiteral("Streaming"));
        QCOMPARE(patterns->table()->currentRow(), 1);
        QCOMPARE(Settings().get(keys::playlist_grid_fit), true);
        QVERIFY(Settings().get(keys::streaming_resolver_priority_patterns).items.empty());
    }

    // The log file and a folder reach the desktop's opener as one argument each, however the
    // path looks to a shell.
    void opening_passes_the_path_as_one_argument()
    {
        // Both files may be left from an earlier step. An old log file would prevent the error
        // box, and an old record would look like a run of the opener.
        QFile::remove(log_file_path());
        QFile::remove(record_path());
        SettingsDialog dialog;
        dialog.show();
        const QStringList boxes = run_with_dialog([&] { dialog.open_log_button()->click(); });
        QCOMPARE(boxes, QStringList{QStringLiteral("Error: Log file does not exist!")});
        // The error must replace the opening, not just precede it.
        QVERIFY(!opened_arguments());

        config_log(log_file_path(), LogLevel::WARNING);
        QVERIFY(QFile::exists(log_file_path()));
        dialog.open_log_button()->click();
        // The record is read straight after the click, with no waiting, so the opener has to be
        // finished by the time the click returns.
        QCOMPARE(opened_arguments(), QStringList{log_file_path()});

        const QString folder = QFileInfo(log_file_path()).absolutePath();
        QVERIFY(open_in_desktop(folder));
        QCOMPARE(opened_arguments(), QStringList{folder});
        // The folder name contains a command substitution that creates "pwned" in the current
        // directory. main makes that directory the temporary root, so the file would appear here
        // if a shell ever expanded the path.
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
    }

    // What the settings command announces after the dialog, in order; "notice" is the restart
    // message box.
    void changes_take_effect_data()
    {
        // Keys and values run in parallel and are applied in order, so a key may occur twice. "ok"
        // chooses between accepting and rejecting the dialog, and "expected" is the full list of
        // events, so an extra one fails the row as well.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("expected");
        auto k = [](const char *name) { return QString::fromLatin1(name); };
        QTest::newRow("cancel after edits")
            << QStringList{k(keys::logging_log_level.name), k(keys::player_language.name)}
            << QVariantList{10, "de_DE"} << false << QStringList{};
        QTest::newRow("ok without edits")
            << QStringList{} << QVariantList{} << true << QStringList{};
        // The level goes to 10 and back to 30, where it started. Nothing is announced, because
        // what counts is the final value against the stored one, not whether the control was
        // touched.
        QTest::newRow("edited back")
            << QStringList{k(keys::logging_log_level.name), k(keys::logging_log_level.name)}
            << QVariantList{10, 30} << true << QStringList{};
        QTest::newRow("log level") << QStringList{k(keys::logging_log_level.name)}
                                   << QVariantList{10} << true << QStringList{"set_log_level(10)"};
        QTest::newRow("libVLC log level")
            << QStringList{k(keys::logging_log_level_vlc.name)} << QVariantList{20} << true
            << QStringList{"set_log_level_vlc(20)"};
        QTest::newRow("screen saver")
            << QStringList{k(keys::player_inhibit_screensaver.name)} << QVariantList{false} << true
            << QStringList{"set_screensaver(1)"};
        QTest::newRow("recent list")
            << QStringList{k(keys::player_recent_list_enabled.name)} << QVariantList{false} << true
            << QStringList{"set_recent_list_enabled(false)"};
        QTest::newRow("language") << QStringList{k(keys::player_language.name)}
                                  << QVariantList{"de_DE"} << true << QStringList{"notice"};
        // On by default: turning it off is the change.
        QTest::newRow("log rotation") << QStringList{k(keys::logging_log_limit.name)}
                                      << QVariantList{false} << true << QStringList{"notice"};
        QTest::newRow("engine options")
            << QStringList{k(keys::misc_vlc_options.name)} << QVariantList{"--no-xlib"} << true
            << QStringList{"reload"};
        QTest::newRow("driver") << QStringList{k(keys::player_video_driver.name)}
                                << QVariantList{"vlc_hw_sp"} << true << QStringList{"reload"};
        // The overlay is edited first, yet the notice is expected before the reload: the order
        // comes from the settings manager, not from the order of the edits.
        QTest::newRow("language and overlay")
            << QStringList{k(keys::internal_opaque_hw_overlay.name), k(keys::player_language.name)}
            << QVariantList{true, "de_DE"} << true << QStringList{"notice", "reload"};
        // These keys are changed and saved, but nobody is told, and the empty list makes sure that
        // no signal or notice slips in.
        QTest::newRow("read where used")
            << QStringList{k(keys::streaming_resolver_priority.name),
                           k(keys::playlist_grid_mode.name), k(keys::video_defaults_muted.name)}
            << QVariantList{"direct", "auto_cols", false} << true << QStringList{};
    }
    void changes_take_effect()
    {
        QFETCH(QStringList, keys);
        QFETCH(QVariantList, values);
        QFETCH(bool, ok);
        QFETCH(QStringList, expected);
        // A fixed starting language makes "de_DE" a real change, whatever the default is.
        Settings().set(keys::player_language, QStringLiteral("en_US"));
        f.window();
        f.add(1);
        f.add(1, true, 1);
        // The blocks finish initialising in the event loop, so the test waits for both before it
        // opens the dialog.
        QTRY_COMPARE(f.blocks().initialized().size(), 2);

        auto *settings = f.player().manager<SettingsManager>(QStringLiteral("settings"));
        QStringList seen;
        // Reloads are not followed: with the dummy driver the blocks come back at once.
        QObject::disconnect(settings, &SettingsManager::reload, nullptr, nullptr);
        connect(settings, &SettingsManager::reload, this,
                [&] { seen << QStringLiteral("reload"); });
        connect(settings, &SettingsManager::set_log_level, this,
                [&](int l) { seen << QStringLiteral("set_log_level(%1)").arg(l); });
        connect(settings, &SettingsManager::set_log_level_vlc, this,
                [&](int l) { seen << QStringLiteral("set_log_level_vlc(%1)").arg(l); });
        connect(settings, &SettingsManager::set_screensaver, this,
                [&](int n) { seen << QStringLiteral("set_screensaver(%1)").arg(n); });
        connect(settings, &SettingsManager::set_recent_list_enabled, this, [&](bool on) {
            seen << QStringLiteral("set_recent_list_enabled(%1)").arg(on ? "true" : "false");
        });

        bool opened = false;
        // Signals and message boxes end up in the same list through the last argument, which is
        // what lets a row check that the notice comes before the reload.
        run_with_dialog([&] { f.run(QStringLiteral("settings")); },
                        [&](SettingsDialog &d) {
                            opened = true;
                            for (int i = 0; i < keys.size(); ++i)
                                set_control(d.control(keys.at(i)), values.at(i));
                            ok ? d.accept() : d.reject();
                        },
                        &seen);
        // Rows that expect no events would also pass if the dialog never opened; this rules that
        // out.
        QVERIFY(opened);
        seen.replaceInStrings(RESTART_NOTICE, QStringLiteral("notice"));
        QCOMPARE(seen, expected);
        // Only the reload signal was cut off, so a new log level still reaches this process. It is
        // put back here for the rows and tests that follow.
        set_root_level(LogLevel::WARNING);
    }

    // The Settings action (F6) opens the dialog; a new log level reaches this process at once,
    // and a change of the engine options reloads every block once.
    void settings_action_applies_through_the_window()
    {
        f.window();
        f.add(3);
        const ActionMap &actions = *f.player().context().value(ctx::actions);
        QDynamicAction *action = actions.at(QStringLiteral("Settings"));
        QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F6));
        QVERIFY(action->isEnabled());
        // Both spies have to exist before the action is triggered, or they would miss signals sent
        // during the command.
        QSignalSpy closed(f.blocks_manager(), &VideoBlocksManager::reload_all_closed);
        QSignalSpy reloaded(f.blocks_manager(), &VideoBlocksManager::videos_reloaded);
        // A QPointer becomes null when its object is deleted, so these can show later that the old
        // blocks are really gone without touching freed memory.
        QList<QPointer<VideoBlock>> old_blocks;
        for (VideoBlock *b : f.blocks())
            old_blocks << b;
        const QList<QUuid> order = grid_fixture::ids(f.blocks());

        bool opened = false;
        const QStringList boxes = run_with_dialog(
            [&] { action->trigger(); },
            [&](SettingsDialog &d) {
                opened = true;
                set_control(d.control(keys::logging_log_level.name), 20);
                set_control(d.control(keys::misc_vlc_options.name), QStringLiteral("-q"));
                d.accept();
            });
        QVERIFY(opened);
        QVERIFY(boxes.isEmpty());
        // Checked without waiting: level 20 has to be in force as soon as the command returns.
        QCOMPARE(root_level(), LogLevel::INFO);
        // The reload goes on in the event loop after the command. videos_reloaded is expected
        // twice, and the second time its argument is 3, the number of blocks. A single
        // reload_all_closed for three blocks shows that they were reloaded together.
        QTRY_COMPARE(reloaded.count(), 2);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(reloaded.at(1).at(0).toInt(), 3);
        // The blocks are new objects but keep their ids and their order in the grid.
        QCOMPARE(grid_fixture::ids(f.blocks()), order);
        // The pointers turn null only once the old blocks are deleted, so this comes before the
        // loop that checks them.
        f.delete_later_now();
        for (const QPointer<VideoBlock> &b : old_blocks)
            QVERIFY(!b);
        set_root_level(LogLevel::WARNING);
    }
};

// The data folder, the "xdg-open" stand-in on PATH and the Snap marker (which makes the log
// file open through "xdg-open") are set before anything reads them.
int main(int argc, char **argv)
{
    test_main::Isolation isolation;
    // Declared before the application and the suite, so it is destroyed after them and the folder
    // is there as long as they may use it.
    QTemporaryDir root;
    g_root = &root;
    const QString data = root.filePath(AWKWARD_NAME);
    QDir().mkpath(data);
    const QString bin = root.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    const QString opener = bin + QStringLiteral("/xdg-open");
    // The shell's printf repeats its format for each argument, giving the count and then each
    // argument on its own line: called with a and b, the script writes 2, a, b. The redirection
    // overwrites the file, so it describes the last call only. arg() fills in %1 and leaves %s
    // alone.
    write_file(opener, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1'\n")
                           .arg(record_path())
                           .toUtf8());
    // Without the execute right the script could not be started as a program.
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_DATA_HOME", data.toUtf8());
    // The script's folder goes first, so it is found before any xdg-open installed on the machine.
    // The rest of PATH stays, so ordinary commands such as touch are still found.
    qputenv("PATH", bin.toUtf8() + ':' + qgetenv("PATH"));
    qputenv("SNAP", "/snap/tesselo/1");
    // Makes the temporary root the place where a stray "pwned" would land, which is where
    // opening_passes_the_path_as_one_argument() looks for it.
    QDir::setCurrent(root.path());
    QApplication app(argc, argv);
    // Created after the application and destroyed before it, because widgets need a living
    // QApplication.
    tst_SettingsDialog suite;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_settings_dialog.moc"
