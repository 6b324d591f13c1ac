#include "customerdb/HandOverFiles.h"

const char kPlaceholderLastName[] = "Klicken Sie auf >>Neuen Kunden anlegen<<";
const char kDatabaseStateOK[] = "";
const char kDatabaseStateBroken[] = "NO";

namespace {

const char kDataFolder[] = "\\QUENTARO\\Zentavo\\Data\\";

// Creates or empties the file and writes the texts; the file is whole only once it is closed.
BOOL WriteTextFile(const CString& strPath, std::initializer_list<CString> texts)
{
    CStdioFile file;
    CFileException error;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::typeText, &error))
        return FALSE;
    try {
        for (const CString& text : texts) {
            file.WriteString(text);
            file.Flush();
        }
        file.Close();
    } catch (CFileException* e) {
        e->Delete();
        file.Abort();
        return FALSE;
    }
    return TRUE;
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
                       const CString& strStreet, const CString& strTown)
{
    return WriteTextFile(HandOverFilePath(strBasePath),
                         {strLastName + "\n", strFirstName + "\n", strStreet + "\n", strTown + "\n"});
}

void WriteDatabaseState(const CString& strBasePath, const CString& strState)
{
    WriteTextFile(DatabaseStateFilePath(strBasePath), {strState});
}
