#pragma once
// The two live-stream probes that the adapters and the direct resolver share.

#include "models/stream.h"
#include "utils/url_resolve/resolver_errors.h"

#include <QString>

namespace tesselo {

// Whether an HLS media playlist is live, from its first 20 lines. HttpError when it cannot be
// fetched or answers with an error status; BadURLException when its text is not UTF-8.
bool is_hls_live_stream(const QString &url, const HashableDict &headers,
                        const CancelFlag &cancel = {});
// The rule of is_hls_live_stream on a text already read.
bool is_hls_text_live(const QString &head);
// Whether an HTTP resource is endless: it announces no length. BadURLException for an HTML page;
// HttpError when it cannot be fetched or answers with an error status.
bool is_http_live_stream(const QString &url, const HashableDict &headers,
                         const CancelFlag &cancel = {});

} // namespace tesselo
