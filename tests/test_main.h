#pragma once
// The entry point of every suite. A suite runs with data, config and cache folders of its own and
// no runtime folder, also when started by hand, so it never reads or writes the developer's
// settings or log and never hands a command line to their running Tesselo; the programs it
// starts inherit all of that. Under ctest the data folder is the one ctest names in
// TESSELO_SUITE_DATA, kept under the build directory for a look after a failure.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace test_main {

class Isolation
{
public:
    Isolation()
    {
        const QString given = qEnvironmentVariable("TESSELO_SUITE_DATA");
        const QString data = given.isEmpty() ? m_root.filePath(QStringLiteral("data")) : given;
        set_folder("XDG_DATA_HOME", data);
        set_folder("XDG_CONFIG_HOME", m_root.filePath(QStringLiteral("config")));
        set_folder("XDG_CACHE_HOME", m_root.filePath(QStringLiteral("cache")));
        // Kept only for a suite run on tests/run_with_weston.sh's compositor, whose socket lives
        // in a runtime folder of its own.
        if (!qEnvironmentVariableIsSet("TESSELO_TEST_WESTON"))
            qputenv("XDG_RUNTIME_DIR", QByteArray());
    }

private:
    static void set_folder(const char *name, const QString &path)
    {
        QDir().mkpath(path);
        qputenv(name, QFile::encodeName(path));
    }

    QTemporaryDir m_root;
};

} // namespace test_main

#define TESSELO_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        test_main::Isolation isolation;                                                            \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject suite;                                                                          \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&suite, argc, argv);                                                   \
    }

#define TESSELO_TEST_GUILESS_MAIN(TestObject)                                                      \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        test_main::Isolation isolation;                                                            \
        QCoreApplication app(argc, argv);                                                          \
        TestObject suite;                                                                          \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&suite, argc, argv);                                                   \
    }

// The main of a suite that needs a real X server: without one (run by hand, no Xvfb) it runs on
// the offscreen platform, where its tests skip instead of failing to start.
#define TESSELO_X11_TEST_MAIN(Suite)                                                               \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        test_main::Isolation isolation;                                                            \
        if (!qEnvironmentVariableIsSet("DISPLAY"))                                                 \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        Suite suite;                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&suite, argc, argv);                                                   \
    }
