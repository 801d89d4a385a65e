#pragma once

namespace hud::impl {

// Thread functions that hide the overlay when their button is pressed; `args` points to the
// `SharedThreadData`.
void homeButtonDetector(void* args);
void powerButtonDetector(void* args);

} // namespace hud::impl
