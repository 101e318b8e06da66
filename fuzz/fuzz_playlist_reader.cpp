// libFuzzer target for the playlist reader: any bytes must read as a playlist or as a failure,
// never crash, hang or exhaust memory; what is read must also be writable again.
#include "models/playlist.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The defaults of the records come from the settings, kept in a throw-away data folder.
    static QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    static QCoreApplication app(*argc, *argv);
    // Qt's own warnings (a location holding a NUL is "Broken filename" to it) would flood the
    // output; the reader's answer is what is checked here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    tesselo::Playlist::note_startup_settings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    tesselo::Playlist::Notes notes;
    const auto read =
        tesselo::Playlist::parse_utf8(QByteArray(reinterpret_cast<const char *>(bytes), int(size)),
                                      &notes, QStringLiteral("/tmp"));
    if (read)
        (void)read->dumps();
    return 0;
}
