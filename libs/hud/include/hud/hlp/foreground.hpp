#pragma once

#include <switch.h>

namespace hud::hlp {

/// Permits or forbids the process `aruid` to receive input.
Result hidsysEnableAppletToGetInput(bool enable, u64 aruid);

/// Takes the input away from the system applets and the running application, or gives it back.
void requestForeground(bool enabled);

} // namespace hud::hlp
