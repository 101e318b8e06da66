// Artwork of the resource bundle: the two icon themes, the language flags and the application
// icons.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QtTest>

namespace {

// Every icon id the program looks up through the current theme.
const QStringList kIconIds = {
    "about",
    "add",
    "add-clipboard",
    "add-files",
    "add-recent",
    "add-url",
    "all",
    "aspect",
    "aspect-fit",
    "aspect-none",
    "aspect-stretch",
    "audio",
    "audio-only",
    "checkmark",
    "close",
    "close-playlist",
    "crop",
    "empty",
    "error",
    "fullscreen",
    "grid",
    "grid-columns-first",
    "grid-featured",
    "grid-fit",
    "grid-rows-first",
    "grid-size",
    "information",
    "jump-to",
    "loop",
    "loop-dir",
    "loop-dir-shuffle",
    "loop-end",
    "loop-random",
    "loop-reset",
    "loop-single",
    "loop-start",
    "make-featured",
    "minimize",
    "network-error",
    "next-frame",
    "next-video",
    "next-video-file",
    "open-playlist",
    "pause",
    "play",
    "play-pause",
    "playback",
    "playlist-settings",
    "previous-frame",
    "previous-video",
    "previous-video-file",
    "processing",
    "question",
    "quit",
    "reload",
    "rename",
    "rotate",
    "save-playlist",
    "seek-minus-1",
    "seek-minus-10",
    "seek-minus-5",
    "seek-plus-1",
    "seek-plus-10",
    "seek-plus-5",
    "seek-sync",
    "seek-sync-percent",
    "seek-sync-time",
    "settings",
    "single-mode-off",
    "single-mode-on",
    "snapshots",
    "speed",
    "speed-faster",
    "speed-reset",
    "speed-slower",
    "stereo-mode",
    "stream-quality",
    "track",
    "video",
    "volume-decrease",
    "volume-increase",
    "volume-mute",
    "volume-unmute",
    "warning",
    "zoom",
    "zoom-in",
    "zoom-out",
    "zoom-reset",
};

// A placeholder that keeps menu entries aligned: it is meant to paint nothing.
const QString kBlankId = QStringLiteral("empty");

// Each code stands for a file flag_<code>.svg and becomes one row of flag(). Unlike the icon ids,
// this list is checked in one direction: a flag file with no code here goes unnoticed.
const QStringList kFlagCodes = {
    "ar_SA", "de_DE", "en_US", "es_ES", "fr_FR", "hu_HU", "it_IT",
    "ja_JP", "ko_KR", "nl_NL", "pl_PL", "pt_BR", "ru_RU", "zh_CN",
};

// The neutral pixels are a subset of the painted ones. With no neutral pixel the lightness stays
// 0, which reads as black, so check neutral before trusting it.
struct PixelStats
{
    int painted = 0;      // pixels with any coverage
    int neutral = 0;      // mostly covered, colourless pixels: the theme colour
    double lightness = 0; // mean lightness of the neutral pixels
};

// Counts over the whole image, pixel by pixel. A null image has no rows and gives all zeros, so a
// failed rendering shows up as nothing painted.
PixelStats measure(const QImage &source)
{
    // Unpremultiplied 32-bit pixels let each scan line be read as QRgb and keep the true colour
    // under partial coverage: half-covered white stays 255, where premultiplied data would hold
    // about 128 and pull the mean down.
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    PixelStats s;
    double sum = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = QColor::fromRgba(line[x]);
            if (c.alpha() == 0)
                continue;
            ++s.painted;
            // Faint antialiased edges and coloured accents are left out, so that the mean
            // lightness speaks for the theme colour alone. Saturation runs from 0 to 255 here.
            if (c.alpha() >= 128 && c.hslSaturation() < 40) {
                ++s.neutral;
                sum += c.lightness();
            }
        }
    }
    if (s.neutral > 0)
        s.lightness = sum / s.neutral;
    return s;
}

// Stretches the drawing over the whole image, on a transparent ground. A file that cannot be
// loaded gives a null image.
QImage renderSvg(const QString &path, const QSize &size)
{
    QSvgRenderer renderer(path);
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without the fill, leftover bytes would count as
    // painted pixels.
    img.fill(Qt::transparent);
    if (!renderer.isValid())
        return QImage();
    QPainter painter(&img);
    renderer.render(&painter);
    // Painting has to end before the image is returned, while the painter is still in scope.
    painter.end();
    return img;
}

} // namespace

class tst_Icons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void themesHoldExactlyTheIds_data();
    void themesHoldExactlyTheIds();
    void themeIcon_data();
    void themeIcon();
    void flag_data();
    void flag();
    void applicationIcons();
};

void tst_Icons::initTestCase()
{
    // Registers the bundle before the first test, which is needed when the resources are linked in
    // from a static library.
    Q_INIT_RESOURCE(tesselo);
    // Replaces the default search paths, so a theme installed on the desktop cannot stand in for
    // the bundle's own.
    QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
}

void tst_Icons::themesHoldExactlyTheIds_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("dark") << "dark";
    QTest::newRow("light") << "light";
}

// Compares in both directions: an id without a file fails, and so does a file without an id. A new
// icon therefore needs its entry in kIconIds and a file in both themes.
void tst_Icons::themesHoldExactlyTheIds()
{
    QFETCH(QString, theme);
    QVERIFY(QFile::exists(QStringLiteral(":/icons/%1/index.theme").arg(theme)));
    QStringList found =
        QDir(QStringLiteral(":/icons/%1/scalable").arg(theme)).entryList(QDir::Files);
    QStringList expected;
    for (const QString &id : kIconIds)
        expected << id + QStringLiteral(".svg");
    // QCOMPARE minds the order, and the id list is not in file name order: "add" precedes
    // "add-files" there, but "add-files.svg" sorts before "add.svg" because '-' comes before '.'.
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
}

