#pragma once
// Tracks the video block under the mouse pointer, the active block, and routes single-video
// commands and menu predicates to it.

#include "player/manager_base.h"

#include <QPointer>
#include <QVariantList>

namespace tesselo {

class VideoBlock;
class VideoBlocks;

class ActiveBlockManager final : public ManagerBase
{
    Q_OBJECT
public:
    ActiveBlockManager(Context &context, QWidget *parent);

    CommandMap commands() override;
    EventMap event_map() override;

    // Null when there is none or the block is gone.
    VideoBlock *active_block() const;
    // The named block operation on the active block (see the routing rule in the .cpp).
    QVariant active(const QString &operation, const QVariantList &args = {});

    bool is_active_initialized() const;
    bool is_active_seekable() const;
    bool is_active_live() const;
    bool is_active_local_file() const;
    bool is_active_has_audio() const;
    bool is_active_has_video() const;
    bool is_active_multistream() const;
    QVariantList menu_generator_stream_quality() const;
    QVariantList menu_generator_video_track() const;
    QVariantList menu_generator_audio_track() const;
    void next_active();
    void previous_active();

public Q_SLOTS:
    void update_active_under_mouse();
    void update_active_reset();

Q_SIGNALS:
    // Another block, or none, is the active block now.
    void active_changed();

private:
    const VideoBlocks &blocks() const;
    void set_active(VideoBlock *block);
    void step_active(int direction);

    QPointer<VideoBlock> m_active;
};

} // namespace tesselo
