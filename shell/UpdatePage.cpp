/*
 * Joins the update page's lines into one text.
 */
#include "shell/UpdatePage.h"

namespace zentavo {

void JoinPageLines(CStdioFile* pFile, CString& rLine, CString& rText)
{
    while (pFile->ReadString(rLine))
        rText += rLine;
}

}  // namespace zentavo
