#pragma once
// Single-video mode: one block shown alone, filling the window; stepping to the next or previous
// block, and back to the full grid.

#include "player/manager_base.h"

#include <QMap>

namespace tesselo {

class VideoBlock;
class VideoBlocks;

class SingleModeManager final : public ManagerBase
{
    Q_OBJECT
public:
    SingleModeManager(Context &context, QWidget *parent);

    CommandMap commands() override;
    EventMap event_map() override;

    bool is_single_mode() const;
    bool is_more_than_one_video() const;
    void toggle_single_video();
    void next_single_video();
    void previous_single_video();
    // Paused states single-video mode took away, by block id.
    const QMap<QString, bool> &remembered() const { return m_remembered; }

public Q_SLOTS:
    void set_video_count(int count);

Q_SIGNALS:
    void mode_changed();
    // Stepping shows another block alone.
    void shown_changed();

private:
    const VideoBlocks &blocks() const;
    void enter();
    void leave();
    void step(int direction);
    void remember_and_pause(VideoBlock *block);
    void give_back(VideoBlock *block);

    QMap<QString, bool> m_remembered;
};

} // namespace tesselo
