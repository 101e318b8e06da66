#pragma once
// What the suites of real videos in worker processes share: five clips of known colours, the
// program started as a user starts it, and the driver's side of a player.

#include "multiprocess/channel.h"
#include "multiprocess/message.h"
#include "vlc_player/player_messages.h"
#include "vlc_player/video_driver_threaded.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"
#include "widgets/video_frame.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "test_files.h"
#include "test_waits.h"
#include "worker_suite.h"

#include <csignal>
#include <functional>
#include <optional>
#include <unistd.h>

namespace worker_fixture {

using namespace tesselo;

struct Clip
{
    const char *name;
    const char *codec;
    QColor color;
};

inline const Clip CLIPS[] = {
    {"red.mp4", "libx264", QColor(255, 0, 0)},       {"green.mkv", "libx264", QColor(0, 255, 0)},
    {"blue.webm", "libvpx", QColor(0, 0, 255)},      {"yellow.mov", "libx264", QColor(255, 255, 0)},
    {"magenta.mp4", "libx264", QColor(255, 0, 255)},
};

inline bool make_clip(const QString &path, const QColor &color, const char *codec)
{
    QProcess p;
    p.start(
        QStringLiteral("ffmpeg"),
        {"-y", "-v", "error", "-f", "lavfi", "-i",
         QStringLiteral("color=c=0x%1:size=320x240:rate=25:duration=20").arg(color.name().mid(1)),
         "-c:v", codec, "-pix_fmt", "yuv420p", "-movflags", "+faststart", path});
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

inline bool close_to(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 60 && qAbs(a.green() - b.green()) < 60 &&
           qAbs(a.blue() - b.blue()) < 60;
}

// Waits until the X server shows `colour` at the middle of the block's cell in `window`; `seen`
// is what it showed last.
inline bool shows_colour(QWidget *window, QWidget *block, const QColor &colour, QColor *seen,
                         int timeout_ms = 5000)
{
    const QPoint centre = block->mapTo(window, block->rect().center());
    return QTest::qWaitFor(
        [&] {
            *seen = window->screen()
                        ->grabWindow(window->winId(), centre.x() - 2, centre.y() - 2, 5, 5)
                        .toImage()
                        .pixelColor(2, 2);
            return close_to(*seen, colour);
        },
        timeout_ms);
}

inline bool alive(pid_t pid)
{
    return ::kill(pid, 0) == 0;
}

inline QList<pid_t> children_of(pid_t parent)
{
    QList<pid_t> out;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(parent));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(tid) + QStringLiteral("/children"));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &p : f.readAll().split(' '))
                if (p.trimmed().toInt() > 0)
                    out << pid_t(p.trimmed().toInt());
    }
    return out;
}

inline QString read_log()
{
    return read_file(log_file_path());
}

// The worker `pid` runs its player's loop thread (named after the player's class): a fault
// injected from then on hits a running worker with its player, not one still starting.
inline bool wait_worker_running(pid_t pid, int ms = 10000)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    return QTest::qWaitFor(
        [&] {
            for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                if (read_file(tasks.filePath(tid) + QStringLiteral("/comm"))
                        .startsWith(QLatin1String("PlayerProcess")))
                    return true;
            return false;
        },
        ms);
}

// The program in a process group of its own, as a shell starts a command: a terminal's Ctrl+C
// reaches the whole group.
class GroupLeaderProcess : public QProcess
{
protected:
    void setupChildProcess() override { ::setpgid(0, 0); }
};

// A data folder whose settings play under Xvfb; the program writes its log there.
inline QString prepare_data_dir(const QTemporaryDir &data)
{
    const QString app_dir = data.filePath(QStringLiteral("korvane/Tesselo"));
    QDir().mkpath(app_dir);
    write_file(app_dir + QStringLiteral("/settings.ini"),
               "[misc]\nvlc_options=\"--no-xlib --aout=adummy\"\n");
    return app_dir;
}

inline QProcessEnvironment program_environment(const QTemporaryDir &data)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    env.insert(QStringLiteral("TESSELO_TEST_AUTOCLOSE"), QStringLiteral("1"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

// Calls `fn` for every event of the application while it lives; never filters one out.
class EventWatch : public QObject
{
public:
    explicit EventWatch(std::function<void(QObject *, QEvent *)> fn)
        : m_fn(std::move(fn))
    {
        qApp->installEventFilter(this);
    }
    ~EventWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        m_fn(o, e);
        return false;
    }

private:
    std::function<void(QObject *, QEvent *)> m_fn;
};

// The driver's side of one player: the pair handed to the process manager, and what the
// process manager says about the player on it.
struct Owner
{
    ChannelPair channel = make_channel();
    ChannelPair pipe() const { return {channel.second, channel.first}; }
    // The text of player_lost, once it has come (every other message is skipped).
    std::optional<QString> lost()
    {
        for (;;) {
            auto message = MessageReader::parse(channel.first.receive());
            if (!message)
                return std::nullopt;
            std::tuple<QString> text;
            if (message->name() == OwnerMessages::player_lost.name() &&
                decode_arguments(*message, text))
                return std::get<0>(text);
        }
    }
    // Waits up to `ms` for player_lost.
    std::optional<QString> wait_lost(int ms)
    {
        QElapsedTimer t;
        t.start();
        std::optional<QString> text;
        while (!(text = lost()) && t.elapsed() < ms)
            QTest::qWait(10);
        return text;
    }
};

// The blocks whose players live in the worker `worker_id`.
inline QList<VideoBlock *> blocks_of_worker(VideoBlocks *blocks, const QString &worker_id)
{
    QList<VideoBlock *> out;
    for (VideoBlock *b : blocks->list())
        if (auto *d = qobject_cast<VLCVideoDriverThreaded *>(b->video_driver()->video_driver());
            d && d->worker_id() == worker_id)
            out << b;
    return out;
}

// A channel pair for a player nobody drives: enough for the worker to create the player.
inline ChannelPair idle_pipe()
{
    static std::vector<ChannelPair> keep; // the driver side stays open for the test's life
    keep.push_back(make_channel());
    return {keep.back().second, keep.back().first};
}

// The clips every worker suite plays, made in a folder of the suite's own, and the settings the
// suites play with.
class WorkerClips
{
public:
    QString clip(int i) const { return path(QString::fromLatin1(CLIPS[i].name)); }
    // A further clip of the suite's own, in the same folder.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Skips the suite without a real X server.
    void init()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server (the test command starts Xvfb)");
        worker_suite::init();
        Settings().set(keys::player_video_driver_players, 4);
        Settings().set(keys::misc_overlay_hide, true);
        Settings().set(keys::misc_overlay_timeout, 1);
        Settings().sync();
        for (int i = 0; i < 5; ++i)
            QVERIFY(make_clip(clip(i), CLIPS[i].color, CLIPS[i].codec));
    }

private:
    QTemporaryDir m_dir;
};

} // namespace worker_fixture
