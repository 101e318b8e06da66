#pragma once
// Overlays for frames that let libVLC draw into a native window, which covers every child widget:
// the overlay becomes a frameless tool window of its own that keeps itself over its block and
// hands the block the mouse, wheel and drag events it receives in its place.

#include "widgets/overlay_block.h"

#include <QDeadlineTimer>
#include <QPointer>

#include <optional>

namespace tesselo {

class OverlayBlockFloating : public OverlayBlock
{
    Q_OBJECT
public:
    explicit OverlayBlockFloating(QWidget *block);

    bool is_opaque() const { return m_opaque; }
    // The block's layout hands its rectangle (in block coordinates) here on each layout pass;
    // the overlay takes its size and lies at the block's place on the screen.
    void follow_geometry(const QRect &rect);
    // The block's top-left corner in screen coordinates, where the overlay belongs.
    QPoint block_position() const;
    // The mask an opaque overlay sets on each paint: its visible elements only.
    QRegion elements_mask() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    bool event(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Lies over the block now, at its place and size.
    void follow();
    // Where a window of this size belongs: over the block; the fake-invisible overlay chooses
    // off-screen while it is hidden.
    virtual QPoint place(const QSize &size) const;
    // Opaque mode: the window's shape follows its visible elements. Qt paints only inside the
    // shape, so it must grow before an element that appears is painted, not at the next paint.
    virtual void refresh_mask();

private:
    void watch_top_level();
    // Follows the block's place and size after the events already queued; first asks the X
    // server where the main window is, when told to.
    void follow_block_later(bool ask_server = false);
    // Notes where the X server has the main window now, while Qt believes it elsewhere.
    void ask_where_the_top_level_is();
    struct TopOrigin
    {
        QPoint believed;
        QPoint actual;
        QDeadlineTimer expiry;
    };
    std::optional<TopOrigin> m_top_origin;
    bool m_ask_server = false;
    QPointer<QWidget> m_top_level;
    bool m_opaque = false;
    bool m_follow_posted = false;
};

// A floating overlay that never really hides, for window managers that raise a re-shown tool
// window above other applications: hidden means off-screen, fully transparent and mouse-blind.
class OverlayFakeInvisible final : public OverlayBlockFloating
{
    Q_OBJECT
public:
    explicit OverlayFakeInvisible(QWidget *block);

    bool is_fake_visible() const { return m_visible; }
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    QPoint place(const QSize &size) const override;
    void refresh_mask() override;

private:
    bool m_visible = false;
};

} // namespace tesselo
