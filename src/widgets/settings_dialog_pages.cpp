// The pages of the settings dialog and the contents of its lists.
#include "widgets/settings_dialog.h"

#include "params/env.h"
#include "params/languages.h"
#include "utils/logging.h"
#include "utils/qt_helpers.h"
#include "utils/settings.h"
#include "widgets/language_list.h"
#include "widgets/resolver_patterns_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tesselo {

namespace {

// Formed by adding a path to the homepage address, so it follows that constant when the address
// changes.
const QString TRANSLATION_URL = app::HOMEPAGE_URL + QStringLiteral("/translate");
const QString VLC_OPTIONS_URL = QStringLiteral("https://wiki.videolan.org/VLC_command-line_help/");
const QString EXAMPLE_DOMAIN = QStringLiteral("example.com");

// A bold section title. It is bound to no settings key, so it takes no part in loading or saving.
QLabel *heading(const QString &text, QWidget *parent)
{
    // font() gives read-only access, so the bold flag is set on a copy and handed back with
    // setFont(). Family and size stay those of the label.
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A control followed by its unit and a stretch, for one row of a form.
QHBoxLayout *with_unit(QWidget *control, const QString &unit)
{
    // The row and its unit label are made without a parent. They get an owner only when the caller
    // adds the row to a form or box layout that belongs to a page, so the returned layout must not
    // be dropped.
    auto *row = new QHBoxLayout;
    row->addWidget(control);
    // An empty unit adds no label. The grid size and the number of log files to keep pass {} for
    // this and still get the stretch that keeps them in line with the other rows.
    if (!unit.isEmpty())
        row->addWidget(new QLabel(unit));
    // The stretch takes the spare width, so the control keeps its natural size and the unit stays
    // right beside it.
    row->addStretch();
    return row;
}

// Adds one entry per value, in the order given. The shown text is enum_label() and the item data
// is enum_text(), so code that needs the chosen value can read the data and need not depend on the
// wording of the label. Entries are appended, so a second call on the same combo would double
// them.
template <class E> void add_enum_items(QComboBox *combo, const std::vector<E> &members)
{
    for (E value : members)
        combo->addItem(enum_label(value), enum_text(value));
}

// Collects the values from enum_members() in their order there, which becomes the order of the
// entries in the combo. The type cannot be deduced from an argument, so callers have to name it,
// as in all_members<GridMode>().
template <class E> std::vector<E> all_members()
{
    std::vector<E> out;
    for (const auto &m : enum_members<E>())
        out.push_back(m.value);
    return out;
}

} // namespace

// Like the other page builders, this makes a page without a parent and returns it, so the caller
// has to place it somewhere that owns it. Controls come from check(), spin() and combo(), which
// tie each one to the key name it is given. Value ranges and combo entries are not set here.
QWidget *SettingsDialog::build_player_page()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    // check() takes the label untranslated. QT_TRANSLATE_NOOP returns the literal unchanged and
    // only marks it for the translation tools, so a label passed without it would never reach the
    // translators. Texts that go straight into a layout use translate() instead.
    layout->addWidget(
        check(keys::player_pause_background_videos.name,
              QT_TRANSLATE_NOOP("SettingsDialog", "Pause background videos on single mode")));
    layout->addWidget(check(keys::player_pause_minimized.name,
                            QT_TRANSLATE_NOOP("SettingsDialog", "Pause videos when minimized")));
    layout->addWidget(check(
        keys::player_hidden_stop_decoding.name,
        QT_TRANSLATE_NOOP("SettingsDialog",
                          "Stop decoding the pictures of videos out of sight (sound plays on)")));
    layout->addWidget(
        check(keys::player_inhibit_screensaver.name,
              QT_TRANSLATE_NOOP("SettingsDialog", "Disable screensaver while playing")));
    layout->addWidget(check(keys::player_one_instance.name,
                            QT_TRANSLATE_NOOP("SettingsDialog", "Allow only one instance")));
    // Kept in a member as well as in the control table, because this box is shown on some systems
    // only and has to be reachable after the page is built.
    m_stay_on_top =
        check(keys::player_stay_on_top.name, QT_TRANSLATE_NOOP("SettingsDialog", "Stay on top"));
    layout->addWidget(m_stay_on_top);
    layout->addWidget(
        check(keys::player_remember_window.name,
              QT_TRANSLATE_NOOP("SettingsDialog",
                                "Remember the window's size and place between starts")));
    layout->addWidget(
        check(keys::player_show_overlay_border.name,
              QT_TRANSLATE_NOOP("SettingsDialog", "Show overlay border for active video")));

