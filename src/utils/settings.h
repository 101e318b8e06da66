#pragma once
// The settings store: one INI file in the data directory, read and written through a fixed
// table of typed keys (settings_keys.h). Unreadable values read as the key's default.
// Values that are records of a higher layer are kept in a stored form (a JSON text, a list of
// texts); their records convert through a SettingCodec declared with them.

#include "params/constants.h"
#include "utils/settings_keys.h"

#include <QSet>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

namespace tesselo {

// One JSON text, read and written as it stands.
struct StoredJson
{
    QString text;
    bool operator==(const StoredJson &o) const { return text == o.text; }
};

// Texts kept as the numbered entries of a group of their own ("0=", "1=" ...), in number order;
// an empty list leaves no group.
struct StoredList
{
    QStringList items;
    bool operator==(const StoredList &o) const { return items == o.items; }
};

using SettingValue =
    std::variant<bool, int, QString, GridMode, VideoAspect, VideoTransform, VideoRepeat,
                 VideoDriver, SeekSyncMode, URLResolver, AudioChannelMode, StoredJson, StoredList>;

// A key of the table with its value type; keys::player_one_instance is a SettingKey<bool>.
template <class T> struct SettingKey
{
    const char *name;
};

// How a key's value type is kept in the store: the plain kinds as themselves; records specialise
// it with their stored form where they are declared.
template <class T> struct SettingCodec
{
    using Stored = T;
    static T from_stored(const Stored &value) { return value; }
    static Stored to_stored(const T &value) { return value; }
};

// The typed key of a record kind over its stored key; a record whose codec names another stored
// form does not compile.
template <class T>
constexpr SettingKey<T> record_key(SettingKey<typename SettingCodec<T>::Stored> stored)
{
    return {stored.name};
}

namespace keys {
#define TESSELO_DECLARE_KEY(id, name, Kind, def, lo, hi) inline constexpr SettingKey<Kind> id{name};
TESSELO_SETTINGS(TESSELO_DECLARE_KEY)
#undef TESSELO_DECLARE_KEY
// The stored forms of the record kinds; the records' typed keys of the same names are in keys.
namespace stored {
#define TESSELO_DECLARE_STORED_KEY(id, name, Stored, def)                                          \
    inline constexpr SettingKey<Stored> id{name};
TESSELO_RECORD_SETTINGS(TESSELO_DECLARE_STORED_KEY)
#undef TESSELO_DECLARE_STORED_KEY
} // namespace stored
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
    // Writes pending changes and reads other processes' ones; false (and an error in the log)
    // when the file could not be written: it keeps its previous content, and the changes stay
    // in force and pending until a write succeeds.
    bool sync();
    SettingValue sync_get(const QString &key);
    QString path() const;

    template <class T> T get(SettingKey<T> key) const
    {
        using Codec = SettingCodec<T>;
        return Codec::from_stored(
            std::get<typename Codec::Stored>(get(QString::fromLatin1(key.name))));
    }
    template <class T> void set(SettingKey<T> key, const T &value)
    {
        using Codec = SettingCodec<T>;
        set(QString::fromLatin1(key.name),
            SettingValue(std::in_place_type<typename Codec::Stored>, Codec::to_stored(value)));
    }
    template <class T> T sync_get(SettingKey<T> key)
    {
        using Codec = SettingCodec<T>;
        return Codec::from_stored(
            std::get<typename Codec::Stored>(sync_get(QString::fromLatin1(key.name))));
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
