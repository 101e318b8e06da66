#include "player/managers/single_mode_manager.h"

#include "utils/settings.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"

#include <QMouseEvent>

namespace tesselo {

namespace {}

SingleModeManager::SingleModeManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{
    context.set(ctx::is_single_mode, false);
}

const VideoBlocks &SingleModeManager::blocks() const
{
    return *context().value(ctx::video_blocks);
}

CommandMap SingleModeManager::commands()
{
    auto run = [](auto fn) {
        return [fn](const QVariantList &) {
            fn();
            return QVariant();
        };
    };
    return {
        {QStringLiteral("next_single_video"), run([this] { next_single_video(); })},
        {QStringLiteral("previous_single_video"), run([this] { previous_single_video(); })},
        {QStringLiteral("toggle_single_video"), run([this] { toggle_single_video(); })},
        {QStringLiteral("is_single_mode"),
         [this](const QVariantList &) { return QVariant(is_single_mode()); }},
        {QStringLiteral("is_more_than_one_video"),
         [this](const QVariantList &) { return QVariant(is_more_than_one_video()); }},
    };
}

ManagerBase::EventMap SingleModeManager::event_map()
{
    return {{QEvent::MouseButtonDblClick, [this](QEvent *event) {
                 if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                     toggle_single_video();
                 return false;
             }}};
}

bool SingleModeManager::is_single_mode() const
{
    return context().value(ctx::is_single_mode);
}

bool SingleModeManager::is_more_than_one_video() const
{
    return blocks().size() > 1;
}

void SingleModeManager::toggle_single_video()
{
    if (blocks().size() <= 1)
        return;
    if (is_single_mode())
        leave();
    else
        enter();
}

void SingleModeManager::set_video_count(int)
{
    leave();
}

void SingleModeManager::remember_and_pause(VideoBlock *block)
{
    if (!Settings().get(keys::player_pause_background_videos) || !block->video_params())
        return;
    // The first remembered state is the one to give back; a block paused twice keeps it.
    if (!m_remembered.contains(block->id()))
        m_remembered.insert(block->id(), block->video_params()->is_paused);
    block->set_pause(true);
}

void SingleModeManager::give_back(VideoBlock *block)
{
    const auto it = m_remembered.find(block->id());
    if (it == m_remembered.end())
        return;
    const bool paused = it.value();
    m_remembered.erase(it);
    block->set_pause(paused);
}

void SingleModeManager::enter()
{
    // Without a block under the pointer (an empty cell, the keyboard) the first block is shown,
    // rather than hiding every block and leaving an empty window.
    auto *active = context().value(ctx::active_block);
    if (!active || !blocks().contains(active))
        active = blocks().first();
    context().set(ctx::is_single_mode, true);
    for (VideoBlock *b : blocks()) {
        if (b == active)
            continue;
        // Hidden first: a block the user does not see pauses for itself alone.
        b->hide();
        remember_and_pause(b);
    }
    Q_EMIT mode_changed();
}

void SingleModeManager::leave()
{
    context().set(ctx::is_single_mode, false);
    // Every block comes back, the one shown included: after stepping, the active block may be
    // one that stepping hid and paused.
    for (VideoBlock *b : blocks()) {
        give_back(b);
        b->show();
    }
    // States of blocks that are gone are of no use any more.
    m_remembered.clear();
    Q_EMIT mode_changed();
}

void SingleModeManager::next_single_video()
{
    step(1);
}

void SingleModeManager::previous_single_video()
{
    step(-1);
}

void SingleModeManager::step(int direction)
{
    if (!is_single_mode())
        return;
    const VideoBlocks &all = blocks();
    int current = -1;
    for (int i = 0; i < all.size(); ++i) {
        if (!all.at(i)->isHidden()) {
            current = i;
            break;
        }
    }
    if (current < 0)
        return;
    VideoBlock *shown = all.at(current);
    VideoBlock *target = all.at((current + direction + all.size()) % all.size());
    if (target == shown)
        return;
    shown->hide();
    remember_and_pause(shown);
    give_back(target);
    target->show();
    Q_EMIT shown_changed();
}

} // namespace tesselo
