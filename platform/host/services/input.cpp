/*
 * Plays back queued input as the controller and touch state that the program polls. Host functions
 * append to `queued`, `hidScanInput` moves one entry at a time into `current`, and the queries
 * read copies of `current` and `previous`. Queued input stays invisible to the queries until a
 * scan takes it.
 */
#include "service.hpp"

#include <deque>

namespace {

using host::Input;
using host::Locked;

constinit Service s_input;

struct Scans {
    std::deque<Input> queued;
    Input current = Input::holding(0);
    Input previous = current;
};

/// What the queries answer from: nothing at all while the service is closed.
Input scanned(Input Scans::*scan = &Scans::current) {
    return s_input.isOpen ? *Locked<Scans>().*scan : Input{};
}

} // namespace

namespace host {

void resetInput() {
    *Locked<Scans>() = {};
}

Input Input::holding(u64 keys) {
    Input input;
    input.controllers[CONTROLLER_HANDHELD] = {.connected = true, .keys = keys};
    return input;
}

Input Input::touching(u32 x, u32 y) {
    Input input = holding(0);
    input.touch = {.id = 0, .px = x, .py = y, .dx = 1, .dy = 1, .angle = 0};
    return input;
}

void queueInput(const Input& input) {
    Locked<Scans>()->queued.push_back(input);
}

// The empty scan in front makes the keys count as newly pressed even when the entry before held
// them.
void queueTap(const Input& input) {
    const Locked<Scans> scans;
    scans->queued.insert(scans->queued.end(), {Input::holding(0), input, Input::holding(0)});
}

bool allInputScanned() {
    return Locked<Scans>()->queued.empty();
}

} // namespace host

Result hidInitialize() {
    return s_input.open(__func__);
}

void hidExit() {
    s_input.close(__func__);
}

void hidScanInput() {
    if (s_input.admit(__func__) != 0)
        return;
    {
        const Locked<Scans> scans;
        // Done even with an empty queue: `current` then stays as it is and equals `previous`, so
        // held keys stop counting as newly pressed.
        scans->previous = scans->current;
        if (scans->queued.empty())
            return;
        scans->current = scans->queued.front();
        scans->queued.pop_front();
    }
    // Comes after the lock is released, because a `waitUntil` condition that calls
    // `allInputScanned` takes that lock while holding the one needed here.
    host::announceChange();
}

bool hidIsControllerConnected(HidControllerID id) {
    return scanned().controllers.at(id).connected;
}

u64 hidKeysDown(HidControllerID id) {
    // Holding 0x3 after 0x1 gives 0x2.
    return hidKeysHeld(id) & ~scanned(&Scans::previous).controllers.at(id).keys;
}

u64 hidKeysHeld(HidControllerID id) {
    return scanned().controllers.at(id).keys;
}

u32 hidTouchCount() {
    return scanned().touch ? 1 : 0;
}

void hidTouchRead(touchPosition* position, u32 index) {
    if (const std::optional<touchPosition> touch = scanned().touch; touch && index == 0)
        *position = *touch;
}

void hidJoystickRead(JoystickPosition* position, HidControllerID id, HidControllerJoystick stick) {
    const host::Controller controller = scanned().controllers.at(id);
    *position = stick == JOYSTICK_LEFT ? controller.leftStick : controller.rightStick;
}
