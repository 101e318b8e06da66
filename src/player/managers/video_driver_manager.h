#pragma once
// Hands out video frames of the configured output driver, owns the process manager of the
// worker-process drivers, and carries log levels and crashes of the driver machinery.

#include "player/manager_base.h"
#include "widgets/video_frame.h"

#include <memory>

namespace tesselo {

class ProcessManager;

class VideoDriverManager final : public ManagerBase
{
    Q_OBJECT
public:
    VideoDriverManager(Context &context, QWidget *parent);
    ~VideoDriverManager() override;

    // A factory for the driver configured now; new blocks read it through the context.
    VideoFrameFactory video_driver();
    ProcessManager *process_manager() const { return m_process_manager.get(); }

public Q_SLOTS:
    // Waits for the workers to end and forgets the process manager (after every block closed).
    void cleanup();
    void set_log_level(int level);
    void set_log_level_vlc(int level);
    // A failure of the driver machinery ends in the crash dialog.
    void crash(const QString &text);

private:
    std::unique_ptr<ProcessManager> m_process_manager;
};

} // namespace tesselo
