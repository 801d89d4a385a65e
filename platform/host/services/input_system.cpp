/*
 * Simulates the home and power buttons and the command that decides which processes receive input.
 * The program acquires an event that lives here and waits on it, while the host fires it with
 * `pressButton` and learns from `isWatched` whether a wait has begun. `serviceDispatchImpl` keeps
 * the set of forbidden process ids, which `receivesInput` consults.
 */
#include "events.hpp"
#include "service.hpp"

#include <set>
#include <span>

namespace {

using host::Button;
using host::Locked;

constexpr u32 kPermitInputCommand = 503;
constexpr std::size_t kPermitInputSize = 16;

constinit Service s_inputSystem;

class ButtonEvent final : public EventObject {
public:
    bool wait(u64 timeout) override {
        // Only the first wait since a reset announces itself, and it does so before blocking, so
        // the host can hold back a press until somebody waits.
        if (!watched.exchange(true))
            host::announceChange();
        return EventObject::wait(timeout);
    }

    std::atomic<bool> watched = false;
};

struct Buttons {
    ButtonEvent home;
    ButtonEvent power;
};

struct Permissions {
    std::set<u64> forbiddenProcesses;
};

ButtonEvent& eventOf(Button button) {
    auto& buttons = host::instance<Buttons>();
    return button == Button::Home ? buttons.home : buttons.power;
}

Result acquire(std::string_view call, Button button, Event* event) {
    if (const Result failure = s_inputSystem.admit(call))
        return failure;
    // The events last as long as the process, so this pointer stays valid across a reset.
    event->object = &eventOf(button);
    return 0;
}

u64 littleEndian(std::span<const u8> bytes) {
    u64 value = 0;
    // The bytes 0x01 0x02 give 0x0201.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        value |= u64{bytes[i]} << 8 * i;
    return value;
}

} // namespace

namespace host {

void resetInputSystem() {
    for (const Button button : {Button::Home, Button::Power}) {
        eventOf(button).clear();
        eventOf(button).watched = false;
    }
    *Locked<Permissions>() = {};
}

void pressButton(Button button) {
    eventOf(button).fire();
}

bool isWatched(Button button) {
    return eventOf(button).watched;
}

bool receivesInput(u64 programId) {
    const std::optional<u64> processId = processIdOf(programId);
    // A program that is not running counts as receiving input. The ban hangs on the process id, so
    // a program started anew under a fresh id is free of it.
    return !processId || !Locked<Permissions>()->forbiddenProcesses.contains(*processId);
}

} // namespace host

Result hidsysInitialize() {
    return s_inputSystem.open(__func__);
}

void hidsysExit() {
    s_inputSystem.close(__func__);
}

Service* hidsysGetServiceSession() {
    host::report(__func__);
    return &s_inputSystem;
}

Result hidsysAcquireHomeButtonEventHandle(Event* event) {
    return acquire(__func__, Button::Home, event);
}

Result hidsysAcquireSleepButtonEventHandle(Event* event) {
    return acquire(__func__, Button::Power, event);
}

// No other service hands out its session, and this one knows a single command.
Result serviceDispatchImpl(Service* session, u32 command, const void* request, std::size_t size) {
    if (session != &s_inputSystem || command != kPermitInputCommand || size != kPermitInputSize)
        return host::kInvalidArgument;

    const std::span bytes(static_cast<const u8*>(request), size);
    // Read together with its seven bytes of padding, which have to be zero.
    const u64 permitInput = littleEndian(bytes.first(8));
    const u64 processId = littleEndian(bytes.last(8));
    if (const Result failure = session->admit(__func__, {command, permitInput, processId}))
        return failure;
    // A nonzero padding byte lands above bit 7 and makes the value exceed 1, so this one test
    // covers both the flag and the padding.
    if (permitInput > 1)
        return host::kInvalidArgument;

    if (permitInput)
        Locked<Permissions>()->forbiddenProcesses.erase(processId);
    else
        Locked<Permissions>()->forbiddenProcesses.insert(processId);
    host::announceChange();
    return 0;
}
