/*
 * Turns the declarative entries of menu_sections() into a context menu and runs it at the pointer.
 * The constructor first walks the sections recursively and throws on an id without an action or
 * heading, so a wrong table shows at startup and not at a right-click. On each ContextMenu event
 * build_menu joins the sections that apply at that moment, add_items converts them to Qt actions
 * and submenus, and the handler runs the menu and schedules its deletion.
 */
#include "player/managers/menu_manager.h"

#include "widgets/custom_menu.h"
#include "widgets/dynamic_action.h"
#include "widgets/video_blocks.h"

#include <QContextMenuEvent>
#include <QIcon>
#include <QPointer>
#include <stdexcept>

namespace tesselo {

MenuManager::MenuManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
    , m_headings(menu_submenus())
{
    for (const auto &section : menu_sections())
        check_items(section.second, m_headings);
}

void MenuManager::check_items(const MenuItems &items,
                              const std::map<QString, SubmenuHeading> &headings)
{
    // Read during construction, so the action map must be in the context before this manager is
    // created.
    const ActionMap &actions = *context().value(ctx::actions);
    for (const MenuItem &item : items) {
        if (item.kind == MenuItem::Kind::Action && !actions.count(item.key))
            throw std::logic_error("menu names unknown action '" + item.key.toStdString() + "'");
        if (item.kind == MenuItem::Kind::Submenu) {
            if (!headings.count(item.key))
                throw std::logic_error("menu names unknown submenu '" + item.key.toStdString() +
                                       "'");
            check_items(item.items, headings);
        }
    }
}

ManagerBase::EventMap MenuManager::event_map()
{
    return {
        {QEvent::ContextMenu,
         [this](QEvent *event) {
             event->accept();
             // Closed menus go at the next turn of the event loop; none outlives its showing.
             QPointer<QMenu> menu = build_menu();
             menu->exec(static_cast<QContextMenuEvent *>(event)->globalPos());
             // exec() runs an event loop of its own, in which the window may go and take its child
             // menu along; the QPointer is then null.
             if (menu)
                 menu->deleteLater();
             return true;
         }},
    };
}

QMenu *MenuManager::make_menu() const
{
    return new CustomMenu(qobject_cast<QWidget *>(parent()));
}

QMenu *MenuManager::build_menu() const
{
    const std::map<QString, MenuItems> &sections = menu_sections();
    std::vector<const MenuItems *> chosen;
    if (context().value(ctx::active_block))
        chosen.push_back(&sections.at(menu_section::VIDEO_ACTIVE));
    if (!context().value(ctx::video_blocks)->isEmpty())
        chosen.push_back(&sections.at(menu_section::VIDEO_ALL));
    chosen.push_back(&sections.at(menu_section::PROGRAM));

    MenuItems joined;
    for (const MenuItems *section : chosen) {
        if (!joined.empty())
            joined.push_back({MenuItem::Kind::Separator, {}, {}});
        joined.insert(joined.end(), section->begin(), section->end());
    }
    QMenu *menu = make_menu();
    add_items(menu, joined);
    return menu;
}

void MenuManager::add_items(QMenu *menu, const MenuItems &items) const
{
    const ActionMap &actions = *context().value(ctx::actions);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuItem &item = items[i];
        switch (item.kind) {
        case MenuItem::Kind::Submenu: {
            const SubmenuHeading &heading = m_headings.at(item.key);
            QMenu *submenu = heading.icon
                                 ? menu->addMenu(QIcon::fromTheme(*heading.icon), heading.title)
                                 : menu->addMenu(heading.title);
            set_big_menu_icons(submenu);
            add_items(submenu, item.items);
            // If all of its actions were skipped, the submenu is removed again, so no entry opens
            // onto nothing.
            if (submenu->actions().isEmpty()) {
                menu->removeAction(submenu->menuAction());
                delete submenu;
            }
            break;
        }
        case MenuItem::Kind::Separator: {
            // Judged by what the menu really holds, not by the item list: when the entries before
            // a separator were all skipped, it would stand at the top or follow another one, and
            // is left out.
            const QList<QAction *> present = menu->actions();
            if (!present.isEmpty() && !present.last()->isSeparator() && i + 1 < items.size())
                menu->addSeparator();
            break;
        }
        case MenuItem::Kind::Action: {
            QDynamicAction *action = actions.at(item.key);
            if (action->is_skipped())
                break;
            action->adapt();
            // The menu does not take ownership, so the shared action outlives it and can be added
            // again at the next opening.
            menu->addAction(action);
            break;
        }
        }
    }
}

} // namespace tesselo
