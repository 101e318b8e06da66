#pragma once
// Applies a new log level to this process's root logger.

#include "player/manager_base.h"

namespace tesselo {

class LogManager final : public ManagerBase
{
    Q_OBJECT
public:
    LogManager(Context &context, QWidget *parent);

public Q_SLOTS:
    void set_log_level(int level);
};

} // namespace tesselo
