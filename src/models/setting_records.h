#pragma once
// Settings whose values are records of this layer: how each record is kept in the store's stored
// form, and its typed key (keys::recent_list_videos is a SettingKey<RecentListVideos>).

#include "models/recent_list.h"
#include "models/resolver_patterns.h"
#include "models/shared_records.h"
#include "utils/settings.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tesselo {

// A text that is not a valid list of patterns reads as no patterns.
template <> struct SettingCodec<ResolverPatterns>
{
    using Stored = StoredJson;
    static ResolverPatterns from_stored(const StoredJson &stored)
    {
        return ResolverPatterns::from_json(stored.text).value_or(ResolverPatterns());
    }
    static StoredJson to_stored(const ResolverPatterns &patterns) { return {patterns.to_json()}; }
};

// Stored texts that no longer validate are dropped on reading (RecentListVideos::from_stored).
template <class List> struct RecentListCodec
{
    using Stored = StoredList;
    static List from_stored(const StoredList &stored) { return List::from_stored(stored.items); }
    static StoredList to_stored(const List &list) { return {list.items()}; }
};
template <> struct SettingCodec<RecentListVideos> : RecentListCodec<RecentListVideos>
{
};
template <> struct SettingCodec<RecentListPlaylists> : RecentListCodec<RecentListPlaylists>
{
};

// The main window's state at its last close, in a playlist's form ([maximised, full screen,
// geometry]); anything else reads as no state (an empty geometry).
template <> struct SettingCodec<WindowState>
{
    using Stored = StoredJson;
    static WindowState from_stored(const StoredJson &stored)
    {
        const QJsonArray a = QJsonDocument::fromJson(stored.text.toUtf8()).array();
        if (a.size() != 3 || !a.at(0).isBool() || !a.at(1).isBool() || !a.at(2).isString())
            return {};
        return {a.at(0).toBool(), a.at(1).toBool(), a.at(2).toString()};
    }
    static StoredJson to_stored(const WindowState &state)
    {
        const QJsonArray a{state.is_maximized, state.is_fullscreen, state.geometry};
        return {QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact))};
    }
};

namespace keys {
inline constexpr auto streaming_resolver_priority_patterns =
    record_key<ResolverPatterns>(stored::streaming_resolver_priority_patterns);
inline constexpr auto recent_list_videos = record_key<RecentListVideos>(stored::recent_list_videos);
inline constexpr auto recent_list_playlists =
    record_key<RecentListPlaylists>(stored::recent_list_playlists);
inline constexpr auto player_window_state = record_key<WindowState>(stored::player_window_state);
} // namespace keys

} // namespace tesselo
