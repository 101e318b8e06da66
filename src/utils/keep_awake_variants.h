#pragma once
// The keep-awake variant of each system, defined in that system's file.

#include "utils/keep_awake.h"

namespace tesselo {

std::unique_ptr<KeepAwake> make_keep_awake_linux(KeepAwake::WindowId window_id);
std::unique_ptr<KeepAwake> make_keep_awake_windows();
std::unique_ptr<KeepAwake> make_keep_awake_macos();

} // namespace tesselo
