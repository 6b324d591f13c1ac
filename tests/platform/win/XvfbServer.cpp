/*
 * Starts Xvfb with -displayfd, so the server writes the display number it chose, ended by a
 * newline, into a pipe. StopXvfb ends it and reaps it.
 */
#include "XvfbServer.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

pid_t StartXvfb(std::string& display)
{
    int fds[2];
    if (pipe(fds) != 0)
        return 0;
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", nullptr};
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Checks that the parent is still alive after PR_SET_PDEATHSIG, since a parent that died
        // before the call would leave the server running.
        if (getppid() == parent)
            execvp(argv[0], const_cast<char**>(argv));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (pid <= 0)
        return 0;
    // The parent closed its write end, so if Xvfb could not start the read reaches end of file
    // with no number; the child is then reaped and 0 returned.
    if (number.empty()) {
        waitpid(pid, nullptr, 0);
        return 0;
    }
    display = ":" + number;
    return pid;
}

void StopXvfb(pid_t xvfb)
{
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
}