    // Two keys share this line: the check box turns the recent list on, and the spin box after it
    // completes the sentence with the maximum size.
    auto *recent = new QHBoxLayout;
    recent->addWidget(
        check(keys::player_recent_list_enabled.name,
              QT_TRANSLATE_NOOP("SettingsDialog", "Enable recent list, maximum size")));
    recent->addLayout(with_unit(spin(keys::player_recent_list_max_size.name),
                                translate("SettingsDialog", "(items)")));
    layout->addLayout(recent);

    // A form of its own, so its label column is not widened by the longer labels of the timeouts
    // further down.
    auto *most = new QFormLayout;
    most->addRow(
        translate("SettingsDialog", "Most videos open at once"),
        with_unit(spin(keys::player_max_videos.name), translate("SettingsDialog", "(videos)")));
    layout->addLayout(most);

    layout->addWidget(heading(translate("SettingsDialog", "Timeouts"), page));
    auto *form = new QFormLayout;
    form->addRow(translate("SettingsDialog", "Video initialization timeout"),
                 with_unit(spin(keys::player_video_init_timeout.name),
                           translate("SettingsDialog", "(sec)")));
    // The check box stands in the label column of the form, so one row holds two keys: whether the
    // overlay hides, and after how many seconds. The mouse row below is built the same way.
    form->addRow(
        check(keys::misc_overlay_hide.name,
              QT_TRANSLATE_NOOP("SettingsDialog", "Hide overlay after timeout")),
        with_unit(spin(keys::misc_overlay_timeout.name), translate("SettingsDialog", "(sec)")));
    form->addRow(
        check(keys::misc_mouse_hide.name,
              QT_TRANSLATE_NOOP("SettingsDialog", "Hide mouse after timeout")),
        with_unit(spin(keys::misc_mouse_hide_timeout.name), translate("SettingsDialog", "(sec)")));
    layout->addLayout(form);
    // Takes the leftover height so the rows stay together at the top when the dialog is taller
    // than the page needs.
    layout->addStretch();
    return page;
}

// The whole list counts as one control for one key. It is empty when this method returns; its rows
// are added in fill_combos().
QWidget *SettingsDialog::build_language_page()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    m_languages = new LanguageList(page);
    // bind() is called directly because the helpers make only check boxes, spin boxes and combos.
    // Without it the list would be shown but have no entry in the control table.
    bind(keys::player_language.name, m_languages);
    layout->addWidget(m_languages);
    // The address is put in after translation, so translators see only {URL} and a changed address
    // leaves their texts valid. The placeholder must survive in every translation, or the link has
    // no target.
    auto *help = new QLabel(
        // One sentence for the translators, the link inside it.
        translate("SettingsDialog",
                  "If you have a handful of free time and a desire to support this project, "
                  "please <a href=\"{URL}\">help with the translation</a>. No coding skills or "
                  "special software is required!")
            .replace(QStringLiteral("{URL}"), TRANSLATION_URL),
        page);
    help->setTextFormat(Qt::RichText);
    help->setWordWrap(true);
    // Lets the label open the address itself. Otherwise a click would only emit linkActivated(),
    // to which nothing is connected here.
    help->setOpenExternalLinks(true);
    layout->addWidget(help);
    return page;
}

