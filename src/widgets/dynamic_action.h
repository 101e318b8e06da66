#pragma once
// An action whose title, icon, enabled and checked state and submenu are recomputed from
// predicates each time it is put into a menu (adapt). Its rules arrive already resolved; the
// actions manager builds them from the action table.

#include <QAction>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QMenu;

namespace tesselo {

class QDynamicAction final : public QAction
{
    Q_OBJECT
public:
    using Predicate = std::function<bool()>;
    using Getter = std::function<QString()>;
    // Builds the entries of a generated submenu with the given parent; a null entry is a
    // separator.
    using Generator = std::function<std::vector<QDynamicAction *>(QObject *parent)>;

    // title: one text or a pair; icon: none, one id or a pair (pairs are chosen by the toggle).
    QDynamicAction(QStringList title, QStringList icon, QObject *parent);
    ~QDynamicAction() override;

    void set_enable_if(Predicate p) { m_enable_if = std::move(p); }
    void set_check_if(Predicate p) { m_check_if = std::move(p); }
    void set_show_if(Predicate p) { m_show_if = std::move(p); }
    void set_toggle(Predicate p) { m_toggle = std::move(p); }
    void set_value_getter(Getter g) { m_value_getter = std::move(g); }
    void set_menu_generator(Generator g) { m_menu_generator = std::move(g); }
    bool has_menu_generator() const { return bool(m_menu_generator); }

    // Left out of menus: show_if is false, or the generated submenu would be empty (unless the
    // action has an enable_if, which then shows it disabled instead).
    bool is_skipped() const;
    bool is_enabled() const;
    // The text before "%v" is filled in; a pair needs a toggle (std::logic_error otherwise).
    QString title() const;
    std::optional<QString> icon_id() const;

    // Brings enabled state, icon, text, submenu and checked state up to date.
    void adapt();

private:
    QString choose(const QStringList &pair, const char *error) const;
    void generate_menu();

    QStringList m_title;
    QStringList m_icon;
    Predicate m_enable_if, m_check_if, m_show_if, m_toggle;
    Getter m_value_getter;
    Generator m_menu_generator;
    // The submenu of the last adapt, replaced by the next one.
    QPointer<QMenu> m_generated;
};

using ActionMap = std::map<QString, QDynamicAction *>;

} // namespace tesselo
