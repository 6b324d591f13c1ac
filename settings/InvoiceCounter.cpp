#include "settings/InvoiceCounter.h"

#include "settings/SettingFiles.h"

namespace zentavo {

void ReadInvoiceCounter(LPCTSTR pszPath, long& rValue)
{
    long nRead = -1;
    ReadSettingLong(pszPath, nRead, MissingFile::Keep);
    if (nRead >= 0 && nRead <= kHighestInvoiceNumber)
        rValue = nRead;
}

void ReadInvoiceCounter(LPCTSTR pszPath, int& rValue)
{
    long nValue = rValue;
    ReadInvoiceCounter(pszPath, nValue);
    rValue = int(nValue);
}

}  // namespace zentavo
