/*
 * Keeps typed settings in an INI file, with one static table giving each key its kind, default and
 * integer range. Reading or writing a key finds its table entry first, then takes the store's
 * mutex and lets the variant alternative choose the conversion, so a value comes back in the same
 * alternative as its default. Text that does not convert falls back to that default, while an
 * unknown key or a wrong kind throws. Changes sit in QSettings until it writes them; sync forces
 * that and reports the result.
 */
#include "utils/settings.h"

#include "params/env.h"
#include "params/languages.h"
#include "utils/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tesselo {

namespace {

VideoDriver default_video_driver()
{
#ifdef Q_OS_MACOS
    return VideoDriver::VLC_HW_SP;
#else
    return VideoDriver::VLC_HW;
#endif
}

QString default_language()
{
    return get_system_language();
}

template <class T> struct is_enum_kind : std::bool_constant<std::is_enum_v<T>>
{
};

template <class T> QString kind_name()
{
    if constexpr (std::is_same_v<T, bool>)
        return QStringLiteral("bool");
    else if constexpr (std::is_same_v<T, int>)
        return QStringLiteral("int");
    else if constexpr (std::is_same_v<T, QString>)
        return QStringLiteral("str");
    else if constexpr (std::is_enum_v<T>)
        return QString::fromLatin1(EnumInfo<T>::type_name);
    else if constexpr (std::is_same_v<T, StoredJson>)
        return QStringLiteral("json");
    else
        return QStringLiteral("list");
}

// QSettings hands back text for a value parsed from the file but can still hold a real bool set
// earlier in this process, so both are taken. " TRUE " gives true, while "yes" or "2" gives
// nothing and the caller uses the default.
std::optional<bool> to_bool(const QVariant &v)
{
    if (v.type() == QVariant::Bool)
        return v.toBool();
    if (v.type() != QVariant::String)
        return std::nullopt;
    const QString s = v.toString().trimmed().toLower();
    if (s == QLatin1String("true") || s == QLatin1String("1"))
        return true;
    if (s == QLatin1String("false") || s == QLatin1String("0"))
        return false;
    return std::nullopt;
}

// The text after "name=" in the section of a "group/name" key, up to a comment, trimmed; only
// for unquoted entries (a quoted one never reads as a list unless it is a real list).
std::optional<QString> raw_ini_value(const QString &path, const QString &key)
{
    // A key without a slash belongs to General, the section QSettings uses for ungrouped keys;
    // "player/language" splits into "player" and "language".
    const int slash = key.indexOf(QLatin1Char('/'));
    const QString group = slash < 0 ? QStringLiteral("General") : key.left(slash);
    const QString name = key.mid(slash + 1);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QString section = QStringLiteral("General");
    std::optional<QString> found;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || section != group || line.left(eq).trimmed() != name)
            continue;
        QString value = line.mid(eq + 1);
        // A quote or backslash means the raw text would need INI unescaping, which is not done
        // here, so the search gives up even if an earlier line matched.
        if (value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('\\')))
            return std::nullopt;
        const int comment = value.indexOf(QLatin1Char(';'));
        found = (comment < 0 ? value : value.left(comment)).trimmed(); // the last one wins
    }
    return found;
}

} // namespace

const std::vector<SettingDef> &SettingsStore::table()
{
    // Built on the first call and unchanged afterwards, so it is read without the mutex and
    // references into it stay valid. Naming the alternative explicitly keeps its index equal to
    // the declared kind, which set compares; the record keys leave min and max at 0.
    static const std::vector<SettingDef> defs = [] {
        std::vector<SettingDef> d;
#define TESSELO_DEFINE_KEY(id, name, Kind, def, lo, hi)                                            \
    d.push_back({QStringLiteral(name), SettingValue(std::in_place_type<Kind>, def), lo, hi});
        TESSELO_SETTINGS(TESSELO_DEFINE_KEY)
#undef TESSELO_DEFINE_KEY
#define TESSELO_DEFINE_STORED_KEY(id, name, Stored, def)                                           \
    d.push_back({QStringLiteral(name), SettingValue(std::in_place_type<Stored>, def)});
        TESSELO_RECORD_SETTINGS(TESSELO_DEFINE_STORED_KEY)
#undef TESSELO_DEFINE_STORED_KEY
        return d;
    }();
    return defs;
}

