// Registers Orvada's bitmaps and icons with the layer's resource table.
#pragma once

void RegisterOrvadaImages();
