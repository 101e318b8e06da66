// The files a Linux desktop reads of Tesselo agree with the program: one application id in every
// file name and reference, the desktop entry offers the program for the video types of its
// extension list and for its playlists, and the playlist type is recognised by the playlist's own
// suffix and first line.
#include "models/playlist.h"
#include "params/env.h"
#include "params/extensions.h"

#include "test_main.h"

#include <QFile>
#include <QMimeDatabase>
#include <QXmlStreamReader>
#include <QtTest>

using namespace tesselo;

namespace {

QString desktop_file(const QString &suffix)
{
    return QStringLiteral(TESSELO_SOURCE_DIR "/app/desktop/") + app::DESKTOP_ID + suffix;
}

// The first element named `name` in the XML file: its text, or the value of its `attribute`.
QString first_in(const QString &path, const QString &name, const QString &attribute = {})
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&f);
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == name)
            return attribute.isEmpty() ? reader.readElementText()
                                       : reader.attributes().value(attribute).toString();
        if (!reader.isStartElement())
            reader.readNext();
    }
    return {};
}

// A key of the desktop entry, as the desktop reads it (QSettings would take ';' for a comment).
QString entry_value(const QString &key)
{
    QFile f(desktop_file(QStringLiteral(".desktop")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString prefix = key + QLatin1Char('=');
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return {};
}

} // namespace

class tst_DesktopEntry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // One id: the files' names, the entry's icon, the metainfo's id and what it launches.
    void one_application_id_everywhere()
    {
        QVERIFY(!app::DESKTOP_ID.contains(QLatin1Char('-')));
        QCOMPARE(app::DESKTOP_ID.count(QLatin1Char('.')), 2);
        QCOMPARE(entry_value(QStringLiteral("Icon")), app::DESKTOP_ID);
        QCOMPARE(entry_value(QStringLiteral("Exec")), QStringLiteral("tesselo %U"));
        const QString metainfo = desktop_file(QStringLiteral(".metainfo.xml"));
        QCOMPARE(first_in(metainfo, QStringLiteral("id")), app::DESKTOP_ID);
        QCOMPARE(first_in(metainfo, QStringLiteral("launchable")),
                 app::DESKTOP_ID + QStringLiteral(".desktop"));
        QVERIFY(QFile::exists(desktop_file(QStringLiteral(".mime.xml"))));
    }

    // Every video extension the program opens whose video type the system knows is in the
    // entry, so a file manager offers Tesselo for it. Types that name other things first (a
    // PostScript document for "ps", a CD image for "iso", a Qt catalogue for "ts", whose
    // transport streams are video/mp2t) are left out on purpose, and so are audio types.
    void the_entry_offers_every_known_video_type()
    {
        const QStringList offered =
            entry_value(QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        const QStringList not_videos{QStringLiteral("application/postscript"),
                                     QStringLiteral("application/x-cd-image"),
                                     QStringLiteral("text/vnd.trolltech.linguist")};
        QStringList missing;
        const QMimeDatabase db;
        for (const QString &ext : SUPPORTED_VIDEO_EXT) {
            const QMimeType type =
                db.mimeTypeForFile(QStringLiteral("x.") + ext, QMimeDatabase::MatchExtension);
            if (type.isDefault() || not_videos.contains(type.name()) ||
                type.name().startsWith(QLatin1String("audio/")))
                continue;
            if (!offered.contains(type.name()))
                missing << QStringLiteral("%1 (.%2)").arg(type.name(), ext);
        }
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        QVERIFY(offered.contains(QStringLiteral("application/x-tesselo-playlist")));
        for (const QString &type : not_videos)
            QVERIFY(!offered.contains(type));
    }

    // The playlist type names the format's own suffix and first line.
    void the_playlist_type_is_the_format()
    {
        const QString mime = desktop_file(QStringLiteral(".mime.xml"));
        QCOMPARE(first_in(mime, QStringLiteral("mime-type"), QStringLiteral("type")),
                 QStringLiteral("application/x-tesselo-playlist"));
        QCOMPARE(first_in(mime, QStringLiteral("glob"), QStringLiteral("pattern")),
                 QStringLiteral("*.tsls"));
        QCOMPARE(first_in(mime, QStringLiteral("match"), QStringLiteral("value")),
                 QLatin1String(PLAYLIST_HEADER));
    }
};

TESSELO_TEST_MAIN(tst_DesktopEntry)
#include "tst_desktop_entry.moc"
