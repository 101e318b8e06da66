#pragma once
// Drags a block out of the window, and takes drops: files, URLs and playlists from anywhere,
// blocks of this window (swapped with the block under the pointer) and blocks of another
// running instance (opened here as a copy).

#include "models/video.h"
#include "models/video_block_mime.h"
#include "player/manager_base.h"

#include <QMimeData>
#include <QPoint>
#include <QPointer>
#include <optional>

namespace tesselo {

class DragNDropManager final : public ManagerBase
{
    Q_OBJECT
public:
    DragNDropManager(Context &context, QWidget *parent);

    EventMap event_map() override;

Q_SIGNALS:
    void videos_dropped(const tesselo::VideoList &videos);
    void playlist_dropped(const QString &path);
    void videos_swapped();

private:
    bool on_mouse_press(QEvent *event);
    bool on_mouse_move(QEvent *event);
    bool on_drag_enter(QEvent *event);
    bool on_drag_move(QEvent *event);
    bool on_drop(QEvent *event);

    // The block payload the data carries, parsed once per drag: at its enter, then reused by the
    // moves and the drop that bring the same QMimeData. nullopt when there is none or it was
    // refused.
    const std::optional<VideoBlockMime> &payload(const QMimeData *data);

    std::optional<QPoint> m_press_pos;
    QPointer<const QMimeData> m_parsed_data;
    std::optional<VideoBlockMime> m_payload;
};

} // namespace tesselo
