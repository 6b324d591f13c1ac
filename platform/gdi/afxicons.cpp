// Icon handles decoded from the program's registered icon files.
#include "platform/gdi/afxgdibridge_p.h"
#include "platform/gdi/afxfontrealize_p.h"
#include "platform/gdi/afxgdidata_p.h"
#include "platform/core/afxresdata.h"

#include <map>
#include <memory>

namespace {
struct IconData {
    QImage image;
};

// Caches icons by resource number. The HICON is the IconData's own address, so a handle stays the
// same for as long as its entry lives.
std::map<UINT, std::unique_ptr<IconData>>& Icons()
{
    static std::map<UINT, std::unique_ptr<IconData>> icons;
    return icons;
}
} // namespace

HICON AfxLoadIconResource(UINT nID)
{
    auto& slot = Icons()[nID];
    if (!slot) {
        const AFX_RESOURCE_DATA* res = AfxFindResourceData(AfxResourceType::Icon, nID);
        QImage image = res ? AfxImageOfResource(res->pData, res->nSize) : QImage();
        if (image.isNull()) {
            // The empty slot operator[] made is removed on failure, so no null entry remains and a
            // later call looks for the resource again.
            Icons().erase(nID);
            return nullptr;
        }
        slot = std::make_unique<IconData>(IconData{image.convertToFormat(QImage::Format_ARGB32)});
    }
    return reinterpret_cast<HICON>(slot.get());
}

QImage AfxImageOfIcon(HICON hIcon)
{
    // This is a linear search over the cache, and an unknown handle gives a null image.
    for (const auto& [id, icon] : Icons())
        if (reinterpret_cast<HICON>(icon.get()) == hIcon)
            return icon->image;
    return QImage();
}

QFont AfxQFontOfFont(HFONT hFont)
{
    AfxGdiObjectData* data = AfxGdiData(hFont);
    // A handle that is not a font gives a zeroed LOGFONT, and the font is realized at scale 1.0
    // and 96 dpi whatever DC it will be used with.
    LOGFONT lf = data && data->nType == OBJ_FONT ? data->font : LOGFONT{};
    return AfxRealizeFont(lf, 1.0, 96);
}
