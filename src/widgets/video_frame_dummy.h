#pragma once
// The frame of the dummy driver: plays nothing, paints its cell in one random named colour and
// runs a fake 100-second timeline, so blocks and commands work without libVLC.

#include "widgets/video_frame.h"

#include <QColor>
#include <QTimer>

namespace tesselo {

class VideoDriverDummy : public VLCVideoDriver
{
    Q_OBJECT
public:
    using VLCVideoDriver::VLCVideoDriver;
    void cleanup() override {}
    void load_video(const MediaInput &) override {}
    void snapshot() override {}

protected:
    void deliver(const QString &, MessageWriter) override {}
};

class VideoFrameDummy final : public VideoFrameVLC
{
    Q_OBJECT
public:
    static constexpr int FAKE_VIDEO_LENGTH = 100000;
    static constexpr int FAKE_VIDEO_FPS = 25;
    static constexpr int STEP = 100;

    explicit VideoFrameDummy(const QStringList &vlc_options, QWidget *parent = nullptr);

    void load_video(const MediaInput &input) override;
    void play() override;
    void set_pause(bool is_paused) override;
    void set_time(int seek_ms) override;
    int get_ms_per_frame() const override { return STEP; }
    bool cleanup() override;

    QColor color() const { return m_color; }
    int fake_time() const { return m_fake_time; }
    bool is_running() const { return m_timer.isActive(); }
    static Media fake_media();

protected:
    VLCVideoDriver *driver_setup(const QStringList &vlc_options) override;
    QWidget *ui_video_surface() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void tick();

    QColor m_color;
    int m_fake_time = 0;
    QTimer m_timer;
};

} // namespace tesselo
