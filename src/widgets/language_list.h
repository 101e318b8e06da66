#pragma once
// The language list of the settings dialog: one row per language with its flag, its own name and
// a check mark on the current row (the selection itself is not highlighted).

#include "params/languages.h"

#include <QListWidget>
#include <QWidget>
#include <optional>

class QLabel;

namespace tesselo {

class StatusIcon;

// The rich text of a language's row: name and country, the completion note below 100 per cent and
// the translators' links.
QString language_row_text(const Language &language);

class LanguageRowWidget final : public QWidget
{
    Q_OBJECT
public:
    LanguageRowWidget(const QString &text, const QString &icon, QWidget *parent = nullptr);

    void show_checkmark();
    void hide_checkmark();

    QLabel *text_label() const { return m_text; }
    StatusIcon *checkmark() const { return m_checkmark; }

private:
    QLabel *m_text;
    StatusIcon *m_checkmark;
};

class LanguageList final : public QListWidget
{
    Q_OBJECT
public:
    explicit LanguageList(QWidget *parent = nullptr);

    void add_language_row(const Language &language);
    // Makes the first row with this code current; an unknown code changes nothing.
    void setValue(const QString &code);
    std::optional<QString> value() const;

    LanguageRowWidget *row_widget(int row) const;

private:
    void on_current_item_changed(QListWidgetItem *current, QListWidgetItem *previous);
};

} // namespace tesselo
