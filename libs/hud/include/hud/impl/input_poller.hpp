#pragma once

#include <hud/impl/launch_flags.hpp>
#include <hud/impl/shared_thread_data.hpp>

namespace hud::impl {

/// Until the process stops: scans the input, publishes it for the main thread, and opens and hides
/// the overlay on the launch combination.
void pollInput(SharedThreadData& shData);

/// The poller's thread function; `args` points to the `SharedThreadData`.
template <LaunchFlags launchFlags>
void hidInputPoller(void* args) {
    pollInput(*static_cast<SharedThreadData*>(args));
}

} // namespace hud::impl
