#include "player/managers/solo_audio_manager.h"

#include "widgets/video_block.h"
#include "widgets/video_blocks.h"

namespace tesselo {

SoloAudioManager::SoloAudioManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{}

const VideoBlocks &SoloAudioManager::blocks() const
{
    return *context().value(ctx::video_blocks);
}

CommandMap SoloAudioManager::commands()
{
    return {
        {QStringLiteral("is_solo_audio"),
         [this](const QVariantList &) { return QVariant(is_solo_audio()); }},
        {QStringLiteral("toggle_solo_audio"),
         [this](const QVariantList &) {
             set_solo_audio(!is_solo_audio());
             return QVariant();
         }},
    };
}

void SoloAudioManager::set_solo_audio(bool on)
{
    m_on = on;
    apply();
}

VideoBlock *SoloAudioManager::heard_block() const
{
    if (m_heard && blocks().contains(m_heard))
        return m_heard;
    if (m_heard_record.isNull())
        return nullptr;
    for (VideoBlock *b : blocks())
        if (b->video_params() && b->video_params()->id == m_heard_record)
            return b;
    return nullptr;
}

void SoloAudioManager::hear(VideoBlock *block)
{
    m_heard = block;
    m_heard_record = block->video_params() ? block->video_params()->id : QUuid();
    apply();
}

// The pointer on no cell (between cells, off the window) keeps the cell heard last, so moving
// from cell to cell never silences every cell. In single-video mode the cell shown alone is
// heard, wherever the active block goes (stepping it with the keyboard reaches hidden cells).
void SoloAudioManager::follow_active()
{
    if (context().value(ctx::is_single_mode))
        return;
    if (VideoBlock *active = context().value(ctx::active_block))
        hear(active);
}

// Leaving the mode keeps the cell that was shown last until the active block changes.
void SoloAudioManager::follow_single_mode()
{
    if (!context().value(ctx::is_single_mode))
        return;
    for (VideoBlock *b : blocks()) {
        if (!b->isHidden()) {
            hear(b);
            return;
        }
    }
}

void SoloAudioManager::apply()
{
    const VideoBlock *heard = m_on ? heard_block() : nullptr;
    for (VideoBlock *b : blocks())
        b->set_audio_override(m_on ? std::optional<bool>(b == heard) : std::nullopt);
}

} // namespace tesselo