void tst_Icons::themeIcon_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("id");
    for (const char *theme : {"dark", "light"})
        for (const QString &id : kIconIds)
            QTest::addRow("%s/%s", theme, qPrintable(id)) << QString::fromLatin1(theme) << id;
}

void tst_Icons::themeIcon()
{
    QFETCH(QString, theme);
    QFETCH(QString, id);
    const bool dark = theme == QLatin1String("dark");

    // The drawing itself: a 24-unit square, coloured only with the theme colour (plus accents).
    QFile file(QStringLiteral(":/icons/%1/scalable/%2.svg").arg(theme, id));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString svg = QString::fromUtf8(file.readAll());
    QVERIFY(svg.contains(QLatin1String("viewBox=\"0 0 24 24\"")));
    QVERIFY(!svg.contains(QLatin1String("currentColor")));
    // The dark theme draws in white and the light one in black, so the opposite colour would mark
    // a file put in the wrong theme. The match is on the exact lower-case, six-digit text.
    QVERIFY(!svg.contains(dark ? QLatin1String("#000000") : QLatin1String("#ffffff")));
    if (id != kBlankId)
        QVERIFY(svg.contains(dark ? QLatin1String("#ffffff") : QLatin1String("#000000")));

    // The theme name is global to the process and fromTheme() looks it up, so it is set anew for
    // each row.
    QIcon::setThemeName(theme);
    QVERIFY(QIcon::hasThemeIcon(id));
    const QIcon icon = QIcon::fromTheme(id);
    QVERIFY(!icon.isNull());

    for (int size : {16, 64}) {
        const QPixmap pixmap = icon.pixmap(size, size);
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.size(), QSize(size, size));
        const PixelStats s = measure(pixmap.toImage());
        if (id == kBlankId) {
            QCOMPARE(s.painted, 0);
            continue;
        }
        // Something is drawn, and the glyph does not fill its square: it is a shape, not a block.
        QVERIFY2(s.painted > size * size / 50, qPrintable(QString::number(s.painted)));
        // With integer division, 6 to 191 painted pixels pass at size 16, and 82 to 3071 at size
        // 64.
        QVERIFY2(s.painted < size * size * 3 / 4, qPrintable(QString::number(s.painted)));
        // Must come before the lightness checks: with no neutral pixel the mean is 0, which would
        // pass as black in the light theme.
        QVERIFY2(s.neutral > 0, "no pixel in the theme colour");
        if (dark)
            QVERIFY2(s.lightness > 200, qPrintable(QString::number(s.lightness)));
        else
            QVERIFY2(s.lightness < 55, qPrintable(QString::number(s.lightness)));
    }
}

void tst_Icons::flag_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : kFlagCodes)
        QTest::newRow(qPrintable(code)) << code;
}

void tst_Icons::flag()
{
    QFETCH(QString, code);
    const QString path = QStringLiteral(":/icons/flag_%1.svg").arg(code);
    QVERIFY(QFile::exists(path));

    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    const QRectF box = renderer.viewBoxF();
    // The same 3:2 shape as the 48 by 32 image below, so the drawing fills it without distortion.
    QCOMPARE(box.width() / box.height(), 1.5);

    const QImage img = renderSvg(path, QSize(48, 32));
    const PixelStats s = measure(img);
    QCOMPARE(s.painted, 48 * 32); // a flag covers its whole rectangle

    // The same file as the language list shows it: a scalable icon.
    const QPixmap pixmap = QIcon(path).pixmap(QSize(48, 32));
    QVERIFY(!pixmap.isNull());
    QVERIFY(measure(pixmap.toImage()).painted > 0);
}

void tst_Icons::applicationIcons()
{
    for (const char *name : {":/icons/main_ico_svg.svg", ":/icons/main_ico_big.svg"}) {
        const QString path = QString::fromLatin1(name);
        QVERIFY2(QFile::exists(path), name);
        // More than a quarter must be painted: over 64 pixels at size 16, over 15625 at size 250.
        for (int size : {16, 250}) {
            const QImage img = renderSvg(path, QSize(size, size));
            QVERIFY2(!img.isNull(), name);
            QVERIFY2(measure(img).painted > size * size / 4, name);
        }
        QVERIFY2(!QIcon(path).pixmap(48, 48).isNull(), name);
    }

    const QImage png(QStringLiteral(":/icons/main_ico_48.png"));
    QVERIFY(!png.isNull());
    QCOMPARE(png.size(), QSize(48, 48));
    QVERIFY(measure(png).painted > 48 * 48 / 4);

    for (const char *name : {":/icons/main_ico_win.ico", ":/icons/main_ico_mac.icns"}) {
        QVERIFY2(QFile::exists(QString::fromLatin1(name)), name);
        // The suffix, "ico" or "icns", doubles as Qt's format name. Decoding is tried only where
        // this Qt has a reader for it; elsewhere the file only has to exist.
        const QByteArray format = QByteArray(name).mid(QByteArray(name).lastIndexOf('.') + 1);
        if (QImageReader::supportedImageFormats().contains(format))
            QVERIFY2(!QImage(QString::fromLatin1(name)).isNull(), name);
    }
}

// Supplies the application object that QPixmap and QIcon need.
QTEST_MAIN(tst_Icons)
#include "tst_icons.moc"
