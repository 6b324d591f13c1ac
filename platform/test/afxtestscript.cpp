/*
 * Scripts the modal loops a test expects by installing a hook that sends every modal request to
 * Answer. The chaining methods queue steps in m_steps, and the order of calls is the order the
 * loops must open. Answer records each request in m_seen, then compares it with the front step by
 * kind and template id. A match is answered from the step, and a mismatch fails the test and gets
 * the kind's cancel result. Live steps hand the loop back to run for real, with RunWhenShown
 * acting from inside it.
 */
#include "platform/test/afxtestscript.h"

#include "platform/win/afxwinbridge_p.h"
#include "platform/win/dialog.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// Values outside the listed kinds fall through the switch to the generic name.
const char* NameOf(AfxModalKind kind)
{
    switch (kind) {
    case AfxModalKind::MessageBox: return "message box";
    case AfxModalKind::Dialog: return "dialog";
    case AfxModalKind::FileDialog: return "file chooser";
    case AfxModalKind::ColorDialog: return "colour chooser";
    case AfxModalKind::PrintDialog: return "printer chooser";
    case AfxModalKind::ShellPrompt: return "file operation prompt";
    }
    return "modal loop";
}

// The text used in failure messages; for example, dialog 101 with caption "T" and text "Q" gives
// dialog 101 "T": "Q", and an empty text drops the part after the colon.
std::string Describe(const AfxModalRequest& request)
{
    std::string s = NameOf(request.kind);
    if (request.nTemplateID)
        s += " " + std::to_string(request.nTemplateID);
    s += " \"" + request.strCaption.str() + "\"";
    if (!request.strText.IsEmpty())
        s += ": \"" + request.strText.str() + "\"";
    return s;
}
// The defaults leave the value empty and the colour 0, so callers set only what their kind uses.
AfxModalAnswer AnswerOf(int nResult, const char* pszValue = "", COLORREF color = 0)
{
    AfxModalAnswer answer;
    answer.nResult = nResult;
    answer.strValue = pszValue;
    answer.color = color;
    return answer;
}

// Runs act from inside the loop that is about to start; a loop act left open is failed and closed,
// so that the test goes on.
void RunWhenShown(const AfxModalRequest& request, std::function<void()> act)
{
    // Only a dialog request carries a CDialog, and the end-of-act check relies on it; other kinds
    // are checked through the Qt modal widget.
    auto* pDialog = request.kind == AfxModalKind::Dialog ? static_cast<CDialog*>(request.pObject) : nullptr;
    const std::string description = Describe(request);
    // A zero-delay timer fires at the next event processing, which happens inside the modal loop
    // once it starts. The description is captured by value because the request does not outlive
    // this call.
    QTimer::singleShot(0, [act = std::move(act), pDialog, description] {
        // The window system activates the new window after it is shown: a person types into it then.
        AfxPumpMessages();
        // Held in a QPointer so that it reads as null if act destroys the window.
        QPointer<QWidget> pModal = QApplication::activeModalWidget();
        act();
        AfxPumpMessages();
        // A CDialog still in its modal loop after act is failed and ended with IDCANCEL. Otherwise
        // a Qt dialog that was the active modal and is still visible is failed and rejected.
        if (pDialog && pDialog->ContinueModal()) {
            ADD_FAILURE() << "the live " << description << " was left open";
            pDialog->EndDialog(IDCANCEL);
        } else if (auto* pQDialog = qobject_cast<QDialog*>(pModal.data()); !pDialog && pQDialog && pQDialog->isVisible()) {
            ADD_FAILURE() << "the live " << description << " was left open";
            pQDialog->reject();
        }
    });
}
} // namespace

// A message box's cancel result follows its button set: MB_OK gives IDOK, MB_YESNO gives IDNO,
// MB_ABORTRETRYIGNORE gives IDABORT, and any other set (MB_YESNOCANCEL, for example) gives
// IDCANCEL. Every other kind gives IDCANCEL.
int AfxCancelResultOf(AfxModalKind kind, UINT nType)
{
    if (kind == AfxModalKind::MessageBox) {
        switch (nType & MB_TYPEMASK) {
        case MB_OK: return IDOK;
        case MB_YESNO: return IDNO;
        case MB_ABORTRETRYIGNORE: return IDABORT;
        default: return IDCANCEL;
        }
    }
    return IDCANCEL;
}

