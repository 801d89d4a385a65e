#pragma once

#include <hud/impl/launch_flags.hpp>
#include <hud/impl/shared_thread_data.hpp>
#include <hud/overlay.hpp>

#include <array>
#include <memory>

namespace hud::impl {

/// All of `hud::loop` that does not depend on its template arguments.
class MainLoop {
public:
    /// Starts the framework's threads; `run` must follow, to end them.
    explicit MainLoop(ThreadFunc inputPoller);

    /// Starts `overlay`, runs open cycles until it asks to close, and tears everything down.
    void run(std::unique_ptr<Overlay> overlay, LaunchFlags launchFlags, int argc, char** argv);

private:
    void beginCycle(Overlay& overlay);
    void dropEarlyPresses();
    void dispatchInput(Overlay& overlay);
    void endCycle(Overlay& overlay);
    void joinThreads();

    SharedThreadData m_shData;
    std::array<Thread, 3> m_threads{}; ///< The input poller, the HOME watcher, the power watcher.
};

} // namespace hud::impl
