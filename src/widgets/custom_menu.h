#pragma once
// The look of every menu of the window: frameless, no drop shadow, 24-pixel icons, and a style
// sheet whose palette follows the dark-mode test at the moment the menu is created.

#include <QMenu>
#include <QProxyStyle>

namespace tesselo {

inline constexpr int ICON_SIZE = 24;

// A proxy of a base style whose small icons are ICON_SIZE pixels; every other metric is the
// base's.
class BigMenuIcons final : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};

class CustomMenu final : public QMenu
{
    Q_OBJECT
public:
    explicit CustomMenu(QWidget *parent = nullptr);
    // The style sheet for the current palette.
    static QString style_sheet();
};

// Gives a menu the 24-pixel icon style over the named base style (by default the Fusion
// style); the style is the menu's child.
void set_big_menu_icons(QMenu *menu, const QString &base = QStringLiteral("Fusion"));

} // namespace tesselo