QWidget *SettingsDialog::build_playlist_page()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(check(keys::playlist_save_window.name,
                            QT_TRANSLATE_NOOP("SettingsDialog", "Save window position and size")));
    layout->addWidget(check(keys::playlist_save_position.name,
                            QT_TRANSLATE_NOOP("SettingsDialog", "Save videos playback position")));
    layout->addWidget(
        check(keys::playlist_save_state.name,
              QT_TRANSLATE_NOOP("SettingsDialog", "Save videos playing / paused status")));
    layout->addWidget(check(keys::playlist_track_changes.name,
                            QT_TRANSLATE_NOOP("SettingsDialog", "Warn about unsaved changes")));
    layout->addWidget(
        check(keys::playlist_disable_click_pause.name,
              QT_TRANSLATE_NOOP("SettingsDialog", "Disable pause with left mouse click")));
    layout->addWidget(check(keys::playlist_disable_wheel_seek.name,
                            QT_TRANSLATE_NOOP("SettingsDialog", "Disable seek with mouse wheel")));
    auto *sync = new QFormLayout;
    // The combo has no entries yet. They are added in fill_combos(), which finds it again through
    // this same key, so the key name must match in both places.
    sync->addRow(translate("SettingsDialog", "Seek sync mode"),
                 combo(keys::playlist_seek_sync_mode.name));
    layout->addLayout(sync);
    layout->addWidget(
        check(keys::playlist_sync_hold_buffering.name,
              QT_TRANSLATE_NOOP(
                  "SettingsDialog",
                  "Sync lock: hold the other videos while one buffers (else leave it out)")));

    layout->addWidget(heading(translate("SettingsDialog", "Grid"), page));
    auto *grid = new QFormLayout;
    grid->addRow(translate("SettingsDialog", "Grid mode"), combo(keys::playlist_grid_mode.name));
    // The empty braces become an empty unit, so only the spin box and the stretch are in the row.
    grid->addRow(translate("SettingsDialog", "Grid size"),
                 with_unit(spin(keys::playlist_grid_size.name), {}));
    layout->addLayout(grid);
    layout->addWidget(
        check(keys::playlist_grid_fit.name, QT_TRANSLATE_NOOP("SettingsDialog", "Fit grid cells")));
    layout->addWidget(check(keys::playlist_shuffle_on_load.name,
                            QT_TRANSLATE_NOOP("SettingsDialog", "Shuffle on load")));
    layout->addStretch();
    return page;
}

// Holds the keys named as video defaults. The lower group concerns streams only, and its reload
// time is labelled in minutes, unlike the timeouts of the player page, which are in seconds.
QWidget *SettingsDialog::build_video_page()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *form = new QFormLayout;
    form->addRow(translate("SettingsDialog", "Aspect mode"),
                 combo(keys::video_defaults_aspect.name));
    form->addRow(translate("SettingsDialog", "Transform"),
                 combo(keys::video_defaults_transform.name));
    form->addRow(translate("SettingsDialog", "Repeat mode"),
                 combo(keys::video_defaults_repeat.name));
    form->addRow(translate("SettingsDialog", "Audio mode"),
                 combo(keys::video_defaults_audio_mode.name));
    layout->addLayout(form);
    layout->addWidget(check(keys::video_defaults_random_loop.name,
                            QT_TRANSLATE_NOOP("SettingsDialog", "Start at random position")));
    layout->addWidget(
        check(keys::video_defaults_paused.name, QT_TRANSLATE_NOOP("SettingsDialog", "Paused")));
    layout->addWidget(
        check(keys::video_defaults_muted.name, QT_TRANSLATE_NOOP("SettingsDialog", "Muted")));
    layout->addWidget(heading(translate("SettingsDialog", "Streaming Videos"), page));
    auto *stream = new QFormLayout;
    stream->addRow(translate("SettingsDialog", "Stream quality"),
                   combo(keys::video_defaults_stream_quality.name));
    stream->addRow(translate("SettingsDialog", "Auto reload time"),
                   with_unit(spin(keys::video_defaults_auto_reload_timer.name),
                             translate("SettingsDialog", "(min)")));
    layout->addLayout(stream);
    layout->addStretch();
    return page;
}

