// libFuzzer target for the values read from settings.ini: any bytes, as the file a user may have
// edited by hand, read as values of the keys' kinds (a value that cannot be read as its key's
// kind reads as the default), never a crash. Integers stay in their keys' ranges; the record
// settings read as records, and the resolver patterns are written and read again to themselves;
// the libVLC options are split into options.
#include "fuzz_common.h"
#include "models/setting_records.h"
#include "utils/vlc_user_options.h"

#include <QFile>

using namespace tesselo;

namespace {

QString settings_path()
{
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("settings.ini"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::start_process(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    {
        QFile file(settings_path());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(bytes), qint64(size));
    }
    const SettingsStore store(settings_path());
    for (const auto &[key, value] : store.get_all()) {
        const SettingDef &def = SettingsStore::definition(key);
        FUZZ_CHECK(value.index() == def.default_value.index());
        if (const int *n = std::get_if<int>(&value))
            FUZZ_CHECK(*n >= def.min && *n <= def.max);
    }
    const ResolverPatterns patterns = store.get(keys::streaming_resolver_priority_patterns);
    const std::optional<ResolverPatterns> again = ResolverPatterns::from_json(patterns.to_json());
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(*again == patterns);
    (void)patterns.get_resolver(QStringLiteral("https://www.example.org/watch?v=1"));
    (void)store.get(keys::recent_list_videos).items();
    (void)store.get(keys::recent_list_playlists).items();
    const ShellWords words = split_shell_words(store.get(keys::misc_vlc_options));
    (void)options_from_words(words.words);
    return 0;
}
