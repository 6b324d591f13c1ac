// What SHFileOperationA shows: the progress box, the replace prompt and its error box.
// For the layer's own sources only.
#pragma once

#include "platform/core/afxstr.h"

#include <memory>

class QWidget;

// A small box without owner, so it stays up and repaints while the main window is being destroyed.
class CShellProgressBox {
public:
    CShellProgressBox(const CString& strTitle, bool bSimple);
    ~CShellProgressBox();
    // The file now being worked on (not shown with simple progress); paints at once.
    void Show(const CString& strFileName);

private:
    std::unique_ptr<QWidget> m_box;
    bool m_bSimple;
};

// IDYES, IDYESTOALL, IDNO or IDCANCEL.
int AfxShellReplacePrompt(const CString& strFileName);
void AfxShellErrorBox(const CString& strText);
