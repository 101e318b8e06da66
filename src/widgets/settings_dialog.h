#pragma once
// The settings dialog: seven pages of controls, each bound to one settings key through one
// table. It reads every key when it opens and writes back only on OK; a control that is
// disabled (or has no current entry) leaves its key as stored.

#include <QDialog>
#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace tesselo {

class LanguageList;
class ResolverPatternsList;

inline constexpr int MAX_VLC_PROCESSES = 64;

class SettingsDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget *parent = nullptr);

    struct Binding
    {
        QString key;
        QWidget *control;
    };
    // The control table, in settings-table order.
    const std::vector<Binding> &settings_map() const { return m_map; }
    // The control bound to a key, or null.
    QWidget *control(const QString &key) const;
    template <class W> W *control_as(const QString &key) const
    {
        return qobject_cast<W *>(control(key));
    }
    QListWidget *section_index() const { return m_index; }
    QStackedWidget *pages() const { return m_pages; }
    QPushButton *open_log_button() const { return m_open_log; }
    QLabel *wildcard_help() const { return m_wildcard_help; }
    // The translated title of the page shown now.
    QString current_page() const;

    void load_settings();
    void save_settings();

public Q_SLOTS:
    // Saves and closes; refused (with a warning, on the row) while a resolver pattern's regular
    // expression does not compile.
    void accept() override;
    void switch_page(const QString &page_name);
    void toggle_wildcard_help();
    void open_logfile();
    void driver_selected(int index);

private:
    // Pages, in index order; each returns its widget and adds its rows to the control table.
    QWidget *build_player_page();
    QWidget *build_language_page();
    QWidget *build_playlist_page();
    QWidget *build_video_page();
    QWidget *build_streaming_page();
    QWidget *build_logging_page();
    QWidget *build_advanced_page();
    void build_index();
    void fill_combos();
    void connect_controls();
    void set_ranges();

    QCheckBox *check(const char *key, const char *label);
    QSpinBox *spin(const char *key);
    QComboBox *combo(const char *key);
    void bind(const char *key, QWidget *control);
    void add_page(const char *title, QWidget *page);

    std::vector<Binding> m_map;
    QListWidget *m_index = nullptr;
    QStackedWidget *m_pages = nullptr;
    QPushButton *m_open_log = nullptr;
    QLabel *m_wildcard_help = nullptr;
    QPushButton *m_wildcard_button = nullptr;
    LanguageList *m_languages = nullptr;
    ResolverPatternsList *m_patterns = nullptr;
    // Widgets shown on some systems only.
    QCheckBox *m_stay_on_top = nullptr;
    std::vector<QWidget *> m_experimental;
};

} // namespace tesselo
