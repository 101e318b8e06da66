// The status display: icon or jumping bars, the fitted status text and its progress.
#include "main/startup.h"
#include "utils/qt_helpers.h"
#include "widgets/status.h"
#include "widgets/status_bars.h"
#include "widgets/status_info.h"

#include "test_main.h"

#include <QLayout>
#include <QSequentialAnimationGroup>
#include <QTranslator>
#include <QtTest>

using namespace tesselo;

namespace {

// A catalogue of one German text, as the block's translation of an engine message finds it.
class GermanStatus final : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) == QLatin1String("Video Status") &&
            QLatin1String(source) == QLatin1String("Initializing"))
            return QStringLiteral("Initialisierung läuft");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

QPalette dark_palette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(30, 30, 30));
    p.setColor(QPalette::WindowText, Qt::white);
    return p;
}

const QString long_text = QStringLiteral(
    "Unable to open the media: the server answered with an error, the stream may have ended or "
    "the address may be wrong; check the address and your connection, then reload the video");

} // namespace

class tst_Status : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        init_resources();
        QIcon::setThemeName(QStringLiteral("dark"));
    }

    void icon_or_bars_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::newRow("processing") << "processing";
        QTest::newRow("error") << "error";
        QTest::newRow("network-error") << "network-error";
        QTest::newRow("audio-only") << "audio-only";
    }
    void icon_or_bars()
    {
        QFETCH(QString, icon);
        VideoStatus status(icon, QStringLiteral("Initializing"));
        status.resize(400, 300);
        status.show();
        const bool bars = icon == QLatin1String("processing");
        QCOMPARE(status.icon(), icon);
        QCOMPARE(status.loading_bars()->isVisible(), bars);
        QCOMPARE(status.status_icon()->isVisible(), !bars);
        if (bars)
            return;
        QVERIFY(QIcon::hasThemeIcon(icon));
        QCOMPARE(status.status_icon()->icon(), std::optional<QString>(icon));
        // Something of the icon is drawn inside its square, nothing outside it.
        StatusIcon *w = status.status_icon();
        const QImage image = w->grab().toImage();
        const QRect square = w->icon_rect();
        QCOMPARE(square.width(), qMin(w->width(), w->height()));
        QCOMPARE(square.center().x(), w->rect().center().x());
        w->set_icon(std::nullopt);
        const QImage bare = w->grab().toImage();
        int inside = 0, outside = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (image.pixel(x, y) != bare.pixel(x, y))
                    ++(square.contains(x, y) ? inside : outside);
        QVERIFY(inside > 0);
        QCOMPARE(outside, 0);
    }

    void standalone_icon()
    {
        StatusIcon icon(QStringLiteral("checkmark"));
        icon.resize(36, 36);
        const QImage drawn = icon.grab().toImage();
        icon.set_icon(std::nullopt);
        const QImage empty = icon.grab().toImage();
        QVERIFY(drawn != empty);
    }

    void text_needs_room_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("min_height");
        QTest::addColumn<int>("max_height");
        QTest::newRow("tiny cell") << 149 << "Initializing" << false << 0 << 0;
        QTest::newRow("just enough") << 150 << "Initializing" << true << 15 << 22;
        QTest::newRow("medium") << 300 << "Initializing" << true << 30 << 45;
        QTest::newRow("full screen") << 1000 << "Initializing" << true << 40 << 60;
        QTest::newRow("no text") << 600 << "" << false << 0 << 0;
    }
    void text_needs_room()
    {
        QFETCH(int, height);
        QFETCH(QString, text);
        QFETCH(bool, shown);
        QFETCH(int, min_height);
        QFETCH(int, max_height);
        VideoStatus status(QStringLiteral("error"), text);
        status.resize(500, height);
        status.show();
        QCOMPARE(status.status_info()->isVisible(), shown);
        if (shown) {
            QCOMPARE(status.status_info()->minimumHeight(), min_height);
            QCOMPARE(status.status_info()->maximumHeight(), max_height);
        }
        QCOMPARE(status.layout()->contentsMargins(), QMargins(50, height / 10, 50, height / 10));

        // Text set later follows the same rule.
        status.set_status_text(QString());
        QVERIFY(!status.status_info()->isVisible());
        status.set_status_text(QStringLiteral("Loading media"));
        QCOMPARE(status.status_info()->isVisible(), height >= 150);
    }

    void long_text_wraps_onto_three_lines()
    {
        const QString longer = long_text + QLatin1Char(' ') + long_text;
        VideoStatus status(QStringLiteral("network-error"), longer);
        status.resize(900, 800);
        status.show();
        QApplication::processEvents();
        QApplication::processEvents();
        StatusInfo *info = status.status_info();
        QCOMPARE(info->height(), info->maximumHeight());
        const QStringList lines = info->shown_lines();
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.last().endsWith(QChar(0x2026)));
        QCOMPARE(info->toolTip(), longer);
        QCOMPARE(info->font().pixelSize(), StatusInfo::min_font_size);
    }

    void short_text_keeps_one_line()
    {
        VideoStatus status(QStringLiteral("processing"), QStringLiteral("Initializing"));
        status.resize(900, 800);
        status.show();
        QApplication::processEvents();
        StatusInfo *info = status.status_info();
        QCOMPARE(info->height(), info->minimumHeight());
        QCOMPARE(info->shown_lines(), QStringList{QStringLiteral("Initializing")});
        QVERIFY(info->font().pixelSize() > StatusInfo::min_font_size);
    }

    void fitted_lines_data()
    {
        QTest::addColumn<int>("lines_of_room");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("elided");
        QTest::newRow("one line") << 1 << 1 << true;
        QTest::newRow("two lines") << 2 << 2 << true;
        QTest::newRow("five lines") << 5 << 3 << true;
    }
    void fitted_lines()
    {
        QFETCH(int, lines_of_room);
        QFETCH(int, lines);
        QFETCH(bool, elided);
        QFont font;
        font.setPixelSize(12);
        const int spacing = QFontMetrics(font).lineSpacing();
        bool cut = false;
        const QStringList got =
            StatusInfo::fitted_lines(long_text, font, QSize(200, lines_of_room * spacing), &cut);
        QCOMPARE(got.size(), lines);
        QCOMPARE(cut, elided);
        QVERIFY(got.last().endsWith(QChar(0x2026)));
        // Short text in the same room is left whole.
        QCOMPARE(StatusInfo::fitted_lines(QStringLiteral("ok"), font,
                                          QSize(200, lines_of_room * spacing), &cut),
                 QStringList{QStringLiteral("ok")});
        QVERIFY(!cut);
    }

    void percent_fills_the_box_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("left_filled");
        QTest::addColumn<bool>("right_filled");
        QTest::newRow("none") << 0 << 0 << false << false;
        QTest::newRow("half") << 50 << 50 << true << false;
        QTest::newRow("beyond") << 150 << 100 << true << true;
        QTest::newRow("negative") << -20 << 0 << false << false;
    }
    void percent_fills_the_box()
    {
        QFETCH(int, percent);
        QFETCH(int, kept);
        QFETCH(bool, left_filled);
        QFETCH(bool, right_filled);
        StatusInfo info;
        info.resize(200, 40);
        const QImage empty = info.grab().toImage();
        info.set_percent(100);
        const QImage full = info.grab().toImage();
        info.set_percent(percent);
        QCOMPARE(info.percent(), kept);
        const QImage image = info.grab().toImage();
        const QPoint left(50, 20), right(150, 20);
        QCOMPARE(image.pixelColor(left), (left_filled ? full : empty).pixelColor(left));
        QCOMPARE(image.pixelColor(right), (right_filled ? full : empty).pixelColor(right));
        QVERIFY(full.pixelColor(left) != empty.pixelColor(left));
        // Rounded corners stay clear.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }

    void colours_follow_the_mode_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("box");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("progress");
        QTest::addColumn<QColor>("bar");
        QTest::newRow("light") << false << QColor(Qt::black) << QColor(Qt::white)
                               << QColor(Qt::gray).darker() << QColor(Qt::black);
        QTest::newRow("dark") << true << QColor(Qt::white) << QColor(Qt::black)
                              << QColor(Qt::gray).lighter() << QColor(Qt::white);
    }
    void colours_follow_the_mode()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, box);
        QFETCH(QColor, text);
        QFETCH(QColor, progress);
        QFETCH(QColor, bar);
        const QPalette original = QApplication::palette();
        if (dark)
            QApplication::setPalette(dark_palette());
        QCOMPARE(is_dark_mode(), dark);
        StatusInfo info;
        JumpingBar jumping(50);
        QApplication::setPalette(original);
        QCOMPARE(info.box_color(), box);
        QCOMPARE(info.text_color(), text);
        QCOMPARE(info.progress_color(), progress);
        QCOMPARE(jumping.color(), bar);
    }

    void bars_move_as_a_wave_and_resume()
    {
        VideoStatus status;
        status.resize(400, 300);
        const QList<JumpingBar *> bars = status.loading_bars()->bars();
        QCOMPARE(bars.size(), 5);
        QList<int> phases;
        for (JumpingBar *b : bars)
            phases << b->animation_time();
        QCOMPARE(phases, (QList<int>{1000, 428, 714, 428, 1000}));
        QCOMPARE(bars[2]->height_percent(), 50);

        status.show();
        for (JumpingBar *b : bars)
            QCOMPARE(b->animation()->state(), QAbstractAnimation::Running);
        QVERIFY(QTest::qWaitFor([&] { return bars[2]->animation_time() != 714; }));
        status.hide();
        const int saved = bars[2]->animation_time();
        QCOMPARE(bars[2]->animation()->state(), QAbstractAnimation::Stopped);
        status.show();
        QVERIFY(qAbs(bars[2]->animation()->currentTime() - saved) < 50);

        // The bars share a centred square.
        const QMargins m = status.loading_bars()->layout()->contentsMargins();
        const QSize s = status.loading_bars()->size();
        QCOMPARE(m.left(), qRound((s.width() - qMin(s.width(), s.height())) / 2.0));
    }

    void shows_the_translated_text()
    {
        GermanStatus german;
        QCoreApplication::installTranslator(&german);
        VideoStatus status(QStringLiteral("processing"), translate("Video Status", "Initializing"));
        QCoreApplication::removeTranslator(&german);
        status.resize(600, 400);
        status.show();
        QApplication::processEvents();
        QCOMPARE(status.status_text(), QStringLiteral("Initialisierung läuft"));
        QCOMPARE(status.status_info()->toolTip(), status.status_text());
        QCOMPARE(status.status_info()->shown_lines(), QStringList{status.status_text()});
        status.set_percent(40);
        QCOMPARE(status.percent(), 40);
    }
};

TESSELO_TEST_MAIN(tst_Status)
#include "tst_status.moc"
