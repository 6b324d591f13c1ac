// The framework's message for a file exception, as the suite's programs show it to the user.
#pragma once

#include "platform/afx.h"

inline CString FileErrorText(const CFileException& error)
{
    CString strText;
    error.GetErrorMessage(strText.GetBuffer(512), 512);
    strText.ReleaseBuffer();
    return strText;
}
