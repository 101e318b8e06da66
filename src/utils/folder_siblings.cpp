/*
 * Finds the media files beside a given file and steps to the next, previous or a random one.
 * sibling_file works on its own copy of the list from folder_siblings, which keeps sorted scans
 * per folder in a cache guarded by a mutex.
 */
#include "utils/folder_siblings.h"

#include "params/extensions.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <mutex>

namespace tesselo {

namespace {

struct Scan
{
    QDateTime modified;
    QStringList files;
};

QStringList scan(const QString &folder)
{
    QStringList out = media_files_in(folder, true);
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) {
        return QFileInfo(a).fileName().compare(QFileInfo(b).fileName(), cs) < 0;
    });
    return out;
}

} // namespace

QStringList media_files_in(const QString &folder, bool with_hidden)
{
    QStringList out;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::NoDotAndDotDot | (with_hidden ? QDir::Hidden : QDir::Filters()));
    for (const QFileInfo &fi : entries)
        if (fi.isFile() && has_supported_media_ext(fi.fileName()))
            out << QDir::toNativeSeparators(fi.absoluteFilePath());
    return out;
}

QStringList folder_siblings(const QString &file)
{
    static std::mutex mutex;
    static QHash<QString, Scan> cache;
    const QFileInfo fi(file);
    const QString folder = fi.absolutePath();
    // Read before the scan: a change made during it leaves an older time in the cache, so the next
    // call scans again.
    const QDateTime modified = QFileInfo(folder).lastModified();
    std::lock_guard lock(mutex);
    auto it = cache.find(folder);
    if (it == cache.end() || it->modified != modified || !modified.isValid())
        it = cache.insert(folder, Scan{modified, scan(folder)});
    return it->files;
}

std::optional<QString> sibling_file(const QString &file, SiblingStep step)
{
    QStringList files = folder_siblings(file);
    // Must be built like the entries of media_files_in, because indexOf compares whole strings.
    const QString me = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    // After shuffling, the file's successor is a random other file; a lone file gets itself.
    if (step == SiblingStep::Random) {
        std::shuffle(files.begin(), files.end(), *QRandomGenerator::global());
    }
    const int i = files.indexOf(me);
    if (i < 0)
        return std::nullopt;
    const int n = files.size();
    // Adding n keeps the left side from going negative: with i = 0 and n = 3, Previous gives 2.
    const int j = step == SiblingStep::Previous ? (i - 1 + n) % n : (i + 1) % n;
    return files.at(j);
}

} // namespace tesselo
