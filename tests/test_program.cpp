// The program the suites start: Tesselo with test-only triggers read from the environment, which
// the program users run does not contain. TESSELO_TEST_LIBVLC names the library to load in place
// of libVLC, so a suite can simulate a machine without it.
#include "main/startup.h"
#include "player/managers/video_blocks_manager.h"
#include "player/player.h"
#include "utils/libvlc.h"
#include "utils/logging.h"
#include "widgets/video_blocks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <memory>
#include <stdexcept>

using namespace tesselo;

namespace {

// TESSELO_TEST_CRASH=early|event|segv makes
// the program fail at that point, =interrupt interrupts it before the application exists;
// TESSELO_TEST_CHILD starts a child process first, so the suite can check that none is left
// behind; TESSELO_TEST_AUTOCLOSE closes every modal dialog and logs its title (and a message
// box's text), so the suites can tell which dialog was shown; TESSELO_TEST_REPORT_VIDEOS logs the
// window's videos whenever their number changes, so a suite can tell what the window opened;
// TESSELO_TEST_LOOP_GAPS logs, every second, the longest time the event loop was away in it (for
// the playback benchmark).
QString test_crash()
{
    return qEnvironmentVariable("TESSELO_TEST_CRASH");
}

void arm_test_hooks(QApplication *app)
{
    if (qEnvironmentVariableIsSet("TESSELO_TEST_AUTOCLOSE")) {
        auto *timer = new QTimer(app);
        QObject::connect(timer, &QTimer::timeout, [] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            QString line = QStringLiteral("Auto-closing dialog \"%1\"").arg(w->windowTitle());
            if (auto *box = qobject_cast<QMessageBox *>(w))
                line += QStringLiteral(": ") + box->text();
            // The box's own lines, as the suites read them.
            Logger(QStringLiteral("test")).report(LogLevel::WARNING, line);
            w->close();
        });
        timer->start(200);
    }
    if (qEnvironmentVariableIsSet("TESSELO_TEST_LOOP_GAPS")) {
        auto *tick = new QTimer(app);
        auto *report = new QTimer(app);
        auto since = std::make_shared<QElapsedTimer>();
        auto longest = std::make_shared<qint64>(0);
        since->start();
        QObject::connect(tick, &QTimer::timeout,
                         [since, longest] { *longest = std::max(*longest, since->restart()); });
        QObject::connect(report, &QTimer::timeout, [longest] {
            Logger(QStringLiteral("test"))
                .warning(QStringLiteral("Longest event-loop gap: %1 ms").arg(*longest));
            *longest = 0;
        });
        tick->start(10);
        report->start(1000);
    }
}

void report_test_videos(Player *player)
{
    if (!qEnvironmentVariableIsSet("TESSELO_TEST_REPORT_VIDEOS"))
        return;
    auto *blocks = player->manager<VideoBlocksManager>(QStringLiteral("video_blocks"));
    QObject::connect(blocks, &VideoBlocksManager::video_count_changed, [blocks] {
        QStringList uris;
        for (const Video &v : blocks->video_blocks().videos())
            uris << v.uri.text();
        Logger(QStringLiteral("test"))
            .warning(QStringLiteral("Videos: ") + uris.join(QLatin1String(" | ")));
    });
}

void run_test_crash()
{
    if (qEnvironmentVariableIsSet("TESSELO_TEST_CHILD")) {
        auto *child = new QProcess(qApp);
        child->start(QStringLiteral("sleep"), {QStringLiteral("300")});
        child->waitForStarted();
        Logger(QStringLiteral("test"))
            .info(QStringLiteral("test child %1").arg(child->processId()));
    }
    if (test_crash() == QLatin1String("event"))
        QTimer::singleShot(0, [] { throw std::runtime_error("test failure in an event handler"); });
    else if (test_crash() == QLatin1String("segv"))
        QTimer::singleShot(0, [] { std::raise(SIGSEGV); });
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("TESSELO_TEST_LIBVLC"))
        set_vlc_library_name(qEnvironmentVariable("TESSELO_TEST_LIBVLC"));
    StartupHooks hooks;
    hooks.before_application = [] {
        if (test_crash() == QLatin1String("early"))
            throw std::runtime_error("test failure before the application exists");
        if (test_crash() == QLatin1String("interrupt"))
            std::raise(SIGINT); // a Ctrl+C before the application exists
    };
    hooks.application_made = arm_test_hooks;
    hooks.window_made = report_test_videos;
    hooks.before_event_loop = run_test_crash;
    set_startup_hooks(std::move(hooks));
    return program_main(argc, argv);
}
