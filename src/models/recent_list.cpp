/*
 * Keeps a list of texts with the newest first. Adding goes through removal, so an entry already
 * listed moves to the front, and the m_paths flag set by the derived class decides how entries are
 * compared.
 */
#include "models/recent_list.h"

#include "models/video_uri.h"

#include <QDir>

namespace tesselo {

namespace {
bool same_item(bool paths, const QString &a, const QString &b)
{
    if (!paths)
        return a == b;
#ifdef Q_OS_WIN
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
#else
    return QDir::cleanPath(a) == QDir::cleanPath(b);
#endif
}
} // namespace

void RecentList::add(const QStringList &items)
{
    // Runs backwards because each item is prepended: adding b, c to a, b gives b, c, a.
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        remove(*it);
        m_items.prepend(*it);
    }
}

void RecentList::remove(const QString &item)
{
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [&](const QString &x) { return same_item(m_paths, x, item); }),
                  m_items.end());
}

void RecentList::truncate(int limit)
{
    // A negative limit counts as 0 and empties the list.
    while (m_items.size() > qMax(limit, 0))
        m_items.removeLast();
}

RecentListVideos RecentListVideos::from_stored(const QStringList &texts)
{
    RecentListVideos list;
    for (const QString &t : texts) {
        if (VideoURI::parse(t))
            list.m_items.append(t);
    }
    return list;
}

RecentListPlaylists RecentListPlaylists::from_stored(const QStringList &texts)
{
    RecentListPlaylists list;
    list.m_items = texts;
    return list;
}

} // namespace tesselo
