#include "settings/NoteFile.h"

#include "suite/LineFile.h"

#include <vector>

void ReadNoteFile(LPCTSTR pszPath, CString& rText)
{
    std::vector<CString> lines;
    ReadLinesOrThrow(pszPath, lines);
    for (const CString& strLine : lines)
        rText += strLine + "\r\n";
}

void WriteNoteFile(LPCTSTR pszPath, const CString& strText)
{
    CFile file(pszPath, CFile::modeCreate | CFile::modeWrite);
    file.Write(strText.GetString(), UINT(strText.GetLength()));
    file.Close();
}
