#include "settings/DialogBrush.h"

void RenewSolidBrush(HBRUSH& rhbr, COLORREF color)
{
    FreeBrush(rhbr);
    rhbr = ::CreateSolidBrush(color);
}

void FreeBrush(HBRUSH& rhbr)
{
    if (rhbr)
        ::DeleteObject(rhbr);
    rhbr = nullptr;
}
