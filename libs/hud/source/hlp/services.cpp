#include <hud/hlp/services.hpp>

namespace hud::hlp {

void doWithSmSession(const std::function<void()>& f) {
    // If this fails, so does every service that `f` tries to open.
    smInitialize();
    f();
    smExit();
}

void require(Result result) {
    if (result != 0)
        fatalThrow(result);
}

} // namespace hud::hlp
