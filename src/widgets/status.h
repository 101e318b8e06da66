#pragma once
// The status display a video block shows instead of its picture while loading, resolving or after
// a failure: a themed icon or the jumping bars, and below them the status text with a progress.

#include <QString>
#include <QWidget>
#include <optional>

class QHBoxLayout;
class QVBoxLayout;

namespace tesselo {

class LoadingBars;
class StatusInfo;

// A themed icon drawn as large as it fits, centred; used alone by the language list as well.
class StatusIcon final : public QWidget
{
    Q_OBJECT
public:
    explicit StatusIcon(QWidget *parent = nullptr);
    explicit StatusIcon(const QString &icon, QWidget *parent = nullptr);

    std::optional<QString> icon() const { return m_icon; }
    void set_icon(const std::optional<QString> &icon);
    // The square the icon is painted into.
    QRect icon_rect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QString> m_icon;
};

class VideoStatus final : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString icon READ icon WRITE set_icon)
    Q_PROPERTY(QString status_text READ status_text WRITE set_status_text)
    Q_PROPERTY(int percent READ percent WRITE set_percent)
public:
    static constexpr int min_text_height = 150; // lower cells show no text
    // "processing" shows the jumping bars; any other name a themed icon of that name.
    static inline const QString processing = QStringLiteral("processing");

    explicit VideoStatus(const QString &icon = processing, const QString &status_text = QString(),
                         QWidget *parent = nullptr);

    QString icon() const { return m_icon; }
    void set_icon(const QString &icon);
    QString status_text() const;
    // Already translated by the caller.
    void set_status_text(const QString &text);
    int percent() const;
    void set_percent(int percent);

    LoadingBars *loading_bars() const { return m_bars; }
    StatusIcon *status_icon() const { return m_status_icon; }
    StatusInfo *status_info() const { return m_info; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit_text_box();

    QString m_icon;
    QVBoxLayout *m_layout;
    LoadingBars *m_bars;
    StatusIcon *m_status_icon;
    StatusInfo *m_info;
};

} // namespace tesselo
