/*
 * Publishes the window on the D-Bus session bus as an MPRIS player and keeps its clients up to
 * date. init() connects, exports the two adaptors at one object path, takes a bus name and starts
 * the timer; if any of these steps fails, m_service stays empty and poll() does nothing. Calls
 * from clients arrive at the adaptors, which run registry commands, emit a manager signal or act
 * on the block that focus() picks. poll() compares the present state with what was last told and
 * sends the differences. The last focus, time and clock reading carry over between polls, so a
 * jump can be told from normal playing.
 */
#include "player/managers/mpris_manager.h"

#include "models/video.h"
#include "params/env.h"
#include "params/extensions.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

#include <algorithm>
#include <unistd.h>

namespace tesselo {

namespace {

// The MPRIS standard fixes this path, both interface names and the prefix of the bus name. NoTrack
// is its path for having no current track.
const QString OBJECT_PATH = QStringLiteral("/org/mpris/MediaPlayer2");
const QString ROOT_INTERFACE = QStringLiteral("org.mpris.MediaPlayer2");
const QString PLAYER_INTERFACE = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString SERVICE = QStringLiteral("org.mpris.MediaPlayer2.tesselo");
const QString NO_TRACK = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");

// metadata() hands this path out and SetPosition() compares against it, so both must build it
// here. D-Bus allows only letters, digits and underscores between the slashes, which block ids
// have to respect.
QString track_id(const VideoBlock *block)
{
    return QStringLiteral("/org/korvane/Tesselo/video/") + block->id();
}

// A jump of the focus cell's time by more than this beyond its playing is a seek.
constexpr qint64 SEEK_JUMP_MS = 1500;

} // namespace

// Does no bus work: init() replaces m_bus and starts the timer. The adaptors must be children of
// this object, because ExportAdaptors looks for them there.
MprisManager::MprisManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
    , m_bus(QString())
    , m_root(new MprisRootAdaptor(this))
    , m_player(new MprisPlayerAdaptor(this))
{
    m_poll.setInterval(POLL_MS);
    connect(&m_poll, &QTimer::timeout, this, &MprisManager::poll);
}

MprisManager::~MprisManager()
{
    if (m_bus.isConnected()) {
        if (!m_service.isEmpty())
            m_bus.unregisterService(m_service);
        // Qt keeps a named connection open in its own registry, so letting go of m_bus alone would
        // not close it. The service name is given up first, while the connection still works.
        QDBusConnection::disconnectFromBus(m_connection_name);
    }
}

void MprisManager::init()
{
    // A connection of this window's own: each window is one player, at the same object path.
    m_connection_name = QStringLiteral("tesselo-mpris-%1").arg(quintptr(this), 0, 16);
    // connectToBus() returns the existing connection when a name is already in use; the address of
    // this object keeps the name unique among living managers.
    m_bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connection_name);
    if (!m_bus.isConnected()) {
        logger().warning(QStringLiteral("No session bus, so no media keys or desktop player "
                                        "controls: %1")
                             .arg(m_bus.lastError().message()));
        return;
    }
    // The object is exported before a name is taken, so a client that reacts to the new name
    // already finds the player there.
    if (!m_bus.registerObject(OBJECT_PATH, this, QDBusConnection::ExportAdaptors)) {
        logger().warning(QStringLiteral("Could not offer the player on the session bus: %1")
                             .arg(m_bus.lastError().message()));
        return;
    }
    // A later window takes the name with the instance suffix, as media players do.
    QStringList names{SERVICE, SERVICE + QStringLiteral(".instance%1").arg(::getpid())};
    // Windows of one process share its pid, hence the extra number. With pid 4321 the names tried
    // end in tesselo, .instance4321 and .instance4321_2 to _8, nine in all.
    for (int n = 2; n <= 8; ++n)
        names << SERVICE + QStringLiteral(".instance%1_%2").arg(::getpid()).arg(n);
    for (const QString &name : names) {
        // Without queueing, a name that is taken fails at once and the loop moves on, instead of
        // leaving this window waiting for it. Not allowing replacement keeps a later claimant from
        // taking the name over.
        const auto reply =
            m_bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                               QDBusConnectionInterface::DontAllowReplacement);
        if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            m_service = name;
            break;
        }
    }
    if (m_service.isEmpty()) {
        logger().warning(QStringLiteral("No MPRIS bus name was free for this window"));
        return;
    }
    logger().debug(QStringLiteral("Media player controls on the session bus as %1").arg(m_service));
    m_poll.start();
}

