// The life of the program on the console, and the two ways of working the console meanwhile.
#pragma once

#include <string>

namespace host {

/// The exit status when the console can't be worked as asked.
inline constexpr int kStatusUnworkable = 2;

/// Lets the program start.
void boot();
/// True once `__appExit` has returned.
bool programEnded();
/// Cuts the power: the program gets no chance to finish anything.
[[noreturn]] void switchOff(int status);

// One of these runs on a thread of its own. It sets the console up and calls `boot`; when it
// returns while the program still runs, the console is switched off.
void playScript(const std::string& path);
void runWindow();

} // namespace host
