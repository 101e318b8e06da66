/*
 * Shows the stored settings in controls spread over several pages and writes them back when the
 * dialog is accepted. `m_map`, the pairs of key and control registered through `bind`, ties it
 * together: loading, saving and `control` all walk it, and the class of the widget decides how a
 * value is read or written. The constructor depends on its order: pages, then combo entries,
 * connections and ranges, then the stored values. The section index selects a page by its
 * translated title. Controls that are disabled on acceptance are not written.
 */
#include "widgets/settings_dialog.h"

#include "dialogs/custom_message_box.h"
#include "models/setting_records.h"
#include "utils/desktop_open.h"
#include "utils/logging.h"
#include "utils/qt_helpers.h"
#include "utils/settings.h"
#include "widgets/language_list.h"
#include "widgets/resolver_patterns_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>
#include <type_traits>

namespace tesselo {

namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP entries, which only mark a text; the
// lookup happens here, in the language installed at the time of the call.
QString tr_dialog(const char *text)
{
    return QCoreApplication::translate("SettingsDialog", text);
}

const Logger &dialog_logger()
{
    static const Logger logger(QStringLiteral("SettingsDialog"));
    return logger;
}

// The combo data of a value: enumerations by their stored text, numbers and texts as they are.
QVariant combo_data(const SettingValue &value)
{
    return std::visit(
        [](const auto &v) -> QVariant {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_enum_v<T>)
                return enum_text(v);
            else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, QString>)
                return v;
            else
                return {};
        },
        value);
}

// The value of a combo's data in the kind of `like`; absent when it names no value of the kind.
std::optional<SettingValue> from_combo_data(const SettingValue &like, const QVariant &data)
{
    // Only the type that `like` holds counts, not its value, so save_settings can pass the
    // setting's default.
    return std::visit(
        [&data](const auto &v) -> std::optional<SettingValue> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_enum_v<T>) {
                if (const auto e = enum_from_text<T>(data.toString()))
                    return SettingValue(*e);
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, int>) {
                return SettingValue(data.toInt());
            } else if constexpr (std::is_same_v<T, QString>) {
                return SettingValue(data.toString());
            } else {
                return std::nullopt;
            }
        },
        like);
}

bool is_patterns_key(const QString &key)
{
    return key == QLatin1String(keys::streaming_resolver_priority_patterns.name);
}

// A key that is not in the table gets the table's size, so it sorts after all the known ones.
int table_position(const QString &key)
{
    const auto &table = SettingsStore::table();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&key](const SettingDef &d) { return d.key == key; });
    return int(it - table.begin());
}

// Section index entries: page titles, and the bold headings between them (no page).
struct IndexEntry
{
    const char *title;
    bool is_heading;
};
// An entry's position here is also its row in the index list, headings included: General is 0,
// Player 1, Defaults 3. The constructor picks page titles by these numbers and PLAYER_INDEX_ROW is
// one of them, so both have to follow when an entry is added or moved.
const IndexEntry INDEX[] = {
    {QT_TRANSLATE_NOOP("SettingsDialog", "General"), true},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Player"), false},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Language"), false},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Defaults"), true},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Playlist"), false},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Video"), false},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Miscellaneous"), true},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Streaming"), false},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Logging"), false},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Advanced"), false},
};
constexpr int PLAYER_INDEX_ROW = 1;

