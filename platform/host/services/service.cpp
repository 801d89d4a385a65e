/*
 * Carries what the simulated services share: the call observer, the count of service-manager
 * sessions, and the signal by which one thread waits for another's changes. A service opens only
 * while a session exists, but stays open after `smExit` until it is closed itself.
 */
#include "service.hpp"

#include <condition_variable>

namespace {

struct Changes {
    std::mutex mutex;
    std::condition_variable announced;
};

constinit std::atomic<host::CallObserver*> s_observer = nullptr;
constinit std::atomic<int> s_sessions = 0;
constinit Service s_settings;

} // namespace

namespace host {

void reset() {
    resetDisplay();
    resetInput();
    resetInputSystem();
    resetProcesses();
}

bool waitUntil(const std::function<bool()>& condition) {
    auto& changes = instance<Changes>();
    std::unique_lock lock(changes.mutex);
    // The condition runs with this mutex held, so it must not announce a change itself.
    return changes.announced.wait_for(lock, kPatience, condition);
}

void announceChange() {
    auto& changes = instance<Changes>();
    // Guards no data. Without it, a change could fall between a waiter's check of its condition
    // and its going to sleep, and the wake-up would be lost.
    const std::scoped_lock lock(changes.mutex);
    changes.announced.notify_all();
}

void observeCalls(CallObserver* observer) {
    s_observer = observer;
}

Result report(std::string_view call, Arguments arguments) {
    CallObserver* observer = s_observer;
    return observer ? observer->onCall(call, arguments) : 0;
}

} // namespace host

Result Service::open(std::string_view call) {
    if (const Result failure = host::report(call))
        return failure;
    if (s_sessions == 0)
        return host::kNoSession;
    isOpen = true;
    return 0;
}

void Service::close(std::string_view call) {
    host::report(call);
    isOpen = false;
}

Result Service::admit(std::string_view call, host::Arguments arguments) const {
    if (const Result failure = host::report(call, arguments))
        return failure;
    return isOpen ? 0 : host::kNotOpen;
}

Result smInitialize() {
    if (const Result failure = host::report(__func__))
        return failure;
    ++s_sessions;
    return 0;
}

void smExit() {
    host::report(__func__);
    // A surplus exit must not take the count below zero, because `open` refuses only at exactly
    // zero.
    if (s_sessions > 0)
        --s_sessions;
}

Result setsysInitialize() {
    return s_settings.open(__func__);
}

void setsysExit() {
    s_settings.close(__func__);
}
