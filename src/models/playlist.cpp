// The playlist record and its writer.
#include "models/playlist.h"

#include "utils/settings.h"

#include <QSaveFile>

namespace tesselo {

namespace {

// Supplies the defaults of a new playlist and turns a record into its file text. Some defaults are
// taken from the settings once, the others at each construction. save() gets its text from
// dumps(), which checks the locations first, then writes the header, one parameter line from
// parameters_json(), a numbered line for each video and last the bare locations. A video's number
// and the place of its location must agree, because the reader joins the two by position.
struct StartupDefaults
{
    GridState grid_state;
    bool disable_click_pause;
    bool disable_wheel_seek;
};

const StartupDefaults &startup_defaults()
{
    // Initialised by the first call only, so a setting changed later does not reach these defaults
    // until the program restarts.
    static const StartupDefaults defaults{GridState(),
                                          Settings().get(keys::playlist_disable_click_pause),
                                          Settings().get(keys::playlist_disable_wheel_seek)};
    return defaults;
}

QString line_end()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

} // namespace

Playlist::Playlist()
    : grid_state(startup_defaults().grid_state)
    , seek_sync_mode(Settings().get(keys::playlist_seek_sync_mode))
    , shuffle_on_load(Settings().get(keys::playlist_shuffle_on_load))
    , disable_click_pause(startup_defaults().disable_click_pause)
    , disable_wheel_seek(startup_defaults().disable_wheel_seek)
{}

void Playlist::note_startup_settings()
{
    startup_defaults();
}

json::Value Playlist::parameters_json(bool with_window) const
{
    json::Object o;
    o.emplace_back(QStringLiteral("grid_state"), grid_state.to_json());
    if (window_state && with_window)
        o.emplace_back(QStringLiteral("window_state"),
                       json::Array{window_state->is_maximized, window_state->is_fullscreen,
                                   window_state->geometry});
    // A present but empty map is still written, as an empty object, and reads back as present; an
    // absent one leaves no member.
    if (snapshots) {
        json::Object map;
        for (auto it = snapshots->cbegin(); it != snapshots->cend(); ++it)
            map.emplace_back(QString::number(it.key()), it.value().to_json());
        o.emplace_back(QStringLiteral("snapshots"), std::move(map));
    }
    o.emplace_back(QStringLiteral("seek_sync_mode"), enum_text(seek_sync_mode));
    o.emplace_back(QStringLiteral("shuffle_on_load"), shuffle_on_load);
    o.emplace_back(QStringLiteral("disable_click_pause"), disable_click_pause);
    o.emplace_back(QStringLiteral("disable_wheel_seek"), disable_wheel_seek);
    if (sync_lock)
        o.emplace_back(QStringLiteral("sync_lock"), true);
    return o;
}

PlaylistResult<QString> Playlist::dumps() const
{
    // An absent list and an empty one give the same text, and parse() returns an empty list for
    // both.
    const VideoList list = videos.value_or(VideoList());
    // A location line ends at the first line break; anything after it would be read as the
    // next location and shift every later video onto the wrong parameters.
    for (const Video &v : list) {
        if (v.uri.text().contains(QLatin1Char('\n')) || v.uri.text().contains(QLatin1Char('\r')))
            return PlaylistError{PlaylistError::BadLocation,
                                 QStringLiteral("Location contains a line break: %1")
                                     .arg(json::quote(v.uri.text()))};
    }

    SettingsStore &settings = Settings();
    VideoJsonOptions options;
    options.omit_absent = true;
    // The location has its own line further down, and parse() puts it back into the object as
    // "uri".
    options.exclude << QStringLiteral("uri");
    if (!settings.get(keys::playlist_save_position))
        options.exclude << QStringLiteral("current_position");
    if (!settings.get(keys::playlist_save_state))
        options.exclude << QStringLiteral("is_paused");

    const QString nl = line_end();
    QString text = QLatin1String(PLAYLIST_HEADER) + nl;
    text += QLatin1String("#P:") +
            parameters_json(settings.get(keys::playlist_save_window)).dump() + nl;
    // Numbers start at 0: two videos give "#V0:", "#V1:" and then two location lines in the same
    // order.
    for (int i = 0; i < list.size(); ++i)
        text += QStringLiteral("#V%1:").arg(i) + list.at(i).to_json(options).dump() + nl;
    for (const Video &v : list)
        text += v.uri.text() + nl;
    return text;
}

PlaylistResult<QString> Playlist::save(const QString &path) const
{
    auto text = dumps();
    if (!text)
        return text;
    // The size check below must count encoded bytes, since a non-ASCII character takes more than
    // one. A failed write returns -1 and fails the same check.
    const QByteArray bytes = text.value().toUtf8();
    QSaveFile file(path);
    auto failed = [&](const QString &why) {
        return PlaylistError{PlaylistError::WriteFailed,
                             QStringLiteral("Cannot write playlist '%1': %2").arg(path, why)};
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    // commit() does not notice when its own flush of the buffered tail fails (Qt 5.15: a full
    // disk would leave a cut file in place and report success), so the flush is checked first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Read before cancelWriting(), which sets an error text of its own.
        const QString why = file.errorString();
        file.cancelWriting();
        return failed(why);
    }
    // Only here does the new content take the place of `path`; on the earlier returns the
    // temporary file is discarded.
    if (!file.commit())
        return failed(file.errorString());
    return text;
}

bool Playlist::operator==(const Playlist &o) const
{
    // For the optional members, absent and present but empty count as different.
    return grid_state == o.grid_state && window_state == o.window_state && videos == o.videos &&
           snapshots == o.snapshots && seek_sync_mode == o.seek_sync_mode &&
           shuffle_on_load == o.shuffle_on_load && disable_click_pause == o.disable_click_pause &&
           disable_wheel_seek == o.disable_wheel_seek && sync_lock == o.sync_lock;
}

} // namespace tesselo
