// A document's files: the open and save boxes of the document commands, reading and writing
// through the document's Serialize.
#include "platform/win/docview.h"
#include "platform/afx.h"
#include "platform/win/app.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/msgbox.h"
#include "platform/win/dialogcommon.h"

namespace {

// The framework's German name of the all-files filter.
const char kAllFilter[] = "Alle Dateien (*.*)";

void ReportFileFailure(CFileException& e)
{
    e.ReportError(MB_ICONEXCLAMATION);
}

// The file a document is saved into: knows whether the document wrote anything.
class CDocumentFile : public CFile {
public:
    void Write(const void* lpBuf, UINT nCount) override
    {
        m_bWritten = m_bWritten || nCount > 0;
        CFile::Write(lpBuf, nCount);
    }
    bool m_bWritten = false;
};

} // namespace

BOOL CWinApp::DoPromptFileName(CString& rFileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog, CDocTemplate* pTemplate)
{
    if (!pTemplate && !m_templates.empty())
        pTemplate = m_templates.front();
    // The template's own type first, then every file, as the framework offers them.
    CString strFilter, strDefExt;
    CString strFilterName, strFilterExt;
    if (pTemplate && pTemplate->GetDocString(strFilterName, CDocTemplate::filterName) && !strFilterName.IsEmpty() &&
        pTemplate->GetDocString(strFilterExt, CDocTemplate::filterExt) && !strFilterExt.IsEmpty()) {
        strFilter = strFilterName + "|*" + strFilterExt + "|";
        strDefExt = strFilterExt.TrimLeft('.');
    }
    strFilter += CString(kAllFilter) + "|*.*||";

    CFileDialog dlgFile(bOpenFileDialog, strDefExt.IsEmpty() ? nullptr : strDefExt.GetString(), rFileName,
                        OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | lFlags, strFilter);
    CString strTitle;
    if (AfxLoadStringText(nIDSTitle, strTitle))
        dlgFile.m_ofn.lpstrTitle = strTitle;
    if (dlgFile.DoModal() != IDOK)
        return FALSE;
    rFileName = dlgFile.GetPathName();
    return TRUE;
}

void CWinApp::OnFileOpen()
{
    CString strFileName;
    if (DoPromptFileName(strFileName, 0, 0, TRUE, nullptr))
        OpenDocumentFile(strFileName);
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString strName = lpszPathName ? lpszPathName : "";
    if (strName.IsEmpty()) {
        // A name from the title, cut at anything that cannot stand in a file name, plus the default extension.
        strName = m_strPathName;
        if (bReplace && strName.IsEmpty()) {
            strName = m_strTitle;
            int iBad = strName.FindOneOf(":/\\");
            if (iBad >= 0)
                strName = strName.Left(iBad);
            CString strExt;
            if (m_pDocTemplate && m_pDocTemplate->GetDocString(strExt, CDocTemplate::filterExt) && !strExt.IsEmpty())
                strName += strExt;
        }
        CWinApp* pApp = AfxGetApp();
        if (!pApp || !pApp->DoPromptFileName(strName, 0, 0, FALSE, m_pDocTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(strName))
        return FALSE;
    if (bReplace)
        SetPathName(strName);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    CFileException fe;
    CDocumentFile file;
    CFileStatus status;
    const BOOL bExisted = CFile::GetStatus(lpszPathName, status);
    if (!file.Open(lpszPathName, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe)) {
        ReportFileFailure(fe);
        return FALSE;
    }
    try {
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        Serialize(ar);
        ar.Close();
        // A document that writes nothing leaves an existing file as it is, so opening any file and
        // saving it cannot empty it; a new name gets its empty file.
        if (file.m_bWritten || !bExisted)
            file.Close();
        else
            file.Abort();
    } catch (CFileException* e) {
        // The old file stays whole: the unfinished save is dropped with the file object.
        ReportFileFailure(*e);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFileException fe;
    CFile file;
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe)) {
        ReportFileFailure(fe);
        return FALSE;
    }
    DeleteContents();
    try {
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        Serialize(ar);
        ar.Close();
    } catch (CFileException* e) {
        ReportFileFailure(*e);
        e->Delete();
        DeleteContents();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}
