// The files a user keeps, when the disk is full or the settings file is damaged. Saving a
// playlist or the settings into a full disk fails with a message and leaves the file as it was;
// a settings file that cannot be read, in part or at all, leaves the program on its defaults with
// a warning, and what the file held is not lost.
#include "params/env.h"
#include "player/player.h"
#include "utils/logging.h"
#include "utils/settings.h"
#include "widgets/settings_dialog.h"
#include "widgets/video_blocks.h"

#include "test_files.h"
#include "test_main.h"
#include "test_waits.h"
#include "worker_suite.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace tesselo;

namespace {

// The data folder of the suite: a small file system of its own when one could be mounted.
QString g_mounted;

QByteArray bytes_of(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fills the file system that holds `dir` to its last byte while it lives.
class DiskFiller
{
public:
    explicit DiskFiller(const QString &dir)
        : m_path(dir + QStringLiteral("/filler"))
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(),
                              O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0600);
        static const char block[65536] = {};
        while (::write(fd, block, sizeof block) > 0) {
        }
        while (::write(fd, block, 1) > 0) {
        }
        ::close(fd);
    }
    ~DiskFiller() { QFile::remove(m_path); }

private:
    QString m_path;
};

// Runs `command` and answers the dialogs it opens: a file dialog chooses `file`, a question is
// answered yes, any other message box is closed; a settings dialog is handed to `on_settings`.
// Returns the texts of the message boxes.
QStringList answer_dialogs(const std::function<void()> &command, const QString &file = {},
                           const std::function<void(SettingsDialog &)> &on_settings = {})
{
    QStringList boxes;
    QPointer<QWidget> answered;
    QTimer poll;
    poll.setInterval(10);
    // Answers are queued: a dialog that opens another (the file dialog's question) runs its
    // loop after this timer's slot has returned, and the timer then answers that one too.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == answered)
            return;
        answered = modal;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes << box->text();
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            QTimer::singleShot(0, box, [box, yes] {
                if (yes)
                    yes->click();
                else
                    box->done(QMessageBox::Ok);
            });
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            dialog->selectFile(file);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        } else if (auto *settings = qobject_cast<SettingsDialog *>(modal);
                   settings && on_settings) {
            QTimer::singleShot(0, settings, [settings, &on_settings] { on_settings(*settings); });
        }
    });
    poll.start();
    command();
    // Messages of the window open without waiting for an answer: any is open by then.
    QTest::qWait(test_waits::SETTLED_MS);
    poll.stop();
    return boxes;
}

bool any_contains(const QStringList &texts, const QString &part)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&](const QString &t) { return t.contains(part); });
}

} // namespace

class tst_SavingFaults : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString data_dir() const { return get_app_data_dir(); }
    QString clip(int i) const { return m_dir.filePath(QStringLiteral("clip%1.mp4").arg(i)); }

