/*
 * Sets up the shared benchmark harness. The constructor reads --quick, makes stdout line-buffered,
 * picks the offscreen platform unless another is set, builds the QApplication and, by default, a
 * fresh drive root. MedianSeconds and Median turn timings into one figure, and Ratio and Figure
 * print one line each. Both pass through Verdict, which sets the failure flag that Result turns
 * into the exit code. The drive root path is shared state: FreshDriveRoot replaces it and the
 * destructor removes the last one.
 */
#include "BenchHarness.h"

#include "platform/core/afxpath.h"
#include "platform/test/afxtestapp.h"
#include "platform/test/tempfolder.h"
#include "platform/test/afxtestloop.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Takes the first status line that begins with the field name and turns its kB number into MiB, so
// "VmRSS:  2048 kB" gives 2.0; a missing field or file gives 0.
double StatusMiB(const char* pszField)
{
    std::ifstream status("/proc/self/status");
    for (std::string strLine; std::getline(status, strLine);) {
        if (strLine.rfind(pszField, 0) == 0)
            return std::atof(strLine.c_str() + std::strlen(pszField)) / 1024.0;
    }
    return 0;
}

// Seconds as ms, or as us below a millisecond.
std::string Duration(double dSeconds)
{
    char szText[32];
    // 0.00042 s prints "420.00 us" and 0.0125 s prints "12.50 ms".
    if (dSeconds < 1e-3)
        std::snprintf(szText, sizeof szText, "%.2f us", dSeconds * 1e6);
    else
        std::snprintf(szText, sizeof szText, "%.2f ms", dSeconds * 1e3);
    return szText;
}

} // namespace

CBenchRun::CBenchRun(int& argc, char** argv, DriveRoot root)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            m_bQuick = true;
    }
    // Each figure shows as it is measured, also when a later one crashes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // This must come before the QApplication is built, which reads the platform once; any platform
    // other than plain offscreen, such as xcb under Xvfb, is kept.
    const char* pszPlatform = std::getenv("QT_QPA_PLATFORM");
    if (!pszPlatform || std::strcmp(pszPlatform, "offscreen") == 0)
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZENTAVO_BENCH_SCREEN, 1);
    m_pApp = std::make_unique<QApplication>(argc, argv);
    AfxTestSetUpApplication();
    if (root == FreshRoot)
        FreshDriveRoot();
}

CBenchRun::~CBenchRun()
{
    std::error_code ignored;
    if (!m_strDriveRoot.empty())
        std::filesystem::remove_all(m_strDriveRoot, ignored);
}

void CBenchRun::FreshDriveRoot()
{
    std::error_code ignored;
    if (!m_strDriveRoot.empty())
        std::filesystem::remove_all(m_strDriveRoot, ignored);
    m_strDriveRoot = AfxTestMakeTemporaryFolder("zentavo-bench");
    setenv("ZENTAVO_DRIVE_ROOT", m_strDriveRoot.c_str(), 1);
    AfxSetDriveRoot("");
}

double CBenchRun::MedianSeconds(int nRuns, const std::function<void()>& fn)
{
    std::vector<double> seconds;
    // A run count of zero or below still runs fn once, so Median never gets an empty vector.
    for (int i = 0; i < std::max(nRuns, 1); ++i) {
        const auto start = std::chrono::steady_clock::now();
        fn();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(std::move(seconds));
}

double CBenchRun::Median(std::vector<double> figures)
{
    std::sort(figures.begin(), figures.end());
    // Needs at least one figure; with an even count this takes the upper middle, so {1, 2, 3, 4}
    // gives 3.
    return figures[figures.size() / 2];
}

void CBenchRun::Ratio(const std::string& strName, double dSeconds, const std::string& strBaseline,
                      double dBaselineSeconds, double dGoal)
{
    // A zero baseline yields a ratio of 0, which passes any goal.
    const double dRatio = dBaselineSeconds > 0 ? dSeconds / dBaselineSeconds : 0;
    std::printf("%s: %s against %s (%s) = %.2f", strName.c_str(), Duration(dSeconds).c_str(),
                Duration(dBaselineSeconds).c_str(), strBaseline.c_str(), dRatio);
    if (dGoal > 0) {
        std::printf(" (goal at most %.2f)", dGoal);
        Verdict(dRatio <= dGoal);
    } else {
        std::printf("\n");
    }
}

void CBenchRun::Figure(const std::string& strName, double dValue, const char* pszUnit, double dBudget)
{
    std::printf("%s: %.3f %s", strName.c_str(), dValue, pszUnit);
    if (dBudget > 0) {
        std::printf(" (budget %.3f %s)", dBudget, pszUnit);
        Verdict(dValue <= dBudget);
    } else {
        std::printf("\n");
    }
}

void CBenchRun::Note(const std::string& strText)
{
    std::printf("%s\n", strText.c_str());
}

void CBenchRun::Verdict(bool bMet)
{
    std::printf(" %s\n", bMet ? "ok" : "MISSED");
    // In the quick mode a miss is printed but never changes the exit code.
    if (!bMet && !m_bQuick)
        m_bFailed = true;
}

int CBenchRun::Result() const
{
    return m_bFailed ? 1 : 0;
}

double AfxBenchResidentMiB()
{
    return StatusMiB("VmRSS:");
}

double AfxBenchPeakResidentMiB()
{
    return StatusMiB("VmHWM:");
}

void AfxBenchReturnToMessageLoop()
{
    AfxTestPumpMessages();
    // Windows deleted later are freed only on an explicit DeferredDelete delivery like this, so
    // the memory figures that follow see them gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
