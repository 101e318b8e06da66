#pragma once
// How a worker process is recognised: the executable started again with a marker argument.

namespace tesselo {

inline constexpr const char *WORKER_MARKER = "--tesselo-worker";

bool is_worker_invocation(int argc, char **argv);
// Runs the worker loop and returns its exit code.
int run_worker(int argc, char **argv);

} // namespace tesselo
