/*
 * Moves videos by dragging, both within the window and between programs. A left press stores a
 * position, a long enough move starts a drag carrying the active block's data, and a drop either
 * swaps two blocks or emits signals for dropped files, playlists and videos of another instance.
 * payload() serves enter, move and drop from one parsed result, which on_drag_enter() must clear
 * first. The press and move handlers return false, so the mouse events go on to their normal
 * receivers.
 */
#include "player/managers/drag_n_drop_manager.h"

#include "utils/mime_uris.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMouseEvent>
#include <QWidget>

namespace tesselo {

DragNDropManager::DragNDropManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{}

ManagerBase::EventMap DragNDropManager::event_map()
{
    return {
        {QEvent::MouseMove, [this](QEvent *e) { return on_mouse_move(e); }},
        {QEvent::MouseButtonPress, [this](QEvent *e) { return on_mouse_press(e); }},
        {QEvent::DragEnter, [this](QEvent *e) { return on_drag_enter(e); }},
        {QEvent::Drop, [this](QEvent *e) { return on_drop(e); }},
        {QEvent::DragMove, [this](QEvent *e) { return on_drag_move(e); }},
    };
}

const std::optional<VideoBlockMime> &DragNDropManager::payload(const QMimeData *data)
{
    // Move events arrive many times per drag, so the payload is parsed only when the data object
    // changes or none is remembered. A refused payload is remembered too, which keeps the log
    // message from repeating with each move.
    if (m_parsed_data != data || !m_parsed_data) {
        m_parsed_data = data;
        m_payload = VideoBlockMime::from_mime_data(data);
        if (!m_payload && data && data->hasFormat(QString::fromLatin1(VIDEO_BLOCK_MIME_TYPE)))
            logger().debug(QStringLiteral("Refused a malformed or oversized video payload"));
    }
    return m_payload;
}

bool DragNDropManager::on_mouse_press(QEvent *event)
{
    auto *e = static_cast<QMouseEvent *>(event);
    if (e->button() == Qt::LeftButton)
        m_press_pos = e->pos();
    return false;
}

bool DragNDropManager::on_mouse_move(QEvent *event)
{
    auto *e = static_cast<QMouseEvent *>(event);
    if (!(e->buttons() & Qt::LeftButton) || !m_press_pos)
        return false;
    // Manhattan length adds both axes: from (10, 10) to (14, 13) is 4 + 3 = 7. A move shorter than
    // the platform's drag distance starts nothing.
    if ((e->pos() - *m_press_pos).manhattanLength() < QApplication::startDragDistance())
        return false;
    VideoBlock *active = context().value(ctx::active_block);
    if (!active)
        return false;
    // Cleared before exec(), which runs its own event loop until the drag ends; a mouse move
    // handled meanwhile or afterwards cannot start a second drag without a new press.
    m_press_pos.reset();
    auto *drag = new QDrag(parent());
    // QDrag takes ownership of the MIME data, hence release().
    drag->setMimeData(active->drag_data().to_mime_data().release());
    drag->exec(Qt::MoveAction);
    return false;
}

bool DragNDropManager::on_drag_enter(QEvent *event)
{
    auto *e = static_cast<QDragEnterEvent *>(event);
    // A new drag: the platform may reuse one data object for every drag from other programs.
    m_parsed_data.clear();
    if (extract_mime_uris(e->mimeData()).isEmpty() && !payload(e->mimeData()))
        return false;
    e->setDropAction(Qt::MoveAction);
    e->accept();
    return true;
}

bool DragNDropManager::on_drag_move(QEvent *event)
{
    auto *e = static_cast<QDragMoveEvent *>(event);
    const auto &mime = payload(e->mimeData());
    if (!mime)
        return false;
    // The id is not found when the video comes from another instance, so the null check is needed
    // here.
    if (VideoBlock *source = context().value(ctx::video_blocks)->by_id(mime->id))
        source->show_overlay();
    return false;
}

bool DragNDropManager::on_drop(QEvent *event)
{
    auto *e = static_cast<QDropEvent *>(event);
    // URIs take precedence over a block payload, and a playlist among them over the other files.
    const QStringList uris = extract_mime_uris(e->mimeData());
    if (!uris.isEmpty()) {
        const QString playlist = get_playlist_path(uris);
        if (!playlist.isEmpty())
            Q_EMIT playlist_dropped(playlist);
        else
            Q_EMIT videos_dropped(filter_video_uris(uris));
        e->acceptProposedAction();
        return true;
    }
    const auto &mime = payload(e->mimeData());
    if (!mime)
        return false;
    VideoBlocks *blocks = context().value(ctx::video_blocks);
    if (VideoBlock *source = blocks->by_id(mime->id)) {
        VideoBlock *destination = context().value(ctx::active_block);
        if (!destination) {
            logger().debug(QStringLiteral("No video under cursor, discarding drop"));
            return false;
        }
        if (destination == source) {
            logger().debug(QStringLiteral("No video swap needed"));
        } else if (blocks->swap(source, destination)) {
            Q_EMIT videos_swapped();
        }
    } else {
        logger().debug(QStringLiteral("Dropped video from another instance"));
        // The copy is a video of its own here: sharing the other window's id would make two
        // records with one identity once both end up in one playlist or snapshot.
        Video copy = mime->video;
        copy.id = QUuid::createUuid();
        Q_EMIT videos_dropped(VideoList{copy});
    }
    // Also reached when a block is dropped on itself: the drop counts as handled though nothing
    // changed.
    e->acceptProposedAction();
    return true;
}

} // namespace tesselo
