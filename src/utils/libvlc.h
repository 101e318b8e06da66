/*
 * Declares a table of libVLC function pointers whose members are generated from a single list of
 * names, together with the calls that fill and read it. The program first calls init_vlc(), which
 * loads the library, looks up each listed name and returns the versions; after that, vlc() hands
 * out the table and vlc_location() tells where the library and its plugins were found. The
 * function types come from the libVLC headers at compile time, while the addresses come from the
 * library found at run time. Failures to load are reported as VlcNotFound.
 */
#pragma once
// libVLC is loaded at run time, so that a machine without it gets a message instead of a loader
// error. Every libVLC function the program calls is listed once below and reached through vlc().

#include <QString>
#include <stdexcept>
#include <vlc/libvlc_version.h>
#include <vlc/vlc.h>

// The list is a macro that applies X to each name, so the struct below and the lookup in
// load_library() cannot drift apart. To call another libVLC function, add one line here; both the
// member and its lookup follow. The name must be spelled as the libVLC headers declare it, because
// it serves as the declaration to take the type from and as the symbol to search for. Each line
// but the last needs its closing backslash, or the list ends early. The window setters for X11,
// Windows and macOS are all listed unconditionally, so the table has the same members on each
// system.
#define TESSELO_VLC_FUNCTIONS(X)                                                                   \
    X(libvlc_get_version)                                                                          \
    X(libvlc_errmsg)                                                                               \
    X(libvlc_new)                                                                                  \
    X(libvlc_release)                                                                              \
    X(libvlc_set_user_agent)                                                                       \
    X(libvlc_log_set)                                                                              \
    X(libvlc_log_unset)                                                                            \
    X(libvlc_log_get_context)                                                                      \
    X(libvlc_event_attach)                                                                         \
    X(libvlc_event_detach)                                                                         \
    X(libvlc_media_new_location)                                                                   \
    X(libvlc_media_new_path)                                                                       \
    X(libvlc_media_release)                                                                        \
    X(libvlc_media_add_option)                                                                     \
    X(libvlc_media_event_manager)                                                                  \
    X(libvlc_media_parse_with_options)                                                             \
    X(libvlc_media_get_parsed_status)                                                              \
    X(libvlc_media_tracks_get)                                                                     \
    X(libvlc_media_tracks_release)                                                                 \
    X(libvlc_media_get_duration)                                                                   \
    X(libvlc_media_get_codec_description)                                                          \
    X(libvlc_media_list_new)                                                                       \
    X(libvlc_media_list_release)                                                                   \
    X(libvlc_media_list_add_media)                                                                 \
    X(libvlc_media_list_player_new)                                                                \
    X(libvlc_media_list_player_release)                                                            \
    X(libvlc_media_list_player_set_playback_mode)                                                  \
    X(libvlc_media_list_player_get_media_player)                                                   \
    X(libvlc_media_list_player_set_media_list)                                                     \
    X(libvlc_media_list_player_play_item_at_index)                                                 \
    X(libvlc_media_list_player_stop)                                                               \
    X(libvlc_media_player_new)                                                                     \
    X(libvlc_media_player_release)                                                                 \
    X(libvlc_media_player_event_manager)                                                           \
    X(libvlc_media_player_play)                                                                    \
    X(libvlc_media_player_stop)                                                                    \
    X(libvlc_media_player_set_pause)                                                               \
    X(libvlc_media_player_set_time)                                                                \
    X(libvlc_media_player_get_time)                                                                \
    X(libvlc_media_player_set_rate)                                                                \
    X(libvlc_media_player_get_state)                                                               \
    X(libvlc_media_player_is_playing)                                                              \
    X(libvlc_media_player_get_media)                                                               \
    X(libvlc_media_player_get_length)                                                              \
    X(libvlc_media_player_set_xwindow)                                                             \
    X(libvlc_media_player_set_hwnd)                                                                \
    X(libvlc_media_player_set_nsobject)                                                            \
    X(libvlc_media_player_next_frame)                                                              \
    X(libvlc_audio_set_mute)                                                                       \
    X(libvlc_audio_get_mute)                                                                       \
    X(libvlc_audio_set_volume)                                                                     \
    X(libvlc_audio_get_volume)                                                                     \
    X(libvlc_audio_set_channel)                                                                    \
    X(libvlc_audio_get_channel)                                                                    \
    X(libvlc_audio_get_track_description)                                                          \
    X(libvlc_audio_set_track)                                                                      \
    X(libvlc_audio_get_track)                                                                      \
    X(libvlc_video_get_size)                                                                       \
    X(libvlc_video_set_aspect_ratio)                                                               \
    X(libvlc_video_get_aspect_ratio)                                                               \
    X(libvlc_video_set_crop_geometry)                                                              \
    X(libvlc_video_get_crop_geometry)                                                              \
    X(libvlc_video_set_scale)                                                                      \
    X(libvlc_video_get_scale)                                                                      \
    X(libvlc_video_take_snapshot)                                                                  \
    X(libvlc_video_get_track_description)                                                          \
    X(libvlc_video_set_track)                                                                      \
    X(libvlc_video_get_track)                                                                      \
    X(libvlc_video_set_mouse_input)                                                                \
    X(libvlc_video_set_key_input)                                                                  \
    X(libvlc_video_set_callbacks)                                                                  \
    X(libvlc_video_set_format)                                                                     \
    X(libvlc_video_set_format_callbacks)                                                           \
    X(libvlc_track_description_list_release)                                                       \
    X(libvlc_free)

