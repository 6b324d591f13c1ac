#include "shell/UpdatePage.h"

void JoinPageLines(CStdioFile* pFile, CString& rLine, CString& rText)
{
    while (pFile->ReadString(rLine))
        rText += rLine;
}