const SettingDef &SettingsStore::definition(const QString &key)
{
    for (const SettingDef &def : table())
        if (def.key == key)
            return def;
    throw SettingsError(QStringLiteral("Unknown setting %1").arg(key).toStdString());
}

QString SettingsStore::type_name(const SettingValue &value)
{
    return std::visit([](const auto &v) { return kind_name<std::decay_t<decltype(v)>>(); }, value);
}

namespace {

// Only a regular file is read: a FIFO or a device in the file's place would hold up the start.
// Instead of one, the defaults are used and nothing is kept.
QString readable_settings_path(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return path;
    Logger(QStringLiteral("Settings"))
        .warning(QStringLiteral("Settings file %1 is not a regular file: using the defaults, "
                                "nothing is saved")
                     .arg(path));
    // sync later sees that this is no regular file, so it does not log a write error again.
    return QStringLiteral("/dev/null");
}

} // namespace

SettingsStore::SettingsStore(const QString &path)
    : m_settings(std::make_unique<QSettings>(readable_settings_path(path), QSettings::IniFormat))
{}

QString SettingsStore::path() const
{
    return m_settings->fileName();
}

// The caller must hold m_mutex. The alternative held by the default picks the branch, and a
// missing key or a value of an unexpected type returns that default; a list with no usable entries
// comes back empty instead.
SettingValue SettingsStore::read(const SettingDef &def) const
{
    return std::visit(
        [&](const auto &fallback) -> SettingValue {
            using T = std::decay_t<decltype(fallback)>;
            if constexpr (std::is_same_v<T, StoredList>) {
                // This changes the state of the shared QSettings object: until endGroup, key names
                // are relative to this group, so it must be closed before another setting is read.
                m_settings->beginGroup(def.key);
                QStringList names = m_settings->childKeys();
                std::vector<std::pair<qint64, QString>> numbered;
                for (const QString &name : names) {
                    bool ok = false;
                    const qint64 n = name.toLongLong(&ok);
                    const QVariant v = m_settings->value(name);
                    if (ok && v.type() == QVariant::String)
                        numbered.emplace_back(n, v.toString());
                }
                m_settings->endGroup();
                // Sorting by number matters from the eleventh entry on: by name, "10" would come
                // before "2".
                std::sort(numbered.begin(), numbered.end(),
                          [](const auto &a, const auto &b) { return a.first < b.first; });
                QStringList texts;
                for (const auto &p : numbered)
                    texts << p.second;
                return StoredList{texts};
            } else {
                const QVariant v = m_settings->value(def.key);
                if (!v.isValid())
                    return fallback;
                if constexpr (std::is_same_v<T, bool>) {
                    return to_bool(v).value_or(fallback);
                } else if constexpr (std::is_same_v<T, int>) {
                    if (v.type() != QVariant::String && v.type() != QVariant::Int)
                        return fallback;
                    bool ok = false;
                    // Parsing in 64 bits lets a number too big for int still reach the clamp: with
                    // a range of 1 to 1000, 5000000000 reads as 1000, whereas "12x" reads as the
                    // default. Since set does not check the range, the clamp also covers values
                    // stored by the program.
                    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
                    if (!ok)
                        return fallback;
                    return int(std::clamp<qlonglong>(n, def.min, def.max));
                } else if constexpr (std::is_same_v<T, QString>) {
                    if (v.type() == QVariant::StringList)
                        return text_read_as_list(def.key, v.toStringList());
                    return v.type() == QVariant::String ? v.toString() : fallback;
                } else if constexpr (std::is_enum_v<T>) {
                    if (v.type() != QVariant::String)
                        return fallback;
                    return enum_from_text<T>(v.toString()).value_or(fallback);
                } else {
                    static_assert(std::is_same_v<T, StoredJson>);
                    if (v.type() != QVariant::String)
                        return fallback;
                    return StoredJson{v.toString()};
                }
            }
        },
        def.default_value);
}

// The INI layer splits an unquoted text at its commas and trims the pieces, so the text is taken
// from the file as it was written; the program itself always writes such texts quoted.
QString SettingsStore::text_read_as_list(const QString &key, const QStringList &items) const
{
    // The joined pieces serve only when the file gives no raw text, and they lose the spaces
    // around commas: "a, b" would become "a,b".
    QString text =
        raw_ini_value(m_settings->fileName(), key).value_or(items.join(QLatin1Char(',')));
    // Reads repeat, so the key is remembered to warn once; this set is changed from const methods
    // and relies on the mutex that the callers of read hold.
    if (!m_warned_list_keys.contains(key)) {
        m_warned_list_keys.insert(key);
        Logger(QStringLiteral("Settings"))
            .warning(QStringLiteral("Setting %1 was read as a list (unquoted comma); using it as "
                                    "written: %2")
                         .arg(key, text));
    }
    return text;
}

