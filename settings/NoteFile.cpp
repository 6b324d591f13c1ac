#include "settings/NoteFile.h"

void ReadNoteFile(LPCTSTR pszPath, CString& rText)
{
    CStdioFile file(pszPath, CFile::modeRead | CFile::typeText);
    CString strLine;
    while (file.ReadString(strLine))
        rText += strLine + "\r\n";
}

CString NoteFileBytes(const CString& strText)
{
    return strText;
}

void WriteNoteFile(LPCTSTR pszPath, const CString& strText)
{
    const CString strBytes = NoteFileBytes(strText);
    CFile file(pszPath, CFile::modeCreate | CFile::modeWrite);
    file.Write(strBytes.GetString(), UINT(strBytes.GetLength()));
    file.Close();
}
