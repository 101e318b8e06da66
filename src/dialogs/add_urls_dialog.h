#pragma once
// Asks for one URL, or several lines of them, with a Paste button that follows the clipboard.

#include <QDialog>
#include <QPair>
#include <QStringList>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace tesselo {

class QAddURLsDialog final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int DIALOG_WIDTH = 500;
    static constexpr int MULTILINE_HEIGHT = 300;
    static constexpr int CLIPBOARD_CHECK_TIMER_MS = 50;

    // A display name and the link to its list of supported sites.
    using Site = QPair<QString, QString>;

    QAddURLsDialog(QWidget *parent, const QString &title, const QStringList &schemes,
                   const QList<Site> &sites);

    // The entered texts; empty when cancelled.
    static QStringList get_urls(QWidget *parent, const QString &title, const QStringList &schemes,
                                const QList<Site> &sites);

    // Multi-line: every trimmed non-empty line; single-line: the trimmed text when not empty.
    QStringList urls() const;
    bool is_expanded() const;
    void toggle_expanded();
    void paste();

    QLineEdit *line_edit() const { return m_line; }
    QPlainTextEdit *text_edit() const { return m_text; }
    QPushButton *expand_button() const { return m_expand; }
    QPushButton *paste_button() const { return m_paste; }
    QLabel *info_label() const { return m_info; }

private:
    void set_expanded(bool expanded);
    void check_clipboard();

    QLineEdit *m_line;
    QPlainTextEdit *m_text;
    QLabel *m_info;
    QDialogButtonBox *m_buttons;
    QPushButton *m_expand;
    QPushButton *m_paste;
    QTimer *m_clipboard_timer;
};

} // namespace tesselo
