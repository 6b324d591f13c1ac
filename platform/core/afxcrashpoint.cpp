#include "core/afxcrashpoint.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct CrashPlan {
    long nKillAt = 0;      // 0: never
    const char* pszCountFile = nullptr;
    bool Active() const { return nKillAt > 0 || pszCountFile; }
};

CrashPlan ReadPlan()
{
    CrashPlan plan;
    if (const char* pszAt = std::getenv("ZENTAVO_CRASH_AT"))
        plan.nKillAt = std::strtol(pszAt, nullptr, 10);
    const char* pszCount = std::getenv("ZENTAVO_CRASH_COUNT");
    plan.pszCountFile = pszCount && *pszCount ? pszCount : nullptr;
    return plan;
}

// Opened and closed for each line, so that the lines written before a kill stay.
void AppendLine(const char* pszFile, const char* pszStep)
{
    int fd = open(pszFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    std::string line = std::string(pszStep) + "\n";
    ssize_t written = write(fd, line.data(), line.size());
    (void)written;
    close(fd);
}

const CrashPlan& Plan()
{
    static const CrashPlan plan = ReadPlan();
    return plan;
}

} // namespace

bool AfxCrashPointsActive()
{
    return Plan().Active();
}

void AfxCrashPoint(const char* pszStep)
{
    const CrashPlan& plan = Plan();
    if (!plan.Active())
        return;
    static std::atomic<long> passed{0};
    long n = ++passed;
    if (plan.pszCountFile)
        AppendLine(plan.pszCountFile, pszStep);
    if (n == plan.nKillAt)
        raise(SIGKILL);
}
