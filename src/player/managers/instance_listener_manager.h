#pragma once
// Opens the command lines that later starts hand over: the single-instance listener runs from
// the window's construction to its closing.

#include "player/manager_base.h"

#include <QStringList>

namespace tesselo {

class Listener;

class InstanceListenerManager final : public ManagerBase
{
    Q_OBJECT
public:
    InstanceListenerManager(Context &context, QWidget *parent);

public Q_SLOTS:
    void cleanup();

Q_SIGNALS:
    void files_opened(const QStringList &files);

private:
    Listener *m_listener;
};

} // namespace tesselo
