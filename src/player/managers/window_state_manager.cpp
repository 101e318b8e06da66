#include "player/managers/window_state_manager.h"

#include "dialogs/custom_message_box.h"
#include "utils/logging.h"
#include "utils/qt_helpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tesselo {

WindowStateManager::WindowStateManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{
    context.set(ctx::is_maximized_pre_fullscreen, false);
}

QWidget *WindowStateManager::window() const
{
    return qobject_cast<QWidget *>(parent());
}

CommandMap WindowStateManager::commands()
{
    auto run = [](auto fn) {
        return [fn](const QVariantList &) {
            fn();
            return QVariant();
        };
    };
    return {
        {QStringLiteral("minimize"), run([this] { minimize(); })},
        {QStringLiteral("close"), run([this] { close(); })},
        {QStringLiteral("fullscreen"), run([this] { fullscreen(); })},
        {QStringLiteral("warning"),
         [this](const QVariantList &args) {
             warning(args.value(0).toString());
             return QVariant();
         }},
        {QStringLiteral("error"),
         [this](const QVariantList &args) {
             error(args.value(0).toString());
             return QVariant();
         }},
        {QStringLiteral("is_fullscreen"),
         [this](const QVariantList &) { return QVariant(is_fullscreen()); }},
    };
}

void WindowStateManager::set_minimum_size(const QSize &size)
{
    QWidget *w = window();
    QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    QSize clamped = size;
    if (screen)
        clamped = size.boundedTo(screen->availableGeometry().size());
    w->setMinimumSize(clamped);
}

void WindowStateManager::activate_window()
{
    window()->raise();
    window()->activateWindow();
}

void WindowStateManager::minimize()
{
    window()->showMinimized();
}

void WindowStateManager::close()
{
    window()->close();
}

ManagerBase::EventMap WindowStateManager::event_map()
{
    return {
        {QEvent::Close,
         [this](QEvent *event) {
             if (commands_registry().run(QStringLiteral("close_playlist")).toBool())
                 return false;
             event->ignore();
             return true;
         }},
    };
}

void WindowStateManager::warning(const QString &text)
{
    message_box(QMessageBox::Warning, translate("Dialog", "Warning"), text);
}

void WindowStateManager::error(const QString &text)
{
    message_box(QMessageBox::Critical, translate("Dialog", "Error"), text);
}

void WindowStateManager::message_box(QMessageBox::Icon kind, const QString &title,
                                     const QString &text)
{
    logger().debug(QStringLiteral("%1 box: %2").arg(title, text));
    auto *box = new QCustomMessageBox(kind, window(), title, text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

bool WindowStateManager::is_fullscreen() const
{
    return window()->isFullScreen();
}

void WindowStateManager::fullscreen()
{
    QWidget *w = window();
    if (w->isFullScreen()) {
        if (context().value(ctx::is_maximized_pre_fullscreen))
            w->showMaximized();
        else
            w->showNormal();
        context().set(ctx::is_maximized_pre_fullscreen, false);
    } else {
        context().set(ctx::is_maximized_pre_fullscreen, w->windowState() == Qt::WindowMaximized);
        w->showFullScreen();
    }
}

} // namespace tesselo
