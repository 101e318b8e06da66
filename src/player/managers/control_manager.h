#pragma once
// Scripts drive the window through the control channel: run an action of the action table on
// the active cell, on all cells or on one cell; read and set a cell's time, pause, volume, mute,
// speed, title and loop; observe those as events while the connection stays open, with events
// for cells added, loaded, failed and closed and for the grid; open files and URLs; save the
// playlist to a file the script names. Nothing a script sends runs a program or touches any file
// but that playlist.

#include "params/actions.h"
#include "player/manager_base.h"
#include "utils/control_protocol.h"

#include <QJsonObject>
#include <QStringList>
#include <QTimer>
#include <map>

namespace tesselo {

class ControlServer;
class VideoBlock;

// How often observed values are compared with what was last sent.
inline constexpr int CONTROL_OBSERVE_INTERVAL_MS = 250;
// Items of one open request.
inline constexpr int CONTROL_MAX_OPEN_ITEMS = 1000;

class ControlManager final : public ManagerBase
{
    Q_OBJECT
public:
    ControlManager(Context &context, QWidget *parent);

    void init() override;
    ControlServer *server() const { return m_server; }

public Q_SLOTS:
    void cleanup();

Q_SIGNALS:
    void open_requested(const QStringList &items);
    // A script set a cell's offset: the lock moves it to its new place.
    void offset_set(tesselo::VideoBlock *block);

private:
    struct Observer
    {
        ControlTarget target;
        QStringList properties;
        // Per cell id: the values last sent.
        std::map<QString, QJsonObject> sent;
    };
    struct CellSeen
    {
        bool loaded = false;
        bool failed = false;
    };

    void handle(quint64 connection, const ControlRequest &request);
    QJsonValue dispatch(quint64 connection, const ControlRequest &request, QString *error);
    QJsonValue list() const;
    QJsonValue actions() const;
    QJsonValue run(const ControlRequest &request, QString *error);
    QJsonValue get(const ControlRequest &request, QString *error) const;
    QJsonValue set(const ControlRequest &request, QString *error);
    QJsonValue observe(quint64 connection, const ControlRequest &request, QString *error);
    QJsonValue save(const ControlRequest &request, QString *error);
    QJsonValue open(const ControlRequest &request, QString *error);

    QList<VideoBlock *> targets(const std::optional<ControlTarget> &target, QString *error) const;
    QJsonObject cell(VideoBlock *block, int index, const QStringList &properties) const;
    QJsonValue property(VideoBlock *block, const QString &name) const;
    bool set_property(VideoBlock *block, const QString &name, const QJsonValue &value,
                      QString *error);
    void tick();
    void broadcast(const QByteArray &event);

    ControlServer *m_server;
    // The window's action table, built once as the actions manager builds it.
    const ActionTable m_actions;
    QTimer m_observe_timer;
    std::map<quint64, Observer> m_observers;
    std::map<QString, CellSeen> m_cells_seen;
    QJsonObject m_grid_seen;
};

} // namespace tesselo
