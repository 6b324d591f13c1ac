#include "settings/NoteFile.h"

#include "suite/LineFile.h"

#include <vector>

namespace zentavo {

size_t ReadNoteFile(LPCTSTR pszPath, CString& rText)
{
    std::vector<CString> lines;
    ReadLinesOrThrow(pszPath, lines);
    for (const CString& strLine : lines)
        rText += strLine + "\r\n";
    return FirstLineWithNul(lines);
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

}  // namespace zentavo
