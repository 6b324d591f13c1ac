/*
 * Saves a file change. When the save fails, it tells the user in one message box built from the
 * headline, the failure's reason and whether the files were restored.
 */
#include "settings/UnsavedInput.h"

namespace zentavo {

namespace {

void ReportUnsavedInput(CWnd* pWnd, LPCTSTR pszHeadline, const FileChangeFailure& failure)
{
    CString strText;
    // bRestored picks the closing sentence: either the files are unchanged, or some already hold
    // the new data.
    strText.Format("%s \n"
                   "%s\n"
                   "  \n"
                   "%s"
                   "Bitte prüfen Sie den Datenträger und versuchen Sie es erneut. \n",
                   pszHeadline, static_cast<LPCTSTR>(failure.strReason),
                   failure.bRestored ? "Die Dateien sind unverändert. \n"
                                     : "Nicht alle Dateien konnten zurückgesetzt werden und \n"
                                       "enthalten schon die neuen Angaben. \n");
    pWnd->MessageBox(strText, "Fehler: Datei Speichern", MB_ICONEXCLAMATION | MB_OK);
}

}  // namespace

BOOL SaveUserInput(CWnd* pWnd, const CFileChange& change, LPCTSTR pszHeadline)
{
    FileChangeFailure failure;
    if (change.Save(failure))
        return TRUE;
    ReportUnsavedInput(pWnd, pszHeadline, failure);
    return FALSE;
}

}  // namespace zentavo
