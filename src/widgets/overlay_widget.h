#pragma once
// The self-painted elements of a video's overlay: a common base that holds the overlay colour and
// its two derived colours, and the labels and the border built on it.

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

namespace tesselo {

class OverlayWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int padding = 10;
    static constexpr int font_height = 13;
    static constexpr int min_height = font_height + padding;

    explicit OverlayWidget(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    // Any colour text QColor understands; an unreadable one leaves the colour as it is.
    void set_color(const QString &text);
    void set_color(const QColor &color);
    // Black on light colours, white on dark ones, keeping hue and saturation.
    QColor contrast_color() const;
    // Halfway towards the contrast colour: lightness moved by 100.
    QColor mid_contrast_color() const;

    // The overlay that receives activity events and in whose coordinates hover points are given;
    // the top-level widget when none was set.
    void set_overlay(QWidget *overlay) { m_overlay = overlay; }
    QWidget *overlay() const;

protected:
    // Tells the overlay at once that the user is working with this element.
    void send_activity();

private:
    QColor m_color = Qt::white;
    QPointer<QWidget> m_overlay;
};

// The title: the whole text centred, elided in the middle when too wide.
class OverlayLabel : public OverlayWidget
{
    Q_OBJECT
public:
    explicit OverlayLabel(QWidget *parent = nullptr);
    QString label() const { return m_label; }
    void set_label(const QString &label);
    // The text as painted at the current width.
    QString shown_label() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
};

// The info line and the time label: as wide as their text plus 10 px.
class OverlayShortLabel : public OverlayWidget
{
    Q_OBJECT
public:
    explicit OverlayShortLabel(QWidget *parent = nullptr);
    QString text() const { return m_text; }
    void set_text(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fit_width();
    QString m_text;
    bool m_fit_pending = false;
};

// The time under the mouse, shown above the progress bar with a pointer below it.
class OverlayShortLabelFloating : public OverlayWidget
{
    Q_OBJECT
public:
    static constexpr int pointer_height = 10;

    explicit OverlayShortLabelFloating(QWidget *parent = nullptr);
    std::optional<qint64> length() const { return m_length; }
    void set_length(std::optional<qint64> length) { m_length = length; }
    QString text() const { return m_text; }
    bool is_opaque() const { return m_opaque; }
    // An opaque label masks itself to its box and pointer, for overlays without translucency.
    void set_opaque(bool opaque);

public Q_SLOTS:
    void on_mouse_over(const QPoint &point, qreal fraction);
    void on_mouse_left();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect text_box() const;
    QPolygon pointer() const;
    void set_text(const QString &text);

    std::optional<qint64> m_length;
    QString m_text;
    bool m_opaque = false;
};

// The ring around the active block's overlay.
class OverlayBorder : public OverlayWidget
{
    Q_OBJECT
public:
    static constexpr int border_width = 5;
    explicit OverlayBorder(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tesselo
