// The two buttons that end Orvada, and the removal of an old hand-over at start-up.
#include "customerdb/OrvadaView.h"

#include "customerdb/NewCustomerDatabase.h"
#include "suite/HandOverFile.h"
#include "suite/PathExists.h"
#include "suite/ShellOperation.h"
#include "suite/SuiteFiles.h"

namespace orvada {

namespace {

// Checks every 100 ms, for at most five seconds, until the file exists (bPresent) or is gone.
void WaitForFile(const CString& strPath, BOOL bPresent)
{
    const int kPolls = 50;
    for (int i = 0; i < kPolls; ++i) {
        if (PathExists(strPath) == bool(bPresent))
            return;
        Sleep(100);
    }
}

} // namespace

void COrvadaView::HandOverAddress()
{
    UpdateData(TRUE);
    if (m_strCustomerLastName == kPlaceholderLastName) {
        m_strCustomerLastName.Empty();
        m_strCustomerFirstName.Empty();
        m_strCustomerStreet.Empty();
        m_strCustomerTown.Empty();
    }
    EndWithHandOver(m_strCustomerLastName, m_strCustomerFirstName, m_strCustomerStreet, m_strCustomerTown);
}

void COrvadaView::CancelHandOver()
{
    EndWithHandOver(CString(), CString(), CString(), CString());
}

void COrvadaView::EndWithHandOver(const CString& strLastName, const CString& strFirstName, const CString& strStreet,
                                  const CString& strTown)
{
    // The file is whole and closed before the wait and before the quit message. Ending without it
    // would leave Zentavo with the address of an earlier hand-over.
    CString strError;
    if (!WriteHandOverFile(m_strBasePath, strLastName, strFirstName, strStreet, strTown, strError)) {
        MessageBox("Die Übergabe an die Rechnung ist fehlgeschlagen:\n" + strError +
                       "\n\nOrvada bleibt geöffnet. Prüfen Sie den Datenordner\nu. versuchen Sie es nochmals.",
                   "Adresse übergeben - Fehler", MB_OK | MB_ICONWARNING);
        return;
    }
    WaitForFile(SuiteFilePath(m_strBasePath, SuiteFile::HandOverAddress), TRUE);
    CloseAndQuit();
}

void COrvadaView::RemoveHandOverFile()
{
    const CString strPath = SuiteFilePath(m_strBasePath, SuiteFile::HandOverAddress);
    DeleteQuietly(strPath);
    WaitForFile(strPath, FALSE);
}

}  // namespace orvada
