// What every benchmark program shares: the headless application on a 1920 x 1080 desktop with the
// programs' locale and texts, a fresh drive root per measurement, a clock, the process's memory, and
// one report line per figure: the measured time against its baseline in the same run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;

class CBenchRun {
public:
    // "--quick" runs each measurement once on small data, as the smoke test does. A child process
    // of a benchmark keeps the drive root it inherited.
    enum DriveRoot { FreshRoot, InheritedRoot };
    CBenchRun(int& argc, char** argv, DriveRoot root = FreshRoot);
    ~CBenchRun();
    CBenchRun(const CBenchRun&) = delete;
    CBenchRun& operator=(const CBenchRun&) = delete;

    bool Quick() const { return m_bQuick; }
    // The full count, or 1 in the quick mode.
    int Repeats(int nFull) const { return m_bQuick ? 1 : nFull; }

    // An empty drive root for what follows, the previous one removed.
    void FreshDriveRoot();

    // The median wall-clock seconds of nRuns calls of fn.
    static double MedianSeconds(int nRuns, const std::function<void()>& fn);
    // The median of figures measured elsewhere (at least one).
    static double Median(std::vector<double> figures);

    // "name: 12.3 ms against 4.5 ms (baseline) = 2.73 (goal at most 3.00) ok"; a ratio above a
    // goal (0: none stated) makes the program's exit code 1, except in the quick mode.
    void Ratio(const std::string& strName, double dSeconds, const std::string& strBaseline, double dBaselineSeconds,
               double dGoal);
    // A figure without a baseline, against an absolute budget in its unit (0: none).
    void Figure(const std::string& strName, double dValue, const char* pszUnit, double dBudget);
    void Note(const std::string& strText);

    // The exit code: 0 when every figure met its goal.
    int Result() const;

private:
    void Verdict(bool bMet);

    bool m_bQuick = false;
    bool m_bFailed = false;
    std::string m_strDriveRoot;
    std::unique_ptr<QApplication> m_pApp;
};

// What the message loop does once a handler has returned: the posted messages, the timers due, and
// the deletion of the windows destroyed meanwhile (which waits for the loop).
void AfxBenchReturnToMessageLoop();

// The resident and the peak resident memory of this process, in MiB.
double AfxBenchResidentMiB();
double AfxBenchPeakResidentMiB();
