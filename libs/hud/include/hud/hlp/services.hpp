#pragma once

#include <switch.h>

#include <functional>

namespace hud::hlp {

/// Runs `f` inside a service-manager session, in which it can open services.
void doWithSmSession(const std::function<void()>& f);

/// Ends the process with `result` unless it is success.
void require(Result result);

} // namespace hud::hlp
