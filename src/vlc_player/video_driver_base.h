#pragma once
// The driver interface between a video frame and its player, wherever the player lives
// (a worker process, a thread of this process, or nowhere for the dummy driver).

#include "models/media.h"
#include "multiprocess/command_loop.h"
#include "params/constants.h"
#include "utils/logging.h"

#include <QObject>
#include <optional>

namespace tesselo {

class VLCVideoDriver : public QObject
{
    Q_OBJECT
public:
    explicit VLCVideoDriver(QObject *parent = nullptr)
        : QObject(parent)
    {}

    // A player operation, as the message of PlayerMessages named after it: the driver hands it
    // to its player, wherever that runs, so an operation needs no code of its own here.
    template <class... A>
    void send(const MessageName<A...> &message, const typename MessageArgument<A>::type &...args)
    {
        deliver(message.name(), encode_message<A...>(message.name(), args...));
    }

    // The operations a driver does more for than passing them on.
    virtual void cleanup() = 0;
    virtual void load_video(const MediaInput &input) = 0;
    virtual void snapshot() = 0;
    // Only drivers whose engine draws into a native window act on it.
    virtual void adjust_view(QSize size, VideoAspect aspect, double scale, const VideoCrop &crop)
    {
        Q_UNUSED(size)
        Q_UNUSED(aspect)
        Q_UNUSED(scale)
        Q_UNUSED(crop)
    }

    // The player's reports arrive through these; each emits one signal with its arguments.
    // Their names are also the names of the messages a player sends back to a threaded driver.
    void time_changed_emit(qint64 new_time, qint64 sampled_us)
    {
        Q_EMIT time_changed(int(new_time));
        if (sampled_us > 0)
            Q_EMIT clock_sample(new_time, sampled_us);
    }
    void length_changed_emit(qint64 length) { Q_EMIT length_changed(length); }
    void video_dimensions_changed_emit(int track_id, const QSize &size)
    {
        Q_EMIT video_dimensions_changed(track_id, size);
    }
    void playback_status_changed_emit(bool is_paused)
    {
        Q_EMIT playback_status_changed(is_paused ? 1 : 0);
    }
    void load_video_done(const Media &media) { Q_EMIT load_finished(media); }
    void snapshot_taken_emit(const QString &path) { Q_EMIT snapshot_taken(path); }
    void error_state(const QString &text) { Q_EMIT error(text); }
    void update_status_emit(const QString &status, int percent)
    {
        Q_EMIT update_status(status, percent);
    }

Q_SIGNALS:
    void time_changed(int ms);
    // A played time and the steady clock's microseconds when the player reached it.
    void clock_sample(qint64 ms, qint64 sampled_us);
    void length_changed(qint64 length);
    // The picture of a video track turned out to have other proportions than loading reported.
    void video_dimensions_changed(int track_id, const QSize &size);
    void playback_status_changed(int status); // 1 paused, 0 playing
    void load_finished(const tesselo::Media &media);
    void snapshot_taken(const QString &path);
    void error(const QString &text);
    void crash(const QString &text);
    void update_status(const QString &status, int percent);

protected:
    // Passes one encoded operation to the player.
    virtual void deliver(const QString &name, MessageWriter message) = 0;
    const Logger &logger() const;

private:
    mutable std::optional<Logger> m_logger;
};

} // namespace tesselo
