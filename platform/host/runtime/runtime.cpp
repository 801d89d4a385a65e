#include "runtime.hpp"

#include <host/console.hpp>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace host {

namespace {

constinit std::atomic<bool> s_booted = false;
constinit std::atomic<bool> s_ended = false;
constinit std::thread* s_operator = nullptr;

void operateConsole() {
    if (const char* script = std::getenv("HZCTL_SCRIPT"); script && *script)
        playScript(script);
    else
        runWindow();

    if (!programEnded())
        switchOff(EXIT_SUCCESS);
}

void endProgram() {
    __appExit();
    s_ended = true;
    announceChange();

    // A script may have more to do. Afterwards `exit` goes on, with the program's own status.
    s_operator->join();
    delete s_operator;
}

// The earliest priority that a program may use puts this ahead of every static constructor. Exit
// handlers run in reverse, so `endProgram` follows every static destructor.
[[gnu::constructor(101)]] void startProgram() {
    s_operator = new std::thread(operateConsole);
    s_booted.wait(false);
    __appInit();
    std::atexit(endProgram);
}

} // namespace

void boot() {
    s_booted = true;
    s_booted.notify_all();
}

bool programEnded() {
    return s_ended;
}

void switchOff(int status) {
    std::fflush(stdout);
    std::_Exit(status);
}

} // namespace host