SettingValue SettingsStore::get(const QString &key) const
{
    const SettingDef &def = definition(key);
    std::lock_guard lock(m_mutex);
    return read(def);
}

void SettingsStore::set(const QString &key, const SettingValue &value)
{
    const SettingDef &def = definition(key);
    // Comparing variant indexes rejects a wrong kind before anything is touched, so a failed set
    // leaves the store as it was. An int given for a bool key throws; nothing is converted.
    if (value.index() != def.default_value.index())
        throw SettingsError(QStringLiteral("Setting %1 is of type %2 but value is of type %3")
                                .arg(key, type_name(def.default_value), type_name(value))
                                .toStdString());
    std::lock_guard lock(m_mutex);
    std::visit(
        [&](const auto &v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, StoredList>) {
                // Old entries go first: writing two items over five would otherwise leave entries
                // 2 to 4 behind, and they would read back as part of the list.
                m_settings->remove(key);
                if (!v.items.isEmpty()) {
                    m_settings->beginGroup(key);
                    int i = 0;
                    for (const QString &item : v.items)
                        m_settings->setValue(QString::number(i++), item);
                    m_settings->endGroup();
                }
            } else if constexpr (std::is_same_v<T, bool>) {
                m_settings->setValue(key, v);
            } else if constexpr (std::is_same_v<T, int>) {
                m_settings->setValue(key, v);
            } else if constexpr (std::is_same_v<T, QString>) {
                m_settings->setValue(key, v);
            } else if constexpr (std::is_enum_v<T>) {
                m_settings->setValue(key, enum_text(v));
            } else {
                m_settings->setValue(key, v.text);
            }
        },
        value);
}

void SettingsStore::reset(const QString &key)
{
    set(key, definition(key).default_value);
}

std::vector<std::pair<QString, SettingValue>> SettingsStore::get_all() const
{
    std::vector<std::pair<QString, SettingValue>> all;
    // One lock spans the whole loop, so no set from another thread can land between two keys of
    // the result.
    std::lock_guard lock(m_mutex);
    for (const SettingDef &def : table())
        all.emplace_back(def.key, read(def));
    return all;
}

bool SettingsStore::sync()
{
    std::lock_guard lock(m_mutex);
    const QString path = m_settings->fileName();
    const QFileInfo file(path);
    const bool readable = file.isFile() && file.isReadable();
    // Qt keeps the first error for good (a full disk leaves the file as it was and the changes
    // pending): a new QSettings over the same file, which shares those changes, judges this
    // write afresh.
    if (readable && m_settings->status() == QSettings::AccessError)
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    m_settings->sync();
    // Only an access error counts as failure; a format error from a damaged file still returns
    // true.
    if (m_settings->status() != QSettings::AccessError)
        return true;
    // A file never read is never written either: the start said so once.
    if (readable)
        Logger(QStringLiteral("Settings"))
            .error(QStringLiteral("Settings file %1 cannot be written").arg(path));
    return false;
}

SettingValue SettingsStore::sync_get(const QString &key)
{
    // sync releases the mutex before get takes it again, since one thread cannot lock a std::mutex
    // twice. The result is ignored: after a failed sync, get returns what the store currently
    // holds.
    sync();
    return get(key);
}

SettingsStore &Settings()
{
    // Initialising a function-local static is thread-safe, so first calls from several threads
    // still build one store. It is never deleted, so code running during static destruction can
    // still use it.
    static SettingsStore *store = [] {
        const QString path = QDir(get_app_data_dir()).filePath(QStringLiteral("settings.ini"));
        // An empty file reads as all defaults; creating it at once shows the user where it lives.
        if (!QFile::exists(path)) {
            QFile touch(path);
            touch.open(QIODevice::WriteOnly);
        }
        auto *s = new SettingsStore(path); // lives until the process ends
        Logger(QStringLiteral("Settings")).debug(QStringLiteral("Settings path: %1").arg(path));
        return s;
    }();
    return *store;
}

} // namespace tesselo
