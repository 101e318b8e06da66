/*
 * Lays out a fixed-size dialog with an icon and a message on top, the report in a read-only view
 * below, and a copy button beside Close at the bottom. The report is also kept as a member, so
 * copying takes the whole text whatever is selected in the view.
 */
#include "dialogs/exception_dialog.h"

#include "params/env.h"
#include "utils/qt_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tesselo {

ExceptionDialog::ExceptionDialog(const QString &report, QWidget *parent)
    : QDialog(parent)
    , m_report(report)
{
    setWindowTitle(translate("ExceptionDialog", "Unhandled Exception"));

    auto *icon = new QLabel(this);
    icon->setPixmap(QIcon::fromTheme(QStringLiteral("close")).pixmap(64, 64));
    auto *text = new QLabel(this);
    text->setTextFormat(Qt::RichText);
    text->setOpenExternalLinks(true);
    text->setWordWrap(true);
    text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The address is filled in after translation, so translated strings must keep the placeholder
    // exactly as written; otherwise the link has no proper target.
    const QString message =
        translate("ExceptionDialog",
                  "<p><b>Program terminated due to unhandled exception!</b></p>") +
        translate(
            "ExceptionDialog",
            "<p>Please consider sending a bug report to the <a href=\"{APP_BUGTRACKER_URL}\">bug "
            "tracker</a>.</p>");
    text->setText(
        QString(message).replace(QStringLiteral("{APP_BUGTRACKER_URL}"), app::BUGTRACKER_URL));
    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(text, 1);

    auto *view = new QPlainTextEdit(report, this);
    view->setReadOnly(true);
    view->setMinimumSize(500, 200);
    // Together with the minimum this pins the height at 200 pixels; a longer report scrolls
    // instead of stretching the dialog.
    view->setMaximumHeight(200);

    m_copy = new QPushButton(translate("ExceptionDialog", "Copy to Clipboard"), this);
    m_copy->setMinimumWidth(150);
    connect(m_copy, &QPushButton::clicked, this, &ExceptionDialog::copy_text);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    for (QAbstractButton *b : box->buttons())
        b->setIcon(QIcon());
    // Close has the reject role, so the box reports it as rejected.
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *bottom = new QHBoxLayout;
    // Kept out of the button box, so a click copies without closing the dialog.
    bottom->addWidget(m_copy);
    bottom->addWidget(box);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(view);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ExceptionDialog::copy_text()
{
    QApplication::clipboard()->setText(m_report);
}

} // namespace tesselo
