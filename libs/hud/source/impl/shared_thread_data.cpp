#include <hud/impl/shared_thread_data.hpp>

#include <hud/overlay.hpp>

namespace hud::impl {

void hideOverlay(SharedThreadData& shData) {
    // A request that comes too late is dropped now, not held up until the overlay is open again.
    if (!shData.overlayOpen)
        return;

    const std::scoped_lock lock(shData.cycleMutex);
    if (shData.overlayOpen.exchange(false))
        Overlay::get()->hide();
}

} // namespace hud::impl
