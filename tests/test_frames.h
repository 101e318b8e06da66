#pragma once
// Video frames for the suites that need a frame to behave in one particular way without libVLC.

#include "vlc_player/player_messages.h"
#include "widgets/video_frame_dummy.h"

namespace test_frames {

using namespace tesselo;

// A frame that draws into a native window of its own as far as the block can tell, so the block
// gives it a floating overlay: a separate window over the cell. It loads at once.
class NativeFrame final : public VideoFrameVLC
{
public:
    NativeFrame(const QStringList &opts, QWidget *parent)
        : VideoFrameVLC(parent)
    {
        setup(opts);
    }
    bool is_opengl() const override { return true; }
    void load_video(const MediaInput &input) override
    {
        on_load_finished(VideoFrameDummy::fake_media());
        Q_EMIT playback_status_changed(input.video.is_paused);
    }

protected:
    VLCVideoDriver *driver_setup(const QStringList &) override
    {
        return new VideoDriverDummy(this);
    }
    QWidget *ui_video_surface() override { return new QWidget(this); }
};

// A player that answers at once, like a real one behind a real frame: a frame that is not
// loaded (still loading, or failed) drops play and pause requests.
class EchoDriver final : public VideoDriverDummy
{
public:
    using VideoDriverDummy::VideoDriverDummy;
    void load_video(const MediaInput &input) override
    {
        load_video_done(VideoFrameDummy::fake_media());
        playback_status_changed_emit(input.video.is_paused);
    }

protected:
    void deliver(const QString &name, MessageWriter message) override
    {
        if (name == PlayerMessages::play.name())
            playback_status_changed_emit(false);
        if (name != PlayerMessages::set_pause.name())
            return;
        auto reader =
            MessageReader::parse({ChannelEnd::Received::Status::Message, message.data(), {}});
        std::tuple<bool> paused;
        if (reader && decode_arguments(*reader, paused))
            playback_status_changed_emit(std::get<0>(paused));
    }
};

class EchoFrame final : public VideoFrameVLC
{
public:
    EchoFrame(const QStringList &opts, QWidget *parent)
        : VideoFrameVLC(parent)
    {
        setup(opts);
    }

protected:
    VLCVideoDriver *driver_setup(const QStringList &) override { return new EchoDriver(this); }
    QWidget *ui_video_surface() override { return new QWidget(this); }
};

} // namespace test_frames
