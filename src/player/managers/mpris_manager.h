#pragma once
// Media keys and the desktop's player controls: the window as one MPRIS 2 player on the session
// bus. Play, pause and stop act on every video; the metadata, position, rate and volume follow
// one focus cell (the single-video cell, else the active one, else the first).
//
// The adaptors' method and property names are the D-Bus interface's own.

#include "player/manager_base.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QTimer>
#include <QVariantMap>

namespace tesselo {

class VideoBlock;
class MprisRootAdaptor;
class MprisPlayerAdaptor;

class MprisManager final : public ManagerBase
{
    Q_OBJECT
public:
    MprisManager(Context &context, QWidget *parent);
    ~MprisManager() override;
    void init() override;

    // The bus name this window holds, empty without a session bus.
    const QString &service_name() const { return m_service; }

    // What the adaptors read and do.
    VideoBlock *focus() const;
    QString playback_status() const;
    QVariantMap metadata() const;
    bool is_single_mode_with_others() const;
    bool is_fullscreen() const;
    void set_fullscreen(bool on);
    void run(const char *command);
    // The focus cell's new position (ms) was set from here or by the user.
    void seeked(qint64 ms);

    // How often the state is compared with what the bus was last told.
    static constexpr int POLL_MS = 500;

Q_SIGNALS:
    void raise_requested();
    void open_uris(const QStringList &uris);

private:
    void poll();
    void tell_changed(const QString &interface, const QVariantMap &changed);

    QDBusConnection m_bus;
    // Children of the manager, exported with it.
    MprisRootAdaptor *m_root;
    MprisPlayerAdaptor *m_player;
    QString m_connection_name;
    QString m_service;
    QTimer m_poll;
    QVariantMap m_told_root;
    QVariantMap m_told_player;
    QString m_last_focus;
    qint64 m_last_time = -1;
    qint64 m_last_poll_ms = 0;
};

class MprisRootAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ can_quit)
    Q_PROPERTY(bool CanRaise READ can_raise)
    Q_PROPERTY(bool CanSetFullscreen READ can_set_fullscreen)
    Q_PROPERTY(bool Fullscreen READ fullscreen WRITE set_fullscreen)
    Q_PROPERTY(bool HasTrackList READ has_track_list)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktop_entry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supported_uri_schemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supported_mime_types)
public:
    explicit MprisRootAdaptor(MprisManager *manager);
    bool can_quit() const { return true; }
    bool can_raise() const { return true; }
    bool can_set_fullscreen() const { return true; }
    bool fullscreen() const { return m_manager->is_fullscreen(); }
    void set_fullscreen(bool on) { m_manager->set_fullscreen(on); }
    bool has_track_list() const { return false; }
    QString identity() const;
    QString desktop_entry() const;
    QStringList supported_uri_schemes() const;
    QStringList supported_mime_types() const;

public Q_SLOTS:
    void Raise();
    // Closes through the window's own close, with its question about an unsaved playlist.
    void Quit();

private:
    MprisManager *m_manager;
};

class MprisPlayerAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playback_status)
    Q_PROPERTY(double Rate READ rate WRITE set_rate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE set_volume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double MinimumRate READ minimum_rate)
    Q_PROPERTY(double MaximumRate READ maximum_rate)
    Q_PROPERTY(bool CanGoNext READ can_go_next)
    Q_PROPERTY(bool CanGoPrevious READ can_go_previous)
    Q_PROPERTY(bool CanPlay READ can_play)
    Q_PROPERTY(bool CanPause READ can_pause)
    Q_PROPERTY(bool CanSeek READ can_seek)
    Q_PROPERTY(bool CanControl READ can_control)
public:
    explicit MprisPlayerAdaptor(MprisManager *manager);
    QString playback_status() const { return m_manager->playback_status(); }
    double rate() const;
    void set_rate(double rate);
    QVariantMap metadata() const { return m_manager->metadata(); }
    double volume() const;
    void set_volume(double volume);
    qlonglong position() const;
    double minimum_rate() const;
    double maximum_rate() const;
    bool can_go_next() const { return m_manager->is_single_mode_with_others(); }
    bool can_go_previous() const { return m_manager->is_single_mode_with_others(); }
    bool can_play() const;
    bool can_pause() const { return can_play(); }
    bool can_seek() const;
    bool can_control() const { return true; }

public Q_SLOTS:
    // Between the videos of single-video mode.
    void Next();
    void Previous();
    // On every video; Stop pauses them all.
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    // On the focus cell, in microseconds.
    void Seek(qlonglong offset);
    void SetPosition(const QDBusObjectPath &track, qlonglong position);
    // Adds a video, as a file handed to the window.
    void OpenUri(const QString &uri);

Q_SIGNALS:
    void Seeked(qlonglong position);

private:
    MprisManager *m_manager;
};

} // namespace tesselo
