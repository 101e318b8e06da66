#pragma once
// The two bars of the overlay: the progress bar with its loop marks and the vertical volume bar.
// Dragging either with the left button picks values continuously and keeps the overlay showing.

#include "widgets/overlay_widget.h"

#include <optional>

namespace tesselo {

class OverlayBar : public OverlayWidget
{
    Q_OBJECT
public:
    explicit OverlayBar(QWidget *parent = nullptr);
    // Green on reddish colours, red on all others (greys included), so the level stands out.
    QColor progress_color() const;
    static QColor selection_color() { return Qt::blue; }
};

class OverlayProgressBar final : public OverlayBar
{
    Q_OBJECT
public:
    explicit OverlayProgressBar(QWidget *parent = nullptr);

    qreal position() const { return m_position; }
    void set_position(qreal position);
    qreal loop_start() const { return m_loop_start; }
    void set_loop_start(qreal fraction); // 0: no start mark
    qreal loop_end() const { return m_loop_end; }
    void set_loop_end(qreal fraction); // 100 or more: no end mark
    std::optional<int> selection_x() const { return m_selection_x; }
    static QColor loop_mark_color() { return Qt::green; }

Q_SIGNALS:
    void position_changed(qreal fraction);
    // The bar's top edge at the mouse, in the overlay's coordinates, and the fraction there.
    void mouse_over(const QPoint &point, qreal fraction);
    void mouse_left();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int clamp_x(int x) const;
    qreal fraction_at(int x) const;
    qreal m_position = 0;
    qreal m_loop_start = 0;
    qreal m_loop_end = 100;
    std::optional<int> m_selection_x;
};

class OverlayVolumeBar final : public OverlayBar
{
    Q_OBJECT
public:
    explicit OverlayVolumeBar(QWidget *parent = nullptr);

    qreal position() const { return m_position; }
    void set_position(qreal position);
    std::optional<int> selection_y() const { return m_selection_y; }
    QSize sizeHint() const override;

Q_SIGNALS:
    void position_changed(qreal fraction);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int clamp_y(int y) const;
    qreal value_at(int y) const;
    qreal m_position = 0;
    std::optional<int> m_selection_y;
};

} // namespace tesselo
