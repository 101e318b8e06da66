#pragma once
// The settings store: one INI file in the data directory, read and written through a fixed
// table of typed keys (settings_keys.h). Unreadable values read as the key's default.

#include "models/recent_list.h"
#include "models/resolver_patterns.h"
#include "params/constants.h"
#include "utils/settings_keys.h"

#include <QSet>
#include <QSettings>
#include <QString>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

namespace tesselo {

using SettingValue =
    std::variant<bool, int, QString, GridMode, VideoAspect, VideoTransform, VideoRepeat,
                 VideoDriver, SeekSyncMode, URLResolver, AudioChannelMode, ResolverPatterns,
                 RecentListVideos, RecentListPlaylists>;

// A key of the table with its value type; keys::player_one_instance is a SettingKey<bool>.
template <class T>
struct SettingKey
{
    const char *name;
};

namespace keys {
#define TESSELO_DECLARE_KEY(id, name, Kind, def, lo, hi) inline constexpr SettingKey<Kind> id{name};
TESSELO_SETTINGS(TESSELO_DECLARE_KEY)
#undef TESSELO_DECLARE_KEY
} // namespace keys

struct SettingDef
{
    QString key;
    SettingValue default_value;
    int min = 0; // integer keys: values read from the file are clamped to [min, max]
    int max = 0;
};

// A programming error in the use of the store (unknown key, wrong value type).
class SettingsError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

class SettingsStore
{
public:
    explicit SettingsStore(const QString &path);

    // The table, in declaration order; computed defaults are taken once per process.
    static const std::vector<SettingDef> &table();
    static const SettingDef &definition(const QString &key);
    static QString type_name(const SettingValue &value);

    SettingValue get(const QString &key) const;
    void set(const QString &key, const SettingValue &value);
    void reset(const QString &key);
    std::vector<std::pair<QString, SettingValue>> get_all() const;
    void sync();
    SettingValue sync_get(const QString &key);
    QString path() const;

    template <class T>
    T get(SettingKey<T> key) const
    {
        return std::get<T>(get(QString::fromLatin1(key.name)));
    }
    template <class T>
    void set(SettingKey<T> key, const T &value)
    {
        set(QString::fromLatin1(key.name), SettingValue(std::in_place_type<T>, value));
    }
    template <class T>
    T sync_get(SettingKey<T> key)
    {
        return std::get<T>(sync_get(QString::fromLatin1(key.name)));
    }

private:
    SettingValue read(const SettingDef &def) const;
    QString text_read_as_list(const QString &key, const QStringList &items) const;
    mutable std::mutex m_mutex; // QSettings is not safe for concurrent readers
    std::unique_ptr<QSettings> m_settings;
    mutable QSet<QString> m_warned_list_keys; // one warning per key and process
};

// The process-wide store over settings.ini in the data directory, created on first use.
SettingsStore &Settings();

} // namespace tesselo
