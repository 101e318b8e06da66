#include "player/managers/playlist_manager.h"

namespace tesselo {

CommandMap PlaylistManager::commands()
{
    auto nothing = [](const QVariantList &) { return QVariant(); };
    return {
        {QStringLiteral("open_playlist"), nothing},
        {QStringLiteral("save_playlist"), nothing},
        {QStringLiteral("close_playlist"), nothing},
    };
}

} // namespace tesselo
