#pragma once
// Which resolver a URL is tried with first: matching a URL against the user's resolver patterns,
// and the fixed rule for the one video site whose pages only the site extractor understands.

#include "models/resolver_patterns.h"

#include <QString>
#include <optional>
#include <vector>

namespace tesselo {

// Blank and DISABLED rows never match, nor does a regular expression that does not compile (one
// written into the settings file by hand: a warning names it, once); wildcards are shell-style over
// the whole text (host name in lower case, or the whole URL); a regular expression only has to
// match at the start.
bool is_match(const ResolverPattern &pattern, const QString &url);
// The resolver of the first matching row, in list order.
std::optional<URLResolver> get_resolver(const ResolverPatterns &patterns, const QString &url);

// Video pages, short links, live embeds and clips of the designated video site.
bool is_designated_site_url(const QString &url);

// The resolvers worth trying in order, before their own is_able_to_handle tests: the designated
// site alone; else the first pattern's resolver (or the priority) followed by the rest in the
// fixed order.
std::vector<URLResolver> resolver_order(const QString &url, const ResolverPatterns &patterns,
                                        URLResolver priority);

} // namespace tesselo
