/*
 * Declares a QMessageBox variant whose static functions can stand in for those of the base class:
 * critical, information, warning and question hide the base functions of the same name and take
 * their arguments in the same order. Each call blocks until the user answers and returns the
 * button.
 */
#pragma once
// Message boxes with the program's own themed icons.

#include <QMessageBox>

namespace tesselo {

class QCustomMessageBox final : public QMessageBox
{
    Q_OBJECT
public:
    QCustomMessageBox(QMessageBox::Icon kind, QWidget *parent, const QString &title,
                      const QString &text, QMessageBox::StandardButtons buttons);

    // The default-button arguments are accepted for symmetry with QMessageBox and have no effect.
    static StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                   StandardButtons buttons = Ok,
                                   StandardButton default_button = NoButton);
    static StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                      StandardButtons buttons = Ok,
                                      StandardButton default_button = NoButton);
    static StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                  StandardButtons buttons = Ok,
                                  StandardButton default_button = NoButton);
    static StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                   StandardButtons buttons = StandardButtons(Yes | No),
                                   StandardButton default_button = NoButton);
    // With the default buttons, Esc or closing the window gives Cancel, so a caller can tell
    // backing out from an answer of No; question gives No for both.
    static StandardButton
    cancellable_question(QWidget *parent, const QString &title, const QString &text,
                         StandardButtons buttons = StandardButtons(Yes | No | Cancel),
                         StandardButton default_button = NoButton);

private:
    // Shared by the static functions above, which differ only in the kind they pass and in their
    // default buttons.
    static StandardButton run(QMessageBox::Icon kind, QWidget *parent, const QString &title,
                              const QString &text, StandardButtons buttons);
};

} // namespace tesselo
