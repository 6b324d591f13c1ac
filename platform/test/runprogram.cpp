/*
 * Spawns the program through PATH with this process's environment and waits for it. Only a normal
 * exit with status 0 is success; a signal or a failed spawn gives false.
 */
#include "platform/test/runprogram.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

bool AfxTestRunProgram(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 && waitpid(pid, &status, 0) == pid
        && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
