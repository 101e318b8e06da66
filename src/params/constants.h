/*
 * Defines the program's shared limits and enumerations, and converts enumeration values to stored
 * text, to a label and to an index. Each enumeration gets a table of EnumMember rows through a
 * specialisation of EnumInfo, which TESSELO_ENUM_INFO writes. The function templates at the end
 * scan that table, so one row serves saving, loading and display. A new enumerator needs a row as
 * well: without it the code still compiles, but its text and label come out empty and its index is
 * -1.
 */
#pragma once
// The shared vocabulary: numeric constants and every enumeration with its stored text and label.
// Enumerations are stored and compared as their member name in lower case ("auto_rows").

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <array>
#include <optional>

namespace tesselo {

inline constexpr int PLAYER_ID_LENGTH = 8;
inline const QSize PLAYER_INITIAL_SIZE(640, 360);
inline const QSize PLAYER_MIN_VIDEO_SIZE(100, 90);
inline constexpr int OVERLAY_ACTIVITY_EVENT = 2000;
// In milliseconds, so half a second.
inline constexpr int VIDEO_END_LOOP_MARGIN_MS = 500;
// A day either way: more than any recording of one event needs.
inline constexpr qint64 MAX_SYNC_OFFSET_MS = 24LL * 3600 * 1000;

// The stored text is spelled out separately in the table below, so renaming an enumerator leaves
// saved values readable, while changing the text does not.
enum class GridMode { AUTO_ROWS, AUTO_COLS };
// NONE is a real choice with its own stored text, not a missing value; enum_from_text reports a
// missing value as nullopt.
enum class VideoAspect { FIT, STRETCH, NONE };
// Together these are the eight ways to turn or mirror a rectangular picture. NONE comes last, so
// its enum_index is 7 and not 0. Its text "none" also occurs in VideoAspect, which does no harm
// because each lookup stays within one type.
enum class VideoTransform {
    ROTATE_90,
    ROTATE_180,
    ROTATE_270,
    HFLIP,
    VFLIP,
    TRANSPOSE,
    ANTITRANSPOSE,
    NONE
};
enum class VideoRepeat { SINGLE_FILE, DIR, DIR_SHUFFLE };
enum class VideoDriver { VLC_SW, VLC_HW, VLC_HW_SP, DUMMY };
// Whether the driver's engine draws into a native child window of the main window.
inline bool embeds_native_windows(VideoDriver driver)
{
    // A driver added to the enumeration counts as not embedding until it is named here.
    return driver == VideoDriver::VLC_HW || driver == VideoDriver::VLC_HW_SP;
}
enum class SeekSyncMode { DISABLED, PERCENT, TIMECODE };
enum class URLResolver { LIVE_EXTRACTOR, SITE_EXTRACTOR, DIRECT };
// The order matters here, because positions are used as libVLC's numbers: UNSET is 0, STEREO 1,
// and so on up to MONO at 7. Insert nothing in between, and keep the table below in the same
// order.
enum class AudioChannelMode { UNSET, STEREO, RSTEREO, LEFT, RIGHT, DOLBYS, HEADPHONES, MONO };

// One table row. The type parameter keeps a row of one enumeration out of another's table.
template <class E> struct EnumMember
{
    // The key of the lookups by value; the first row that matches wins, so a value should appear
    // once.
    E value;
    const char *text;       // stored form
    const char *label;      // untranslated user-visible name
    // Rows that give only three initialisers get true, so only program names have to spell out
    // false.
    bool translated = true; // false for program names
};

// Declared without a body on purpose of safety at build time: using an enumeration that has no
// table stops the compilation instead of failing at run time.
template <class E> struct EnumInfo; // specialised below: type_name, label_context, members

// The rows arrive as variadic arguments because the preprocessor splits at commas inside braces,
// and __VA_ARGS__ joins the pieces again. std::array deduces its element type and length from
// them, so GridMode gets an array of two rows.
#define TESSELO_ENUM_INFO(E, CONTEXT, ...)                                                         \
    template <> struct EnumInfo<E>                                                                 \
    {                                                                                              \
        static constexpr const char *type_name = #E;                                               \
        static constexpr const char *label_context = CONTEXT;                                      \
        static constexpr std::array members{__VA_ARGS__};                                          \
    };

// The context is given twice, once for the lookup at run time and once in each QT_TRANSLATE_NOOP
// for extraction. The two must agree, or the translation is not found and the English label
// appears.
TESSELO_ENUM_INFO(GridMode, "SettingsDialog",
                  EnumMember<GridMode>{GridMode::AUTO_ROWS, "auto_rows",
                                       QT_TRANSLATE_NOOP("SettingsDialog", "Rows First")},
                  EnumMember<GridMode>{GridMode::AUTO_COLS, "auto_cols",
                                       QT_TRANSLATE_NOOP("SettingsDialog", "Columns First")})
TESSELO_ENUM_INFO(VideoAspect, "SettingsDialog",
                  EnumMember<VideoAspect>{VideoAspect::FIT, "fit",
                                          QT_TRANSLATE_NOOP("SettingsDialog", "Fit")},
                  EnumMember<VideoAspect>{VideoAspect::STRETCH, "stretch",
                                          QT_TRANSLATE_NOOP("SettingsDialog", "Stretch")},
                  EnumMember<VideoAspect>{VideoAspect::NONE, "none",
                                          QT_TRANSLATE_NOOP("SettingsDialog", "None")})
TESSELO_ENUM_INFO(
    VideoTransform, "SettingsDialog",
    EnumMember<VideoTransform>{VideoTransform::ROTATE_90, "rotate_90",
                               QT_TRANSLATE_NOOP("SettingsDialog", "Rotate 90")},
    EnumMember<VideoTransform>{VideoTransform::ROTATE_180, "rotate_180",
                               QT_TRANSLATE_NOOP("SettingsDialog", "Rotate 180")},
    EnumMember<VideoTransform>{VideoTransform::ROTATE_270, "rotate_270",
                               QT_TRANSLATE_NOOP("SettingsDialog", "Rotate 270")},
    EnumMember<VideoTransform>{VideoTransform::HFLIP, "hflip",
                               QT_TRANSLATE_NOOP("SettingsDialog", "Flip Horizontally")},
    EnumMember<VideoTransform>{VideoTransform::VFLIP, "vflip",
                               QT_TRANSLATE_NOOP("SettingsDialog", "Flip Vertically")},
    EnumMember<VideoTransform>{VideoTransform::TRANSPOSE, "transpose",
                               QT_TRANSLATE_NOOP("SettingsDialog", "Transpose")},
    EnumMember<VideoTransform>{VideoTransform::ANTITRANSPOSE, "antitranspose",
                               QT_TRANSLATE_NOOP("SettingsDialog", "Anti-transpose")},
    EnumMember<VideoTransform>{VideoTransform::NONE, "none",
                               QT_TRANSLATE_NOOP("SettingsDialog", "No Transform")})
TESSELO_ENUM_INFO(VideoRepeat, "SettingsDialog",
                  EnumMember<VideoRepeat>{VideoRepeat::SINGLE_FILE, "single_file",
                                          QT_TRANSLATE_NOOP("SettingsDialog", "Single File")},
                  EnumMember<VideoRepeat>{VideoRepeat::DIR, "dir",
                                          QT_TRANSLATE_NOOP("SettingsDialog", "Directory")},
                  EnumMember<VideoRepeat>{
                      VideoRepeat::DIR_SHUFFLE, "dir_shuffle",
                      QT_TRANSLATE_NOOP("SettingsDialog", "Directory (Shuffle)")})
TESSELO_ENUM_INFO(VideoDriver, "SettingsDialog",
                  EnumMember<VideoDriver>{VideoDriver::VLC_SW, "vlc_sw",
                                          QT_TRANSLATE_NOOP("SettingsDialog", "Software")},
                  EnumMember<VideoDriver>{VideoDriver::VLC_HW, "vlc_hw",
                                          QT_TRANSLATE_NOOP("SettingsDialog", "Hardware")},
                  EnumMember<VideoDriver>{VideoDriver::VLC_HW_SP, "vlc_hw_sp",
                                          QT_TRANSLATE_NOOP("SettingsDialog", "Hardware SP")},
                  EnumMember<VideoDriver>{VideoDriver::DUMMY, "dummy",
                                          QT_TRANSLATE_NOOP("SettingsDialog", "Dummy")})
TESSELO_ENUM_INFO(SeekSyncMode, "SettingsDialog",
                  EnumMember<SeekSyncMode>{SeekSyncMode::DISABLED, "disabled",
                                           QT_TRANSLATE_NOOP("SettingsDialog", "Disabled")},
                  EnumMember<SeekSyncMode>{SeekSyncMode::PERCENT, "percent",
                                           QT_TRANSLATE_NOOP("SettingsDialog", "Percent")},
                  EnumMember<SeekSyncMode>{SeekSyncMode::TIMECODE, "timecode",
                                           QT_TRANSLATE_NOOP("SettingsDialog", "Timecode")})
// The two extractor labels are program names and stay untranslated.
TESSELO_ENUM_INFO(URLResolver, "SettingsDialog",
                  EnumMember<URLResolver>{URLResolver::LIVE_EXTRACTOR, "live_extractor",
                                          "Streamlink", false},
                  EnumMember<URLResolver>{URLResolver::SITE_EXTRACTOR, "site_extractor", "yt-dlp",
                                          false},
                  EnumMember<URLResolver>{URLResolver::DIRECT, "direct",
                                          QT_TRANSLATE_NOOP("SettingsDialog", "Direct")})
TESSELO_ENUM_INFO(AudioChannelMode, "Audio Mode",
                  EnumMember<AudioChannelMode>{AudioChannelMode::UNSET, "unset",
                                               QT_TRANSLATE_NOOP("Audio Mode", "Original")},
                  EnumMember<AudioChannelMode>{AudioChannelMode::STEREO, "stereo",
                                               QT_TRANSLATE_NOOP("Audio Mode", "Stereo")},
                  EnumMember<AudioChannelMode>{AudioChannelMode::RSTEREO, "rstereo",
                                               QT_TRANSLATE_NOOP("Audio Mode", "Reverse Stereo")},
                  EnumMember<AudioChannelMode>{AudioChannelMode::LEFT, "left",
                                               QT_TRANSLATE_NOOP("Audio Mode", "Left")},
                  EnumMember<AudioChannelMode>{AudioChannelMode::RIGHT, "right",
                                               QT_TRANSLATE_NOOP("Audio Mode", "Right")},
                  EnumMember<AudioChannelMode>{AudioChannelMode::DOLBYS, "dolbys",
                                               QT_TRANSLATE_NOOP("Audio Mode", "Dolby Surround")},
                  EnumMember<AudioChannelMode>{AudioChannelMode::HEADPHONES, "headphones",
                                               QT_TRANSLATE_NOOP("Audio Mode", "Headphones")},
                  EnumMember<AudioChannelMode>{AudioChannelMode::MONO, "mono",
                                               QT_TRANSLATE_NOOP("Audio Mode", "Mono")})

#undef TESSELO_ENUM_INFO

template <class E> constexpr const auto &enum_members()
{
    // Refers to the static table itself, so the reference stays valid for the whole run and
    // iterating it follows the order of the rows.
    return EnumInfo<E>::members;
}

// Gives the form to store, so GridMode::AUTO_COLS becomes "auto_cols". It is never translated,
// which keeps saved values independent of the language.
template <class E> QString enum_text(E value)
{
    for (const auto &m : EnumInfo<E>::members)
        if (m.value == value)
            return QString::fromLatin1(m.text);
    // Reached by a value without a row, such as an integer cast from outside the enumeration; the
    // result is a null QString.
    return {};
}

// The inverse of enum_text. The comparison is exact and case-sensitive, so "auto_rows" is found
// but "AUTO_ROWS" or text with a stray space is not.
template <class E> std::optional<E> enum_from_text(const QString &text)
{
    for (const auto &m : EnumInfo<E>::members)
        if (text == QLatin1String(m.text))
            return m.value;
    // Empty and unknown text both end here, since no row has an empty text; the choice of a
    // default is left to the caller.
    return std::nullopt;
}

// Translates at the time of the call, so a string fetched before a language change keeps the old
// language until it is fetched again.
template <class E> QString enum_label(E value)
{
    // A row marked as not translated skips the lookup, so SITE_EXTRACTOR reads "yt-dlp" in every
    // language.
    for (const auto &m : EnumInfo<E>::members)
        if (m.value == value)
            return m.translated ? QCoreApplication::translate(EnumInfo<E>::label_context, m.label)
                                : QString::fromUtf8(m.label);
    return {};
}

// Position in declaration order (libVLC's audio channel values are these indices).
template <class E> int enum_index(E value)
{
    // Counts rows in the table instead of casting the value, so reordering the rows changes the
    // result. For AudioChannelMode::LEFT the scan passes UNSET, STEREO and RSTEREO and returns 3.
    int i = 0;
    for (const auto &m : EnumInfo<E>::members) {
        if (m.value == value)
            return i;
        ++i;
    }
    // No row matched; -1 cannot be confused with a position, but must not be used as an array
    // index.
    return -1;
}

} // namespace tesselo
