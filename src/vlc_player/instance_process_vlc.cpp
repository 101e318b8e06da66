/*
 * Wires a worker process to one InstanceVLC: the start record supplies its log level and options,
 * and the overridden init and cleanup hooks create and release the libVLC instance.
 */
#include "vlc_player/instance_process_vlc.h"

#include "utils/libvlc.h"

namespace tesselo {

InstanceProcessVLC::InstanceProcessVLC(ChannelPair pipe, const WorkerStart &start)
    : InstanceProcessWorker(std::move(pipe), start)
    , m_vlc(start.log_level_vlc, start.options)
{}

InstanceProcessVLC::~InstanceProcessVLC() = default;

void InstanceProcessVLC::set_log_level_vlc(int level)
{
    m_vlc.set_log_level_vlc(level);
}

void InstanceProcessVLC::init_instance()
{
    init_vlc();
    m_vlc.init_instance();
}

void InstanceProcessVLC::cleanup_instance()
{
    m_vlc.cleanup_instance();
}

} // namespace tesselo
