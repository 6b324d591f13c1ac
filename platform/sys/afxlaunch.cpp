#include "sys/afxlaunch.h"

#include "core/afxpath.h"
#include "sys/afxruntimefolder.h"

#include <QProcess>

namespace {
AfxLaunchHook& Hook()
{
    static AfxLaunchHook hook;
    return hook;
}
} // namespace

void AfxSetLaunchHook(AfxLaunchHook hook)
{
    Hook() = std::move(hook);
}

bool AfxLaunchProgram(const AfxLaunch& launch)
{
    if (Hook() && Hook()(launch))
        return true;
    return AfxStartProcess(launch);
}

bool AfxStartProcess(const AfxLaunch& launch)
{
    if (launch.arguments.empty())
        return false;
    QProcess process;
    process.setProgram(QString::fromStdString(launch.arguments.front()));
    QStringList arguments;
    for (size_t i = 1; i < launch.arguments.size(); ++i)
        arguments << QString::fromStdString(launch.arguments[i]);
    process.setArguments(arguments);
    if (!launch.workingFolder.empty())
        process.setWorkingDirectory(QString::fromStdString(launch.workingFolder));
    // The program started meets this one in the same drive root and runtime folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZENTAVO_DRIVE_ROOT", QString::fromStdString(AfxGetDriveRoot()));
    environment.insert("ZENTAVO_RUNTIME_DIR", QString::fromStdString(AfxGetRuntimeFolder()));
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}
