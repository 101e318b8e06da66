#pragma once
// Hands out video frames of the configured output driver, owns the process manager of the
// worker-process drivers, and carries log levels and crashes of the driver machinery.

#include "player/manager_base.h"
#include "widgets/video_frame.h"

#include <memory>
#include <set>
#include <vector>

namespace tesselo {

class ProcessManager;

class VideoDriverManager final : public ManagerBase
{
    Q_OBJECT
public:
    VideoDriverManager(Context &context, QWidget *parent);
    ~VideoDriverManager() override;

    // The factory of the chosen driver; new blocks read it through the context. Reading has no
    // effect: frames of worker drivers get their player from the process manager current when
    // they are made, which the first such frame starts.
    VideoFrameFactory video_driver() const { return m_factory; }
    ProcessManager *process_manager() const { return m_process_manager.get(); }
    // Retired process managers whose workers have not all ended yet.
    int retiring_count() const { return int(m_retiring.size()); }

public Q_SLOTS:
    // Retires the process manager without waiting (after a reload closed its blocks) and
    // chooses the driver again: the next frame starts a new process manager with the current
    // settings, and the old one ends by itself once the players it still serves (blocks added
    // meanwhile) are released.
    void cleanup();
    void set_log_level(int level);
    void set_log_level_vlc(int level);
    // A failure of the driver machinery ends in the crash dialog.
    void crash(const QString &text);
    // Starts the workers that `videos` plain videos (no options of their own) will play in,
    // ahead of their blocks; nothing for a driver without workers.
    void prestart(int videos);

Q_SIGNALS:
    // Something the user can fix, such as engine options libVLC refuses.
    void warning(const QString &text);

private:
    // Reads the driver setting once, when the manager is made and at each reload (the only
    // way a changed driver takes effect), and makes its factory.
    void choose_driver();
    ProcessManager *current_process_manager();
    CommandMap commands() override;

    VideoFrameFactory m_factory;
    bool m_uses_workers = false;
    // The worker class of the chosen driver, for the next process manager.
    QString m_worker_kind;
    // A driver replaced by another is named in a warning the user sees, once per run.
    void tell_once(const QString &log_text, const QString &text);
    std::set<QString> m_told;
    bool m_in_process = false;
    std::unique_ptr<ProcessManager> m_process_manager;
    std::vector<std::unique_ptr<ProcessManager>> m_retiring;
};

} // namespace tesselo
