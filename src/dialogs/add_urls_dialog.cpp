/*
 * Collects URLs through one of two inputs, a single line or a multi-line text, of which one is in
 * use at a time. Which one is in use is not stored separately: it is read from whether the
 * multi-line input is hidden, and urls() reads only the input in use. Switching by the button or
 * by a paste goes through set_expanded, which carries the first URL across. A timer polls the
 * clipboard to keep the Paste button's state current.
 */
#include "dialogs/add_urls_dialog.h"

#include "utils/qt_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace tesselo {

namespace {

// Blank lines vanish and duplicates stay, in the order entered: "a", "", "  b " gives "a", "b".
QStringList non_empty_lines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines;
}

} // namespace

// The "+" and Paste buttons are created by m_buttons, so that member must be declared, and thus
// initialised, before them.
QAddURLsDialog::QAddURLsDialog(QWidget *parent, const QString &title, const QStringList &schemes,
                               const QList<Site> &sites)
    : QDialog(parent)
    , m_line(new QLineEdit(this))
    , m_text(new QPlainTextEdit(this))
    , m_info(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
    , m_expand(m_buttons->addButton(QStringLiteral("+"), QDialogButtonBox::ResetRole))
    , m_paste(m_buttons->addButton(translate("Dialog - Add URLs", "Paste"),
                                   QDialogButtonBox::ResetRole))
    , m_clipboard_timer(new QTimer(this))
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_line->setMinimumWidth(DIALOG_WIDTH);
    m_text->setMinimumSize(DIALOG_WIDTH, MULTILINE_HEIGHT);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Hidden explicitly, which is what makes is_expanded() false from the start.
    m_text->hide();

    // Sorted in a copy, so the list shows in a fixed order whatever the caller's; the sites keep
    // the caller's order.
    QStringList sorted = schemes;
    std::sort(sorted.begin(), sorted.end());
    QStringList links;
    for (const Site &site : sites)
        links.append(QStringLiteral("<a href=\"%1\">%2</a>")
                         .arg(site.second.toHtmlEscaped(), site.first.toHtmlEscaped()));
    m_info->setTextFormat(Qt::RichText);
    m_info->setOpenExternalLinks(true);
    m_info->setText(
        translate("Dialog - Add URLs", "Supported URL schemas: {SCHEMAS}")
            .replace(QLatin1String("{SCHEMAS}"), sorted.join(QLatin1String(", ")).toHtmlEscaped()) +
        QLatin1String("<br>") +
        translate("Dialog - Add URLs", "Supported sites: {SERVICES}")
            .replace(QLatin1String("{SERVICES}"), links.join(QLatin1String(", "))));

    for (QAbstractButton *button : m_buttons->buttons())
        button->setIcon(QIcon());
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Buttons with the reset role emit neither accepted nor rejected, so these two work without
    // closing the dialog.
    connect(m_expand, &QPushButton::clicked, this, &QAddURLsDialog::toggle_expanded);
    connect(m_paste, &QPushButton::clicked, this, &QAddURLsDialog::paste);

    layout->addWidget(m_line);
    layout->addWidget(m_text);
    layout->addWidget(m_info);
    layout->addWidget(m_buttons);

    connect(m_clipboard_timer, &QTimer::timeout, this, &QAddURLsDialog::check_clipboard);
    m_clipboard_timer->start(CLIPBOARD_CHECK_TIMER_MS);
    // Sets the Paste button at once instead of after the first timer tick.
    check_clipboard();
}

QStringList QAddURLsDialog::get_urls(QWidget *parent, const QString &title,
                                     const QStringList &schemes, const QList<Site> &sites)
{
    QAddURLsDialog dialog(parent, title, schemes, sites);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.urls();
}

QStringList QAddURLsDialog::urls() const
{
    if (is_expanded())
        return non_empty_lines(m_text->toPlainText());
    const QString text = m_line->text().trimmed();
    return text.isEmpty() ? QStringList() : QStringList{text};
}

bool QAddURLsDialog::is_expanded() const
{
    // isHidden() tells of an explicit hide, so the answer is right even before the dialog is
    // shown, when isVisible() would be false for both inputs.
    return !m_text->isHidden();
}

void QAddURLsDialog::toggle_expanded()
{
    set_expanded(!is_expanded());
}

// The first URL entered so far goes with the switch and replaces what the other input held.
void QAddURLsDialog::set_expanded(bool expanded)
{
    // Without this, a call for the mode already in use would cut the entered text down to its
    // first URL.
    if (expanded == is_expanded())
        return;
    // Read before the visibility changes, since urls() chooses its input by it. Collapsing "a",
    // "b" leaves "a" in the line, and expanding again starts from "a" alone.
    const QStringList entered = urls();
    const QString first = entered.isEmpty() ? QString() : entered.first();
    if (expanded) {
        // The next URL typed goes on a line of its own below the first.
        m_text->setPlainText(first.isEmpty() ? first : first + QLatin1Char('\n'));
        m_text->moveCursor(QTextCursor::End);
    } else
        m_line->setText(first);
    m_line->setVisible(!expanded);
    m_text->setVisible(expanded);
    m_expand->setText(expanded ? QStringLiteral("-") : QStringLiteral("+"));
    (expanded ? static_cast<QWidget *>(m_text) : m_line)->setFocus();
}

// Replaces what was entered and picks the input by the text. Trimming comes first, so one URL
// copied with its line break still counts as a single line, and pasting it collapses an expanded
// dialog.
void QAddURLsDialog::paste()
{
    const QString text = QApplication::clipboard()->text().trimmed();
    const bool multi_line = text.contains(QLatin1Char('\n'));
    // Switches before the text is set, so the URL carried over by the switch is overwritten by the
    // pasted text.
    set_expanded(multi_line);
    if (multi_line)
        m_text->setPlainText(text);
    else
        m_line->setText(text);
}

void QAddURLsDialog::check_clipboard()
{
    // Applies the same trimming as paste(), so a clipboard of blanks alone, which would paste
    // nothing, disables the button.
    m_paste->setEnabled(!QApplication::clipboard()->text().trimmed().isEmpty());
}

} // namespace tesselo
