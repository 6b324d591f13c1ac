// A document's files: the open and save boxes of the document commands, reading and writing
// through the document's Serialize.
#include "win/docview.h"
#include "win/app.h"
#include "win/afxwinbridge.h"
#include "win/msgbox.h"

#include <QFileDialog>

namespace {

// The framework's German texts for the document commands.
const char kOpenTitle[] = "Öffnen";
const char kSaveTitle[] = "Speichern unter";
const char kAllFilter[] = "Alle Dateien (*.*)";

// "Name (*.ext)" with its pattern, as Qt's chooser takes filters.
QString QtFilter(const CString& strName, const CString& strPattern)
{
    return AfxToQString(strName) + " (" + AfxToQString(strPattern) + ")";
}

void ReportFileFailure(CFileException& e)
{
    e.ReportError(MB_ICONEXCLAMATION);
}

} // namespace

BOOL CWinApp::DoPromptFileName(CString& rFileName, UINT nIDSTitle, DWORD, BOOL bOpenFileDialog, CDocTemplate* pTemplate)
{
    CString strTitle;
    if (!AfxLoadStringText(nIDSTitle, strTitle))
        strTitle = bOpenFileDialog ? kOpenTitle : kSaveTitle;
    if (!pTemplate && !m_templates.empty())
        pTemplate = m_templates.front();
    QStringList filters;
    CString strFilterName, strFilterExt;
    if (pTemplate && pTemplate->GetDocString(strFilterName, CDocTemplate::filterName) && !strFilterName.IsEmpty() &&
        pTemplate->GetDocString(strFilterExt, CDocTemplate::filterExt) && !strFilterExt.IsEmpty())
        filters << QtFilter(strFilterName, "*" + strFilterExt);
    filters << QtFilter(kAllFilter, "*");

    AfxModalRequest request{AfxModalKind::FileDialog, 0, strTitle, rFileName, bOpenFileDialog ? 1u : 0u, nullptr};
    AfxModalAnswer answer;
    if (AfxAnswerModal(request, answer)) {
        if (answer.nResult != IDOK)
            return FALSE;
        rFileName = AfxFullWindowsPath(answer.strValue);
        return TRUE;
    }
    QFileDialog dialog(AfxWidgetOf(AfxGetMainWnd()), AfxToQString(strTitle));
    dialog.setAcceptMode(bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (!rFileName.IsEmpty())
        dialog.selectFile(QString::fromStdString(AfxNativePathKeepingName(rFileName)));
    if (AfxExecModalDialog(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return FALSE;
    rFileName = AfxWindowsPath(dialog.selectedFiles().front().toStdString());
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
    CFile file;
    if (!file.Open(lpszPathName, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe)) {
        ReportFileFailure(fe);
        return FALSE;
    }
    try {
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        Serialize(ar);
        ar.Close();
        file.Close();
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
