#pragma once
// Solo audio: while the switch is on, one cell is heard, at its own volume, and every other cell
// is silent; the heard cell follows the active cell, or the cell shown alone in single-video mode.

#include "player/manager_base.h"

#include <QPointer>
#include <QUuid>

namespace tesselo {

class VideoBlock;
class VideoBlocks;

class SoloAudioManager final : public ManagerBase
{
    Q_OBJECT
public:
    SoloAudioManager(Context &context, QWidget *parent);

    CommandMap commands() override;

    bool is_solo_audio() const { return m_on; }
    void set_solo_audio(bool on);
    // The cell heard while the switch is on (also kept while it is off, for the next time);
    // null when there is none.
    VideoBlock *heard_block() const;

public Q_SLOTS:
    void follow_active();
    void follow_single_mode();
    // Blocks came or went: new ones are silent unless heard.
    void apply();

private:
    const VideoBlocks &blocks() const;
    void hear(VideoBlock *block);

    bool m_on = false;
    QPointer<VideoBlock> m_heard;
    // The heard cell's record: a reload of every cell makes new blocks of the same records.
    QUuid m_heard_record;
};

} // namespace tesselo
