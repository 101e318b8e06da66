#include "player/managers/screensaver_manager.h"

#include "utils/keep_awake.h"
#include "utils/settings.h"

#include <QGuiApplication>
#include <QWidget>

namespace tesselo {

ScreensaverManager::ScreensaverManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{
    // The window's X11 id when it has one; asked only when inhibiting, never forcing a native
    // window into being.
    m_keep_awake = KeepAwake::create([parent]() -> quint32 {
        if (!parent || QGuiApplication::platformName() != QLatin1String("xcb"))
            return 0;
        return quint32(parent->internalWinId());
    });
}

ScreensaverManager::~ScreensaverManager() = default;

void ScreensaverManager::screensaver_check(int playing_videos_count)
{
    if (Settings().get(keys::player_inhibit_screensaver) && playing_videos_count > 0)
        m_keep_awake->screensaver_off();
    else
        m_keep_awake->screensaver_on();
}

} // namespace tesselo
