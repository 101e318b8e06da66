#pragma once
// The context menu's static tables: the headings of its submenus and its sections, each an item
// list of action ids, separators and submenus. Every id and heading is checked against the
// action table and SUBMENUS when the window is built.

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace tesselo {

struct MenuItem
{
    enum class Kind { Action, Separator, Submenu };
    Kind kind;
    // The action id or the submenu's heading key.
    QString key;
    std::vector<MenuItem> items;
};
using MenuItems = std::vector<MenuItem>;

struct SubmenuHeading
{
    QString title;
    std::optional<QString> icon;
};

// Heading key to translated title and icon; translated when called.
std::map<QString, SubmenuHeading> menu_submenus();

namespace menu_section {
inline const QString VIDEO_ACTIVE = QStringLiteral("video_active");
inline const QString VIDEO_ALL = QStringLiteral("video_all");
inline const QString PROGRAM = QStringLiteral("program");
} // namespace menu_section

// Section name to item list.
const std::map<QString, MenuItems> &menu_sections();

} // namespace tesselo
