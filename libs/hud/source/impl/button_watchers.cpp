#include <hud/impl/button_watchers.hpp>

#include <hud/impl/shared_thread_data.hpp>

namespace hud::impl {

namespace {

/// Only bounds how late a watcher notices that the process stops.
constexpr u64 kWaitTimeoutNs = 100'000'000;

void watchButton(SharedThreadData& shData, Event& event, Result (*acquire)(Event*)) {
    // Without the event every wait would fail at once, and the thread would spin.
    if (acquire(&event) != 0)
        return;

    // A press from before the process started is not meant for it.
    eventClear(&event);

    while (shData.running) {
        if (eventWait(&event, kWaitTimeoutNs) == 0) {
            eventClear(&event);
            hideOverlay(shData);
        }
    }
}

} // namespace

void homeButtonDetector(void* args) {
    auto& shData = *static_cast<SharedThreadData*>(args);
    watchButton(shData, shData.homeButtonPressEvent, hidsysAcquireHomeButtonEventHandle);
}

void powerButtonDetector(void* args) {
    auto& shData = *static_cast<SharedThreadData*>(args);
    watchButton(shData, shData.powerButtonPressEvent, hidsysAcquireSleepButtonEventHandle);
}

} // namespace hud::impl
