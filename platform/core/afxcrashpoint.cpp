/*
 * Reads the crash and failure plans from the environment once. Tests can then kill the process at
 * the n-th crash point, or make the n-th counted failure point return an errno. Crash points count
 * every call, while failure points count only calls that pass the step and name filters, and
 * AfxArmFailPoints replaces that plan at run time. Either kind can log each counted step to a
 * file.
 */
#include "platform/core/afxcrashpoint_p.h"
#include "platform/test/failpoints.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

const char* NonEmptyVariable(const char* pszVariable)
{
    const char* pszValue = std::getenv(pszVariable);
    return pszValue && *pszValue ? pszValue : nullptr;
}

// Opened and closed for each line, so that the lines written before a kill stay.
void AppendLine(const char* pszFile, const char* pszStep)
{
    // O_APPEND puts each line at the file's current end; a failed open or write drops the line
    // without an error.
    int fd = open(pszFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    std::string line = std::string(pszStep) + "\n";
    ssize_t written = write(fd, line.data(), line.size());
    (void)written;
    close(fd);
}

struct CrashPlan {
    long nKillAt = 0; // 0: never
    const char* pszCountFile = nullptr;
    bool Active() const { return nKillAt > 0 || pszCountFile; }
};

const CrashPlan& Crashes()
{
    static const CrashPlan plan = [] {
        CrashPlan read;
        // A value with no leading digit, or one of 0 or below, leaves nothing to kill at.
        if (const char* pszAt = std::getenv("ZENTAVO_CRASH_AT"))
            read.nKillAt = std::strtol(pszAt, nullptr, 10);
        read.pszCountFile = NonEmptyVariable("ZENTAVO_CRASH_COUNT");
        return read;
    }();
    return plan;
}

struct FailurePlan {
    std::atomic<long> nFailAt {0}; // 0: never
    std::atomic<int> nErrno {ENOSPC};
    std::atomic<bool> bPersistent {false};
    std::atomic<long> nPassed {0};
    std::atomic<const char*> pszOnlyStep {nullptr}; // null: every step counts
    std::atomic<const char*> pszOnlyName {nullptr}; // null: every path counts
    const char* pszCountFile = nullptr;
};

// Whether the last name of the path (a folder's may end in "/") is pszName.
bool LastNameIs(const char* pszPath, const char* pszName)
{
    std::string_view path(pszPath);
    // Trailing slashes go first, so /a/b/ ends in b; a '/' must come just before the name, so
    // /a/xb does not match b.
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    std::string_view name(pszName);
    return path.size() > name.size() && path.substr(path.size() - name.size()) == name
        && path[path.size() - name.size() - 1] == '/';
}

int ErrnoNamed(const char* pszName)
{
    // Only EIO is known by name; anything else, including an unset variable, gives ENOSPC.
    return pszName && std::strcmp(pszName, "EIO") == 0 ? EIO : ENOSPC;
}

FailurePlan& Failures()
{
    static FailurePlan plan;
    // Filled once from the environment; AfxArmFailPoints later overwrites the atomic fields, but
    // pszCountFile keeps its first value.
    static const bool read = [] {
        if (const char* pszAt = std::getenv("ZENTAVO_FAIL_AT")) {
            char* end = nullptr;
            plan.nFailAt = std::strtol(pszAt, &end, 10);
            // A trailing '+' makes the failure persistent: 3+ fails the third counted step and
            // every later one.
            plan.bPersistent = end && *end == '+';
        }
        plan.nErrno = ErrnoNamed(std::getenv("ZENTAVO_FAIL_ERRNO"));
        plan.pszOnlyStep = NonEmptyVariable("ZENTAVO_FAIL_STEP");
        plan.pszOnlyName = NonEmptyVariable("ZENTAVO_FAIL_NAME");
        plan.pszCountFile = NonEmptyVariable("ZENTAVO_FAIL_COUNT");
        return true;
    }();
    (void)read;
    return plan;
}

} // namespace

bool AfxTestCrashPointsActive()
{
    return Crashes().Active();
}

void AfxTestCrashPoint(const char* pszStep)
{
    const CrashPlan& plan = Crashes();
    if (!plan.Active())
        return;
    static std::atomic<long> passed{0};
    // Counted across the process from 1: ZENTAVO_CRASH_AT=3 kills at the third point, after that
    // point's line is logged.
    long n = ++passed;
    if (plan.pszCountFile)
        AppendLine(plan.pszCountFile, pszStep);
    if (n == plan.nKillAt)
        raise(SIGKILL);
}

bool AfxTestFailPointsActive()
{
    const FailurePlan& plan = Failures();
    return plan.nFailAt > 0 || plan.pszCountFile;
}

int AfxTestFailPoint(const char* pszStep, const char* pszPath)
{
    FailurePlan& plan = Failures();
    if (!AfxTestFailPointsActive())
        return 0;
    const char* pszOnlyStep = plan.pszOnlyStep;
    const char* pszOnlyName = plan.pszOnlyName;
    // A lock is no write: a disk that fails its writes still locks, so the lock's step counts
    // only where a test names it.
    const bool bNamedOnly = std::strcmp(pszStep, "lock") == 0;
    // With a step filter, only that step counts; without one, every step but "lock" counts. A name
    // filter also needs a path that ends in that name.
    if ((pszOnlyStep ? std::strcmp(pszOnlyStep, pszStep) != 0 : bNamedOnly)
        || (pszOnlyName && !(pszPath && LastNameIs(pszPath, pszOnlyName))))
        return 0;
    long n = ++plan.nPassed;
    if (plan.pszCountFile)
        AppendLine(plan.pszCountFile, pszStep);
    long at = plan.nFailAt;
    // With nFailAt 2, counted calls 1, 2 and 3 return 0, the errno, 0; when persistent they return
    // 0, the errno, the errno.
    bool fails = at > 0 && (n == at || (plan.bPersistent && n > at));
    return fails ? plan.nErrno.load() : 0;
}

void AfxArmFailPoints(long nAt, int nErrno, bool bPersistent, AfxFailPointFilter only)
{
    FailurePlan& plan = Failures();
    plan.nFailAt = 0;
    // The filter strings are stored by pointer and not copied, so they must outlive their use
    // here.
    plan.pszOnlyStep = only.pszStep;
    plan.pszOnlyName = only.pszName;
    // Counting restarts, so nAt counts from this arming.
    plan.nPassed = 0;
    plan.nErrno = nErrno;
    plan.bPersistent = bPersistent;
    plan.nFailAt = nAt;
}

long AfxFailPointsPassed()
{
    return Failures().nPassed;
}

bool AfxTestExchangeUnsupported()
{
    return NonEmptyVariable("ZENTAVO_NO_RENAME_EXCHANGE") != nullptr;
}

bool AfxTestWholeFlushUnreliable()
{
    return NonEmptyVariable("ZENTAVO_NO_SYNCFS") != nullptr;
}
