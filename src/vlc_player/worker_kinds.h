#pragma once
// The worker kinds of the libVLC drivers, handed to the worker entry by the start-up sequence.

#include "multiprocess/worker_entry.h"

namespace tesselo {

WorkerKinds vlc_worker_kinds();

} // namespace tesselo
