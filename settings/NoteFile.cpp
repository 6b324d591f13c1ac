#include "settings/NoteFile.h"

void ReadNoteFile(LPCTSTR pszPath, CString& rText)
{
    CStdioFile file(pszPath, CFile::modeRead | CFile::typeText);
    CString strLine;
    while (file.ReadString(strLine))
        rText += strLine + "\r\n";
}

void WriteNoteFile(LPCTSTR pszPath, const CString& strText)
{
    CFile file(pszPath, CFile::modeCreate | CFile::modeWrite);
    file.Write(strText.GetString(), UINT(strText.GetLength()));
    file.Close();
}