// Spin boxes that apply only while their check box is checked: (check box key, spin box key).
const std::pair<const char *, const char *> DEPENDENTS[] = {
    {keys::misc_mouse_hide.name, keys::misc_mouse_hide_timeout.name},
    {keys::misc_overlay_hide.name, keys::misc_overlay_timeout.name},
    {keys::logging_log_limit.name, keys::logging_log_limit_size.name},
    {keys::logging_log_limit.name, keys::logging_log_limit_backups.name},
    {keys::player_recent_list_enabled.name, keys::player_recent_list_max_size.name},
};

} // namespace

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("SettingsDialog", "Settings", "Header"));
    resize(732, 451);
    setSizeGripEnabled(true);
    setModal(true);

    m_index = new QListWidget(this);
    m_pages = new QStackedWidget(this);
    add_page(INDEX[1].title, build_player_page());
    add_page(INDEX[2].title, build_language_page());
    add_page(INDEX[4].title, build_playlist_page());
    add_page(INDEX[5].title, build_video_page());
    add_page(INDEX[7].title, build_streaming_page());
    add_page(INDEX[8].title, build_logging_page());
    add_page(INDEX[9].title, build_advanced_page());
    build_index();
    // At least 500 wide, and never narrower than its longest row in the chosen language: a set
    // minimum would take the place of the one the rows give.
    m_pages->setMinimumWidth(qMax(500, m_pages->minimumSizeHint().width()));
    // From here on loading and saving follow the settings table and not the order in which
    // controls were bound. Controls bound later would miss the sort.
    std::stable_sort(m_map.begin(), m_map.end(), [](const Binding &a, const Binding &b) {
        return table_position(a.key) < table_position(b.key);
    });

    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(m_index);
    top->addWidget(m_pages, 1);

    m_open_log = new QPushButton(translate("SettingsDialog", "Open log file"), this);
    m_open_log->setMinimumWidth(130);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    for (QAbstractButton *b : buttons->buttons())
        b->setIcon(QIcon());
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_open_log);
    bottom->addStretch();
    bottom->addWidget(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

#ifdef Q_OS_LINUX
    m_stay_on_top->hide();
#else
    for (QWidget *w : m_experimental)
        w->hide();
#endif

    // load_settings finds a combo entry by its data, so the entries must exist, and a spin box
    // cuts a value to its range, so the ranges must be set. Within QSpinBox's initial range of 0
    // to 99, a stored 500 would show as 99 and be saved as 99.
    fill_combos();
    connect_controls();
    set_ranges();
    load_settings();

    // currentIndexChanged comes only on a change. If loading left the index as it was, nothing has
    // yet set the state of the players box.
    driver_selected(
        control_as<QComboBox>(QString::fromLatin1(keys::player_video_driver.name))->currentIndex());
    // For the same reason: a check box that starts unchecked and loads false emits no `toggled`,
    // and its spin box would stay enabled.
    for (const auto &[flag, value] : DEPENDENTS)
        control(QString::fromLatin1(value))
            ->setEnabled(control_as<QCheckBox>(QString::fromLatin1(flag))->isChecked());
    m_wildcard_help->hide();
    m_index->setCurrentRow(PLAYER_INDEX_ROW);
}

// Returns null for a key without a binding. The loops over DEPENDENTS use the result directly, so
// both keys of each pair must be bound. For a key bound twice the first binding is found.
QWidget *SettingsDialog::control(const QString &key) const
{
    for (const Binding &b : m_map)
        if (b.key == key)
            return b.control;
    return nullptr;
}

QString SettingsDialog::current_page() const
{
    return m_pages->currentWidget() ? m_pages->currentWidget()->objectName() : QString();
}

// A control registered here takes part in loading and saving, so its class has to be one that both
// load_settings and save_settings handle; for others they throw.
void SettingsDialog::bind(const char *key, QWidget *control)
{
    m_map.push_back({QString::fromLatin1(key), control});
}

QCheckBox *SettingsDialog::check(const char *key, const char *label)
{
    auto *box = new QCheckBox(tr_dialog(label));
    bind(key, box);
    return box;
}

QSpinBox *SettingsDialog::spin(const char *key)
{
    auto *box = new QSpinBox;
    bind(key, box);
    return box;
}

QComboBox *SettingsDialog::combo(const char *key)
{
    auto *box = new QComboBox;
    bind(key, box);
    return box;
}

void SettingsDialog::add_page(const char *title, QWidget *page)
{
    // The page is found by its translated title, as the index shows it.
    page->setObjectName(tr_dialog(title));
    m_pages->addWidget(page);
}

void SettingsDialog::build_index()
{
    m_index->setFixedWidth(200);
    m_index->setMinimumHeight(400);
    QFont font = m_index->font();
    font.setPixelSize(16);
    m_index->setFont(font);
    for (const IndexEntry &entry : INDEX) {
        auto *item = new QListWidgetItem(tr_dialog(entry.title), m_index);
        if (entry.is_heading) {
            QFont bold = font;
            bold.setBold(true);
            item->setFont(bold);
            // Without flags a heading cannot be selected by mouse or keyboard, so the user never
            // lands on an entry that has no page.
            item->setFlags(Qt::NoItemFlags);
        }
    }
    // Headings are disabled items: shown in the normal text colour, not greyed.
    QPalette palette = m_index->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     palette.color(QPalette::Active, QPalette::Text));
    m_index->setPalette(palette);
}