QWidget *SettingsDialog::build_streaming_page()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    // Made by hand because the label is completed at run time with the resolver's own label, while
    // check() takes a fixed, untranslated text. The replacement comes after the translation, so
    // the resolver has the same name here as in the priority combo, which takes its labels from
    // the same enum.
    auto *hls = new QCheckBox(
        translate("SettingsDialog", "Use {RESOLVER} for HLS streams when possible")
            .replace(QStringLiteral("{RESOLVER}"), enum_label(URLResolver::LIVE_EXTRACTOR)),
        page);
    // Does what check() would otherwise have covered: it puts the hand-made box into the control
    // table.
    bind(keys::streaming_hls_via_live_extractor.name, hls);
    layout->addWidget(hls);
    layout->addWidget(
        check(keys::streaming_live_start_at_edge.name,
              QT_TRANSLATE_NOOP("SettingsDialog", "Start live streams at the live edge")));
    layout->addWidget(
        check(keys::streaming_quality_follows_cell.name,
              QT_TRANSLATE_NOOP("SettingsDialog", "Choose the stream quality by the cell's size")));
    auto *form = new QFormLayout;
    form->addRow(translate("SettingsDialog", "Priority URL resolver"),
                 combo(keys::streaming_resolver_priority.name));
    layout->addLayout(form);

    layout->addWidget(heading(translate("SettingsDialog", "Resolver priority patterns"), page));
    // The member gives the rest of the dialog the list's own type; accept() refuses to close while
    // one of its regular expressions does not compile.
    m_patterns = new ResolverPatternsList(page);
    // This key comes from the nested keys::stored namespace, unlike the other keys on this page.
    bind(keys::stored::streaming_resolver_priority_patterns.name, m_patterns);
    // The stretch factor of 1 gives the list the spare height, which is why this page does not end
    // with a stretch as most of the others do.
    layout->addWidget(m_patterns, 1);

    auto *syntax = new QHBoxLayout;
    syntax->addWidget(heading(translate("SettingsDialog", "Wildcard syntax"), page));
    // Kept in a member so that a click can be connected later to showing and hiding the help text
    // below.
    m_wildcard_button = new QPushButton(QStringLiteral("?"), page);
    // Holds the button to a small square; a push button would otherwise take a width meant for
    // longer captions.
    m_wildcard_button->setMaximumSize(24, 24);
    syntax->addWidget(m_wildcard_button);
    syntax->addStretch();
    layout->addLayout(syntax);

    m_wildcard_help = new QLabel(
        QStringLiteral("<b>%1</b> %2<br><b>%3</b> %4<p><i>%5</i><br>%6<br>%7</p>")
            .arg(translate("SettingsDialog", "The asterisk"),
                 translate("SettingsDialog", "* matches zero or more characters."),
                 translate("SettingsDialog", "The question mark"),
                 translate("SettingsDialog", "? matches exactly one character."),
                 translate("SettingsDialog", "For Host Wildcard only:"),
                 translate("SettingsDialog", "{PATTERN} will match both {DOMAIN} and {SUBDOMAIN}")
                     .replace(QStringLiteral("{PATTERN}"), QStringLiteral("*.") + EXAMPLE_DOMAIN)
                     .replace(QStringLiteral("{DOMAIN}"), EXAMPLE_DOMAIN)
                     .replace(QStringLiteral("{SUBDOMAIN}"),
                              QStringLiteral("www.") + EXAMPLE_DOMAIN),
                 translate("SettingsDialog", "{PATTERN} will match subdomains <b>only</b>")
                     .replace(QStringLiteral("{PATTERN}"), QStringLiteral("**.") + EXAMPLE_DOMAIN)),
        page);
    // The template and one of the translated sentences contain tags, so the format is fixed
    // instead of being left to detection.
    m_wildcard_help->setTextFormat(Qt::RichText);
    m_wildcard_help->setWordWrap(true);
    layout->addWidget(m_wildcard_help);
    return page;
}

QWidget *SettingsDialog::build_logging_page()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(check(keys::logging_log_limit.name,
                            QT_TRANSLATE_NOOP("SettingsDialog", "Limit log file size")));
    auto *limits = new QFormLayout;
    limits->addRow(
        translate("SettingsDialog", "Log file size"),
        with_unit(spin(keys::logging_log_limit_size.name), translate("SettingsDialog", "MB")));
    // A plain count, so the unit is empty.
    limits->addRow(translate("SettingsDialog", "Log files to keep"),
                   with_unit(spin(keys::logging_log_limit_backups.name), {}));
    layout->addLayout(limits);
    layout->addWidget(heading(translate("SettingsDialog", "Logging levels"), page));
    auto *levels = new QFormLayout;
    levels->addRow(translate("SettingsDialog", "Log level"), combo(keys::logging_log_level.name));
    // VLC has a level of its own, apart from the application's, and its combo later gets a shorter
    // choice of levels.
    levels->addRow(translate("SettingsDialog", "Log level (VLC)"),
                   combo(keys::logging_log_level_vlc.name));
    layout->addLayout(levels);
    layout->addStretch();
    return page;
}

