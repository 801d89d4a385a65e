#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

inline const std::string kOverlay = BUILD_FOLDER "/hzctl-Overlay";

struct Outcome {
    int status;         ///< Negative: the signal that killed the process.
    std::string output; ///< Standard output and standard error together.
};

/// Another process, without a display unless it is given one. It does not outlive this object.
class Child {
public:
    /// `command` may begin with settings of the environment, as NAME=VALUE.
    explicit Child(std::vector<std::string> command);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    /// Waits for the next line of its output, and returns it without the line feed.
    std::string readLine() const;
    /// Waits for it to end.
    Outcome finish();

private:
    pid_t m_process = 0;
    int m_output = -1;
};

/// Runs `command` by a script that is written to "test.script" in the current folder.
Outcome runScript(const std::string& script,
                  std::vector<std::string> command = {kOverlay, "--skipCombo"});
