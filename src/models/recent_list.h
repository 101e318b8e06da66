#pragma once
// Recently added videos and opened playlists: newest first, no duplicates.

#include <QString>
#include <QStringList>

namespace tesselo {

class RecentList
{
public:
    RecentList() = default;

    bool is_empty() const { return m_items.isEmpty(); }
    int size() const { return m_items.size(); }
    const QStringList &items() const { return m_items; }

    // The given items end up at the front in their given order; listed items move, not repeat.
    void add(const QStringList &items);
    void truncate(int limit);
    void remove(const QString &item);

    bool operator==(const RecentList &o) const { return m_items == o.m_items; }
    bool operator!=(const RecentList &o) const { return !(*this == o); }

protected:
    // Paths compare by the platform's rules; URLs as text.
    bool m_paths = false;
    QStringList m_items;
};

// Video locations (URL or absolute path); stored texts that no longer validate are dropped.
class RecentListVideos final : public RecentList
{
public:
    RecentListVideos() = default;
    static RecentListVideos from_stored(const QStringList &texts);
};

// Playlist file paths, unchecked.
class RecentListPlaylists final : public RecentList
{
public:
    RecentListPlaylists() { m_paths = true; }
    static RecentListPlaylists from_stored(const QStringList &texts);
};

} // namespace tesselo
