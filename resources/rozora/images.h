// Registers Rozora's icon with the layer's resource table.
#pragma once

void RegisterRozoraImages();
