// CPrintDialog: the printer chooser; its printer DC always prints one copy.
#pragma once

#include "platform/core/afxstr.h"
#include "platform/gdi/afxdc.h"

class CWnd;

#define PD_ALLPAGES 0x00000000
#define PD_SELECTION 0x00000001
#define PD_PAGENUMS 0x00000002
#define PD_NOSELECTION 0x00000004
#define PD_NOPAGENUMS 0x00000008
#define PD_COLLATE 0x00000010
#define PD_PRINTTOFILE 0x00000020
#define PD_PRINTSETUP 0x00000040
#define PD_RETURNDC 0x00000100
#define PD_RETURNDEFAULT 0x00000400
#define PD_USEDEVMODECOPIES 0x00040000
#define PD_HIDEPRINTTOFILE 0x00100000

// The part of the chooser's data the programs and the print loop use.
struct PRINTDLGA {
    HDC hDC = nullptr;       // the printer DC DoPreparePrinting made (deleted with the job's CPrintInfo)
    DWORD Flags = 0;
    WORD nFromPage = 1;
    WORD nToPage = 0xFFFF;
    WORD nMinPage = 1;
    WORD nMaxPage = 0xFFFF;
    WORD nCopies = 1;
};
typedef PRINTDLGA PRINTDLG;

class CPrintDialog {
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                          PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* pParentWnd = NULL);
    virtual ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // IDOK when a printer or a PDF file was chosen. The modal hook answers AfxModalKind::PrintDialog
    // (strValue: a printer name or a .pdf path, empty for the application's printer); with the PDF
    // target set the choice is that file. Qt's chooser offers the printers and a PDF file. A job
    // (not the set-up) without any printer, or whose application printer is a PDF file, asks for
    // the file only: "<m_strDocName>.pdf" in the user's documents folder, or in the folder the
    // set-up chose.
    virtual INT_PTR DoModal();
    // A new printer DC for the chosen printer (the caller deletes it), NULL before a choice.
    HDC GetPrinterDC() const;
    // The application's printer without asking; FALSE when there is none.
    BOOL GetDefaults();
    CString GetDeviceName() const;
    int GetCopies() const { return 1; }

    PRINTDLG m_pd;
    CString m_strDocName;   // the job's name (CPrintInfo::m_strDocName)

private:
    BOOL m_bPrintSetupOnly;
    CWnd* m_pParentWnd;
    CString m_strPrinter;   // chosen printer name, or the PDF path when printing into a file
    BOOL m_bChosen = FALSE;
};
