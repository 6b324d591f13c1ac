/*
 * Starts another program of the suite. AfxLaunchProgram lets the hook set by AfxSetLaunchHook take
 * the launch first and falls back to AfxStartProcess. With nWatchMs > 0, StartWatched forks a
 * middle process that forks the program and watches it, so a failure within the watch comes back
 * as false; otherwise QProcess starts it detached, and the result says only whether it started.
 * Either way the program reads stdin from the null device.
 */
#include "platform/sys/afxlaunch_p.h"

#include "platform/core/afxpath.h"
#include "platform/sys/afxruntimefolder_p.h"

#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Poll step of the watch: with nWatchMs 25 the child is checked at 0, 10 and 20 ms, so the watch
// lasts 30 ms.
const int kWatchTickMs = 10;

AfxLaunchHook& Hook()
{
    static AfxLaunchHook hook;
    return hook;
}

// The program started meets this one in the same drive root and runtime folder.
QProcessEnvironment LaunchEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZENTAVO_DRIVE_ROOT", QString::fromStdString(AfxGetDriveRoot()));
    environment.insert("ZENTAVO_RUNTIME_DIR", QString::fromStdString(AfxGetRuntimeFolder()));
    return environment;
}

// The pointers point into the strings' own buffers, so the strings must outlive them unchanged;
// the closing null is what execve expects.
std::vector<char*> NullTerminated(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Through a short-lived middle process, so that the program is nobody's child once the watch is over:
// the middle one ends with the program's failure when the program ended within the watch, else with 0.
// Between fork and exec only calls that are safe there.
bool StartWatched(const AfxLaunch& launch)
{
    // execve does no PATH search, so a bare name is looked up here; an unknown one gives an empty
    // path.
    std::string program = launch.arguments.front();
    if (program.find('/') == std::string::npos)
        program = QStandardPaths::findExecutable(QString::fromStdString(program)).toStdString();
    if (program.empty())
        return false;
    std::vector<std::string> arguments = launch.arguments;
    // Everything execve needs is built before fork, because the child may not allocate.
    std::vector<std::string> environment;
    for (const QString& variable : LaunchEnvironment().toStringList())
        environment.push_back(variable.toStdString());
    std::vector<char*> argv = NullTerminated(arguments);
    std::vector<char*> envp = NullTerminated(environment);
    const char* folder = launch.workingFolder.empty() ? nullptr : launch.workingFolder.c_str();
    // O_CLOEXEC keeps this descriptor out of the program except as its stdin.
    int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (input < 0)
        return false;
    pid_t middle = ::fork();
    if (middle == 0) {
        pid_t child = ::fork();
        if (child == 0) {
            // If open returned 0 itself, dup2 would leave close-on-exec set, so the flag is
            // cleared instead.
            bool bInput = input == STDIN_FILENO ? ::fcntl(input, F_SETFD, 0) == 0 : ::dup2(input, STDIN_FILENO) >= 0;
            if ((folder && ::chdir(folder) != 0) || !bInput)
                ::_exit(127);
            ::execve(program.c_str(), argv.data(), envp.data());
            ::_exit(127);
        }
        if (child < 0)
            ::_exit(127);
        for (int waited = 0; waited < launch.nWatchMs; waited += kWatchTickMs) {
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) == child)
                ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128);
            const timespec tick {0, kWatchTickMs * 1000000L};
            ::nanosleep(&tick, nullptr);
        }
        ::_exit(0);
    }
    ::close(input);
    if (middle < 0)
        return false;
    int status = 0;
    // A wait interrupted by a signal is retried.
    while (::waitpid(middle, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

void AfxSetLaunchHook(AfxLaunchHook hook)
{
    Hook() = std::move(hook);
}

bool AfxLaunchProgram(const AfxLaunch& launch)
{
    // A hook returning false lets the ordinary start go on.
    if (Hook() && Hook()(launch))
        return true;
    return AfxStartProcess(launch);
}

bool AfxStartProcess(const AfxLaunch& launch)
{
    if (launch.arguments.empty())
        return false;
    if (launch.nWatchMs > 0)
        return StartWatched(launch);
    QProcess process;
    process.setProgram(QString::fromStdString(launch.arguments.front()));
    QStringList arguments;
    for (size_t i = 1; i < launch.arguments.size(); ++i)
        arguments << QString::fromStdString(launch.arguments[i]);
    process.setArguments(arguments);
    if (!launch.workingFolder.empty())
        process.setWorkingDirectory(QString::fromStdString(launch.workingFolder));
    process.setProcessEnvironment(LaunchEnvironment());
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}
