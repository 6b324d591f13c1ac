// Registers Rozora's dialog templates, strings and icon with the layer.
#pragma once

void RegisterRozoraResources();
