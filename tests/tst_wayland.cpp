// On Qt's wayland platform a native window of the engine cannot be embedded: run as a client of
// a real Wayland compositor (tests/run_with_weston.sh, no X server), a window configured for the
// embedded-window driver plays its videos with the software driver and says so, once, where the
// user sees it.
#include "player/managers/video_driver_manager.h"
#include "player/player.h"
#include "utils/logging.h"
#include "utils/settings.h"
#include "widgets/video_block.h"
#include "widgets/video_blocks.h"
#include "widgets/video_frame_sw.h"

#include "test_files.h"
#include "test_main.h"
#include "worker_suite.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace tesselo;

class tst_Wayland : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString clip(const char *colour) const
    {
        return m_dir.filePath(QString::fromLatin1(colour) + QStringLiteral(".mp4"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("runs on a Wayland compositor (tests/run_with_weston.sh)");
        worker_suite::init();
        QCOMPARE(Settings().get(keys::player_video_driver), VideoDriver::VLC_HW);
        for (const char *colour : {"red", "blue"}) {
            QProcess ffmpeg;
            ffmpeg.start(QStringLiteral("ffmpeg"),
                         {"-y", "-v", "error", "-f", "lavfi", "-i",
                          QStringLiteral("color=c=%1:size=256x144:rate=25:duration=20")
                              .arg(QString::fromLatin1(colour)),
                          "-pix_fmt", "yuv420p", "-c:v", "libx264", clip(colour)});
            QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
        }
    }

    // The replacement is not quiet: one warning the user sees names it, however often the
    // driver is chosen again (at each reload).
    void embedded_window_videos_are_painted_by_the_window()
    {
        Player player;
        auto *driver = player.manager<VideoDriverManager>(QStringLiteral("video_driver"));
        QSignalSpy warnings(driver, &VideoDriverManager::warning);
        QVERIFY(worker_suite::show_window(player));
        const QString text = QStringLiteral("This desktop cannot show videos of the driver "
                                            "Hardware in the window: they play with the driver "
                                            "Software.");
        QTRY_COMPARE(warnings.count(), 1);
        QCOMPARE(warnings.at(0).at(0).toString(), text);
        const auto shown = [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                    return box->text() == text;
            return false;
        };
        QTRY_VERIFY(shown());
        driver->cleanup(); // a reload chooses the driver again
        QVERIFY(worker_suite::play(player, {clip("red"), clip("blue")}));
        VideoBlocks *blocks = player.context().value(ctx::video_blocks);
        const QColor colours[] = {Qt::red, Qt::blue};
        for (int i = 0; i < 2; ++i) {
            VideoBlock *block = blocks->at(i);
            auto *frame = qobject_cast<VideoFrameVLCSW *>(block->video_driver());
            QVERIFY(frame);
            const qint64 at = block->time();
            QTRY_VERIFY_WITH_TIMEOUT(block->time() > at, 5000);
            QTRY_VERIFY_WITH_TIMEOUT(!frame->picture().isNull(), 5000);
            const QImage &picture = frame->picture();
            const QColor seen = picture.pixelColor(picture.width() / 2, picture.height() / 2);
            QVERIFY2(qAbs(seen.red() - colours[i].red()) < 40 &&
                         qAbs(seen.blue() - colours[i].blue()) < 40,
                     qPrintable(seen.name()));
        }
        // The log keeps its own English line.
        QVERIFY(read_file(log_file_path())
                    .contains(QStringLiteral("Qt platform wayland cannot embed the videos of "
                                             "driver vlc_hw: using vlc_sw")));
        QCOMPARE(warnings.count(), 1);
    }
};

TESSELO_TEST_MAIN(tst_Wayland)
#include "tst_wayland.moc"
