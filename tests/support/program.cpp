#include "program.hpp"

#include <cstdio>
#include <cstdlib>

int runProgram(Main main, std::vector<std::string> arguments) {
    std::vector<char*> argv(arguments.size() + 1);
    for (std::size_t i = 0; i < arguments.size(); ++i)
        argv[i] = arguments[i].data();

    __appInit();
    const int status = main(static_cast<int>(arguments.size()), argv.data());
    __appExit();
    return status;
}

Program::Program(Main main, std::vector<std::string> arguments)
    : m_thread([this, main, copy = std::move(arguments)] {
          runProgram(main, copy);
          m_ended = true;
          host::announceChange();
      }) {}

void Program::tap(const host::Input& input) const {
    host::queueTap(input);
    await("the input scan", [this] { return host::allInputScanned() || ended(); });
}

void await(const char* what, const std::function<bool()>& condition) {
    if (!host::waitUntil(condition)) {
        std::fprintf(stderr, "gave up waiting for %s\n", what);
        std::abort();
    }
}

bool overlayHasInput() {
    return !host::receivesInput(host::kHomeMenuId);
}

void awaitOpen() {
    await("the overlay to open", overlayHasInput);
}

void awaitClosed() {
    await("the overlay to close", [] { return !overlayHasInput(); });
}

void awaitFrames(u64 count) {
    const u64 target = host::framesPresented() + count;
    await("frames", [=] { return host::framesPresented() >= target; });
}

void pressWatched(host::Button button) {
    await("the button's watcher", [=] { return host::isWatched(button); });
    host::pressButton(button);
}
