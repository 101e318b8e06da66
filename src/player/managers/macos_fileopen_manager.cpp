#include "player/managers/macos_fileopen_manager.h"

#include "utils/settings.h"
#include "utils/single_instance.h"
#include "widgets/video_blocks.h"

#include <QFileOpenEvent>
#include <QProcess>

namespace tesselo {

// Built everywhere, so the window's tables read the same; only macOS creates it.
MacOSFileOpenManager::MacOSFileOpenManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{}

ManagerBase::EventMap MacOSFileOpenManager::event_map()
{
    return {{QEvent::FileOpen, [this](QEvent *event) {
                 handle_macos_fileopen(event);
                 return false; // never consumed
             }}};
}

void MacOSFileOpenManager::handle_macos_fileopen(QEvent *event)
{
    const QString path = static_cast<QFileOpenEvent *>(event)->file();
    if (path.isEmpty())
        return;
    // Another copy may have changed the setting since this one started.
    Settings().sync();
    bool takes_it = Settings().get(keys::player_one_instance);
#ifdef Q_OS_MACOS
    takes_it =
        takes_it || (is_the_only_instance() && context().value(ctx::video_blocks)->isEmpty());
#endif
    if (takes_it) {
        Q_EMIT file_opened({path});
        return;
    }
    QProcess::execute(QStringLiteral("open"),
                      {QStringLiteral("-n"), QStringLiteral("/Applications/Tesselo.app"),
                       QStringLiteral("--args"), path});
}

} // namespace tesselo
