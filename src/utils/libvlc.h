#pragma once
// libVLC is loaded at run time, so that a machine without it gets a message instead of a loader
// error. Every libVLC function the program calls is listed once below and reached through vlc().

#include <QString>
#include <stdexcept>
#include <vlc/libvlc_version.h>
#include <vlc/vlc.h>

#define TESSELO_VLC_FUNCTIONS(X)                                                                   \
    X(libvlc_get_version)                                                                          \
    X(libvlc_errmsg)                                                                               \
    X(libvlc_new)                                                                                  \
    X(libvlc_release)                                                                              \
    X(libvlc_set_user_agent)                                                                       \
    X(libvlc_log_set)                                                                              \
    X(libvlc_log_unset)                                                                            \
    X(libvlc_log_get_context)

namespace tesselo {

struct LibVlc
{
#define TESSELO_VLC_POINTER(name) decltype(&::name) name = nullptr;
    TESSELO_VLC_FUNCTIONS(TESSELO_VLC_POINTER)
#undef TESSELO_VLC_POINTER
};

class VlcNotFound : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The loaded functions; throws VlcNotFound before a successful load.
const LibVlc &vlc();
bool is_vlc_loaded();

struct VlcLocation
{
    QString library;       // file that was loaded
    QString plugin_folder; // empty when unknown (no plugin cache then)
};
const VlcLocation &vlc_location();

struct VlcVersions
{
    QString vlc_version;     // "3.0.18" of "3.0.18 Vetinari"
    QString binding_version; // the interface layer this program was built against
};

// Locates and loads libVLC once per process; throws VlcNotFound when it cannot be used.
VlcVersions init_vlc();

} // namespace tesselo
