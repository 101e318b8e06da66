#pragma once
// Opening, saving and closing playlists. For now it only names its commands, so the actions that
// run them are built and checked with the rest of the table.

#include "player/manager_base.h"

namespace tesselo {

class PlaylistManager final : public ManagerBase
{
    Q_OBJECT
public:
    using ManagerBase::ManagerBase;

    CommandMap commands() override;
};

} // namespace tesselo
