#pragma once

#include <switch.h>

namespace hud {

/// Where the focus is asked to move; `None` asks for a screen's initial focus.
enum class FocusDirection : s32 { None, Up, Down, Left, Right };

} // namespace hud
