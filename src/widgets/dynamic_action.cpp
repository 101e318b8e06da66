/*
 * Recomputes an action from its predicates whenever adapt is called and rebuilds its submenu from
 * the generator. Building a submenu adapts each entry that is not skipped, so nested submenus are
 * generated recursively by one call on the outermost action.
 */
#include "widgets/dynamic_action.h"

#include "widgets/custom_menu.h"

#include <QIcon>
#include <stdexcept>

namespace tesselo {

QDynamicAction::QDynamicAction(QStringList title, QStringList icon, QObject *parent)
    : QAction(parent)
    , m_title(std::move(title))
    , m_icon(std::move(icon))
{}

QDynamicAction::~QDynamicAction()
{
    // A submenu without a parent widget has no other owner.
    if (m_generated && !m_generated->parent())
        delete m_generated;
}

bool QDynamicAction::is_skipped() const
{
    if (m_show_if && !m_show_if())
        return true;
    if (m_enable_if && m_menu_generator)
        return false;
    if (!m_menu_generator)
        return false;
    // The generator has to run to show whether it yields entries. These trial entries are given to
    // a local parent, which deletes its children on return; generate_menu runs the generator again
    // for the real ones, so it must tolerate repeated calls.
    QObject scratch;
    return m_menu_generator(&scratch).empty();
}

bool QDynamicAction::is_enabled() const
{
    return !m_enable_if || m_enable_if();
}

QString QDynamicAction::choose(const QStringList &pair, const char *error) const
{
    if (pair.size() == 1)
        return pair.first();
    if (!m_toggle)
        throw std::logic_error(error);
    // False picks the first text and true the second, so a title and an icon pair switch together
    // on the same toggle.
    return pair.at(m_toggle() ? 1 : 0);
}

QString QDynamicAction::title() const
{
    return choose(m_title, "Title is tuple with no toggle function");
}

std::optional<QString> QDynamicAction::icon_id() const
{
    if (m_icon.isEmpty())
        return std::nullopt;
    return choose(m_icon, "Icon ID is tuple with no toggle function");
}

void QDynamicAction::adapt()
{
    const bool enabled = is_enabled();
    setEnabled(enabled);
    const bool generates = enabled && m_menu_generator;
    // An action that opens a submenu is not treated as checked, and its check predicate is not
    // called.
    const bool checked = !generates && m_check_if && m_check_if();
    // A menu draws an entry's icon where the check indicator would be: the entry of the current
    // choice shows a check mark in place of its icon.
    if (checked)
        setIcon(QIcon::fromTheme(QStringLiteral("checkmark")));
    else if (const std::optional<QString> icon = icon_id())
        setIcon(QIcon::fromTheme(*icon));
    else if (m_check_if)
        setIcon(QIcon());
    // The placeholder is replaced on a fresh copy of the title each time, so "Speed %v" with the
    // value "2x" becomes "Speed 2x" and the next call still finds its %v.
    QString text = title();
    if (m_value_getter)
        text.replace(QStringLiteral("%v"), m_value_getter());
    setText(text);
    if (generates) {
        generate_menu();
    } else {
        // A disabled action, or one without a generator, drops the submenu of an earlier call. It
        // is detached first and deleted later from the event loop.
        if (m_generated) {
            setMenu(nullptr);
            m_generated->deleteLater();
        }
        if (m_check_if) {
            setCheckable(true);
            setChecked(checked);
        }
    }
}

void QDynamicAction::generate_menu()
{
    if (m_generated)
        m_generated->deleteLater();
    // When the action's parent is not a widget the cast gives null and the menu has no parent; the
    // destructor then deletes it, since setMenu takes no ownership.
    auto *menu = new CustomMenu(qobject_cast<QWidget *>(parent()));
    // The generated actions belong to their menu and go with it.
    for (QDynamicAction *entry : m_menu_generator(menu)) {
        if (!entry) {
            menu->addSeparator();
        } else if (!entry->is_skipped()) {
            entry->adapt();
            menu->addAction(entry);
        }
    }
    m_generated = menu;
    setMenu(menu);
}

} // namespace tesselo
