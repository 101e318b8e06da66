/*
 * Builds frameless menus styled twice over: a proxy style enlarges the icons and a style sheet
 * colours the rest. The constructor installs the proxy first and then the sheet, and both take
 * their size from ICON_SIZE, so icons and rows stay in step.
 */
#include "widgets/custom_menu.h"

#include "utils/qt_helpers.h"

#include <QApplication>
#include <QStyleFactory>

namespace tesselo {

int BigMenuIcons::pixelMetric(PixelMetric metric, const QStyleOption *option,
                              const QWidget *widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return ICON_SIZE;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void set_big_menu_icons(QMenu *menu, const QString &base)
{
    // The proxy takes ownership of the base created here, so each menu needs a base of its own;
    // sharing one would have it deleted with the first proxy.
    auto *style = new BigMenuIcons(QStyleFactory::create(base));
    // QWidget::setStyle does not take ownership, so the parent link is what frees the style with
    // its menu.
    style->setParent(menu);
    menu->setStyle(style);
}

CustomMenu::CustomMenu(QWidget *parent)
    : QMenu(parent)
{
    // Over the application's own style, made anew: a proxy owns its base.
    set_big_menu_icons(this, QApplication::style()->objectName());
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setStyleSheet(style_sheet());
}

QString CustomMenu::style_sheet()
{
    struct Palette
    {
        const char *background, *background_selected, *background_checked, *text, *text_disabled,
            *border;
    };
    static const Palette light{"#eee", "#aaa", "#888", "#000", "#888", "#aaa"};
    static const Palette dark{"#444", "#888", "#666", "#eee", "#888", "#888"};
    const Palette &p = is_dark_mode() ? dark : light;
    // The first arg call fills %1 to %6 in one pass and leaves %7 as the lowest marker for the
    // second, giving "height: 24px". A new colour marker would have to keep the size marker the
    // highest.
    return QStringLiteral(
               "QMenu { background-color: %1; color: %4; border: 1px solid %6; margin: 0; "
               "menu-scrollable: 1; }\n"
               "QMenu::icon { margin-left: 5px; }\n"
               "QMenu::item { height: %7px; margin: 0; padding: 1px 15px 1px 5px; "
               "background: transparent; border: 0 solid transparent; }\n"
               "QMenu::separator { height: 1px; margin: 2px 3px; background: %6; }\n"
               "QMenu::item:selected { background-color: %2; }\n"
               "QMenu::item:checked { background-color: %3; }\n"
               "QMenu::item:checked:selected { background-color: %2; }\n"
               "QMenu::item:disabled { color: %5; }\n")
        .arg(QLatin1String(p.background), QLatin1String(p.background_selected),
             QLatin1String(p.background_checked), QLatin1String(p.text),
             QLatin1String(p.text_disabled), QLatin1String(p.border))
        .arg(ICON_SIZE);
}

} // namespace tesselo
