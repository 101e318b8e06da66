/*
 * Holds the sets of playable file extensions and tests a path's extension against their union.
 */
#include "params/extensions.h"

#include <QFileInfo>

namespace tesselo {

namespace {
// A set ignores repeats, so an entry listed twice does no harm. Entries must be lower case,
// because the lookup lowers only the path's extension.
QSet<QString> words(std::initializer_list<const char *> list)
{
    QSet<QString> set;
    for (const char *w : list)
        set.insert(QLatin1String(w));
    return set;
}
} // namespace

const QSet<QString> SUPPORTED_AUDIO_EXT =
    words({"3ga", "669", "a52",  "aac", "ac3", "adt", "adts", "aif", "aifc", "aiff", "amb", "amr",
           "aob", "ape", "au",   "awb", "caf", "dts", "flac", "it",  "kar",  "m4a",  "m4b", "m4p",
           "m5p", "mka", "mlp",  "mod", "mpa", "mp1", "mp2",  "mp3", "mpc",  "mpga", "mus", "oga",
           "ogg", "oma", "opus", "qcp", "ra",  "rmi", "s3m",  "sid", "spx",  "tak",  "thd", "tta",
           "voc", "vqf", "w64",  "wav", "wma", "wv",  "xa",   "xm"});

const QSet<QString> SUPPORTED_VIDEO_EXT = words(
    {"3g2",  "3gp",    "3gp2",  "3gpp",  "amv", "asf",  "avi",  "bik",  "crf",  "divx", "drc",
     "dv",   "dvr-ms", "evo",   "f4v",   "flv", "gvi",  "gxf",  "h265", "hevc", "iso",  "m1v",
     "m2v",  "m2t",    "m2ts",  "m4v",   "mkv", "mov",  "mp2",  "mp2v", "mp4",  "mp4v", "mpe",
     "mpeg", "mpeg1",  "mpeg2", "mpeg4", "mpg", "mpv2", "mts",  "mtv",  "mxf",  "mxg",  "nsv",
     "nuv",  "ogg",    "ogm",   "ogv",   "ogx", "ps",   "rec",  "rm",   "rmvb", "rpl",  "thp",
     "tod",  "ts",     "tts",   "txd",   "vob", "vro",  "webm", "wm",   "wmv",  "wtv",  "xesc"});

// Must stay below the two sets: objects in one source file are initialised in the order they are
// defined, and the union copies their contents at that moment.
const QSet<QString> SUPPORTED_MEDIA_EXT = SUPPORTED_AUDIO_EXT + SUPPORTED_VIDEO_EXT;

bool has_supported_media_ext(const QString &path)
{
    // Only the file name is searched, so a dot in a folder name does not count: "a.mp4/readme"
    // gives false. "clip.old.MKV" is tested as "mkv" and passes, while a name without a dot gives
    // -1 and fails.
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && SUPPORTED_MEDIA_EXT.contains(name.mid(dot + 1).toLower());
}

} // namespace tesselo
