#pragma once
// What the debug log may show of a stream's secrets: header names with masked values; URLs are
// masked by the one helper of utils/log_mask.h.

#include "models/stream.h"
#include "utils/log_mask.h"

#include <QString>

namespace tesselo {

// "{Cookie: ***, User-Agent: ***}"
QString mask_headers(const HashableDict &headers);

} // namespace tesselo
