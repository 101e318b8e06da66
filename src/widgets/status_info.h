#pragma once
// The rounded text box of the status display: the status text in the largest font that fits the
// room the cell leaves (up to three lines, the last elided), over an optional progress fill.

#include <QColor>
#include <QFont>
#include <QSize>
#include <QStringList>
#include <QWidget>

namespace tesselo {

class StatusInfo final : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE set_text)
    Q_PROPERTY(int percent READ percent WRITE set_percent)
public:
    static constexpr int padding_lr = 10;
    static constexpr int padding_tb = 5;
    static constexpr int border_radius = 10;
    static constexpr int min_text_box_height = 12;
    static constexpr int min_font_size = 10;
    static constexpr int max_font_size = 16;
    static constexpr int max_lines = 3;

    explicit StatusInfo(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void set_text(const QString &text);
    int percent() const { return m_percent; }
    void set_percent(int percent); // held within 0 to 100

    QColor text_color() const { return m_text_color; }
    QColor box_color() const { return m_box_color; }
    QColor progress_color() const { return m_progress_color; }

    // The lines of `text` in `font` for an area of `area` (at most three; the last one takes
    // the rest of the text, elided at the right); `elided` tells whether that cut anything.
    static QStringList fitted_lines(const QString &text, const QFont &font, const QSize &area,
                                    bool *elided = nullptr);
    // The largest pixel size from 10 to 16 whose lines fit the area.
    static int largest_font_size(const QString &text, const QFont &font, const QSize &area,
                                 bool one_line);
    // The lines as painted now.
    QStringList shown_lines() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize min_area() const;
    QSize max_area() const;
    QSize text_area() const;
    void fit_font();
    bool fits_minimum() const;

    QString m_text;
    int m_percent = 0;
    QColor m_text_color;
    QColor m_box_color;
    QColor m_progress_color;
};

} // namespace tesselo
