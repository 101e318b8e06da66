#pragma once
// A main window on the dummy driver with media files in a temporary folder, for the tests of the
// block collection, the grid, the active block and single-video mode.

#include "main/startup.h"
#include "player/managers/active_block_manager.h"
#include "player/managers/grid_manager.h"
#include "player/managers/single_mode_manager.h"
#include "player/managers/video_blocks_manager.h"
#include "player/player.h"
#include "utils/settings.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace grid_fixture {

using namespace tesselo;

// The record ids of the collection, in grid order.
inline QList<QUuid> ids(const VideoBlocks &blocks)
{
    QList<QUuid> list;
    for (const Video &v : blocks.videos())
        list << v.id;
    return list;
}

// The submenu of a menu entry with that text, or null.
inline const QMenu *submenu(const QMenu *menu, const QString &title)
{
    for (const QAction *a : menu->actions())
        if (a->text() == title && a->menu())
            return a->menu();
    return nullptr;
}

inline const QSize WINDOW_SIZE(1200, 720);

class Fixture
{
public:
    // Once per test program: the dummy driver, and the media files the records need to exist.
    void init_program()
    {
        init_resources();
        Settings().set(keys::player_video_driver, VideoDriver::DUMMY);
        for (int i = 0; i < 20; ++i)
            QFile(file(i)).open(QIODevice::WriteOnly);
    }

    QString file(int i) const { return m_dir.filePath(QStringLiteral("video%1.mp4").arg(i)); }

    // A shown window of a fixed size; the previous one goes.
    Player &window()
    {
        m_player = std::make_unique<Player>();
        m_player->show();
        m_player->resize(WINDOW_SIZE);
        if (!QTest::qWaitForWindowExposed(m_player.get()))
            qWarning("window not exposed");
        return *m_player;
    }
    void drop_window() { m_player.reset(); }
    Player &player() const { return *m_player; }

    VideoList videos(int count, bool paused = false, int first = 0) const
    {
        VideoList list;
        for (int i = first; i < first + count; ++i) {
            Video v = Video::create(file(i)).value();
            v.is_paused = paused;
            list.append(v);
        }
        return list;
    }

    VideoBlocksManager *blocks_manager() const
    {
        return m_player->manager<VideoBlocksManager>(QStringLiteral("video_blocks"));
    }
    GridManager *grid() const { return m_player->manager<GridManager>(QStringLiteral("grid")); }
    ActiveBlockManager *active_manager() const
    {
        return m_player->manager<ActiveBlockManager>(QStringLiteral("active_block"));
    }
    SingleModeManager *single() const
    {
        return m_player->manager<SingleModeManager>(QStringLiteral("single_mode"));
    }
    const VideoBlocks &blocks() const { return blocks_manager()->video_blocks(); }
    QVariant run(const QString &command, const QVariantList &args = {}) const
    {
        return m_player->commands().run(command, args);
    }

    // Adds the videos and lets queued shows and layout requests run.
    void add(int count, bool paused = false, int first = 0)
    {
        blocks_manager()->add_videos(videos(count, paused, first));
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    // Deferred deletions (closed blocks) run only when asked for explicitly.
    static void delete_later_now()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
    }

    // Puts the pointer over a point of the window and tells the window the mouse moved.
    void hover(const QPoint &window_pos) const
    {
        QCursor::setPos(m_player->mapToGlobal(window_pos));
        QMouseEvent move(QEvent::MouseMove, window_pos, m_player->mapToGlobal(window_pos),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_player.get(), &move);
    }
    void hover(const VideoBlock *block) const { hover(block->geometry().center()); }
    void double_click(const QPoint &window_pos, Qt::MouseButton button = Qt::LeftButton) const
    {
        QMouseEvent dbl(QEvent::MouseButtonDblClick, window_pos, m_player->mapToGlobal(window_pos),
                        button, button, Qt::NoModifier);
        QApplication::sendEvent(m_player.get(), &dbl);
        settle();
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Player> m_player;
};

} // namespace grid_fixture
