#include "vlc_player/video_driver_threaded.h"

#include "vlc_player/player_base.h"
#include "vlc_player/player_messages.h"
#include "vlc_player/vlc_options.h"

#include <QDir>
#include <QThread>
#include <poll.h>
#include <thread>

namespace tesselo {

namespace {
// What cleanup leaves for a player that reads slowly goes out from a thread of its own, so the
// player still hears its cleanup and is released; a player that does not read within this time
// is hung, which its process manager notices by itself.
constexpr int COURIER_TIMEOUT_MS = 30000;

void deliver_later(ChannelEnd end, std::deque<MessageWriter> messages)
{
    std::thread([end = std::move(end), messages = std::move(messages)] {
        for (const MessageWriter &m : messages) {
            pollfd p{end.fd(), POLLOUT, 0};
            if (::poll(&p, 1, COURIER_TIMEOUT_MS) <= 0 ||
                end.try_send(m.data(), m.fds()) != ChannelEnd::SendResult::Sent)
                return;
        }
    }).detach();
}
} // namespace

VLCVideoDriverThreaded::VLCVideoDriverThreaded(const QString &class_name,
                                               ProcessManager *process_manager,
                                               const QStringList &vlc_options, QObject *parent)
    : VLCVideoDriver(parent)
    , CommandLoopThreaded(class_name)
    , m_process_manager(process_manager)
    , m_vlc_options(vlc_options)
    , m_reservation(process_manager->reserve())
{
    m_load_timer.setSingleShot(true);
    connect(&m_load_timer, &QTimer::timeout, this, &VLCVideoDriverThreaded::load_unanswered);
    // Emitted on the driver's loop thread; the timer is stopped on the main thread.
    for (auto answer : {&VLCVideoDriver::error, &VLCVideoDriver::crash})
        connect(this, answer, &m_load_timer, &QTimer::stop, Qt::QueuedConnection);
    connect(this, &VLCVideoDriver::load_finished, &m_load_timer, &QTimer::stop,
            Qt::QueuedConnection);
    qRegisterMetaType<Media>("tesselo::Media");
    set_crash_function([this](const QString &text) { Q_EMIT crash(text); });
    // The main thread never waits for a player; of the messages that only carry the latest
    // state, the newest one is enough.
    cmd_use_outbox({PlayerMessages::adjust_view.name(), PlayerMessages::audio_set_volume.name(),
                    PlayerMessages::set_playback_rate.name()},
                   OUTBOX_LIMIT);
    cmd_loop_start_thread();
}

VLCVideoDriverThreaded::~VLCVideoDriverThreaded()
{
    cleanup();
}

const CommandTable &VLCVideoDriverThreaded::commands()
{
    static const CommandTable table = [] {
        CommandTable t;
        using D = VLCVideoDriverThreaded;
        using M = DriverMessages;
        TESSELO_COMMAND(t, D, M, time_changed_emit);
        TESSELO_COMMAND(t, D, M, length_changed_emit);
        TESSELO_COMMAND(t, D, M, video_dimensions_changed_emit);
        TESSELO_COMMAND(t, D, M, playback_status_changed_emit);
        TESSELO_COMMAND(t, D, M, load_video_done);
        TESSELO_COMMAND(t, D, M, snapshot_taken_emit);
        TESSELO_COMMAND(t, D, M, error_state);
        TESSELO_COMMAND(t, D, M, update_status_emit);
        TESSELO_COMMAND(t, D, OwnerMessages, player_lost);
        t.check_handles<M>();
        t.check_handles<OwnerMessages>();
        return t;
    }();
    return table;
}

void VLCVideoDriverThreaded::cleanup()
{
    if (m_cleaned_up)
        return;
    m_cleaned_up = true;
    m_load_timer.stop();
    cmd_send(PlayerMessages::cleanup);
    cmd_loop_terminate(); // waits for our own loop thread
    std::deque<MessageWriter> left = cmd_take_outbox();
    if (!left.empty() && !m_player_lost)
        deliver_later(cmd_child_pipe().second, std::move(left));
    m_player.hold.reset();
    m_reservation.reset();
}

void VLCVideoDriverThreaded::player_lost(const QString &text)
{
    m_player_lost = true;
    cmd_take_outbox(); // nobody reads them any more
    // The process manager logged the worker's end once, for all its players.
    logger().debug(text);
    error_state(text);
}

void VLCVideoDriverThreaded::cmd_message_too_large(const QString &name) const
{
    Q_UNUSED(name)
    // From the sending thread: the error reaches the frame through the loop, like the player's.
    cmd_send_self(
        DriverMessages::error_state,
        QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Message too large for the channel")));
}

void VLCVideoDriverThreaded::load_video(const MediaInput &input)
{
    cmd_send(PlayerMessages::load_video, input);
    const auto timeout = m_process_manager->load_timeout();
    if (timeout.count() > 0)
        m_load_timer.start(int(timeout.count()));
}

void VLCVideoDriverThreaded::load_unanswered()
{
    if (m_player.worker_id.isEmpty())
        return; // not asked of a worker yet: its window waits to be placed

    m_process_manager->declare_hung(m_player.worker_id,
                                    QStringLiteral("a load got no answer for %1 ms")
                                        .arg(m_process_manager->load_timeout().count()));
}

void VLCVideoDriverThreaded::start_player(QVariantMap init_data)
{
    if (m_started || !m_reservation)
        return;
    m_started = true;
    // Counted when the player is asked for: for a window, after the grid has taken in every
    // block of an opening.
    init_data.insert(
        player_init::decoder_threads,
        decoder_threads(m_process_manager->open_players(), QThread::idealThreadCount()));
    m_player = m_process_manager->init_player(init_data, cmd_child_pipe(), m_vlc_options);
    m_reservation.reset();
}

void VLCVideoDriverThreaded::cmd_outbox_overflow() const
{
    if (m_player.worker_id.isEmpty())
        return;
    m_process_manager->declare_hung(
        m_player.worker_id,
        QStringLiteral("more than %1 messages wait for one of its players").arg(OUTBOX_LIMIT));
}

void VLCVideoDriverThreaded::snapshot()
{
    // This process names the file: it reads and deletes only what it asked for.
    const QString folder = make_snapshot_folder();
    if (folder.isEmpty()) {
        Q_EMIT snapshot_taken(QString());
        return;
    }
    const QString path = QDir(folder).filePath(QStringLiteral("snapshot.png"));
    {
        std::lock_guard lock(m_snapshots_mutex);
        m_snapshot_paths.insert(path);
    }
    cmd_send(PlayerMessages::snapshot, path);
}

void VLCVideoDriverThreaded::snapshot_taken_emit(const QString &path)
{
    bool given = false;
    {
        std::lock_guard lock(m_snapshots_mutex);
        given = m_snapshot_paths.erase(path) > 0;
    }
    if (!path.isEmpty() && !given && !is_snapshot_file_path(path)) {
        logger().warning(QStringLiteral("The player named a snapshot it was not given; ignored"));
        Q_EMIT snapshot_taken(QString());
        return;
    }
    Q_EMIT snapshot_taken(path);
}

VideoDriverVLCHW::VideoDriverVLCHW(const QString &class_name, ProcessManager *process_manager,
                                   const QStringList &vlc_options, QObject *parent)
    : VLCVideoDriverThreaded(class_name, process_manager, vlc_options, parent)
{}

void VideoDriverVLCHW::start(quint64 win_id)
{
    QVariantMap init_data;
    init_data.insert(player_init::win_id, win_id);
    start_player(init_data);
}

void VideoDriverVLCHW::adjust_view(QSize size, VideoAspect aspect, double scale,
                                   const VideoCrop &crop)
{
    cmd_send(PlayerMessages::adjust_view, size, aspect, scale, crop);
}

} // namespace tesselo
