/*
 * Answers requests that scripts send through the control server and pushes events to connections
 * that asked to observe. A request goes from handle to dispatch to one method per command; a
 * method reports failure by filling the shared error text, and handle turns that text or the
 * result into the reply. Cells are chosen by targets and described by property and cell, which
 * list, get and the observers share. Events come from polling: observe takes a snapshot and starts
 * the timer, and tick compares the grid with what was seen before and sends the differences.
 */
#include "player/managers/control_manager.h"

#include "params/actions.h"
#include "utils/control_server.h"
#include "widgets/video_block.h"
#include "widgets/video_block_operations.h"
#include "widgets/video_blocks.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <cmath>

namespace tesselo {

namespace {

constexpr int TITLE_MAX_SIZE = 256;
constexpr double MAX_TIME_MS = 1e12; // some thirty years

QJsonValue optional_ms(std::optional<qint64> ms)
{
    return ms ? QJsonValue(double(*ms)) : QJsonValue();
}

// Accepts a JSON number within low and high, both included, and writes out only on success, so a
// caller's default survives a refusal. The isfinite test is needed because NaN compares false with
// both bounds and would otherwise pass.
bool finite_number(const QJsonValue &value, double low, double high, double *out)
{
    if (!value.isDouble())
        return false;
    const double v = value.toDouble();
    if (!std::isfinite(v) || v < low || v > high)
        return false;
    *out = v;
    return true;
}

// The order of the tests matters: failure wins over loading, and the record is dereferenced only
// once the video is known to be initialized.
QString state_of(const VideoBlock *block)
{
    if (block->is_failed())
        return QStringLiteral("failed");
    if (!block->is_video_initialized())
        return QStringLiteral("loading");
    return block->video_params()->is_paused ? QStringLiteral("paused") : QStringLiteral("playing");
}

// The properties a request names: "property" (one) or "properties" (a list); all when neither.
std::optional<QStringList> requested_properties(const QJsonObject &body, QString *error)
{
    // When a request has both keys, "property" wins and "properties" is not read. An empty list is
    // valid and yields cells with only their id, index and state.
    QStringList names;
    if (body.contains(QLatin1String("property"))) {
        names << body.value(QLatin1String("property")).toString();
    } else if (body.contains(QLatin1String("properties"))) {
        const QJsonValue list = body.value(QLatin1String("properties"));
        if (!list.isArray()) {
            *error = QStringLiteral("properties must be a list");
            return std::nullopt;
        }
        for (const QJsonValue &v : list.toArray())
            names << v.toString();
    } else {
        return CONTROL_PROPERTIES;
    }
    // An entry that is not a string has become empty text by now and is looked up like the rest.
    // Only 64 characters of a refused name are echoed, which bounds the reply.
    for (const QString &name : names)
        if (!CONTROL_PROPERTIES.contains(name)) {
            *error = QStringLiteral("unknown property \"%1\"").arg(name.left(64));
            return std::nullopt;
        }
    // The first occurrence keeps its place: time, paused, time becomes time, paused.
    names.removeDuplicates();
    return names;
}

} // namespace

ControlManager::ControlManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
    , m_server(new ControlServer(this))
    , m_actions(actions_table())
{
    connect(m_server, &ControlServer::request, this, &ControlManager::handle);
    // An observer lives no longer than its connection. The timer is not stopped here; tick does
    // that when it finds no observers left.
    connect(m_server, &ControlServer::disconnected, this,
            [this](quint64 connection) { m_observers.erase(connection); });
    // The timer is only configured here; it runs from the first observe request on, so a window
    // without observers does no polling.
    m_observe_timer.setInterval(CONTROL_OBSERVE_INTERVAL_MS);
    connect(&m_observe_timer, &QTimer::timeout, this, &ControlManager::tick);
}

void ControlManager::init()
{
    m_server->listen(control_socket_path());
}

// Polling stops and the observers go before the server closes, so no tick can send to a closed
// server. A disconnected signal that arrives afterwards erases a key that is not in the map, which
// does nothing.
void ControlManager::cleanup()
{
    m_observe_timer.stop();
    m_observers.clear();
    m_server->close();
}

void ControlManager::handle(quint64 connection, const ControlRequest &request)
{
    QString error;
    QJsonValue result;
    try {
        // A filled error text decides the reply, whatever the result holds. Exceptions are caught
        // here so that one refused command becomes an error reply rather than escaping into the
        // event loop.
        result = dispatch(connection, request, &error);
    } catch (const std::exception &e) {
        // A command of the window refused what it was given; the script hears why.
        error = QStringLiteral("failed: ") + QString::fromUtf8(e.what());
    }
    // Tested after the command has run, since the connection can be gone by then and there would
    // be nobody to answer.
    if (!m_server->is_open(connection))
        return;
    m_server->send(connection, error.isEmpty() ? control_reply(request.request_id, result)
                                               : control_error(request.request_id, error));
}

QJsonValue ControlManager::dispatch(quint64 connection, const ControlRequest &request,
                                    QString *error)
{
    // The result starts as JSON null, and "unobserve" leaves it so: its reply is a success without
    // data, also when the connection observed nothing.
    QJsonValue result;
    const QString &command = request.command;
    if (command == QLatin1String("list"))
        result = list();
    else if (command == QLatin1String("actions"))
        result = actions();
    else if (command == QLatin1String("run"))
        result = run(request, error);
    else if (command == QLatin1String("get"))
        result = get(request, error);
    else if (command == QLatin1String("set"))
        result = set(request, error);
    else if (command == QLatin1String("observe"))
        result = observe(connection, request, error);
    else if (command == QLatin1String("unobserve"))
        m_observers.erase(connection);
    else if (command == QLatin1String("open"))
        result = open(request, error);
    else if (command == QLatin1String("save_playlist"))
        result = save(request, error);
    return result;
}

QList<VideoBlock *> ControlManager::targets(const std::optional<ControlTarget> &target,
                                            QString *error) const
{
    // Callers must test the error text, not the list, to detect failure: ALL on an empty grid
    // returns an empty list without an error, while a missing active cell, index or id sets one.
    const VideoBlocks *blocks = context().value(ctx::video_blocks);
    const ControlTarget t = target.value_or(ControlTarget{});
    switch (t.kind) {
    case ControlTarget::Kind::ACTIVE:
        if (VideoBlock *active = context().value(ctx::active_block))
            return {active};
        *error = QStringLiteral("no active cell");
        return {};
    case ControlTarget::Kind::ALL:
        return blocks->list();
    case ControlTarget::Kind::INDEX:
        // Indexes count from 0: with three cells, 2 is the last one and 3 is an error.
        if (t.index < blocks->size())
            return {blocks->at(t.index)};
        *error = QStringLiteral("no cell at index %1").arg(t.index);
        return {};
    case ControlTarget::Kind::ID:
        if (VideoBlock *block = blocks->by_id(t.id))
            return {block};
        *error = QStringLiteral("no cell with id \"%1\"").arg(t.id.left(64));
        return {};
    }
    return {};
}

QJsonValue ControlManager::property(VideoBlock *block, const QString &name) const
{
    // The title is settled before the record is checked, so a cell without a record still reports
    // one. It falls back from the cell's own title to the default title, then to the name from the
    // URI, then to empty text. The other properties are null without a record.
    const std::optional<Video> &v = block->video_params();
    if (name == QLatin1String("title")) {
        if (!block->title().isEmpty())
            return block->title();
        if (block->default_title())
            return *block->default_title();
        return v ? v->uri_name() : QString();
    }
    if (!v)
        return {};
    // The time is read from the block, whereas the values below come from its record.
    if (name == QLatin1String("time"))
        return double(block->time());
    if (name == QLatin1String("paused"))
        return v->is_paused;
    if (name == QLatin1String("volume"))
        return v->volume;
    if (name == QLatin1String("muted"))
        return v->is_muted;
    if (name == QLatin1String("speed"))
        return v->rate;
    // An unset loop end appears as null inside the object, so a script can tell it from 0.
    if (name == QLatin1String("loop"))
        return QJsonObject{{QStringLiteral("start"), optional_ms(v->loop_start)},
                           {QStringLiteral("end"), optional_ms(v->loop_end)}};
    if (name == QLatin1String("offset"))
        return double(v->sync_offset);
    return {};
}

// The id, index and state are present whatever properties were asked for, so a script can match
// the reply to a cell.
QJsonObject ControlManager::cell(VideoBlock *block, int index, const QStringList &properties) const
{
    QJsonObject out{{QStringLiteral("id"), block->id()},
                    {QStringLiteral("index"), index},
                    {QStringLiteral("state"), state_of(block)}};
    for (const QString &name : properties)
        out.insert(name, property(block, name));
    return out;
}

// Gives the full property set for the whole grid, plus fields that get and set do not offer by
// this route, such as the length and location. Without a record the location is empty text;
// behind_live is null when the block has no such value.
QJsonValue ControlManager::list() const
{
    const VideoBlocks *blocks = context().value(ctx::video_blocks);
    QJsonArray cells;
    for (int i = 0; i < blocks->size(); ++i) {
        VideoBlock *b = blocks->at(i);
        QJsonObject c = cell(b, i, CONTROL_PROPERTIES);
        c.insert(QStringLiteral("length"), double(b->length()));
        c.insert(QStringLiteral("location"),
                 b->video_params() ? b->video_params()->uri.text() : QString());
        c.insert(QStringLiteral("active"), b->is_active());
        c.insert(QStringLiteral("live"), b->is_live());
        c.insert(QStringLiteral("behind_live"),
                 b->behind_live_ms() ? QJsonValue(double(*b->behind_live_ms())) : QJsonValue());
        cells.append(c);
    }
    return QJsonObject{{QStringLiteral("cells"), cells}};
}

QJsonValue ControlManager::actions() const
{
    QJsonArray out;
    for (const ActionEntry &entry : m_actions) {
        // Entries without a function cannot be run, so they are not offered; run refuses them by
        // the same test.
        if (!entry.action.func)
            continue;
        const CommandRef &func = *entry.action.func;
        // The "%v" placeholder is cut from the title, as there is no value to put there: "Speed
        // %v" is listed as "Speed " with its space. The on_cells flag tells a script whether a
        // target has any effect on the action.
        out.append(
            QJsonObject{{QStringLiteral("id"), entry.id},
                        {QStringLiteral("title"),
                         entry.action.title.value(0).replace(QLatin1String("%v"), QString())},
                        {QStringLiteral("key"), entry.action.key},
                        {QStringLiteral("on_cells"), func.kind() == CommandRef::Kind::Call &&
                                                         func.name() == QLatin1String("active")}});
    }
    return QJsonObject{{QStringLiteral("actions"), out}};
}

QJsonValue ControlManager::run(const ControlRequest &request, QString *error)
{
    const QString id = request.body.value(QLatin1String("action")).toString();
    const auto entry = std::find_if(m_actions.begin(), m_actions.end(),
                                    [&](const ActionEntry &e) { return e.id == id; });
    if (id.isEmpty() || entry == m_actions.end() || !entry->action.func) {
        *error = QStringLiteral("unknown action \"%1\"").arg(id.left(64));
        return {};
    }
    const CommandRef &func = *entry->action.func;
    // A call to "active" carries the block operation's name as its first argument. Such an action
    // is taken apart and applied directly to the requested cells rather than to the active one;
    // the non-empty test is what makes at(0) below valid.
    const bool on_cells = func.kind() == CommandRef::Kind::Call &&
                          func.name() == QLatin1String("active") && !func.args().isEmpty();
    if (!on_cells) {
        // An action of the window or of all videos: the target does not apply.
        context().value(ctx::commands)->run(func.name(), func.args());
        // Zero here means that no cell was addressed, not that the action failed.
        return QJsonObject{{QStringLiteral("cells"), 0}};
    }
    const QList<VideoBlock *> blocks = targets(request.target, error);
    if (!error->isEmpty())
        return {};
    const block_ops::Operation &op =
        block_ops::get(func.args().at(0).toString(), block_ops::ACTIVE);
    // What follows the operation's name is passed to it: ("x", 5) runs the operation "x" with (5).
    const QVariantList args = func.args().mid(1);
    int ran = 0;
    for (VideoBlock *b : blocks) {
        // An operation not marked ANY_STATE needs an initialized video, so other cells are passed
        // over and not counted. With four cells of which one is loading, such an action on all of
        // them answers 3.
        if (!(op.routes & block_ops::ANY_STATE) && !b->is_video_initialized())
            continue;
        op.call(b, args);
        ++ran;
    }
    return QJsonObject{{QStringLiteral("cells"), ran}};
}

QJsonValue ControlManager::get(const ControlRequest &request, QString *error) const
{
    const auto names = requested_properties(request.body, error);
    if (!names)
        return {};
    const QList<VideoBlock *> blocks = targets(request.target, error);
    if (!error->isEmpty())
        return {};
    const VideoBlocks *all = context().value(ctx::video_blocks);
    QJsonArray cells;
    // The index is the cell's position in the whole grid, not in this reply, so it can be used as
    // a target in a later request.
    for (VideoBlock *b : blocks)
        cells.append(cell(b, all->list().indexOf(b), *names));
    return QJsonObject{{QStringLiteral("cells"), cells}};
}

bool ControlManager::set_property(VideoBlock *block, const QString &name, const QJsonValue &value,
                                  QString *error)
{
    double number = 0;
    // Title and offset come before the initialized test because they are also accepted for a cell
    // that has not loaded. The properties after that test act on a loaded video only.
    if (name == QLatin1String("title")) {
        if (!value.isString() || value.toString().size() > TITLE_MAX_SIZE) {
            *error =
                QStringLiteral("title must be a text of at most %1 characters").arg(TITLE_MAX_SIZE);
            return false;
        }
        block->rename_to(value.toString());
        return true;
    }
    // The offset is the record's: a cell that has not loaded keeps it for when it has.
    if (name == QLatin1String("offset")) {
        if (!finite_number(value, -double(MAX_SYNC_OFFSET_MS), double(MAX_SYNC_OFFSET_MS),
                           &number)) {
            *error = QStringLiteral("offset must be a number of milliseconds from %1 to %2")
                         .arg(-MAX_SYNC_OFFSET_MS)
                         .arg(MAX_SYNC_OFFSET_MS);
            return false;
        }
        // Rounded to the nearest millisecond, so 1500.5 becomes 1501. The signal follows the
        // change, so its receivers find the new offset in place.
        block->set_sync_offset(qint64(std::llround(number)));
        Q_EMIT offset_set(block);
        return true;
    }
    if (!block->is_video_initialized())
        return true; // a cell that has not loaded takes nothing; it still counts as asked
    if (name == QLatin1String("time")) {
        if (!finite_number(value, 0, MAX_TIME_MS, &number)) {
            *error = QStringLiteral("time must be a number of milliseconds from 0");
            return false;
        }
        // The range check keeps the number well within qint64. The fraction is cut off, not
        // rounded: 1500.9 seeks to 1500.
        block->seek(qint64(number));
    } else if (name == QLatin1String("paused") || name == QLatin1String("muted")) {
        if (!value.isBool()) {
            *error = QStringLiteral("%1 must be true or false").arg(name);
            return false;
        }
        if (name == QLatin1String("paused"))
            block->set_pause(value.toBool());
        else
            block->set_muted(value.toBool());
    } else if (name == QLatin1String("volume")) {
        if (!finite_number(value, 0, 1, &number)) {
            *error = QStringLiteral("volume must be a number from 0 to 1");
            return false;
        }
        block->set_volume(number);
    } else if (name == QLatin1String("speed")) {
        if (!finite_number(value, MIN_RATE, MAX_RATE, &number)) {
            *error =
                QStringLiteral("speed must be a number from %1 to %2").arg(MIN_RATE).arg(MAX_RATE);
            return false;
        }
        // Speeds are kept to one decimal: 1.26 becomes 12.6, rounds to 13 and is set as 1.3.
        block->set_rate(std::round(number * 10) / 10);
    } else if (name == QLatin1String("loop")) {
        const QJsonObject loop = value.toObject();
        double start = 0;
        double end = 0;
        const QJsonValue s = loop.value(QLatin1String("start"));
        const QJsonValue e = loop.value(QLatin1String("end"));
        // A missing end counts the same as null. The order is compared only when both are numbers,
        // and equal times are refused: 5000 to 5000 fails, 5000 to null passes.
        const bool ok =
            value.isObject() &&
            (s.isNull() || s.isUndefined() || finite_number(s, 0, MAX_TIME_MS, &start)) &&
            (e.isNull() || e.isUndefined() || finite_number(e, 0, MAX_TIME_MS, &end)) &&
            (!s.isDouble() || !e.isDouble() || start < end);
        if (!ok) {
            *error = QStringLiteral("loop must be {\"start\": ms or null, \"end\": ms or null} "
                                    "with start before end");
            return false;
        }
        // The old loop is cleared only after the new one has been accepted, so a refused request
        // leaves it alone. The request replaces both ends: a start of 5000 with a null end leaves
        // just the start set, and two nulls remove the loop.
        block->reset_loop();
        if (s.isDouble())
            block->set_loop_start_time(qint64(start));
        if (e.isDouble())
            block->set_loop_end_time(qint64(end));
    } else {
        *error = QStringLiteral("%1 cannot be set").arg(name);
        return false;
    }
    return true;
}

QJsonValue ControlManager::set(const ControlRequest &request, QString *error)
{
    const QString name = request.body.value(QLatin1String("property")).toString();
    if (!CONTROL_PROPERTIES.contains(name)) {
        *error = QStringLiteral("unknown property \"%1\"").arg(name.left(64));
        return {};
    }
    // Tests for the key rather than its value, since null is a value that may be sent and must
    // reach the property's own check.
    if (!request.body.contains(QLatin1String("value"))) {
        *error = QStringLiteral("value missing");
        return {};
    }
    const QList<VideoBlock *> blocks = targets(request.target, error);
    if (!error->isEmpty())
        return {};
    // The checks in set_property depend on the value, not on the cell, so a refused value is
    // refused at the first cell that examines it, before any cell has taken it. Cells that are not
    // loaded are still part of the count below.
    for (VideoBlock *b : blocks)
        if (!set_property(b, name, request.body.value(QLatin1String("value")), error))
            return {};
    return QJsonObject{{QStringLiteral("cells"), blocks.size()}};
}

QJsonValue ControlManager::observe(quint64 connection, const ControlRequest &request,
                                   QString *error)
{
    const auto names = requested_properties(request.body, error);
    if (!names)
        return {};
    Observer observer;
    // Without a target, observing covers the whole grid.
    observer.target = request.target.value_or(ControlTarget{ControlTarget::Kind::ALL, 0, {}});
    observer.properties = *names;
    // A connection has one observer, so a second request replaces the first. Its record of sent
    // values starts empty, which makes the next tick send the current values again.
    m_observers[connection] = std::move(observer);
    // The snapshot is shared by the observers, so it is taken only when polling starts. Taking it
    // again for a later observer would swallow changes the earlier ones have not been told about.
    if (!m_observe_timer.isActive()) {
        // Lifecycle events count from now.
        m_cells_seen.clear();
        for (VideoBlock *b : context().value(ctx::video_blocks)->list())
            m_cells_seen[b->id()] = {b->is_video_initialized(), b->is_failed()};
        // An empty object marks that no grid state has been seen yet; tick relies on this.
        m_grid_seen = {};
        m_observe_timer.start();
    }
    return QJsonObject{{QStringLiteral("interval_ms"), CONTROL_OBSERVE_INTERVAL_MS}};
}

QJsonValue ControlManager::open(const ControlRequest &request, QString *error)
{
    const QJsonValue items = request.body.value(QLatin1String("items"));
    QStringList list;
    // Only non-empty strings are collected, so the size comparison below detects bad entries:
    // three items with one empty give 2 against 3, and the whole request is refused. A value that
    // is not a list fails the isArray test.
    for (const QJsonValue &v : items.toArray())
        if (v.isString() && !v.toString().isEmpty())
            list << v.toString();
    if (!items.isArray() || list.size() != items.toArray().size() || list.isEmpty() ||
        list.size() > CONTROL_MAX_OPEN_ITEMS) {
        *error = QStringLiteral("items must be a list of 1 to %1 file names or URLs")
                     .arg(CONTROL_MAX_OPEN_ITEMS);
        return {};
    }
    // As a command line would: relative names mean nothing to the window, so they must not come.
    for (const QString &item : list)
        if (!item.contains(QLatin1String("://")) && QDir::isRelativePath(item)) {
            *error =
                QStringLiteral("\"%1\" is neither an absolute path nor a URL").arg(item.left(64));
            return {};
        }
    // Opening is left to the receivers of the signal. The reply counts the items handed over,
    // which says nothing about whether they could be opened.
    Q_EMIT open_requested(list);
    return QJsonObject{{QStringLiteral("items"), list.size()}};
}

QJsonValue ControlManager::save(const ControlRequest &request, QString *error)
{
    const QString path = request.body.value(QLatin1String("path")).toString();
    // The name must be absolute, and its ending is compared without regard to case, so ".TSLS"
    // passes.
    if (path.isEmpty() || QDir::isRelativePath(path) ||
        !path.endsWith(QLatin1String(".tsls"), Qt::CaseInsensitive)) {
        *error = QStringLiteral("path must be an absolute file name ending in .tsls");
        return {};
    }
    const QFileInfo info(path);
    // A name that exists must belong to a file: a directory that happens to end in .tsls is
    // refused.
    if (info.exists() && (!info.isFile() || info.isSymLink())) {
        *error = QStringLiteral("path names something other than a playlist file");
        return {};
    }
    // The command answers with text: empty means saved, anything else is the reason for failure
    // and is passed on as the error.
    const QString failed =
        context().value(ctx::commands)->run(QStringLiteral("save_playlist_to"), {path}).toString();
    if (!failed.isEmpty()) {
        *error = failed;
        return {};
    }
    return QJsonObject{{QStringLiteral("path"), path}};
}

// Goes to the observers whatever target or properties they chose; cell and grid events are sent
// this way, value changes are not.
void ControlManager::broadcast(const QByteArray &event)
{
    for (const auto &entry : m_observers)
        m_server->send(entry.first, event);
}

void ControlManager::tick()
{
    // The timer ends itself here. The next observe request then finds it inactive and takes a
    // fresh snapshot, so changes made in between are not reported.
    if (m_observers.empty()) {
        m_observe_timer.stop();
        return;
    }
    const VideoBlocks *blocks = context().value(ctx::video_blocks);
    // Cells added, loaded, failed and closed since the last look.
    std::map<QString, CellSeen> now;
    for (int i = 0; i < blocks->size(); ++i) {
        VideoBlock *b = blocks->at(i);
        const CellSeen seen{b->is_video_initialized(), b->is_failed()};
        now[b->id()] = seen;
        const auto before = m_cells_seen.find(b->id());
        const QJsonObject which{{QStringLiteral("cell"), b->id()}, {QStringLiteral("index"), i}};
        if (before == m_cells_seen.end())
            broadcast(control_event(QStringLiteral("cell_added"), which));
        // A new cell is compared with a blank state, so one that is already loaded at its first
        // look gets cell_added and then cell_loaded in the same tick. Only a change from false to
        // true is reported; a cell that recovers and fails again is reported again.
        const CellSeen was = before == m_cells_seen.end() ? CellSeen{} : before->second;
        if (seen.loaded && !was.loaded)
            broadcast(control_event(QStringLiteral("cell_loaded"), which));
        if (seen.failed && !was.failed) {
            QJsonObject failed = which;
            failed.insert(QStringLiteral("location"),
                          b->video_params() ? b->video_params()->uri.text() : QString());
            broadcast(control_event(QStringLiteral("cell_failed"), failed));
        }
    }
    // What was seen before but is absent now has been closed. A cell both added and closed between
    // two ticks appears in neither map and causes no event.
    for (const auto &[id, seen] : m_cells_seen)
        if (!now.count(id))
            broadcast(control_event(QStringLiteral("cell_closed"), {{QStringLiteral("cell"), id}}));
    // This must follow the comparisons above, which need the old map, and precede the observer
    // loop below, which uses the new one to find closed cells.
    m_cells_seen = std::move(now);

    const GridState grid = context().value(ctx::grid_state);
    const QJsonObject grid_now{{QStringLiteral("mode"), enum_text(grid.mode)},
                               {QStringLiteral("fit"), grid.is_fit},
                               {QStringLiteral("size"), grid.size},
                               {QStringLiteral("cells"), blocks->size()},
                               {QStringLiteral("single"), context().value(ctx::is_single_mode)}};
    if (grid_now != m_grid_seen) {
        // The first state after polling starts is stored without an event, as there is nothing to
        // compare it with.
        if (!m_grid_seen.isEmpty())
            broadcast(control_event(QStringLiteral("grid"), grid_now));
        m_grid_seen = grid_now;
    }

    // Observed values that changed; closed cells are forgotten.
    for (auto &[connection, observer] : m_observers) {
        // Erasing invalidates the iterator, so the loop continues from the one erase returns.
        // Without this step, values of closed cells would pile up for as long as the connection
        // lasts.
        for (auto it = observer.sent.begin(); it != observer.sent.end();)
            it = m_cells_seen.count(it->first) ? std::next(it) : observer.sent.erase(it);
        // Targets are resolved anew on each tick, so an observer of the active cell follows it as
        // it changes. Having no such cell at the moment is normal here, so the error is dropped
        // and nothing is sent.
        QString ignored;
        const QList<VideoBlock *> watched = targets(observer.target, &ignored);
        for (VideoBlock *b : watched) {
            QJsonObject &sent = observer.sent[b->id()];
            for (const QString &name : observer.properties) {
                const QJsonValue value = property(b, name);
                // The contains test sends a value the first time it is seen, even when it is null.
                // After that only a difference is sent: a volume going from 0.5 to 0.7 and back
                // within one interval goes unnoticed.
                if (sent.contains(name) && sent.value(name) == value)
                    continue;
                sent.insert(name, value);
                m_server->send(connection,
                               control_event(QStringLiteral("changed"),
                                             {{QStringLiteral("cell"), b->id()},
                                              {QStringLiteral("index"), blocks->list().indexOf(b)},
                                              {QStringLiteral("property"), name},
                                              {QStringLiteral("value"), value}}));
            }
        }
    }
}

} // namespace tesselo
