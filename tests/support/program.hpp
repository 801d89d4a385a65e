// Runs an overlay program inside the test's own process, and works the console around it.
#pragma once

#include <host/console.hpp>

#include <atomic>
#include <thread>

inline constexpr u64 kCombo = KEY_L | KEY_DDOWN | KEY_RSTICK;

using Main = int (*)(int argc, char** argv);

/// The application's `main`, which the build renames for the tests and the benchmark.
int hzctlMain(int argc, char** argv);

/// Runs `main` between `__appInit` and `__appExit`, on the calling thread.
int runProgram(Main main, std::vector<std::string> arguments);

/// `runProgram` on a thread of its own. The program has to end before this is destroyed.
class Program {
public:
    Program(Main main, std::vector<std::string> arguments);

    bool ended() const { return m_ended; }
    /// Returns once the release has been scanned, or the program has ended.
    void tap(const host::Input& input) const;
    void press(u64 keys) const { tap(host::Input::holding(keys)); }

private:
    std::atomic<bool> m_ended = false;
    std::jthread m_thread;
};

/// Waits for `condition`. Giving up ends the process, since threads that are stuck can't be joined.
void await(const char* what, const std::function<bool()>& condition);

bool overlayHasInput();
void awaitOpen();
void awaitClosed();
void awaitFrames(u64 count);
/// Waits until the program watches the button, so that the press counts.
void pressWatched(host::Button button);
