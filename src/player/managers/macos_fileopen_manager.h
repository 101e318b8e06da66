#pragma once
// macOS hands files opened in the Finder (or by `open`) to the running copy as file-open events:
// this copy takes them, or starts a copy of its own for them when one window per file is wanted.

#include "player/manager_base.h"

#include <QStringList>

namespace tesselo {

class MacOSFileOpenManager final : public ManagerBase
{
    Q_OBJECT
public:
    MacOSFileOpenManager(Context &context, QWidget *parent);

    EventMap event_map() override;

Q_SIGNALS:
    void file_opened(const QStringList &files);

private:
    void handle_macos_fileopen(QEvent *event);
};

} // namespace tesselo
