#pragma once
// The protocols between a threaded driver and its player, wherever the player runs.

#include "models/media.h"
#include "models/shared_records.h"
#include "multiprocess/message_name.h"
#include "multiprocess/message_records.h"
#include "params/constants.h"

#include <QSize>
#include <QString>

namespace tesselo {

// Driver to player, and the player's loading stages to its own loop.
#define TESSELO_PLAYER_MESSAGES(X)                                                                 \
    X(load_video, (MediaInput))                                                                    \
    X(snapshot, (QString))                                                                         \
    X(play, ())                                                                                    \
    X(set_pause, (bool))                                                                           \
    X(set_time, (qint64))                                                                          \
    X(set_playback_rate, (double))                                                                 \
    X(audio_set_mute, (bool))                                                                      \
    X(audio_set_volume, (double))                                                                  \
    X(set_audio_track, (int))                                                                      \
    X(set_video_track, (int))                                                                      \
    X(set_video_suspended, (bool))                                                                 \
    X(set_audio_channel_mode, (AudioChannelMode))                                                  \
    X(adjust_view, (QSize, VideoAspect, double, VideoCrop))                                        \
    X(cleanup, ())                                                                                 \
    X(load_video_st2_set_media, ())                                                                \
    X(load_video_st3_extract_media_track, ())                                                      \
    X(load_video_st4_loaded, ())                                                                   \
    X(check_video_dimensions, ())
TESSELO_PROTOCOL(PlayerMessages, TESSELO_PLAYER_MESSAGES)

// Player to driver: the player's reports, each re-emitted by the driver as its signal. A time
// report carries the steady clock's microseconds at which libVLC reached that time (0 for a
// time that was set, not played): locked cells compare their clocks by it.
#define TESSELO_DRIVER_MESSAGES(X)                                                                 \
    X(time_changed_emit, (qint64, qint64))                                                         \
    X(length_changed_emit, (qint64))                                                               \
    X(video_dimensions_changed_emit, (int, QSize))                                                 \
    X(playback_status_changed_emit, (bool))                                                        \
    X(load_video_done, (Media))                                                                    \
    X(snapshot_taken_emit, (QString))                                                              \
    X(error_state, (QString))                                                                      \
    X(update_status_emit, (QString, int))
TESSELO_PROTOCOL(DriverMessages, TESSELO_DRIVER_MESSAGES)

// Player to driver, for a driver that paints the pictures itself (VLC_SW): a new frame memory
// (the picture's width and height, and the block's descriptor), and a new picture in it.
#define TESSELO_FRAME_MESSAGES(X)                                                                  \
    X(init_frame, (int, int, ChannelEnd))                                                          \
    X(process_image, ())
TESSELO_PROTOCOL(FrameMessages, TESSELO_FRAME_MESSAGES)

// Keys of the initial data of a worker's new_player.
namespace player_init {
// The native window a VLC_HW player draws into.
inline const QString win_id = QStringLiteral("win_id");
// libVLC's decoder threads for the player's videos; 0 or missing: libVLC's choice.
inline const QString decoder_threads = QStringLiteral("decoder_threads");
} // namespace player_init

} // namespace tesselo
