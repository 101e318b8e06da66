/*
 * Passes the level it is given straight to set_root_level, keeping no copy.
 */
#include "player/managers/log_manager.h"

namespace tesselo {

LogManager::LogManager(Context &context, QWidget *parent)
    : ManagerBase(context, parent)
{}

void LogManager::set_log_level(int level)
{
    set_root_level(level);
}

} // namespace tesselo