private Q_SLOTS:
    void initTestCase()
    {
        worker_suite::init();
        Settings().set(keys::player_video_driver, VideoDriver::DUMMY);
        QVERIFY(Settings().sync());
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), {"-y", "-v", "error", "-f", "lavfi", "-i",
                                                "testsrc2=size=320x180:rate=25:duration=10", "-c:v",
                                                "libx264", "-pix_fmt", "yuv420p", clip(0)});
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
        for (int i = 1; i < 3; ++i)
            QVERIFY(QFile::copy(clip(0), clip(i)));
    }

    // The playlist is written through a temporary file: into a full disk the save fails with a
    // message, the file keeps what it held, no temporary is left, and the videos stay open.
    void saving_a_playlist_into_a_full_disk()
    {
        if (g_mounted.isEmpty())
            QSKIP("a small file system could not be mounted (needs CAP_SYS_ADMIN)");
        Player player;
        player.process_arguments({clip(0), clip(1)});
        auto *blocks = player.context().value(ctx::video_blocks);
        QCOMPARE(blocks->size(), 2);
        const QString path = data_dir() + QStringLiteral("/grid.tsls");
        bool saved = false;
        answer_dialogs(
            [&] { saved = player.commands().run(QStringLiteral("save_playlist")).toBool(); }, path);
        QVERIFY(saved);
        const QByteArray before = bytes_of(path);
        QVERIFY(before.contains(clip(1).toUtf8()));

        player.process_arguments({clip(2)});
        QCOMPARE(blocks->size(), 3);
        QStringList boxes;
        {
            DiskFiller full(data_dir());
            boxes = answer_dialogs(
                [&] { saved = player.commands().run(QStringLiteral("save_playlist")).toBool(); },
                path);
        }
        QVERIFY(!saved);
        QVERIFY2(any_contains(boxes, QStringLiteral("Cannot save the playlist!")),
                 qPrintable(boxes.join(QLatin1Char('|'))));
        QCOMPARE(bytes_of(path), before);
        QCOMPARE(QDir(data_dir()).entryList({QStringLiteral("grid.tsls*")}, QDir::Files),
                 QStringList{QStringLiteral("grid.tsls")});
        QCOMPARE(blocks->size(), 3);

        // With room again the same save goes through.
        boxes = answer_dialogs(
            [&] { saved = player.commands().run(QStringLiteral("save_playlist")).toBool(); }, path);
        QVERIFY(saved);
        QVERIFY(bytes_of(path).contains(clip(2).toUtf8()));
        QFile::remove(path);
    }

    // OK in the settings dialog with a full disk: an error says the settings were not saved and
    // the file keeps its content; the change applies to this session only until a save succeeds.
    void saving_the_settings_into_a_full_disk()
    {
        if (g_mounted.isEmpty())
            QSKIP("a small file system could not be mounted (needs CAP_SYS_ADMIN)");
        Player player;
        Settings().set(keys::misc_overlay_timeout, 7);
        QVERIFY(Settings().sync());
        const QString path = Settings().path();
        const QByteArray before = bytes_of(path);
        QVERIFY(before.contains("overlay_timeout=7"));
        auto change_timeout = [](int seconds) {
            return [seconds](SettingsDialog &d) {
                d.control_as<QSpinBox>(QString::fromLatin1(keys::misc_overlay_timeout.name))
                    ->setValue(seconds);
                d.accept();
            };
        };
        QStringList boxes;
        {
            DiskFiller full(data_dir());
            boxes = answer_dialogs([&] { player.commands().run(QStringLiteral("settings")); }, {},
                                   change_timeout(9));
        }
        QVERIFY2(any_contains(boxes, QStringLiteral("Cannot save the settings!")),
                 qPrintable(boxes.join(QLatin1Char('|'))));
        QCOMPARE(bytes_of(path), before);
        QCOMPARE(Settings().get(keys::misc_overlay_timeout), 9); // for this session

        // With room again the same change is saved, without a message.
        boxes = answer_dialogs([&] { player.commands().run(QStringLiteral("settings")); }, {},
                               change_timeout(9));
        QVERIFY2(!any_contains(boxes, QStringLiteral("Cannot save")),
                 qPrintable(boxes.join(QLatin1Char('|'))));
        QVERIFY(bytes_of(path).contains("overlay_timeout=9"));
        Settings().reset(keys::misc_overlay_timeout.name);
        QVERIFY(Settings().sync());
    }

    // The program itself, started on a settings file Qt cannot read whole (its next write would
    // keep only what was read) or at all: it starts on the defaults and says so, and the file as
    // it was is kept before the program writes anything.
    void a_settings_file_that_cannot_be_read_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: a folder in the file's place
        QTest::newRow("binary garbage") << QByteArray("[misc]\nvlc_options=\"--no-xlib "
                                                      "--aout=adummy\"\n\x01\xff\xfe\x80junk\n"
                                                      "[player\x00\x02\nzz\n",
                                                      67);
        QTest::newRow("a section header cut short")
            << QByteArray("[misc]\nvlc_options=\"--no-xlib --aout=adummy\"\n; mine\n[playlist\n"
                          "grid_fit=false\n");
        QTest::newRow("a folder in its place") << QByteArray();
    }
    void a_settings_file_that_cannot_be_read()
    {
        QFETCH(QByteArray, content);
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server (the test command starts Xvfb)");
        QTemporaryDir data;
        const QString app_dir = data.filePath(QStringLiteral("korvane/Tesselo"));
        QVERIFY(QDir().mkpath(app_dir));
        const QString path = app_dir + QStringLiteral("/settings.ini");
        if (content.isEmpty())
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(write_file(path, content));
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
        env.insert(QStringLiteral("TESSELO_TEST_AUTOCLOSE"), QStringLiteral("1"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(env);
        // A video opened goes to the recent list, which is written to the settings.
        program.start(QStringLiteral(TESSELO_BINARY),
                      content.isEmpty() ? QStringList() : QStringList{clip(0)});
        QVERIFY(program.waitForStarted());
        const QString log_path = app_dir + QStringLiteral("/tesselo.log");
        QTRY_VERIFY_WITH_TIMEOUT(
            read_file(log_path).contains(
                QStringLiteral("Auto-closing dialog \"Warning\": The settings file %1 cannot be "
                               "read")
                    .arg(path)),
            20000);
        // The program goes on after the box: five rounds of the auto-close timer (200 ms), in
        // which a crash or a further box would show.
        constexpr int after_box_ms = 1000;
        QTest::qWait(after_box_ms);
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(::kill(pid_t(program.processId()), SIGINT), 0);
        QVERIFY(program.waitForFinished(15000));
        QCOMPARE(program.exitCode(), 0);
        if (content.isEmpty()) {
            QVERIFY(QFileInfo(path).isDir());
        } else {
            QCOMPARE(bytes_of(path + QStringLiteral(".unreadable")), content);
            QVERIFY(read_file(log_path).contains(
                QStringLiteral("the file was copied to %1.unreadable").arg(path)));
        }
    }
};

int main(int argc, char **argv)
{
    test_main::Isolation isolation;
    // The data folder goes on a file system of 8 MiB of its own, which the full-disk cases fill;
    // mounting one needs CAP_SYS_ADMIN (root outside a restricted container).
    QByteArray mount_point = QDir::tempPath().toUtf8() + "/tst_saving_faults.XXXXXX";
    if (::mkdtemp(mount_point.data())) {
        if (::mount("tmpfs", mount_point.constData(), "tmpfs", 0, "size=8m,mode=0700") == 0) {
            g_mounted = QString::fromUtf8(mount_point);
            qputenv("XDG_DATA_HOME", mount_point);
        } else {
            ::rmdir(mount_point.constData());
        }
    }
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int status = 0;
    {
        QApplication app(argc, argv);
        tst_SavingFaults suite;
        QTEST_SET_MAIN_SOURCE_PATH
        status = QTest::qExec(&suite, argc, argv);
    }
    if (!g_mounted.isEmpty()) {
        ::umount2(mount_point.constData(), MNT_DETACH);
        ::rmdir(mount_point.constData());
    }
    return status;
}
#include "tst_saving_faults.moc"
