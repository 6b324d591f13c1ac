// The parts of Zentavo's image table, one per kind of picture.
#pragma once

#include "resources/drawing/imageentry.h"

std::vector<ImageEntry> ZentavoFormImages();     // label bitmaps of the forms on screen and paper
std::vector<ImageEntry> ZentavoDialogImages();   // pictures of the dialogs
std::vector<ImageEntry> ZentavoIconImages();     // icons and the cursor
ImageEntry ZentavoToolBarStrip();
