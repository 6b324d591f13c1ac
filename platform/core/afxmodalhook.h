// Where a modal loop of the layer (message box, chooser, prompt, printer dialog) asks whether a
// test script answers it instead of a person. Without a script every loop runs for real.
#pragma once

#include "platform/core/afxstr.h"

#include <functional>

enum class AfxModalKind {
    MessageBox,   // AfxMessageBox / CWnd::MessageBox: answer.nResult is IDOK, IDYES, ...
    Dialog,       // CDialog::DoModal of a template: the script may act on the dialog (see platform/test)
    FileDialog,   // answer.strValue is the chosen path (Windows-shaped), nResult IDOK or IDCANCEL
    ColorDialog,  // answer.color
    PrintDialog,  // CPrintDialog / printer set-up: nResult, strValue the printer name or a PDF path
    ShellPrompt,  // SHFileOperation's replace prompt: nResult is the button's id
};

struct AfxModalRequest {
    AfxModalKind kind;
    UINT nTemplateID = 0;    // dialogs: the template id
    CString strCaption;
    CString strText;
    UINT nType = 0;          // message boxes: MB_ flags
    void* pObject = nullptr; // dialogs: the CDialog*, for scripts that act on it
};

struct AfxModalAnswer {
    int nResult = 0;
    CString strValue;
    COLORREF color = 0;
};

// Returns true when the hook answered; the caller then skips the real loop.
using AfxModalHook = std::function<bool(const AfxModalRequest&, AfxModalAnswer&)>;
void AfxSetModalHook(AfxModalHook hook);
bool AfxAnswerModal(const AfxModalRequest& request, AfxModalAnswer& answer);
// Whether a script answers the modal loops in a person's place.
bool AfxModalScriptAnswers();
