/*
 * Gathers every Zentavo image into one list: form pictures, then dialog pictures and icons, then
 * the tool bar strip.
 */
#include "resources/zentavo/imageparts.h"

std::vector<ImageEntry> ZentavoImageTable()
{
    std::vector<ImageEntry> table = ZentavoFormImages();
    for (auto part : {ZentavoDialogImages(), ZentavoIconImages()})
        table.insert(table.end(), part.begin(), part.end());
    table.push_back(ZentavoToolBarStrip());
    return table;
}
