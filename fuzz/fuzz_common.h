#pragma once
// What the fuzz targets share: a process set up like a worker's or the window's (a throw-away
// data folder for the settings and the log, a QCoreApplication, Qt's warnings silenced) and a
// check of a property that stops the run with the input when it fails.

#include <QByteArray>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace tesselo::fuzz {

// Called from LLVMFuzzerInitialize; the data folder lives until the process ends.
inline void start_process(int *argc, char ***argv)
{
    static QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    static QCoreApplication app(*argc, *argv);
    // A parser's warnings about the input would flood the output; its answer is what is checked.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

inline QByteArray input_bytes(const std::uint8_t *bytes, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(bytes), int(size));
}

// libFuzzer keeps the input of a run that aborts.
[[noreturn]] inline void property_failed(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "fuzz property failed: %s (%s:%d)\n", what, file, line);
    std::abort();
}

} // namespace tesselo::fuzz

#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond))                                                                               \
            ::tesselo::fuzz::property_failed(#cond, __FILE__, __LINE__);                           \
    } while (false)
