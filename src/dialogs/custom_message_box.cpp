/*
 * Builds modal message boxes whose icon comes from the current icon theme and whose buttons carry
 * no icons. The static functions pass their kind of message to run, which creates a box on the
 * stack, blocks in exec and returns the button that ended it. No state outlives a call.
 */
#include "dialogs/custom_message_box.h"

#include <QAbstractButton>
#include <QIcon>

namespace tesselo {

namespace {
QString icon_id(QMessageBox::Icon kind)
{
    switch (kind) {
    case QMessageBox::Critical:
        return QStringLiteral("error");
    case QMessageBox::Information:
        return QStringLiteral("information");
    case QMessageBox::Question:
        return QStringLiteral("question");
    case QMessageBox::Warning:
        return QStringLiteral("warning");
    // NoIcon has no themed counterpart, so it gets no name.
    default:
        return QString();
    }
}
} // namespace

QCustomMessageBox::QCustomMessageBox(QMessageBox::Icon kind, QWidget *parent, const QString &title,
                                     const QString &text, QMessageBox::StandardButtons buttons)
    : QMessageBox(kind, title, text, buttons, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    // The style or platform theme may put icons on standard buttons; a null icon removes them. The
    // base constructor has already created the buttons, so the loop reaches all of them.
    for (QAbstractButton *b : this->buttons())
        b->setIcon(QIcon());
    const QIcon icon = QIcon::fromTheme(icon_id(kind));
    // A theme without this icon leaves the stock one that the base class chose from kind; setting
    // a null pixmap would blank it.
    if (!icon.isNull())
        setIconPixmap(icon.pixmap(64, 64));
}

QMessageBox::StandardButton QCustomMessageBox::run(QMessageBox::Icon kind, QWidget *parent,
                                                   const QString &title, const QString &text,
                                                   StandardButtons buttons)
{
    QCustomMessageBox box(kind, parent, title, text, buttons);
    const int result = box.exec();
    // The box holds standard buttons only, so the result of exec is a StandardButton value. Esc
    // counts as the escape button: Ok when it is alone, No for Yes | No.
    return static_cast<StandardButton>(result);
}

QMessageBox::StandardButton QCustomMessageBox::critical(QWidget *parent, const QString &title,
                                                        const QString &text,
                                                        StandardButtons buttons, StandardButton)
{
    return run(Critical, parent, title, text, buttons);
}

QMessageBox::StandardButton QCustomMessageBox::information(QWidget *parent, const QString &title,
                                                           const QString &text,
                                                           StandardButtons buttons, StandardButton)
{
    return run(Information, parent, title, text, buttons);
}

QMessageBox::StandardButton QCustomMessageBox::warning(QWidget *parent, const QString &title,
                                                       const QString &text, StandardButtons buttons,
                                                       StandardButton)
{
    return run(Warning, parent, title, text, buttons);
}

QMessageBox::StandardButton QCustomMessageBox::question(QWidget *parent, const QString &title,
                                                        const QString &text,
                                                        StandardButtons buttons, StandardButton)
{
    return run(Question, parent, title, text, buttons);
}

QMessageBox::StandardButton
QCustomMessageBox::cancellable_question(QWidget *parent, const QString &title, const QString &text,
                                        StandardButtons buttons, StandardButton)
{
    return run(Question, parent, title, text, buttons);
}

} // namespace tesselo
