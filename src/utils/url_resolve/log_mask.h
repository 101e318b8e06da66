#pragma once
// What the debug log may show of a stream's secrets: header names with masked values, and URLs
// whose query values (often access tokens) are masked.

#include "models/stream.h"

#include <QString>

namespace tesselo {

// "scheme://host/path?key=***&other=***"; user information is dropped.
QString mask_url(const QString &url);
// Every URL inside a free text (an extractor's error message) masked as above.
QString mask_urls_in(const QString &text);
// "{Cookie: ***, User-Agent: ***}"
QString mask_headers(const HashableDict &headers);

} // namespace tesselo
