#pragma once
// The window's right-click menu, its only menu: built afresh on every opening from the menu
// sections, with the sections chosen by whether a block is under the pointer and whether any
// videos are open, and every action adapted as it is added.

#include "params/menus.h"
#include "player/manager_base.h"

#include <QMenu>

namespace tesselo {

class MenuManager final : public ManagerBase
{
    Q_OBJECT
public:
    // Checks that every action id and submenu heading of the sections exists.
    MenuManager(Context &context, QWidget *parent);

    EventMap event_map() override;

    // A new, empty menu of the custom look, child of the window.
    QMenu *make_menu() const;
    // A new menu with the sections that apply now; the caller owns it.
    QMenu *build_menu() const;

private:
    void add_items(QMenu *menu, const MenuItems &items) const;
    void check_items(const MenuItems &items, const std::map<QString, SubmenuHeading> &headings);

    std::map<QString, SubmenuHeading> m_headings;
};

} // namespace tesselo
