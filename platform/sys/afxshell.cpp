/*
 * Maps the Windows shell calls onto Linux programs: ShellExecuteA and WinExec each turn their
 * target into an argument list in an AfxLaunch and hand it to AfxLaunchProgram. A suite ".exe"
 * resolves to the built program of that name beside this one or in ZENTAVO_PROGRAM_DIR, and "calc"
 * to ZENTAVO_CALCULATOR or the first calculator found on the search path. Web addresses and
 * documents go to xdg-open with a short watch time. Sleep advances the manual clock instead of
 * waiting when that clock is on.
 */
#include "platform/sys/afxshell.h"

#include "platform/core/afxclock.h"
#include "platform/core/afxcodepage.h"
#include "platform/core/afxpath.h"
#include "platform/core/afxstr.h"
#include "platform/sys/afxlaunch_p.h"

#include <QStandardPaths>
#include <QString>

#include <cstdlib>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Any value above 32 reports success to ShellExecuteA's callers.
const intptr_t kShellSuccess = 42;
// The desktop's opener reports a type it cannot open, or a program it cannot start, within this time;
// where it runs the program in the foreground it is still running then, which is a start.
const int kOpenerWatchMs = 2000;
// Any value above 31 reports success to WinExec's callers.
const UINT kWinExecSuccess = 33;
const char* const kCalculators[] = {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"};

// Example: a "b c"d "" gives three words, "a", "b cd" and an empty one. The quotes themselves are
// dropped, and a null or blank line gives no words.
std::vector<std::string> SplitCommandLine(const char* pszLine)
{
    // Windows' rules, as far as the suite needs them: blanks separate, double quotes group.
    std::vector<std::string> words;
    std::string word;
    bool bInWord = false, bQuoted = false;
    for (const char* p = pszLine ? pszLine : ""; *p; ++p) {
        // A quote starts a word even with nothing in it, so that "" still yields an empty
        // argument.
        if (*p == '"') {
            bQuoted = !bQuoted;
            bInWord = true;
        } else if ((*p == ' ' || *p == '\t') && !bQuoted) {
            if (bInWord)
                words.push_back(word);
            word.clear();
            bInWord = false;
        } else {
            word += *p;
            bInWord = true;
        }
    }
    if (bInWord)
        words.push_back(word);
    return words;
}

bool IsExecutableFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string OwnProgramFolder()
{
    char buffer[4096];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // readlink writes no terminator, so the string is built from n. On failure the path is empty,
    // rfind gives npos and substr returns an empty folder.
    std::string path = n > 0 ? std::string(buffer, size_t(n)) : std::string();
    return path.substr(0, path.rfind('/'));
}

// "...\Orvada.exe" -> the built program "Orvada" beside this one or in ZENTAVO_PROGRAM_DIR.
std::string SuiteProgram(const std::string& windowsName)
{
    // With no separator, find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is
    // kept.
    std::string name = windowsName.substr(windowsName.find_last_of("\\/:") + 1);
    // Drops the last four characters, the ".exe" that ProgramCommand checked for:
    // "C:\Suite\Orvada.exe" becomes "Orvada".
    name = name.substr(0, name.size() - 4);
    std::vector<std::string> folders = {OwnProgramFolder()};
    if (const char* dir = std::getenv("ZENTAVO_PROGRAM_DIR"); dir && *dir)
        folders.push_back(dir);
    for (const std::string& folder : folders) {
        std::string candidate = folder + "/" + AfxCp1252ToUtf8(name);
        // A bare ".exe" leaves an empty name, which must not match the folder itself.
        if (!name.empty() && IsExecutableFile(candidate))
            return candidate;
    }
    return std::string();
}

const char* ConfiguredCalculator()
{
    const char* command = std::getenv("ZENTAVO_CALCULATOR");
    return command && *command ? command : nullptr;
}

std::vector<std::string> CalculatorCommand()
{
    // A configured command may carry its own arguments, so it is split by the same quoting rules.
    if (const char* command = ConfiguredCalculator())
        return SplitCommandLine(command);
    for (const char* calculator : kCalculators) {
        QString path = QStandardPaths::findExecutable(calculator);
        if (!path.isEmpty())
            return {path.toStdString()};
    }
    return {};
}

bool HasSuffixNoCase(const std::string& text, const char* pszSuffix)
{
    size_t n = std::char_traits<char>::length(pszSuffix);
    // Case-insensitive, so "PROG.EXE" matches ".exe".
    return text.size() >= n && CString(text.substr(text.size() - n)).CompareNoCase(pszSuffix) == 0;
}

bool IsWebAddress(const std::string& target)
{
    CString lower(target);
    lower.MakeLower();
    // Find returning 0 means the scheme stands at the very start, not somewhere inside the target.
    return lower.Find("http://") == 0 || lower.Find("https://") == 0 || lower.Find("mailto:") == 0;
}

// The program a Windows program name stands for, with its arguments; empty when there is none.
std::vector<std::string> ProgramCommand(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> command;
    std::string name = program.substr(program.find_last_of("\\/:") + 1);
    // "calc" without ".exe" is accepted as well, since WinExec command lines often omit the
    // suffix.
    if (CString(name.c_str()).CompareNoCase("calc.exe") == 0 || CString(name.c_str()).CompareNoCase("calc") == 0)
        command = CalculatorCommand();
    else if (std::string path = HasSuffixNoCase(program, ".exe") ? SuiteProgram(program) : std::string(); !path.empty())
        command = {path};
    // Arguments are converted to UTF-8 and appended only when a program was found; otherwise the
    // empty command tells the caller to fail.
    if (!command.empty()) {
        for (const std::string& argument : arguments)
            command.push_back(AfxCp1252ToUtf8(argument));
    }
    return command;
}

std::string WorkingFolder(LPCSTR lpDirectory)
{
    return lpDirectory && *lpDirectory ? AfxNativePath(lpDirectory) : std::string();
}

} // namespace

