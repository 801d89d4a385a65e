#include <hud/impl/main_loop.hpp>

#include <hud/hlp/foreground.hpp>
#include <hud/hlp/services.hpp>
#include <hud/hlp/strings.hpp>
#include <hud/impl/button_watchers.hpp>
#include <hud/impl/overlay_settings.hpp>

#include <algorithm>

namespace hud::impl {

namespace {

constexpr std::size_t kThreadStackSize = 0x1000;
constexpr int kThreadPriority = 0x2C;
constexpr int kDefaultCore = -2;

bool isSkipCombo(const char* argument) {
    return hlp::equalsIgnoringCase(argument, "--skipCombo");
}

} // namespace

MainLoop::MainLoop(ThreadFunc inputPoller) {
    m_shData.running = true;
    m_shData.launchCombo = kDefaultLaunchCombo;

    // The poller may fire this in its first pass, so it has to exist before the threads do.
    hlp::require(eventCreate(&m_shData.comboEvent, /*autoclear=*/false));

    const std::array functions = {inputPoller, homeButtonDetector, powerButtonDetector};
    for (std::size_t i = 0; i < m_threads.size(); ++i)
        hlp::require(threadCreate(&m_threads[i], functions[i], &m_shData, nullptr, kThreadStackSize,
                                  kThreadPriority, kDefaultCore));
    for (Thread& thread : m_threads)
        hlp::require(threadStart(&thread));
}

void MainLoop::run(std::unique_ptr<Overlay> overlay, LaunchFlags launchFlags, int argc,
                   char** argv) {
    Overlay::s_overlayInstance = overlay.get();
    overlay->m_closeOnExit = contains(launchFlags, LaunchFlags::CloseOnExit);
    hlp::doWithSmSession([&] { overlay->initServices(); });
    overlay->initScreen();
    overlay->changeTo(overlay->loadInitialGui());

    if (std::any_of(argv, argv + argc, isSkipCombo)) {
        eventFire(&m_shData.comboEvent);
        overlay->disableNextAnimation();
    }

    while (m_shData.running) {
        eventWait(&m_shData.comboEvent, UINT64_MAX);
        eventClear(&m_shData.comboEvent);

        beginCycle(*overlay);
        overlay->clearScreen();
        dropEarlyPresses();
        do {
            overlay->loop();
            dispatchInput(*overlay);
        } while (!overlay->shouldHide() && !overlay->shouldClose());
        overlay->clearScreen();
        endCycle(*overlay);
    }

    joinThreads();
    overlay->exitScreen();
    overlay->exitServices();
    overlay.reset();
    Overlay::s_overlayInstance = nullptr;
}

void MainLoop::beginCycle(Overlay& overlay) {
    const std::scoped_lock lock(m_shData.cycleMutex);
    m_shData.overlayOpen = true;
    hlp::requestForeground(true);
    overlay.show();
}

/// What was pressed before the panel showed was not meant for it, and there may be no fade-in to
/// drop it.
void MainLoop::dropEarlyPresses() {
    const std::scoped_lock lock(m_shData.dataMutex);
    m_shData.keysDownPending = 0;
}

void MainLoop::dispatchInput(Overlay& overlay) {
    const std::scoped_lock lock(m_shData.dataMutex);
    // On the last frame of a fade-out the fade is over, but the user can't see the screen any more.
    if (!overlay.fadeAnimationPlaying() && !overlay.shouldHide())
        overlay.handleInput(m_shData.keysDownPending, m_shData.keysHeld, m_shData.touchPos,
                            m_shData.joyStickPosLeft, m_shData.joyStickPosRight);
    m_shData.keysDownPending = 0;
}

void MainLoop::endCycle(Overlay& overlay) {
    // `cycleMutex` waits for an `onHide` that may yet ask to close. `dataMutex` holds the poller
    // back, so that a combination pressed once the game has its input again is not cleared below.
    const std::scoped_lock lock(m_shData.dataMutex, m_shData.cycleMutex);
    if (overlay.shouldClose())
        m_shData.running = false;

    overlay.resetFlags();
    hlp::requestForeground(false);
    m_shData.overlayOpen = false;
    eventClear(&m_shData.comboEvent);
}

void MainLoop::joinThreads() {
    for (Thread& thread : m_threads) {
        threadWaitForExit(&thread);
        threadClose(&thread);
    }
    eventClose(&m_shData.homeButtonPressEvent);
    eventClose(&m_shData.powerButtonPressEvent);
    eventClose(&m_shData.comboEvent);
}

} // namespace hud::impl
