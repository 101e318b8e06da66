#pragma once
// The protocols between the main process and its workers, and the worker start record.

#include "multiprocess/channel.h"
#include "multiprocess/message.h"
#include "multiprocess/message_name.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tesselo {

// Everything a new worker process needs, sent as its first message.
struct WorkerStart
{
    QString kind;        // worker class name, e.g. "InstanceProcessVLCHW"
    QString id;          // the worker id
    QString report_key;  // known to this worker alone: proves a failure report is its own
    QStringList options; // libVLC instance options of all its players
    int players_per_instance = 4;
    int log_level = 30;
    int log_level_vlc = 51;
    ChannelEnd post;     // the end the main process writes to, kept open by the worker
    ChannelEnd callback; // the process manager's self end
    ChannelEnd log;      // where the worker's log records go
    ChannelEnd lifeline; // read end of a pipe only the main process writes: end of file, it is gone
};

// Field by field, in declaration order; decodes whole or not at all.
template <> struct MessageCodec<WorkerStart>
{
    static void write(MessageWriter &w, const WorkerStart &s)
    {
        write_argument(w, s.kind);
        write_argument(w, s.id);
        write_argument(w, s.report_key);
        write_argument(w, s.options);
        write_argument(w, s.players_per_instance);
        write_argument(w, s.log_level);
        write_argument(w, s.log_level_vlc);
        write_argument(w, s.post);
        write_argument(w, s.callback);
        write_argument(w, s.log);
        write_argument(w, s.lifeline);
    }
    static bool read(MessageReader &r, WorkerStart &s)
    {
        return read_argument(r, s.kind) && read_argument(r, s.id) &&
               read_argument(r, s.report_key) && read_argument(r, s.options) &&
               read_argument(r, s.players_per_instance) && read_argument(r, s.log_level) &&
               read_argument(r, s.log_level_vlc) && read_argument(r, s.post) &&
               read_argument(r, s.callback) && read_argument(r, s.log) &&
               read_argument(r, s.lifeline);
    }
};

// The first message on a new worker's loop.
#define TESSELO_WORKER_START_MESSAGES(X) X(init_worker, (WorkerStart))
TESSELO_PROTOCOL(WorkerStartMessages, TESSELO_WORKER_START_MESSAGES)

// Main process to worker, and a worker to itself (player_released). The worker answers ping
// with pong: one that does not is hung.
#define TESSELO_WORKER_MESSAGES(X)                                                                 \
    X(new_player, (QString, QVariantMap, ChannelEnd, ChannelEnd))                                  \
    X(set_log_level, (int))                                                                        \
    X(set_log_level_vlc, (int))                                                                    \
    X(cleanup, ())                                                                                 \
    X(player_released, (QString))                                                                  \
    X(ping, ())
TESSELO_PROTOCOL(WorkerMessages, TESSELO_WORKER_MESSAGES)

// Worker to the process manager, and the manager's worker watchers to its loop. A worker whose
// engine refused its options says so (instance_failed, with the text for the user); one that
// fails otherwise sends its report (worker_failed, with its report key) and is ended.
#define TESSELO_MANAGER_MESSAGES(X)                                                                \
    X(release_player, (QString, QString))                                                          \
    X(worker_failed, (QString, QString, QString))                                                  \
    X(instance_failed, (QString, QString))                                                         \
    X(pong, (QString))                                                                             \
    X(worker_exited, (QString, int))
TESSELO_PROTOCOL(ManagerMessages, TESSELO_MANAGER_MESSAGES)

// The process manager to the owner of a player (its driver), on the player's own channel: the
// player is gone with its worker, and the text says why.
#define TESSELO_OWNER_MESSAGES(X) X(player_lost, (QString))
TESSELO_PROTOCOL(OwnerMessages, TESSELO_OWNER_MESSAGES)

} // namespace tesselo
