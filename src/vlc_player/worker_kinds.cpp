/*
 * Pairs the KIND string of each libVLC player process with a factory for its worker; building the
 * table starts no player, since a worker is constructed only when its factory is called.
 */
#include "vlc_player/worker_kinds.h"

#include "vlc_player/player_process_hw.h"
#include "vlc_player/player_process_sw.h"

namespace tesselo {

WorkerKinds vlc_worker_kinds()
{
    return {
        {QString::fromLatin1(InstanceProcessVLCHW::KIND),
         [](ChannelPair pipe, const WorkerStart &start) -> std::unique_ptr<InstanceProcessWorker> {
             // The channel pair is taken by value and moved on, so this call's ends go to the new
             // worker.
             return std::make_unique<InstanceProcessVLCHW>(std::move(pipe), start);
         }},
        {QString::fromLatin1(InstanceProcessVLCSW::KIND),
         [](ChannelPair pipe, const WorkerStart &start) -> std::unique_ptr<InstanceProcessWorker> {
             return std::make_unique<InstanceProcessVLCSW>(std::move(pipe), start);
         }},
    };
}

} // namespace tesselo
