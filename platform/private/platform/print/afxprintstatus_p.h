// The framework's printing status box: document, printer and page, with "Abbrechen".
#pragma once

#include "platform/core/afxstr.h"

#include <memory>

class AfxPrintStatusBox {
public:
    AfxPrintStatusBox(const CString& strDocName, const CString& strPrinter);
    ~AfxPrintStatusBox();
    void SetPage(UINT nPage);
    // Lets the box (and every other window) handle what is waiting: paints, timers, the button.
    void ProcessMessages();
    bool Cancelled() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};