HINSTANCE ShellExecuteA(HWND, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR lpDirectory, INT)
{
    if (!lpFile || !*lpFile)
        return reinterpret_cast<HINSTANCE>(intptr_t(SE_ERR_FNF));
    // A null or empty operation counts as "open"; any other verb has no handler here.
    if (lpOperation && *lpOperation && CString(lpOperation).CompareNoCase("open") != 0)
        return reinterpret_cast<HINSTANCE>(intptr_t(SE_ERR_NOASSOC));
    std::string target = lpFile;
    AfxLaunch launch;
    launch.workingFolder = WorkingFolder(lpDirectory);
    // Web addresses are tested first, so a link ending in ".exe" opens in the browser instead of
    // being run.
    if (IsWebAddress(target)) {
        launch.arguments = {"xdg-open", target};
        launch.nWatchMs = kOpenerWatchMs;
    } else if (HasSuffixNoCase(target, ".exe")) {
        launch.arguments = ProgramCommand(target, SplitCommandLine(lpParameters));
        if (launch.arguments.empty())
            return reinterpret_cast<HINSTANCE>(intptr_t(SE_ERR_FNF));
    } else {
        // A folder, FIFO or device is no document: the opener would wait on it for good.
        std::string path = AfxNativePath(lpFile);
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            return reinterpret_cast<HINSTANCE>(intptr_t(SE_ERR_FNF));
        if (::access(path.c_str(), R_OK) != 0)
            return reinterpret_cast<HINSTANCE>(intptr_t(SE_ERR_ACCESSDENIED));
        launch.arguments = {"xdg-open", path};
        launch.nWatchMs = kOpenerWatchMs;
    }
    // A failed start, including the opener reporting failure within the watch time, is told as
    // having no association.
    return reinterpret_cast<HINSTANCE>(AfxLaunchProgram(launch) ? kShellSuccess : intptr_t(SE_ERR_NOASSOC));
}

UINT WinExec(LPCSTR lpCmdLine, UINT)
{
    std::vector<std::string> words = SplitCommandLine(lpCmdLine);
    if (words.empty())
        return UINT(ERROR_FILE_NOT_FOUND);
    AfxLaunch launch;
    // The first word names the program and the rest become its arguments.
    launch.arguments = ProgramCommand(words.front(), std::vector<std::string>(words.begin() + 1, words.end()));
    if (launch.arguments.empty())
        return UINT(ERROR_FILE_NOT_FOUND);
    return AfxLaunchProgram(launch) ? kWinExecSuccess : UINT(ERROR_BAD_FORMAT);
}

CString AfxCalculatorsLookedFor()
{
    if (const char* command = ConfiguredCalculator())
        return CString(AfxUtf8ToCp1252(command).c_str());
    CString strNames;
    for (const char* calculator : kCalculators)
        strNames += CString(strNames.IsEmpty() ? "" : ", ") + calculator;
    return strNames;
}

void Sleep(DWORD dwMilliseconds)
{
    // On the manual clock no real time passes; the clock only moves forward by the requested
    // amount.
    if (AfxIsManualClock())
        AfxAdvanceManualClock(dwMilliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(dwMilliseconds));
}
