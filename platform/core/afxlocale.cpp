/*
 * Resets only the numeric category, so numbers read and print with ".".
 */
#include "platform/core/afxlocale.h"

#include <clocale>

void AfxUseCNumericLocale()
{
    std::setlocale(LC_NUMERIC, "C");
}
