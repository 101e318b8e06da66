#pragma once
// The one place that decides what the log may show of an address: a URL's password, its query
// values (tokens, signatures, keys, the stream proxy's session ids) and its fragment are masked;
// local paths and the rest of the URL stay readable.

#include <QString>

namespace tesselo {

// "scheme://user:******@host/path?token=***&sig=***#***" for a URL; any other text (a local
// path, a file: URI) as it is.
QString mask_url(const QString &url);
// Every URL inside a free text (a command line, an extractor's error message) masked as above.
QString mask_urls_in(const QString &text);

} // namespace tesselo
