// Scripted answers for the modal loops a test expects, in order, with every loop recorded.
// A loop the script does not expect fails the test and is cancelled so the test goes on.
#pragma once

#include "platform/core/afxmodalhook.h"

#include <deque>
#include <functional>
#include <vector>

class CDialog;

class CTestScript {
public:
    CTestScript();    // installs itself as the modal hook
    ~CTestScript();   // removes it; expected loops that never came fail the test

    CTestScript(const CTestScript&) = delete;
    CTestScript& operator=(const CTestScript&) = delete;

    // The next modal loop is a message box; it is answered with nResult (IDOK, IDYES, ...).
    CTestScript& MessageBox(int nResult);
    // The next modal loop is dialog nIDTemplate: act runs while it is open (after OnInitDialog)
    // and must end it (press a button, EndDialog, let its timer run out).
    CTestScript& Dialog(UINT nIDTemplate, std::function<void(CDialog&)> act);
    // File chooser: the chosen path (Windows-shaped or POSIX); Cancel() instead for IDCANCEL.
    CTestScript& FileDialog(const char* pszPath);
    CTestScript& ColorDialog(COLORREF color);
    // Printer chooser: a printer name or a PDF file path.
    CTestScript& PrintDialog(const char* pszPrinterOrPdf);
    CTestScript& ShellPrompt(int nResult);
    // The next loop of that kind is cancelled.
    CTestScript& Cancel(AfxModalKind kind);
    // The next loop of that kind runs for real, as a person meets it: act runs once it is on
    // screen, from inside its loop, and must end it (with keys or clicks of the test driver).
    CTestScript& Live(AfxModalKind kind, std::function<void()> act);

    // Every loop that opened, in order, with its caption and text.
    const std::vector<AfxModalRequest>& Seen() const { return m_seen; }
    // The message boxes among them.
    std::vector<AfxModalRequest> MessageBoxes() const;
    // Expected loops not reached yet.
    size_t Pending() const { return m_steps.size(); }

private:
    struct Step {
        AfxModalKind kind;
        UINT nIDTemplate;
        AfxModalAnswer answer;
        std::function<void(CDialog&)> act;
        std::function<void()> liveAct = nullptr;
    };
    bool Answer(const AfxModalRequest& request, AfxModalAnswer& answer);
    CTestScript& Push(Step step);

    std::deque<Step> m_steps;
    std::vector<AfxModalRequest> m_seen;
};

// The answer a cancelled loop of a kind gives.
int AfxCancelResultOf(AfxModalKind kind, UINT nType);
