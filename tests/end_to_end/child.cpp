/*
 * Runs another program with its output and errors joined in one pipe, and reports what it printed
 * and how it ended. The constructor forks and goes through env, which drops inherited display
 * settings and applies leading NAME=VALUE words. finish reads to the end of the pipe before it
 * waits, since a child blocked on a full pipe would never exit.
 */
#include "child.hpp"

#include <support/card.hpp>

#include <csignal>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

Child::Child(std::vector<std::string> command) {
    command.insert(command.begin(), {"env", "-uDISPLAY", "-uWAYLAND_DISPLAY", "-uXDG_RUNTIME_DIR",
                                     "-uSDL_VIDEODRIVER", "-uHZCTL_SCRIPT"});
    std::vector<char*> argv(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i)
        argv[i] = command[i].data();

    int ends[2];
    // Close-on-exec keeps both ends out of other children. The copies made by dup2 do not inherit
    // the flag.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    m_process = fork();
    if (m_process < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (m_process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    // With this end still open here, reading would never reach the end of the output.
    close(ends[1]);
    m_output = ends[0];
}

Child::~Child() {
    if (m_process != 0) {
        kill(m_process, SIGTERM);
        waitpid(m_process, nullptr, 0);
    }
    close(m_output);
}

std::string Child::readLine() const {
    std::string line;
    for (char c = 0; read(m_output, &c, 1) == 1 && c != '\n';)
        line += c;
    return line;
}

Outcome Child::finish() {
    std::string output;
    for (char c = 0; read(m_output, &c, 1) == 1;)
        output += c;

    int status = 0;
    // Zeroing the id keeps the destructor from signalling a process that has already been reaped.
    waitpid(std::exchange(m_process, 0), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), output};
}

Outcome runScript(const std::string& script, std::vector<std::string> command) {
    writeFile("test.script", script);
    command.insert(command.begin(), "HZCTL_SCRIPT=test.script");
    return Child(std::move(command)).finish();
}