VideoBlock *MprisManager::focus() const
{
    const VideoBlocks *blocks = context().value(ctx::video_blocks);
    if (!blocks || blocks->isEmpty())
        return nullptr;
    // In single-video mode the block that is not hidden wins, whatever the pointer is over. If all
    // are hidden, the choice falls through to the rules below.
    if (context().value(ctx::is_single_mode))
        for (VideoBlock *b : blocks->list())
            if (!b->isHidden())
                return b;
    // An active block that is not in the collection is passed over.
    if (VideoBlock *active = context().value(ctx::active_block); active && blocks->contains(active))
        return active;
    // A desktop's controls are used with the pointer elsewhere: they still show one video.
    return blocks->first();
}

QString MprisManager::playback_status() const
{
    const VideoBlocks *blocks = context().value(ctx::video_blocks);
    if (!blocks || blocks->isEmpty())
        return QStringLiteral("Stopped");
    // One initialized, unpaused block is enough for Playing. Unpaused blocks that are not yet
    // initialized do not count, so a window with only those reports Paused.
    for (VideoBlock *b : blocks->unpaused())
        if (b->is_video_initialized())
            return QStringLiteral("Playing");
    return QStringLiteral("Paused");
}

QVariantMap MprisManager::metadata() const
{
    const VideoBlock *block = focus();
    if (!block || !block->video_params())
        return {{QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(NO_TRACK))}};
    const Video &video = *block->video_params();
    QString title = block->title();
    // The title falls back in steps: the block's own, then its default title, then the file name
    // part of the address.
    if (title.isEmpty())
        title = block->default_title().value_or(QFileInfo(video.uri.text()).fileName());
    const QUrl url =
        video.uri.is_local_file() ? QUrl::fromLocalFile(video.uri.text()) : QUrl(video.uri.text());
    QVariantMap map{
        {QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(track_id(block)))},
        {QStringLiteral("xesam:title"), title},
        {QStringLiteral("xesam:url"), url.toString(QUrl::FullyEncoded)},
    };
    // MPRIS counts in microseconds and the blocks in milliseconds: 90000 ms become 90000000. While
    // the length is unknown the entry is left out instead of being sent as 0.
    if (block->is_video_initialized() && block->length() > 0)
        map.insert(QStringLiteral("mpris:length"), qlonglong(block->length()) * 1000);
    return map;
}

bool MprisManager::is_single_mode_with_others() const
{
    const VideoBlocks *blocks = context().value(ctx::video_blocks);
    return context().value(ctx::is_single_mode) && blocks && blocks->size() > 1;
}

bool MprisManager::is_fullscreen() const
{
    return commands_registry().run(QStringLiteral("is_fullscreen")).toBool();
}

void MprisManager::set_fullscreen(bool on)
{
    // Setting the value that already holds runs no command.
    if (on != is_fullscreen())
        run("fullscreen");
}

void MprisManager::run(const char *command)
{
    commands_registry().run(QString::fromLatin1(command));
    // Clients read the new state right after their call.
    poll();
}

void MprisManager::seeked(qint64 ms)
{
    // Recorded as if a poll had just read it, so the next poll measures from the target and does
    // not report the same jump again.
    m_last_time = ms;
    m_last_poll_ms = QDateTime::currentMSecsSinceEpoch();
    Q_EMIT m_player->Seeked(qlonglong(ms) * 1000);
}

