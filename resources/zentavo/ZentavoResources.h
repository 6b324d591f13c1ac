// Registers Zentavo's string table, menus, accelerators, tool bar, dialog templates and images.
#pragma once

void RegisterZentavoResources();
