// Registers Zentavo's bitmaps, icons and cursor with the layer's resource table.
#pragma once

void RegisterZentavoImages();