void MprisManager::poll()
{
    if (m_service.isEmpty())
        return;
    MprisPlayerAdaptor *player = m_player;
    // Position is missing on purpose of the protocol: clients work it out from the rate and the
    // Seeked signal, and a value that changes all the time would cause a message at every poll.
    const QVariantMap now_player{
        {QStringLiteral("PlaybackStatus"), player->playback_status()},
        {QStringLiteral("Metadata"), player->metadata()},
        {QStringLiteral("Rate"), player->rate()},
        {QStringLiteral("Volume"), player->volume()},
        {QStringLiteral("CanGoNext"), player->can_go_next()},
        {QStringLiteral("CanGoPrevious"), player->can_go_previous()},
        {QStringLiteral("CanPlay"), player->can_play()},
        {QStringLiteral("CanPause"), player->can_pause()},
        {QStringLiteral("CanSeek"), player->can_seek()},
    };
    QVariantMap changed;
    // On the first poll m_told_player is empty, so every entry counts as changed and clients get
    // the full state.
    for (auto it = now_player.begin(); it != now_player.end(); ++it)
        if (m_told_player.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    m_told_player = now_player;
    tell_changed(PLAYER_INTERFACE, changed);
    const QVariantMap now_root{{QStringLiteral("Fullscreen"), m_root->fullscreen()}};
    if (m_told_root != now_root)
        tell_changed(ROOT_INTERFACE, now_root);
    m_told_root = now_root;

    // A seek of the focus cell by its keys, its bar or a sync is told as one.
    const VideoBlock *block = focus();
    const qint64 clock = QDateTime::currentMSecsSinceEpoch();
    if (block && block->is_video_initialized() && block->video_params()) {
        const qint64 time = block->time();
        // Only two readings of the same block can be compared; a change of focus is not a seek. A
        // negative time means there is no earlier reading.
        if (block->id() == m_last_focus && m_last_time >= 0) {
            const bool paused = block->video_params()->is_paused;
            const double rate = block->video_params()->rate;
            // Uses the real time passed and not POLL_MS, because run() also polls between ticks.
            // From 10000 ms, 500 ms later at rate 2, 11000 is expected: a reading of 11400 passes
            // as playing, one of 20000 is told as a seek. A reading of exactly 0 is never told as
            // one.
            const qint64 expected =
                m_last_time + (paused ? 0 : qint64((clock - m_last_poll_ms) * rate));
            if (std::abs(time - expected) > SEEK_JUMP_MS && time != 0)
                Q_EMIT player->Seeked(qlonglong(time) * 1000);
        }
        m_last_focus = block->id();
        m_last_time = time;
    } else {
        // Forgets the reading, so a block that becomes ready later starts afresh instead of being
        // measured against an old time.
        m_last_focus.clear();
        m_last_time = -1;
    }
    m_last_poll_ms = clock;
}

void MprisManager::tell_changed(const QString &interface, const QVariantMap &changed)
{
    if (changed.isEmpty() || m_service.isEmpty())
        return;
    // Qt's adaptors do not announce property changes by themselves, so the standard signal is put
    // together here.
    QDBusMessage signal =
        QDBusMessage::createSignal(OBJECT_PATH, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    // The signal's three arguments are the interface, the new values and the names of properties
    // that changed without a value. The last is empty, as values are always sent along.
    signal << interface << changed << QStringList();
    m_bus.send(signal);
}

MprisRootAdaptor::MprisRootAdaptor(MprisManager *manager)
    : QDBusAbstractAdaptor(manager)
    , m_manager(manager)
{}

QString MprisRootAdaptor::identity() const
{
    return app::DISPLAY_NAME;
}

QString MprisRootAdaptor::desktop_entry() const
{
    return app::DESKTOP_ID;
}

QStringList MprisRootAdaptor::supported_uri_schemes() const
{
    return {QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https")};
}

QStringList MprisRootAdaptor::supported_mime_types() const
{
    QStringList types;
    const QMimeDatabase db;
    for (const QString &ext : SUPPORTED_MEDIA_EXT) {
        // MatchExtension looks at the name alone, so the made-up file x.ext need not exist.
        const QMimeType type =
            db.mimeTypeForFile(QStringLiteral("x.") + ext, QMimeDatabase::MatchExtension);
        // Drops extensions the database does not know, which come back as the default type, and
        // lists a type shared by several extensions once.
        if (!type.isDefault() && !types.contains(type.name()))
            types << type.name();
    }
    types.sort();
    return types;
}

void MprisRootAdaptor::Raise()
{
    Q_EMIT m_manager->raise_requested();
}

// With the manager as context object, the queued call is dropped if the manager is destroyed
// before it runs.
void MprisRootAdaptor::Quit()
{
    // After the reply: closing may ask about the playlist in a dialog of its own.
    QMetaObject::invokeMethod(
        m_manager, [this] { m_manager->run("close"); }, Qt::QueuedConnection);
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisManager *manager)
    : QDBusAbstractAdaptor(manager)
    , m_manager(manager)
{}

double MprisPlayerAdaptor::rate() const
{
    const VideoBlock *block = m_manager->focus();
    return block && block->video_params() ? block->video_params()->rate : 1.0;
}

void MprisPlayerAdaptor::set_rate(double rate)
{
    // Zero and negative rates are ignored, not clamped; positive ones are brought into the range
    // that MinimumRate and MaximumRate announce.
    if (VideoBlock *block = m_manager->focus(); block && rate > 0)
        block->set_rate(std::clamp(rate, MIN_RATE, MAX_RATE));
}

double MprisPlayerAdaptor::volume() const
{
    const VideoBlock *block = m_manager->focus();
    return block && block->video_params() ? block->video_params()->volume : 1.0;
}

void MprisPlayerAdaptor::set_volume(double volume)
{
    if (VideoBlock *block = m_manager->focus())
        block->set_volume(std::clamp(volume, 0.0, 1.0));
}

qlonglong MprisPlayerAdaptor::position() const
{
    const VideoBlock *block = m_manager->focus();
    return block && block->is_video_initialized() ? qlonglong(block->time()) * 1000 : 0;
}

double MprisPlayerAdaptor::minimum_rate() const
{
    return MIN_RATE;
}

double MprisPlayerAdaptor::maximum_rate() const
{
    return MAX_RATE;
}

bool MprisPlayerAdaptor::can_play() const
{
    const VideoBlock *block = m_manager->focus();
    return block != nullptr;
}

bool MprisPlayerAdaptor::can_seek() const
{
    const VideoBlock *block = m_manager->focus();
    // Seek() and SetPosition() rely on this test too: a length above 0 gives the clamp in Seek() a
    // valid upper bound.
    return block && block->is_video_initialized() && !block->is_live() && block->length() > 0;
}

void MprisPlayerAdaptor::Next()
{
    // A client may call this without looking at CanGoNext, so the same condition is tested again.
    if (m_manager->is_single_mode_with_others())
        m_manager->run("next_single_video");
}

void MprisPlayerAdaptor::Previous()
{
    if (m_manager->is_single_mode_with_others())
        m_manager->run("previous_single_video");
}

void MprisPlayerAdaptor::Pause()
{
    m_manager->run("all_pause");
}

void MprisPlayerAdaptor::PlayPause()
{
    m_manager->run("all_play_pause");
}

void MprisPlayerAdaptor::Stop()
{
    m_manager->run("all_pause");
}

void MprisPlayerAdaptor::Play()
{
    m_manager->run("all_play");
}

void MprisPlayerAdaptor::Seek(qlonglong offset)
{
    VideoBlock *block = m_manager->focus();
    if (!block || !can_seek())
        return;
    // The offset is relative and may be negative. At 5000 ms, an offset of -10000000 microseconds
    // gives 5000 - 10000 = -5000, which is clamped to 0; past the end, the target is the length.
    const qint64 target = std::clamp<qint64>(block->time() + offset / 1000, 0, block->length());
    block->seek(target);
    // Tells clients the new position at once, without waiting for a poll to notice the jump.
    m_manager->seeked(target);
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath &track, qlonglong position)
{
    VideoBlock *block = m_manager->focus();
    // A position for another track than the focus cell's is stale: ignored, as the interface
    // asks.
    if (!block || !can_seek() || track.path() != track_id(block))
        return;
    const qint64 target = position / 1000;
    // Unlike in Seek(), a target outside the video is dropped and not clamped: 61000000
    // microseconds in a video of 60000 ms does nothing.
    if (target < 0 || target > block->length())
        return;
    block->seek(target);
    m_manager->seeked(target);
}

void MprisPlayerAdaptor::OpenUri(const QString &uri)
{
    // Nothing is opened here; the text goes out as it came, as a list of one, through the
    // manager's signal.
    Q_EMIT m_manager->open_uris({uri});
}

} // namespace tesselo