QWidget *SettingsDialog::build_advanced_page()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *decoder = new QGroupBox(translate("SettingsDialog", "Video Decoder"), page);
    // Only the title is bold: a style sheet's font does not pass to the group's children.
    decoder->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    // Created on the group box, so the form belongs to it at once. The rows have to be added
    // before the width is limited below, because the size hint is worked out from them: a hint of
    // 180 gives a limit of 250, a hint of 310 gives 310.
    auto *decoder_form = new QFormLayout(decoder);
    QComboBox *driver = combo(keys::player_video_driver.name);
    // Added without a label, so the combo spans both columns; the group's title already says what
    // it chooses.
    decoder_form->addRow(driver);
    decoder_form->addRow(translate("SettingsDialog", "Videos per process"),
                         spin(keys::player_video_driver_players.name));
    // Narrow, unless a language's label needs more.
    decoder->setMaximumWidth(qMax(250, decoder->minimumSizeHint().width()));
    layout->addWidget(decoder);

    // All three parts are filled in one arg() call, so a percent sequence in the address or in a
    // translation is left as it is.
    auto *options_label =
        new QLabel(QStringLiteral("<b>%1</b> [<a href=\"%2\">%3</a>]")
                       .arg(translate("SettingsDialog", "VLC Options"), VLC_OPTIONS_URL,
                            translate("SettingsDialog", "reference")),
                   page);
    options_label->setTextFormat(Qt::RichText);
    options_label->setOpenExternalLinks(true);
    layout->addWidget(options_label);
    // A free text field for the options, bound directly since no helper makes line edits.
    auto *options = new QLineEdit(page);
    bind(keys::misc_vlc_options.name, options);
    layout->addWidget(options);

    QLabel *experimental = heading(translate("SettingsDialog", "Experimental"), page);
    layout->addWidget(experimental);
    QCheckBox *opaque =
        check(keys::internal_opaque_hw_overlay.name,
              QT_TRANSLATE_NOOP("SettingsDialog", "Opaque overlay (fix black screen)"));
    QCheckBox *fake =
        check(keys::internal_fake_overlay_invisibility.name,
              QT_TRANSLATE_NOOP("SettingsDialog", "Fake overlay invisibility (fix "
                                                  "overlay on top of other windows)"));
    layout->addWidget(opaque);
    layout->addWidget(fake);
    // The heading is stored along with its two boxes, so that hiding the group does not leave a
    // title with nothing under it. A new experimental control has to be added here too.
    m_experimental = {experimental, opaque, fake};
    layout->addStretch();
    return page;
}

