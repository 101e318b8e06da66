#pragma once
// A worker process that hosts one libVLC instance, made from the worker's option list, for the
// players of one driver kind.

#include "multiprocess/instance_process.h"
#include "vlc_player/instance.h"

namespace tesselo {

class InstanceProcessVLC : public InstanceProcessWorker
{
public:
    InstanceProcessVLC(ChannelPair pipe, const WorkerStart &start);
    ~InstanceProcessVLC() override;
    void set_log_level_vlc(int level) override;

protected:
    void init_instance() override;
    void cleanup_instance() override;
    libvlc_instance_t *vlc_instance() const { return m_vlc.vlc_instance(); }

private:
    InstanceVLC m_vlc;
};

} // namespace tesselo
