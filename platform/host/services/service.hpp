// What the host's services have in common.
#pragma once

#include <host/console.hpp>

#include <atomic>
#include <mutex>
#include <string_view>

namespace host {

inline constexpr Result kNoSession = 0x101;
inline constexpr Result kNotOpen = 0x102;
inline constexpr Result kInvalidArgument = 0x103;
inline constexpr Result kNotFound = 0x104;
inline constexpr Result kTimedOut = 0x105;
inline constexpr Result kRefused = 0x106;

/// Shows a call to the observer and returns the failure that it asks for, if any.
Result report(std::string_view call, Arguments arguments = {});

/// The one `T` of the console. The console is up before the program's static constructors and
/// still there after its static destructors, so it is made on first use and never destroyed.
template <typename T>
T& instance() {
    static T& object = *new T;
    return object;
}

/// Access to the one `State` of the console, which stays locked while this handle lives.
template <typename State>
class Locked {
public:
    State& operator*() const { return instance<State>(); }
    State* operator->() const { return &instance<State>(); }

private:
    static inline constinit std::mutex s_mutex;
    std::scoped_lock<std::mutex> m_lock{s_mutex};
};

// The shares that the services have in `reset`.
void resetDisplay();
void resetInput();
void resetInputSystem();
void resetProcesses();

} // namespace host

/// The program's connection to one service. Each operation reports the call that it serves.
struct Service {
    Result open(std::string_view call);
    void close(std::string_view call);
    /// 0 when the call may go ahead.
    Result admit(std::string_view call, host::Arguments arguments = {}) const;

    std::atomic<bool> isOpen = false;
};
