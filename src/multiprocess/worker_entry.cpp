#include "multiprocess/worker_entry.h"

#include "multiprocess/instance_process.h"
#include "params/env.h"
#include "utils/logging.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

namespace tesselo {

bool is_worker_invocation(int argc, char **argv)
{
    return argc > 1 && std::strcmp(argv[1], WORKER_MARKER) == 0;
}

int run_worker(int argc, char **argv, const WorkerKinds &kinds)
{
    // Ctrl+C in a terminal reaches every process of the group; the main process ends its
    // workers itself. Setting SIG_IGN also drops an interrupt that arrived while it was blocked.
    ::signal(SIGINT, SIG_IGN);
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    ::pthread_sigmask(SIG_UNBLOCK, &interrupt, nullptr);
    // A worker never outlives the main process, whatever way that one ends.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc < 3 || ::getppid() != pid_t(std::atol(argv[2])))
        return 0;

    QCoreApplication::setApplicationName(app::NAME);
    QCoreApplication::setOrganizationName(app::ORGANIZATION);
    QCoreApplication::setApplicationVersion(app::VERSION);

    const ChannelEnd loop = ChannelEnd::adopt(CHILD_CHANNEL_FD);
    loop.wait_readable();
    auto message = MessageReader::parse(loop.receive());
    std::tuple<WorkerStart> init;
    if (!message || message->name() != WorkerStartMessages::init_worker.name() ||
        !decode_arguments(*message, init)) {
        std::fputs("tesselo: a worker process got no valid start message\n", stderr);
        return 2;
    }
    const WorkerStart &start = std::get<0>(init);

    child_process_config(::dup(start.log.fd()), start.log_level);
    // The lifeline's only writer is the main process: end of file means it is gone.
    std::thread([lifeline = start.lifeline] {
        char c;
        ssize_t n;
        while ((n = ::read(lifeline.fd(), &c, 1)) > 0 || (n < 0 && errno == EINTR)) {
        }
        ::_exit(0);
    }).detach();

    const auto kind = kinds.find(start.kind);
    if (kind == kinds.end()) {
        Logger(QStringLiteral("InstanceProcess"))
            .critical(QStringLiteral("Unknown worker class %1").arg(start.kind));
        return 2;
    }
    const std::unique_ptr<InstanceProcessWorker> worker = kind->second({loop, start.post}, start);
    return worker->run();
}

} // namespace tesselo
