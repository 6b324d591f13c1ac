#include "customerdb/HandOverFiles.h"

const char kPlaceholderLastName[] = "Klicken Sie auf >>Neuen Kunden anlegen<<";
const char kDatabaseStateOK[] = "";
const char kDatabaseStateBroken[] = "NO";

namespace {

const char kDataFolder[] = "\\QUENTARO\\Zentavo\\Data\\";

CString MessageOf(const CFileException& error)
{
    CString strMessage;
    error.GetErrorMessage(strMessage.GetBuffer(512), 512);
    strMessage.ReleaseBuffer();
    return strMessage;
}

// Creates or empties the file and writes the texts; the file is whole only once it is closed.
// A failure leaves the framework's message for it in strError.
BOOL WriteTextFile(const CString& strPath, std::initializer_list<CString> texts, CString& strError)
{
    CStdioFile file;
    CFileException error;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::typeText, &error)) {
        strError = MessageOf(error);
        return FALSE;
    }
    try {
        for (const CString& text : texts) {
            file.WriteString(text);
            file.Flush();
        }
        file.Close();
    } catch (CFileException* e) {
        strError = MessageOf(*e);
        e->Delete();
        file.Abort();
        return FALSE;
    }
    return TRUE;
}

// One line of the hand-over: CR LF, CR and LF each become one blank.
CString OneLine(CString strField)
{
    strField.Replace("\r\n", " ");
    strField.Replace('\r', ' ');
    strField.Replace('\n', ' ');
    return strField;
}

} // namespace

CString HandOverFilePath(const CString& strBasePath)
{
    return strBasePath + kDataFolder + "Name.dat";
}

CString DatabaseStateFilePath(const CString& strBasePath)
{
    return strBasePath + kDataFolder + "SicherungOKDatenbank.dat";
}

BOOL WriteHandOverFile(const CString& strBasePath, const CString& strLastName, const CString& strFirstName,
                       const CString& strStreet, const CString& strTown, CString& strError)
{
    return WriteTextFile(HandOverFilePath(strBasePath),
                         {OneLine(strLastName) + "\n", OneLine(strFirstName) + "\n", OneLine(strStreet) + "\n",
                          OneLine(strTown) + "\n"},
                         strError);
}

void WriteDatabaseState(const CString& strBasePath, const CString& strState)
{
    CString strIgnored;
    WriteTextFile(DatabaseStateFilePath(strBasePath), {strState}, strIgnored);
}
