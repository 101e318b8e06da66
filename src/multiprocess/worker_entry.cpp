#include "multiprocess/worker_entry.h"

#include <cstdio>
#include <cstring>

namespace tesselo {

bool is_worker_invocation(int argc, char **argv)
{
    return argc > 1 && std::strcmp(argv[1], WORKER_MARKER) == 0;
}

int run_worker(int, char **)
{
    // Worker processes are started only by the process manager, which this build does not have yet.
    std::fputs("tesselo: worker processes are not available in this build\n", stderr);
    return 2;
}

} // namespace tesselo
