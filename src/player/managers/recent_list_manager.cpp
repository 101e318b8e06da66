/*
 * Both lists live in the settings store and not in the manager: a method reads a list, changes its
 * own copy and writes it back, so nothing is cached between calls. The menu generators return
 * entries whose func names a command from this class's own table, so a chosen entry comes back
 * through add_video or open_recent_playlist with the stored item as its argument. Those two check
 * the item first, then emit either a signal for the rest of the player or an error text. Recording
 * goes through the add_recent slots, which do nothing while the lists are switched off.
 */
#include "player/managers/recent_list_manager.h"

#include "models/setting_records.h"
#include "params/actions.h"
#include "utils/qt_helpers.h"
#include "utils/settings.h"

#include <QFileInfo>

namespace tesselo {

namespace {
constexpr int SHORT_FORM_MAX = 100;
// Kept from each end of a title that is too long. Twice this must not exceed SHORT_FORM_MAX, or
// the two ends would overlap and repeat characters: a title of 101 keeps 50 + 50 and loses one.
constexpr int SHORT_FORM_PART = 50;

int max_size()
{
    return Settings().get(keys::player_recent_list_max_size);
}

// The stored list, shortened first when the limit was lowered since it was written.
template <class List> List read_truncated(const SettingKey<List> &key)
{
    List list = Settings().get(key);
    // The store is written only when the list was over the limit, so building a menu normally just
    // reads.
    if (list.size() > max_size()) {
        list.truncate(max_size());
        Settings().set(key, list);
    }
    return list;
}

template <class List>
QVariantList entries(const List &list, bool is_path, const QString &open, const QString &clear)
{
    // An empty list gives no entries at all, so the separator and Clear List never stand alone.
    if (list.is_empty())
        return {};
    QVariantList result;
    // An entry carries the full item, not its short title, so two items shortened to the same text
    // still open the right one.
    for (const QString &item : list.items())
        result.append(QVariantMap{
            {QStringLiteral("title"), RecentListManager::short_form(item, is_path)},
            {QStringLiteral("func"), QVariantList{open, item}},
        });
    result.append(ACTION_SEPARATOR);
    result.append(QVariantMap{
        {QStringLiteral("title"), translate("Actions", "Clear List")},
        {QStringLiteral("func"), clear},
    });
    return result;
}
} // namespace

RecentListManager::RecentListManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{}

CommandMap RecentListManager::commands()
{
    // Adapters to the command signature: run drops the arguments and answers with an empty
    // QVariant, ask wraps the result of a query.
    auto run = [](auto fn) {
        return [fn](const QVariantList &) {
            fn();
            return QVariant();
        };
    };
    auto ask = [](auto fn) { return [fn](const QVariantList &) { return QVariant(fn()); }; };
    auto with_text = [](auto fn) {
        return [fn](const QVariantList &args) {
            // value(0) gives an invalid QVariant when the argument is missing, so the method gets
            // an empty string.
            fn(args.value(0).toString());
            return QVariant();
        };
    };
    return {
        {QStringLiteral("add_video"), with_text([this](const QString &s) { add_video(s); })},
        {QStringLiteral("clear_recent_videos"), run([this] { clear_recent_videos(); })},
        {QStringLiteral("is_any_recent_videos"), ask([this] { return is_any_recent_videos(); })},
        {QStringLiteral("menu_generator_recent_videos"),
         ask([this] { return menu_generator_recent_videos(); })},
        {QStringLiteral("open_recent_playlist"),
         with_text([this](const QString &s) { open_recent_playlist(s); })},
        {QStringLiteral("clear_recent_playlists"), run([this] { clear_recent_playlists(); })},
        {QStringLiteral("is_any_recent_playlists"),
         ask([this] { return is_any_recent_playlists(); })},
        {QStringLiteral("menu_generator_recent_playlists"),
         ask([this] { return menu_generator_recent_playlists(); })},
        {QStringLiteral("is_recent_list_enabled"),
         ask([this] { return is_recent_list_enabled(); })},
    };
}

bool RecentListManager::is_recent_list_enabled() const
{
    return Settings().get(keys::player_recent_list_enabled);
}

bool RecentListManager::is_any_recent_videos() const
{
    return !Settings().get(keys::recent_list_videos).is_empty();
}

bool RecentListManager::is_any_recent_playlists() const
{
    return !Settings().get(keys::recent_list_playlists).is_empty();
}

void RecentListManager::clear_recent_videos()
{
    Settings().reset(QLatin1String(keys::recent_list_videos.name));
}

void RecentListManager::clear_recent_playlists()
{
    Settings().reset(QLatin1String(keys::recent_list_playlists.name));
}

void RecentListManager::add_video(const QString &location)
{
    const Validated<Video> video = Video::create(location);
    if (!video) {
        // Reading the list again leaves out the vanished file (RecentListVideos::from_stored).
        logger().info(QStringLiteral("Recent video dropped: ") + video.failure().text());
        Settings().set(keys::recent_list_videos, Settings().get(keys::recent_list_videos));
        Q_EMIT error(translate("Error", "File not found!") + QStringLiteral("\n\n") + location);
        return;
    }
    // With recording off this call does nothing, but the video is still announced.
    add_recent_videos({video.value()});
    Q_EMIT videos_added({video.value()});
}

void RecentListManager::open_recent_playlist(const QString &path)
{
    // isFile is false for a directory as well as for a missing path, so either is dropped from the
    // list.
    if (!QFileInfo(path).isFile()) {
        RecentListPlaylists list = Settings().get(keys::recent_list_playlists);
        list.remove(path);
        Settings().set(keys::recent_list_playlists, list);
        Q_EMIT error(translate("Error", "File not found!") + QStringLiteral("\n\n") + path);
        return;
    }
    Q_EMIT playlist_opened(path);
}

QVariantList RecentListManager::menu_generator_recent_videos() const
{
    return entries(read_truncated(keys::recent_list_videos), false, QStringLiteral("add_video"),
                   QStringLiteral("clear_recent_videos"));
}

QVariantList RecentListManager::menu_generator_recent_playlists() const
{
    return entries(read_truncated(keys::recent_list_playlists), true,
                   QStringLiteral("open_recent_playlist"),
                   QStringLiteral("clear_recent_playlists"));
}

QString RecentListManager::short_form(const QString &item, bool is_path)
{
    // The whole item is measured first: a path of 90 characters is shown in full, one of 150 is
    // cut to its file name, and only a name still over 100 loses its middle.
    if (item.size() <= SHORT_FORM_MAX)
        return item;
    const QString text = is_path ? QFileInfo(item).fileName() : item;
    if (text.size() <= SHORT_FORM_MAX)
        return text;
    return text.left(SHORT_FORM_PART) + QStringLiteral("...") + text.right(SHORT_FORM_PART);
}

void RecentListManager::add_recent_videos(const VideoList &videos)
{
    if (!is_recent_list_enabled())
        return;
    QStringList locations;
    for (const Video &v : videos)
        locations.append(v.uri.text());
    RecentListVideos list = Settings().get(keys::recent_list_videos);
    list.add(locations);
    // The limit is applied after the add; the other way round the stored list could end up over
    // it.
    list.truncate(max_size());
    Settings().set(keys::recent_list_videos, list);
}

void RecentListManager::add_recent_playlist(const QString &path)
{
    if (!is_recent_list_enabled())
        return;
    RecentListPlaylists list = Settings().get(keys::recent_list_playlists);
    list.add({path});
    list.truncate(max_size());
    Settings().set(keys::recent_list_playlists, list);
}

void RecentListManager::set_recent_list_state(bool enabled)
{
    // Switching on needs no work here, since the recording methods read the setting on each call.
    if (enabled)
        return;
    clear_recent_videos();
    clear_recent_playlists();
}

} // namespace tesselo
