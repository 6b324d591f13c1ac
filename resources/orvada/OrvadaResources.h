// Registers Orvada's dialog templates, menu, accelerators and strings with the layer.
#pragma once

void RegisterOrvadaResources();