void SettingsDialog::connect_controls()
{
    auto *driver = control_as<QComboBox>(QString::fromLatin1(keys::player_video_driver.name));
    connect(driver, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SettingsDialog::driver_selected);
    for (const auto &[flag, value] : DEPENDENTS)
        connect(control_as<QCheckBox>(QString::fromLatin1(flag)), &QCheckBox::toggled,
                control(QString::fromLatin1(value)), &QWidget::setEnabled);
    connect(m_open_log, &QPushButton::clicked, this, &SettingsDialog::open_logfile);
    // The signal comes for changes by mouse, keyboard or code, so the constructor and accept
    // change pages just by setting the current item.
    connect(m_index, &QListWidget::currentTextChanged, this, &SettingsDialog::switch_page);
    // Keeps a section highlighted when a click takes the selection away. Selecting the item emits
    // this signal again, but the selection is then no longer empty and the nested call returns at
    // once.
    connect(m_index, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_index->selectedItems().isEmpty())
            return;
        if (QListWidgetItem *current = m_index->currentItem())
            current->setSelected(true);
        else
            m_index->setCurrentRow(PLAYER_INDEX_ROW);
    });
    connect(m_wildcard_button, &QPushButton::clicked, this, &SettingsDialog::toggle_wildcard_help);
}

void SettingsDialog::set_ranges()
{
    struct Range
    {
        const char *key;
        int min;
        int max;
        const char *special_context; // the text shown for 0, when there is one
        const char *special;
    };
    const Range ranges[] = {
        {keys::player_video_driver_players.name, 1, MAX_VLC_PROCESSES, nullptr, nullptr},
        {keys::player_video_init_timeout.name, 1, 1000, nullptr, nullptr},
        {keys::player_recent_list_max_size.name, 1, 100, nullptr, nullptr},
        {keys::player_max_videos.name, 1, 1000, nullptr, nullptr},
        {keys::playlist_grid_size.name, 0, 1000, "Grid Size",
         QT_TRANSLATE_NOOP("Grid Size", "Auto")},
        {keys::video_defaults_auto_reload_timer.name, 0, 1000, "Auto Reload Timer",
         QT_TRANSLATE_NOOP("Auto Reload Timer", "Disabled")},
        {keys::misc_overlay_timeout.name, 1, 60, nullptr, nullptr},
        {keys::misc_mouse_hide_timeout.name, 1, 60, nullptr, nullptr},
        {keys::logging_log_limit_size.name, 1, 1048576, nullptr, nullptr},
        {keys::logging_log_limit_backups.name, 1, 1000, nullptr, nullptr},
    };
    for (const Range &r : ranges) {
        auto *box = control_as<QSpinBox>(QString::fromLatin1(r.key));
        box->setRange(r.min, r.max);
        // QSpinBox shows this text in place of its minimum. Both entries that have one start at 0,
        // so a grid size of 0 reads "Auto".
        if (r.special)
            box->setSpecialValueText(QCoreApplication::translate(r.special_context, r.special));
    }
}

void SettingsDialog::load_settings()
{
    SettingsStore &store = Settings();
    for (const Binding &b : m_map) {
        if (is_patterns_key(b.key)) {
            auto *list = qobject_cast<ResolverPatternsList *>(b.control);
            // setDataRows appends, so without this a second load would list each pattern twice.
            list->table()->setRowCount(0);
            list->setDataRows(store.get(keys::streaming_resolver_priority_patterns));
            continue;
        }
        // The widget's class fixes the type taken from the variant, and std::get throws when the
        // setting holds another one: a check box needs a bool key, a spin box an int key.
        const SettingValue value = store.get(b.key);
        // For a value that no combo entry carries findData returns -1, which leaves the combo with
        // no choice; save_settings then skips it.
        if (auto *check = qobject_cast<QCheckBox *>(b.control))
            check->setChecked(std::get<bool>(value));
        else if (auto *spin = qobject_cast<QSpinBox *>(b.control))
            spin->setValue(std::get<int>(value));
        else if (auto *edit = qobject_cast<QLineEdit *>(b.control))
            edit->setText(std::get<QString>(value));
        else if (auto *combo = qobject_cast<QComboBox *>(b.control))
            combo->setCurrentIndex(combo->findData(combo_data(value)));
        else if (auto *list = qobject_cast<LanguageList *>(b.control))
            list->setValue(std::get<QString>(value));
        else
            throw std::logic_error("No element decoder for " + b.key.toStdString());
    }
}

