#pragma once

#include <hud/impl/input_poller.hpp>
#include <hud/impl/launch_flags.hpp>
#include <hud/impl/main_loop.hpp>
#include <hud/overlay.hpp>

#include <concepts>
#include <memory>

namespace hud {

/// The whole life of an overlay process: `main` returns what this returns, which is always 0.
/// The argument "--skipCombo" opens the overlay at once.
template <std::derived_from<Overlay> TOverlay, impl::LaunchFlags launchFlags>
int loop(int argc, char** argv) {
    impl::MainLoop mainLoop(impl::hidInputPoller<launchFlags>);
    mainLoop.run(std::make_unique<TOverlay>(), launchFlags, argc, argv);
    return 0;
}

} // namespace hud
