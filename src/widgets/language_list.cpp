/*
 * Shows languages as list rows, each a custom widget laid over an item that stores the language
 * code. Rows are looked up and reported by that code. Every change of the current item, by click
 * or through setValue, arrives at one handler that moves the check mark, so no other code has to
 * keep it in step.
 */
#include "widgets/language_list.h"

#include "widgets/status.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSvgWidget>

namespace tesselo {

QString language_row_text(const Language &language)
{
    // A completion of 80 gives " [80 %]", while 100 gives an empty string, so the final %3 simply
    // vanishes.
    const QString completion =
        language.completion == 100 ? QString() : QStringLiteral(" [%1 %]").arg(language.completion);
    // The label shows rich text, so characters such as < and & in a name must be escaped to appear
    // as written.
    const QString name = language.title_native().toHtmlEscaped();
    const QString country = language.country_native().toHtmlEscaped();
    if (language.authors.isEmpty())
        return QStringLiteral("<p><b>%1</b> (%2)%3</p>").arg(name, country, completion);
    return QStringLiteral("<p style='margin-bottom: 5px;'><b>%1</b> (%2)%3</p>"
                          "<p style='margin: 0;'>Author: %4</p>")
        .arg(name, country, completion, language.author_links().join(QStringLiteral(", ")));
}

LanguageRowWidget::LanguageRowWidget(const QString &text, const QString &icon, QWidget *parent)
    : QWidget(parent)
    , m_text(new QLabel(text, this))
    , m_checkmark(new StatusIcon(QStringLiteral("checkmark"), this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(12);

    auto *flag_frame = new QFrame(this);
    flag_frame->setStyleSheet(QStringLiteral("background-color: #666;"));
    auto *flag_layout = new QHBoxLayout(flag_frame);
    // The one-pixel margin lets the grey of the frame show around the flag as a thin border. The
    // frame comes to 50 by 38 pixels.
    flag_layout->setContentsMargins(1, 1, 1, 1);
    auto *flag = new QSvgWidget(icon, flag_frame);
    flag->setFixedSize(48, 36);
    flag_layout->addWidget(flag);
    layout->addWidget(flag_frame);

    QFont font = m_text->font();
    font.setPixelSize(14);
    m_text->setFont(font);
    m_text->setTextFormat(Qt::RichText);
    // Without this a click on an author link would only emit a signal and open nothing.
    m_text->setOpenExternalLinks(true);
    layout->addWidget(m_text);
    layout->addStretch();

    // Hidden, the mark takes no room in the layout. At 36 pixels it is lower than the flag frame,
    // so showing it later does not make the row need more height than its size hint gave.
    m_checkmark->setFixedSize(36, 36);
    m_checkmark->hide();
    layout->addWidget(m_checkmark);
}

void LanguageRowWidget::show_checkmark()
{
    m_checkmark->show();
}

void LanguageRowWidget::hide_checkmark()
{
    m_checkmark->hide();
}

LanguageList::LanguageList(QWidget *parent)
    : QListWidget(parent)
{
    // The check mark marks the current row; a highlighted selection would only compete with it.
    setStyleSheet(QStringLiteral("QListWidget::item:selected { background: palette(base); }"));
    connect(this, &QListWidget::currentItemChanged, this, &LanguageList::on_current_item_changed);
}

void LanguageList::add_language_row(const Language &language)
{
    auto *widget = new LanguageRowWidget(language_row_text(language), language.icon_path());
    // Constructing the item with the list as parent appends it, and it must be in the list before
    // setItemWidget can attach the row to it.
    auto *item = new QListWidgetItem(this);
    item->setData(Qt::UserRole, language.code);
    // The list does not measure item widgets by itself; without the hint the row would get the
    // height of an empty text item.
    item->setSizeHint(widget->sizeHint());
    setItemWidget(item, widget);
}

void LanguageList::setValue(const QString &code)
{
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(Qt::UserRole).toString() == code) {
            // This emits currentItemChanged, which moves the check mark; if the row is already
            // current nothing is emitted and the mark stays where it is.
            setCurrentRow(row);
            scrollToItem(item(row));
            return;
        }
    }
}

std::optional<QString> LanguageList::value() const
{
    if (const QListWidgetItem *current = currentItem())
        return current->data(Qt::UserRole).toString();
    return std::nullopt;
}

LanguageRowWidget *LanguageList::row_widget(int row) const
{
    return qobject_cast<LanguageRowWidget *>(itemWidget(item(row)));
}

// Either item can be null: there is no previous one at the first choice and no current one once
// the list is emptied.
void LanguageList::on_current_item_changed(QListWidgetItem *current, QListWidgetItem *previous)
{
    if (previous)
        if (auto *widget = qobject_cast<LanguageRowWidget *>(itemWidget(previous)))
            widget->hide_checkmark();
    if (current)
        if (auto *widget = qobject_cast<LanguageRowWidget *>(itemWidget(current)))
            widget->show_checkmark();
}

} // namespace tesselo
