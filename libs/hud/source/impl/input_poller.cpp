#include <hud/impl/input_poller.hpp>

#include <hud/cfg.hpp>
#include <hud/impl/overlay_settings.hpp>

namespace hud::impl {

namespace {

constexpr s64 kPollIntervalNs = 20'000'000;

/// Merges the keys of all controllers: it does not matter which one a key came from.
void publishScan(SharedThreadData& shData) {
    shData.keysDown = 0;
    shData.keysHeld = 0;
    for (u32 number = CONTROLLER_PLAYER_1; number <= CONTROLLER_HANDHELD; ++number) {
        if (const auto id = static_cast<HidControllerID>(number); hidIsControllerConnected(id)) {
            shData.keysDown |= hidKeysDown(id);
            shData.keysHeld |= hidKeysHeld(id);
        }
    }
    shData.keysDownPending |= shData.keysDown;

    shData.touchPos = {};
    if (hidTouchCount() != 0)
        hidTouchRead(&shData.touchPos, 0);

    hidJoystickRead(&shData.joyStickPosLeft, CONTROLLER_HANDHELD, JOYSTICK_LEFT);
    hidJoystickRead(&shData.joyStickPosRight, CONTROLLER_HANDHELD, JOYSTICK_RIGHT);
}

/// True only in the pass that completes the combination, so holding it does not repeat.
bool comboPressed(const SharedThreadData& shData) {
    return (shData.launchCombo & ~shData.keysHeld) == 0 &&
           (shData.launchCombo & shData.keysDown) != 0;
}

void openOrHide(SharedThreadData& shData) {
    // Tested first: until the overlay has opened, the main thread may be storing `hud::cfg`.
    if (!shData.overlayOpen) {
        if (comboPressed(shData))
            eventFire(&shData.comboEvent);
    } else if (comboPressed(shData) || shData.touchPos.px >= cfg::FramebufferWidth) {
        hideOverlay(shData);
    }
}

} // namespace

void pollInput(SharedThreadData& shData) {
    parseOverlaySettings(shData.launchCombo);

    // Keys that are held already must not count as presses in the first pass.
    hidScanInput();

    while (shData.running) {
        hidScanInput();
        {
            const std::scoped_lock lock(shData.dataMutex);
            publishScan(shData);
            openOrHide(shData);
        }
        svcSleepThread(kPollIntervalNs);
    }
}

} // namespace hud::impl
