#pragma once
// A saved arrangement: grid shape, window, every video with its state, the snapshots and four
// playlist-wide switches; and its line-oriented text file (".tsls"), written and read here.

#include "models/shared_records.h"
#include "models/snapshot.h"
#include "models/video.h"

#include <QString>
#include <optional>
#include <utility>
#include <variant>

namespace tesselo {

// Why a playlist could not be read or written. The manager tells the user only "rejected",
// "missing" and "cannot be written"; the kinds keep the log and the tests precise.
struct PlaylistError
{
    enum Kind {
        FileNotFound,       // read: no such file
        Unreadable,         // read: the file exists but cannot be read, or is no regular file
        TooLarge,           // read: larger than PLAYLIST_MAX_FILE_SIZE
        NotUtf8,            // the bytes are not UTF-8 text
        BadHeader,          // no line, or the first line is not "#TESSELO" (a byte-order mark too)
        BadParameters,      // the first "#P:" line is not a valid playlist object
        BadVideoParameters, // a "#V" line: no colon, a number out of range, not a JSON object
        BadLocation,        // write: a location holds a line break and would split its line
        WriteFailed,        // save: the file could not be written or put in place
    };
    Kind kind;
    QString message; // the reason, for the log ("Playlist format is not valid" ...)
};

// Either a value or the failure.
template <class T> class PlaylistResult
{
public:
    PlaylistResult(T value)
        : m_v(std::move(value))
    {}
    PlaylistResult(PlaylistError error)
        : m_v(std::move(error))
    {}

    bool ok() const { return m_v.index() == 0; }
    explicit operator bool() const { return ok(); }
    // Only when ok().
    const T &value() const & { return std::get<0>(m_v); }
    T &value() & { return std::get<0>(m_v); }
    T &&value() && { return std::get<0>(std::move(m_v)); }
    const T *operator->() const { return &value(); }
    // Only when !ok().
    const PlaylistError &error() const { return std::get<1>(m_v); }

private:
    std::variant<T, PlaylistError> m_v;
};

// "#V" numbers above this cannot be meant; a file with one is rejected before anything is
// kept for it.
inline constexpr qint64 PLAYLIST_MAX_VIDEO_NUMBER = 999999;
inline constexpr const char *PLAYLIST_HEADER = "#TESSELO";
// Far above any arrangement a window can show (some 4,000 videos), low enough that a file put
// in a playlist's place cannot exhaust the memory or hold up the window.
inline constexpr qint64 PLAYLIST_MAX_FILE_SIZE = 2 * 1024 * 1024;

struct Playlist
{
    GridState grid_state;
    std::optional<WindowState> window_state;
    std::optional<VideoList> videos;
    std::optional<Snapshots> snapshots;
    SeekSyncMode seek_sync_mode;
    bool shuffle_on_load;
    bool disable_click_pause;
    bool disable_wheel_seek;
    // The transport lock; written only when on, so the parameter line reads as before otherwise.
    bool sync_lock = false;

    // Defaults: the grid state and the two mouse switches as the settings were when the
    // program started (see note_startup_settings), the seek mode and the shuffle switch as the
    // settings are now.
    Playlist();

    // Takes the settings that the defaults of later records start from; the first call wins.
    // Start-up calls it early; a program that never does takes them at its first playlist.
    static void note_startup_settings();

    // The file text. Which members are left out follows the settings playlist/save_position,
    // playlist/save_state and playlist/save_window as they are now. Fails with BadLocation when a
    // location holds a line break.
    PlaylistResult<QString> dumps() const;
    // Writes dumps() as UTF-8 through a temporary file that then replaces `path`, so an old file
    // survives a failed write whole. Returns the text written.
    PlaylistResult<QString> save(const QString &path) const;

    // What a reader left out of a file it could read: the videos that fail validation (the
    // following ones keep their own "#V" parameters), also from snapshots (snapshot videos
    // first, then locations in file order), and the lines it could not read, each
    // "line N: why" (a "#V" or "#P" line that is not what it says is skipped whole).
    struct Notes
    {
        QVector<SkippedVideo> skipped;
        QStringList unreadable_lines;
    };
    // The record or the failure; no side effects. Only a missing "#TESSELO" first line fails
    // the text; a byte-order mark before it is allowed. Locations that are neither URLs nor
    // absolute paths are taken relative to `base_dir` when one is given. Repeated ids are
    // renewed. Lines end at LF, CR or CRLF only: other separators may be part of a file name.
    static PlaylistResult<Playlist> parse(const QString &text, Notes *notes = nullptr,
                                          const QString &base_dir = QString());
    // The same from bytes, which must be UTF-8.
    static PlaylistResult<Playlist> parse_utf8(const QByteArray &bytes, Notes *notes = nullptr,
                                               const QString &base_dir = QString());
    // Reads and parses the file, relative locations against its folder; logs every line and
    // video left out with the file's name, and lists them in `left_out` for the user.
    static PlaylistResult<Playlist> read(const QString &path, QStringList *left_out = nullptr);
    // The file's bytes: only a regular file of at most PLAYLIST_MAX_FILE_SIZE is read (a FIFO
    // would hold up the caller).
    static PlaylistResult<QByteArray> read_bytes(const QString &path);

    bool operator==(const Playlist &o) const;
    bool operator!=(const Playlist &o) const { return !(*this == o); }

private:
    json::Value parameters_json(bool with_window) const;
};

} // namespace tesselo

Q_DECLARE_METATYPE(tesselo::Playlist)
