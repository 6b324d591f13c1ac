// Colour tables of the stock and halftone palettes.
#pragma once

#include "platform/core/afxtypes.h"

#include <vector>

// The 20 reserved colours of the system palette.
std::vector<PALETTEENTRY> AfxDefaultPaletteEntries();
// 256 entries: the reserved colours around a 6 x 6 x 6 colour cube and a grey ramp.
std::vector<PALETTEENTRY> AfxHalftonePaletteEntries();