CTestScript::CTestScript()
{
    // The hook captures this, which is why the class cannot be copied.
    AfxSetModalHook([this](const AfxModalRequest& request, AfxModalAnswer& answer) { return Answer(request, answer); });
}

CTestScript::~CTestScript()
{
    // The hook is removed before the leftover steps are reported, so no request reaches a script
    // that is being destroyed.
    AfxSetModalHook(nullptr);
    for (const Step& step : m_steps)
        ADD_FAILURE() << "expected " << NameOf(step.kind) << (step.nIDTemplate ? " " + std::to_string(step.nIDTemplate) : "")
                      << " never opened";
}

CTestScript& CTestScript::Push(Step step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

CTestScript& CTestScript::MessageBox(int nResult)
{
    // A template id of 0 accepts any message box.
    return Push({AfxModalKind::MessageBox, 0, AnswerOf(nResult), {}});
}

CTestScript& CTestScript::Dialog(UINT nIDTemplate, std::function<void(CDialog&)> act)
{
    // The IDCANCEL answer is also the result used when act leaves the dialog open.
    return Push({AfxModalKind::Dialog, nIDTemplate, AnswerOf(IDCANCEL), std::move(act)});
}

CTestScript& CTestScript::FileDialog(const char* pszPath)
{
    // The path travels as the answer's value with IDOK.
    return Push({AfxModalKind::FileDialog, 0, AnswerOf(IDOK, pszPath), {}});
}

CTestScript& CTestScript::ColorDialog(COLORREF color)
{
    return Push({AfxModalKind::ColorDialog, 0, AnswerOf(IDOK, "", color), {}});
}

CTestScript& CTestScript::PrintDialog(const char* pszPrinterOrPdf)
{
    return Push({AfxModalKind::PrintDialog, 0, AnswerOf(IDOK, pszPrinterOrPdf), {}});
}

CTestScript& CTestScript::ShellPrompt(int nResult)
{
    return Push({AfxModalKind::ShellPrompt, 0, AnswerOf(nResult), {}});
}

CTestScript& CTestScript::Cancel(AfxModalKind kind)
{
    // Template id 0 lets this step match the next loop of the kind, whatever its template.
    return Push({kind, 0, AnswerOf(IDCANCEL), {}});
}

CTestScript& CTestScript::Live(AfxModalKind kind, std::function<void()> act)
{
    // The answer is IDCANCEL, but Answer returns false for this step and lets the loop run for
    // real.
    Step step{kind, 0, AnswerOf(IDCANCEL), {}};
    step.liveAct = std::move(act);
    return Push(std::move(step));
}

std::vector<AfxModalRequest> CTestScript::MessageBoxes() const
{
    // Keeps the message boxes in the order they opened.
    std::vector<AfxModalRequest> boxes;
    for (const AfxModalRequest& request : m_seen)
        if (request.kind == AfxModalKind::MessageBox)
            boxes.push_back(request);
    return boxes;
}

bool CTestScript::Answer(const AfxModalRequest& request, AfxModalAnswer& answer)
{
    // Every request is recorded, including unexpected ones, so Seen shows the real sequence.
    m_seen.push_back(request);
    // A step with template id 0 matches any request of its kind. Dialog(101) against a request for
    // template 102 counts as unexpected, and so does any request once no steps remain.
    const bool expected = !m_steps.empty() && m_steps.front().kind == request.kind &&
                          (!m_steps.front().nIDTemplate || m_steps.front().nIDTemplate == request.nTemplateID);
    if (!expected) {
        ADD_FAILURE() << "unexpected " << Describe(request);
        // The unexpected request takes its kind's cancel result, and the front step stays queued
        // for a later loop.
        answer = AnswerOf(AfxCancelResultOf(request.kind, request.nType));
        return true;
    }
    // Taken off before acting: the dialog's handlers may open the next expected loops.
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    answer = step.answer;
    if (step.liveAct) {
        RunWhenShown(request, std::move(step.liveAct));
        return false;
    }
    // Only dialog steps run an act. For the other kinds the queued answer is the whole reply.
    if (request.kind == AfxModalKind::Dialog && step.act) {
        CDialog& dialog = *static_cast<CDialog*>(request.pObject);
        step.act(dialog);
        // If the dialog is still in its modal loop after act, the test fails and the result is
        // forced to IDCANCEL.
        if (dialog.ContinueModal()) {
            ADD_FAILURE() << "the script left " << Describe(request) << " open";
            answer.nResult = IDCANCEL;
        }
    }
    return true;
}
