// Zentavo's start to its first shown window, the welcome box, against a bare Qt main window shown
// by a program of Qt alone: each started as a fresh process by this one, which times it from its
// start to its end; the child ends the moment its window shows and reports its peak memory. The
// welcome box's own timed waits run on the manual clock and are not part of the figure.
#include "BenchHarness.h"

#include "../tests/shell/ZentavoFixture.h"

#include "zentavo/resource.h"

#include "test/runtimefolder.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char kZentavoChild[] = "--zentavo-start";

// Ends the child on the spot, its peak memory in the file the parent named.
[[noreturn]] void ShownWindow(const char* pszReport)
{
    std::ofstream(pszReport) << AfxBenchPeakResidentMiB() << "\n";
    std::_Exit(0);
}

class ZentavoStart : public ZentavoTest {
public:
    void Run(const char* pszReport)
    {
        SetUp();
        m_script.Dialog(IDD_WELCOME, [pszReport](CDialog&) { ShownWindow(pszReport); });
        Start();
        std::fprintf(stderr, "the welcome box never showed\n");
        std::_Exit(2);
    }

private:
    void TestBody() override {}
    CTestScript m_script;
};

// Starts a program with the report file as its last argument and waits for its end; its peak memory.
bool RunChild(const char* pszProgram, const char* pszArgument, double& dPeakMiB)
{
    const std::string strReport = std::string(std::getenv("ZENTAVO_DRIVE_ROOT")) + "/start-report.txt";
    std::remove(strReport.c_str());
    std::vector<char*> args = {const_cast<char*>(pszProgram)};
    if (*pszArgument)
        args.push_back(const_cast<char*>(pszArgument));
    args.push_back(const_cast<char*>(strReport.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int nStatus = 0;
    if (posix_spawn(&pid, pszProgram, nullptr, nullptr, args.data(), environ) != 0 || waitpid(pid, &nStatus, 0) != pid)
        return false;
    std::ifstream report(strReport);
    return WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0 && (report >> dPeakMiB);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], kZentavoChild) == 0) {
        CBenchRun run(argc, argv, CBenchRun::InheritedRoot);
        CTestRuntimeFolder runtime;
        ZentavoStart().Run(argv[2]);
    }

    // Both children get the offscreen desktop that the harness set up, and the installation laid
    // out here, as a start after the first finds it.
    CBenchRun run(argc, argv);
    LayOutSkeleton();
    double dZentavoPeak = 0, dBarePeak = 0;
    bool bStarted = true;
    const auto timeOf = [&](const char* pszProgram, const char* pszArgument, double& dPeak) {
        return CBenchRun::MedianSeconds(run.Repeats(7), [&] { bStarted = RunChild(pszProgram, pszArgument, dPeak) && bStarted; });
    };
    const double dBare = timeOf(ZENTAVO_BARE_WINDOW, "", dBarePeak);
    const double dZentavo = timeOf("/proc/self/exe", kZentavoChild, dZentavoPeak);
    if (!bStarted) {
        std::fprintf(stderr, "a child did not show its window\n");
        return 2;
    }
    run.Ratio("Start to the welcome box", dZentavo, "a bare Qt main window", dBare, 1.3);
    run.Figure("  peak memory of the start", dZentavoPeak, "MiB", 0);
    run.Figure("  peak memory of the bare window", dBarePeak, "MiB", 0);
    return run.Result();
}
