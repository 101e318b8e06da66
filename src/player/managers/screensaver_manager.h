#pragma once
// Keeps the display awake while at least one video plays, when the settings allow it.

#include "player/manager_base.h"

#include <memory>

namespace tesselo {

class KeepAwake;

class ScreensaverManager final : public ManagerBase
{
    Q_OBJECT
public:
    ScreensaverManager(Context &context, QWidget *parent);
    ~ScreensaverManager() override;

    const KeepAwake &keep_awake() const { return *m_keep_awake; }

public Q_SLOTS:
    // The number of videos not paused, or that number again after the setting changed.
    void screensaver_check(int playing_videos_count);

private:
    std::unique_ptr<KeepAwake> m_keep_awake;
};

} // namespace tesselo
