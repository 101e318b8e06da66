#pragma once
// Drivers whose player runs elsewhere: every operation becomes one message to the player, and
// the player's messages come back on the driver's own loop thread as the driver's signals.

#include "multiprocess/command_loop.h"
#include "multiprocess/process_manager.h"
#include "vlc_player/video_driver_base.h"

#include <QTimer>
#include <mutex>
#include <set>

namespace tesselo {

// The player is asked of the process manager once the driver can say how it draws
// (start_player): until then the driver's messages wait in its channel, and its process manager
// is held for it.
class VLCVideoDriverThreaded : public VLCVideoDriver, public CommandLoopThreaded
{
    Q_OBJECT
public:
    VLCVideoDriverThreaded(const QString &class_name, ProcessManager *process_manager,
                           const QStringList &vlc_options, QObject *parent = nullptr);
    ~VLCVideoDriverThreaded() override;

    void cleanup() override;
    void load_video(const MediaInput &input) override;
    void snapshot() override;

    // The worker serving the player; empty until the player was asked for.
    const QString &worker_id() const { return m_player.worker_id; }
    // The process manager's word that the player went with its worker: the text says why.
    void player_lost(const QString &text);
    // The player's snapshot: a path this driver gave it, or one of a snapshot's form (a paused
    // live video's first picture, taken by the player itself); any other is not used.
    void snapshot_taken_emit(const QString &path);

    // Answers to every message of DriverMessages and OwnerMessages.
    static const CommandTable &commands();
    // Messages waiting for the player beyond this many mean it stopped reading.
    static constexpr int OUTBOX_LIMIT = 500;

    bool is_started() const { return m_started; }

protected:
    // Asks the process manager for the player, with what the concrete driver adds to its
    // initial data; once only.
    void start_player(QVariantMap init_data);
    void deliver(const QString &name, MessageWriter message) override
    {
        send_command(name, std::move(message));
    }
    const CommandTable &command_table() const override { return commands(); }
    void cmd_message_too_large(const QString &name) const override;
    void cmd_outbox_overflow() const override;
    // The player in its worker; held until cleanup, so its process manager keeps serving it.
    PlayerInstance m_player;
    ProcessManager *m_process_manager;

private:
    // A load that gets no answer at all means the player's worker hangs.
    void load_unanswered();

    QTimer m_load_timer;
    QStringList m_vlc_options;
    std::shared_ptr<PlayerHold> m_reservation;
    bool m_started = false;
    bool m_cleaned_up = false;
    std::atomic<bool> m_player_lost{false};
    std::mutex m_snapshots_mutex;
    std::set<QString> m_snapshot_paths; // given to the player, not yet reported
};

// The main-process side of a player that draws into this window's native child window.
// The player is asked for only when the window has been placed (start).
class VideoDriverVLCHW : public VLCVideoDriverThreaded
{
    Q_OBJECT
public:
    VideoDriverVLCHW(ProcessManager *process_manager, const QStringList &vlc_options,
                     QObject *parent = nullptr)
        : VideoDriverVLCHW(QStringLiteral("VideoDriverVLCHW"), process_manager, vlc_options, parent)
    {}
    // Asks the process manager for a player drawing into `win_id`; once only.
    void start(quint64 win_id);
    void adjust_view(QSize size, VideoAspect aspect, double scale, const VideoCrop &crop) override;

protected:
    VideoDriverVLCHW(const QString &class_name, ProcessManager *process_manager,
                     const QStringList &vlc_options, QObject *parent);
};

// The same player and messages, on an engine thread of this process (its process manager makes
// engine threads, not processes): each video has a libVLC instance of its own there.
class VideoDriverVLCHWSP final : public VideoDriverVLCHW
{
    Q_OBJECT
public:
    VideoDriverVLCHWSP(ProcessManager *process_manager, const QStringList &vlc_options,
                       QObject *parent = nullptr)
        : VideoDriverVLCHW(QStringLiteral("VideoDriverVLCHWSP"), process_manager, vlc_options,
                           parent)
    {}
};

} // namespace tesselo
