#pragma once
// The rename dialog of a video: a title and a colour picked from a palette of eleven presets
// or a custom colour.

#include <QColor>
#include <QDialog>
#include <QRadioButton>
#include <optional>
#include <utility>

class QButtonGroup;
class QLineEdit;

namespace tesselo {

// One round colour button of the palette; holds a colour, or none (the custom circle at first).
class QColorCircle final : public QRadioButton
{
    Q_OBJECT
public:
    QColorCircle(std::optional<QColor> color, bool is_custom, QWidget *parent = nullptr);
    std::optional<QColor> color() const { return m_color; }
    void set_color(const QColor &color);
    bool is_custom() const { return m_custom; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void nextCheckState() override;

private:
    std::optional<QColor> m_color;
    bool m_custom;
};

class QColorPalette final : public QWidget
{
    Q_OBJECT
public:
    static const std::array<QColor, 11> PRESETS;

    explicit QColorPalette(QWidget *parent = nullptr);
    void set_color(const QColor &color);
    QColor color() const;
    QColorCircle *circle(int index) const; // 0..10 presets, 11 the custom circle

private:
    std::vector<QColorCircle *> m_circles;
    QButtonGroup *m_group;
};

class QVideoRenameDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit QVideoRenameDialog(QWidget *parent = nullptr);

    // Absent when cancelled; otherwise the trimmed title (cur_title when empty) and "#rrggbb".
    static std::optional<std::pair<QString, QString>>
    get_edits(QWidget *parent, const QString &title, const QString &orig_title,
              const QString &cur_title, const QColor &cur_color);

    QLineEdit *title_field() const { return m_title; }
    QColorPalette *palette_widget() const { return m_palette; }

private:
    QString m_original_title;
    QLineEdit *m_title;
    QColorPalette *m_palette;
};

} // namespace tesselo