void SettingsDialog::save_settings()
{
    SettingsStore &store = Settings();
    for (const Binding &b : m_map) {
        // A disabled control's key keeps its stored value.
        if (!b.control->isEnabled())
            continue;
        if (is_patterns_key(b.key)) {
            store.set(keys::streaming_resolver_priority_patterns,
                      qobject_cast<ResolverPatternsList *>(b.control)->rows_data());
            continue;
        }
        if (const auto *check = qobject_cast<QCheckBox *>(b.control)) {
            store.set(b.key, check->isChecked());
        } else if (const auto *spin = qobject_cast<QSpinBox *>(b.control)) {
            store.set(b.key, spin->value());
        } else if (const auto *edit = qobject_cast<QLineEdit *>(b.control)) {
            store.set(b.key, edit->text());
        } else if (const auto *combo = qobject_cast<QComboBox *>(b.control)) {
            // No entry is chosen, as after loading a value the combo does not list; the stored
            // value is kept.
            if (combo->currentIndex() < 0)
                continue;
            if (const auto value = from_combo_data(SettingsStore::definition(b.key).default_value,
                                                   combo->currentData()))
                store.set(b.key, *value);
        } else if (const auto *list = qobject_cast<LanguageList *>(b.control)) {
            if (const auto code = list->value())
                store.set(b.key, *code);
        } else {
            throw std::logic_error("No element encoder for " + b.key.toStdString());
        }
    }
}

void SettingsDialog::accept()
{
    // Comes before any write, so an invalid expression leaves all settings as they were and the
    // dialog open.
    if (const auto invalid = m_patterns->invalid_row()) {
        // Setting the current item also switches the page, which puts the row in view behind the
        // message.
        const auto found =
            m_index->findItems(translate("SettingsDialog", "Streaming"), Qt::MatchExactly);
        if (!found.isEmpty())
            m_index->setCurrentItem(found.first());
        m_patterns->table()->set_current_row_idx(invalid->first);
        // rows_data has one entry per table row, blank ones included, so the row number is a valid
        // index into it.
        const QString pattern = m_patterns->rows_data().items.at(invalid->first).pattern;
        // `arg` with two arguments fills both places in one pass. With two chained calls, a
        // pattern that contains "%2" would have the reason put into it.
        QCustomMessageBox::warning(
            this, translate("Dialog", "Warning"),
            translate("SettingsDialog",
                      "The resolver pattern \"%1\" is not a valid regular expression: %2")
                .arg(pattern, invalid->second));
        return;
    }
    // Saving comes first because QDialog::accept ends the dialog and emits `accepted`, and code
    // that reacts to it can then read the new values.
    save_settings();
    QDialog::accept();
}

// A title that no page carries leaves the current page in place. The first match wins, so page
// titles have to differ in every language.
void SettingsDialog::switch_page(const QString &page_name)
{
    for (int i = 0; i < m_pages->count(); ++i) {
        if (m_pages->widget(i)->objectName() == page_name) {
            m_pages->setCurrentIndex(i);
            return;
        }
    }
}

void SettingsDialog::toggle_wildcard_help()
{
    m_wildcard_help->setVisible(m_wildcard_help->isHidden());
}

// The user is told about a missing file, while a failure to open an existing one goes only to the
// log.
void SettingsDialog::open_logfile()
{
    const QString path = log_file_path();
    dialog_logger().debug(QStringLiteral("Opening log file ") + path);
    if (!QFileInfo::exists(path)) {
        QCustomMessageBox::critical(this, translate("Dialog", "Error"),
                                    translate("Error", "Log file does not exist!"));
        return;
    }
    if (!open_in_desktop(path))
        dialog_logger().warning(QStringLiteral("The log file could not be opened: ") + path);
}

// Reads the entry at `index`, as the signal delivers it. Data that names no driver leaves `chosen`
// empty, which equals neither of the two values, so the players box is disabled. Its stored number
// is then kept, since save_settings passes over disabled controls.
void SettingsDialog::driver_selected(int index)
{
    auto *driver = control_as<QComboBox>(QString::fromLatin1(keys::player_video_driver.name));
    const auto chosen = enum_from_text<VideoDriver>(driver->itemData(index).toString());
    const bool in_workers = chosen == VideoDriver::VLC_SW || chosen == VideoDriver::VLC_HW;
    control(QString::fromLatin1(keys::player_video_driver_players.name))->setEnabled(in_workers);
}

} // namespace tesselo