// Fills the lists of all pages. It must run after the page builders: each combo is looked up by
// its key and used without a null check, and m_languages is set only by the language page. It must
// also run once only, since every call appends entries. Key names are plain char strings, hence
// the conversion for the lookup.
void SettingsDialog::fill_combos()
{
    auto *driver = control_as<QComboBox>(QString::fromLatin1(keys::player_video_driver.name));
#ifdef Q_OS_MACOS
    // On macOS the choice leaves out VLC_HW; the other three drivers are the same as elsewhere and
    // in the same order.
    const std::vector<VideoDriver> drivers = {VideoDriver::VLC_HW_SP, VideoDriver::VLC_SW,
                                              VideoDriver::DUMMY};
#else
    const std::vector<VideoDriver> drivers = {VideoDriver::VLC_HW, VideoDriver::VLC_HW_SP,
                                              VideoDriver::VLC_SW, VideoDriver::DUMMY};
#endif
    // An unknown version becomes an empty string, and the labels then carry no version at all.
    const QString vlc_version = env().VLC_VERSION.value_or(QString());
    for (VideoDriver d : drivers) {
        QString label = enum_label(d);
        // The dummy driver is listed without a VLC version. For any other driver, label A with
        // version V is shown as "A <VLC V>".
        if (d != VideoDriver::DUMMY && !vlc_version.isEmpty())
            label = QStringLiteral("%1 <VLC %2>").arg(label, vlc_version);
        // The data is the driver's enum text alone, so a different VLC version changes what is
        // shown but not the value behind it.
        driver->addItem(label, enum_text(d));
    }

    add_enum_items(control_as<QComboBox>(QString::fromLatin1(keys::playlist_grid_mode.name)),
                   all_members<GridMode>());
    add_enum_items(control_as<QComboBox>(QString::fromLatin1(keys::video_defaults_aspect.name)),
                   all_members<VideoAspect>());
    add_enum_items(control_as<QComboBox>(QString::fromLatin1(keys::video_defaults_transform.name)),
                   all_members<VideoTransform>());
    add_enum_items(control_as<QComboBox>(QString::fromLatin1(keys::video_defaults_repeat.name)),
                   all_members<VideoRepeat>());

    // Looks the names up in the "ErrorLevel" context, not in that of the dialog. The context given
    // to QT_TRANSLATE_NOOP in the calls below has to match it, or the translation is not found.
    auto level = [](const char *label) { return QCoreApplication::translate("ErrorLevel", label); };
    auto *log_level = control_as<QComboBox>(QString::fromLatin1(keys::logging_log_level.name));
    // Here the item data is the LogLevel value itself, not an enum text as in the combos filled by
    // add_enum_items(). Code that reads or selects an entry has to allow for both kinds.
    log_level->addItem(level(QT_TRANSLATE_NOOP("ErrorLevel", "None")), LogLevel::DISABLED);
    log_level->addItem(level(QT_TRANSLATE_NOOP("ErrorLevel", "Critical")), LogLevel::CRITICAL);
    log_level->addItem(level(QT_TRANSLATE_NOOP("ErrorLevel", "Error")), LogLevel::ERROR);
    log_level->addItem(level(QT_TRANSLATE_NOOP("ErrorLevel", "Warning")), LogLevel::WARNING);
    log_level->addItem(level(QT_TRANSLATE_NOOP("ErrorLevel", "Info")), LogLevel::INFO);
    log_level->addItem(level(QT_TRANSLATE_NOOP("ErrorLevel", "Debug")), LogLevel::DEBUG);
    auto *vlc_level = control_as<QComboBox>(QString::fromLatin1(keys::logging_log_level_vlc.name));
    // Plain literals are enough here, because the same texts are already marked for translation in
    // the list above. A text that is not in that list would need its own mark. This list has no
    // "Critical" entry, so it offers five levels instead of six.
    vlc_level->addItem(level("None"), LogLevel::DISABLED);
    vlc_level->addItem(level("Error"), LogLevel::ERROR);
    vlc_level->addItem(level("Warning"), LogLevel::WARNING);
    vlc_level->addItem(level("Info"), LogLevel::INFO);
    vlc_level->addItem(level("Debug"), LogLevel::DEBUG);

    // The language list is filled along with the combos although it is not one; its rows follow
    // the order of languages().
    for (const Language &language : languages())
        m_languages->add_language_row(language);

    auto *quality =
        control_as<QComboBox>(QString::fromLatin1(keys::video_defaults_stream_quality.name));
    // The first four choices have a translated label and a fixed code as data, so the value stays
    // the same in every language.
    quality->addItem(translate("SettingsDialog", "Best"), QStringLiteral("best"));
    quality->addItem(translate("SettingsDialog", "Worst"), QStringLiteral("worst"));
    quality->addItem(translate("SettingsDialog", "Best (Audio Only)"),
                     QStringLiteral("best_audio_only"));
    quality->addItem(translate("SettingsDialog", "Worst (Audio Only)"),
                     QStringLiteral("worst_audio_only"));
    // For these twelve the code is both label and data, as a resolution reads the same in any
    // language. With the four above, sixteen entries are added, shown in the order written here.
    for (const char *code : {"2160p", "2160p60", "1440p", "1440p60", "1080p", "1080p60", "720p60",
                             "720p", "480p", "360p", "240p", "144p"})
        quality->addItem(QString::fromLatin1(code), QString::fromLatin1(code));

    add_enum_items(control_as<QComboBox>(QString::fromLatin1(keys::playlist_seek_sync_mode.name)),
                   all_members<SeekSyncMode>());
    // Offers every member of URLResolver, so a new resolver appears here without a change to the
    // dialog, provided enum_members(), enum_label() and enum_text() cover it.
    add_enum_items(
        control_as<QComboBox>(QString::fromLatin1(keys::streaming_resolver_priority.name)),
        all_members<URLResolver>());
    add_enum_items(control_as<QComboBox>(QString::fromLatin1(keys::video_defaults_audio_mode.name)),
                   all_members<AudioChannelMode>());
}

} // namespace tesselo
