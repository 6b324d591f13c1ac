// The parts of Zentavo's image table, one per kind of picture.
#pragma once

#include "tools/imagespec.h"

std::vector<ImageSpec> ZentavoFormImages();     // label bitmaps of the forms on screen and paper
std::vector<ImageSpec> ZentavoDialogImages();   // pictures of the dialogs
std::vector<ImageSpec> ZentavoIconImages();     // icons and the cursor
ImageSpec ZentavoToolBarStrip();
