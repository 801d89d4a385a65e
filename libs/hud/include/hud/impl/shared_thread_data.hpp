#pragma once

#include <switch.h>

#include <atomic>
#include <mutex>

namespace hud::impl {

/// What the main thread shares with the input poller and the two button watchers.
struct SharedThreadData {
    std::atomic<bool> running = false;

    Event comboEvent{}; ///< A request to open the overlay.
    Event homeButtonPressEvent{};
    Event powerButtonPressEvent{};

    u64 launchCombo = 0; ///< The poller's alone, once that runs.

    /// An open cycle runs and no thread has hidden the overlay yet.
    std::atomic<bool> overlayOpen = false;

    /// Held while an open cycle begins, while it ends, and for a whole hide. So `onHide` always
    /// comes after its cycle's `onShow`, and has returned before that cycle is over.
    std::mutex cycleMutex;

    /// Guards the input below. Never wait for it while holding `cycleMutex`.
    std::mutex dataMutex;
    u64 keysDown = 0;
    u64 keysDownPending = 0; ///< Every press since the last frame.
    u64 keysHeld = 0;
    touchPosition touchPos{};
    JoystickPosition joyStickPosLeft{};
    JoystickPosition joyStickPosRight{};
};

/// Hides the overlay if it is open. Of several threads that ask at once, one does it.
void hideOverlay(SharedThreadData& shData);

} // namespace hud::impl
