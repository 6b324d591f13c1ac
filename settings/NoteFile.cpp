#include "settings/NoteFile.h"

#include "suite/LineFile.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace zentavo {

size_t ReadNoteFile(LPCTSTR pszPath, CString& rText)
{
    std::string text;
    ReadLineFileTextOrThrow(pszPath, text);
    // In one pass, whatever the number of lines: each line, a last one without its end too, is
    // followed by CR LF.
    rText += TextFileBytes(CString(text));
    if (!text.empty() && text.back() != '\n')
        rText += "\r\n";
    const size_t nNul = text.find('\0');
    return nNul == std::string::npos ? 0 : size_t(std::count(text.begin(), text.begin() + std::ptrdiff_t(nNul), '\n')) + 1;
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
