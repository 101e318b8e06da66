#pragma once
// How a worker process is recognised (the executable started again with a marker argument) and
// how it starts: the layers that define workers hand in their kinds, looked up by the start
// record's kind name.

#include "multiprocess/instance_process.h"

#include <functional>
#include <map>
#include <memory>

namespace tesselo {

inline constexpr const char *WORKER_MARKER = "--tesselo-worker";

// Worker kind name (WorkerStart::kind) to its factory.
using WorkerKinds = std::map<QString, WorkerFactory>;

bool is_worker_invocation(int argc, char **argv);
// Runs the worker loop and returns its exit code.
int run_worker(int argc, char **argv, const WorkerKinds &kinds);

} // namespace tesselo
