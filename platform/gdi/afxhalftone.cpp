/*
 * Builds palette entry lists from 20 fixed colors. The default list is those 20 in order. The
 * halftone list has 256 entries: the first 10 fixed colors, a 6x6x6 color cube, a 20-step gray
 * ramp, then the last 10 fixed colors.
 */
#include "platform/gdi/afxhalftone_p.h"

namespace {
const BYTE kReserved[20][3] = {
    {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0}, {0, 0, 128}, {128, 0, 128}, {0, 128, 128},
    {192, 192, 192}, {192, 220, 192}, {166, 202, 240}, {255, 251, 240}, {160, 160, 164},
    {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {0, 0, 255}, {255, 0, 255},
    {0, 255, 255}, {255, 255, 255},
};

PALETTEENTRY Entry(int r, int g, int b)
{
    // The flags byte is always 0.
    return PALETTEENTRY{BYTE(r), BYTE(g), BYTE(b), 0};
}
} // namespace

std::vector<PALETTEENTRY> AfxDefaultPaletteEntries()
{
    std::vector<PALETTEENTRY> entries;
    for (const auto& c : kReserved)
        entries.push_back(Entry(c[0], c[1], c[2]));
    return entries;
}

std::vector<PALETTEENTRY> AfxHalftonePaletteEntries()
{
    std::vector<PALETTEENTRY> reserved = AfxDefaultPaletteEntries();
    // Only the first ten fixed colors open the list, and the other ten close it at the end.
    std::vector<PALETTEENTRY> entries(reserved.begin(), reserved.begin() + 10);
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                entries.push_back(Entry(r * 51, g * 51, b * 51));
    for (int i = 1; i <= 20; ++i)
        entries.push_back(Entry(i * 12, i * 12, i * 12));
    entries.insert(entries.end(), reserved.begin() + 10, reserved.end());
    return entries;
}