namespace tesselo {

// Members carry the names of the C functions, so a call reads vlc().libvlc_new(...). A successful
// load guarantees only libvlc_get_version; another member can still be null when the library found
// lacks that function, and calling it then would crash. Check the pointer before using a function
// that some libVLC builds may not have.
struct LibVlc
{
// For libvlc_free this yields a member of type void (*)(void *), named libvlc_free and starting as
// null. The :: is needed to reach the global function, since the member has the same name.
// decltype does not evaluate its operand, so naming the function here creates no link-time need
// for libVLC.
#define TESSELO_VLC_POINTER(name) decltype(&::name) name = nullptr;
    TESSELO_VLC_FUNCTIONS(TESSELO_VLC_POINTER)
#undef TESSELO_VLC_POINTER
};

// Thrown when no library could be loaded, when the platform has no known plugin layout, when the
// library reports no version, and by vlc() before a load. The message is available through what().
// Handlers for std::runtime_error or std::exception catch it too, so a handler meant for this case
// must come before those.
class VlcNotFound : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The loaded functions; throws VlcNotFound before a successful load.
const LibVlc &vlc();
// Lets a caller ask without risking the exception from vlc(). It turns true once the library is
// loaded and its paths are settled, and nothing turns it back.
bool is_vlc_loaded();

struct VlcLocation
{
    // Starts as the name or path given to the loader. On Linux a bare name is replaced by the full
    // path once the memory map shows it; otherwise the bare name remains.
    QString library;       // file that was loaded
    // For a system library this is derived from the library's folder and not checked on disk, so
    // it may name a folder that does not exist.
    QString plugin_folder; // empty when unknown (no plugin cache then)
};
// Refers to the one shared record that init_vlc() fills; before the first attempt to load, both
// fields are empty.
const VlcLocation &vlc_location();

// The two versions can differ: the first is asked of the library at run time, the second is fixed
// by the headers at compile time. A program built with 3.0.18 headers that finds a 3.0.20 library
// reports both numbers. init_vlc() returns them on later calls as well, without loading again.
struct VlcVersions
{
    QString vlc_version;     // "3.0.18" of "3.0.18 Vetinari"
    QString binding_version; // the interface layer this program was built against
};

// Locates and loads libVLC once per process; throws VlcNotFound when it cannot be used.
VlcVersions init_vlc();
// The library to load on Linux in place of the system's libvlc.so.5 (a test build simulates a
// machine without libVLC with it); before init_vlc().
void set_vlc_library_name(const QString &name);

} // namespace tesselo
