/*
 * Backs HICON and HCURSOR handles with records that hold a Qt pixmap and cursor. A handle is the
 * address of its record in a process-wide map, and looking up an unknown handle gives an empty
 * pixmap or the arrow cursor. Resource icons and cursors are decoded and scaled again on each
 * load, while system cursors are made once and cached. SetCursor shows a cursor as the
 * application's override cursor, and an event filter drops it at the next mouse move unless a
 * CWaitCursor is alive.
 */
#include "platform/win/icon.h"
#include "platform/gdi/afxgdibridge_p.h"
#include "platform/win/afxiconbridge_p.h"

#include "platform/core/afxresdata.h"

#include <QApplication>
#include <QImage>

#include <map>
#include <memory>

namespace {
struct IconRecord {
    QPixmap pixmap;
    QCursor cursor;
};

// Handles are the records' addresses; loaded images live as long as the program, as shared ones do.
std::map<HICON, std::unique_ptr<IconRecord>>& Records()
{
    static std::map<HICON, std::unique_ptr<IconRecord>> records;
    return records;
}

HICON Register(std::unique_ptr<IconRecord> record)
{
    HICON handle = reinterpret_cast<HICON>(record.get());
    Records()[handle] = std::move(record);
    return handle;
}

const IconRecord* RecordOf(HICON hIcon)
{
    auto it = Records().find(hIcon);
    return it == Records().end() ? nullptr : it->second.get();
}

HICON LoadResourceImage(AfxResourceType type, UINT nID, int cx, int cy)
{
    const AFX_RESOURCE_DATA* pData = AfxFindResourceData(type, nID);
    if (!pData)
        return nullptr;
    QImage image = AfxImageOfResource(pData->pData, pData->nSize);
    if (image.isNull())
        return nullptr;
    QPoint hotSpot(pData->ptHotSpot.x, pData->ptHotSpot.y);
    // A requested size rescales the image and moves the hot spot by the same ratio: a 32 x 32
    // cursor with hot spot (16, 8) loaded at 48 x 48 gets (24, 12). A zero or negative size keeps
    // the image's own size.
    if (cx > 0 && cy > 0 && image.size() != QSize(cx, cy)) {
        hotSpot = QPoint(hotSpot.x() * cx / image.width(), hotSpot.y() * cy / image.height());
        image = image.scaled(cx, cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    auto record = std::make_unique<IconRecord>();
    record->pixmap = QPixmap::fromImage(image);
    record->cursor = QCursor(record->pixmap, hotSpot.x(), hotSpot.y());
    return Register(std::move(record));
}

struct SystemCursor {
    UINT nID;
    Qt::CursorShape shape;
};

const SystemCursor kSystemCursors[] = {
    {32512, Qt::ArrowCursor}, {32513, Qt::IBeamCursor}, {32514, Qt::WaitCursor}, {32515, Qt::CrossCursor},
    {32646, Qt::SizeAllCursor}, {32648, Qt::ForbiddenCursor}, {32649, Qt::PointingHandCursor},
};

// Repeated loads of one system cursor return the same handle; ids missing from kSystemCursors give
// null.
HCURSOR SystemCursorOf(UINT nID)
{
    static std::map<UINT, HCURSOR> loaded;
    auto it = loaded.find(nID);
    if (it != loaded.end())
        return it->second;
    for (const SystemCursor& system : kSystemCursors) {
        if (system.nID == nID) {
            auto record = std::make_unique<IconRecord>();
            record->cursor = QCursor(system.shape);
            return loaded[nID] = Register(std::move(record));
        }
    }
    return nullptr;
}

HCURSOR g_hCurrentCursor = nullptr;
} // namespace

QPixmap AfxPixmapOfIcon(HICON hIcon)
{
    const IconRecord* pRecord = RecordOf(hIcon);
    return pRecord ? pRecord->pixmap : QPixmap();
}

QCursor AfxQCursorOf(HCURSOR hCursor)
{
    const IconRecord* pRecord = RecordOf(hCursor);
    return pRecord ? pRecord->cursor : QCursor(Qt::ArrowCursor);
}

// Only integer resource ids of icons and cursors load; names and other image types give null, and
// the instance and load flags are ignored.
HANDLE LoadImage(HINSTANCE /*hInst*/, LPCTSTR lpszName, UINT uType, int cx, int cy, UINT /*fuLoad*/)
{
    if (!IS_INTRESOURCE(lpszName))
        return nullptr;
    const UINT nID = LOWORD((ULONG_PTR)lpszName);
    if (uType == IMAGE_CURSOR)
        return LoadResourceImage(AfxResourceType::Cursor, nID, cx, cy);
    if (uType == IMAGE_ICON)
        return LoadResourceImage(AfxResourceType::Icon, nID, cx, cy);
    return nullptr;
}

HCURSOR LoadCursor(HINSTANCE hInst, LPCTSTR lpszCursor)
{
    if (!IS_INTRESOURCE(lpszCursor))
        return nullptr;
    const UINT nID = LOWORD((ULONG_PTR)lpszCursor);
    // A null instance selects the system cursors; any other instance selects the program's
    // resource cursors.
    if (!hInst)
        return SystemCursorOf(nID);
    return static_cast<HCURSOR>(LoadImage(hInst, lpszCursor, IMAGE_CURSOR, 0, 0, 0));
}

HICON LoadIcon(HINSTANCE hInst, LPCTSTR lpszIcon)
{
    return static_cast<HICON>(LoadImage(hInst, lpszIcon, IMAGE_ICON, 0, 0, 0));
}

namespace {
// Number of live wait cursors; while it is above zero, mouse moves keep the override cursor.
int g_nWaitDepth = 0;

// Qt stacks override cursors, so every level is restored until none is left.
void DropOverrideCursor()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// As in Win32, a cursor set by the program lasts until the mouse moves (unless a wait cursor is up);
// then the window's own cursor shows again, and a mouse-move handler may set another.
class CursorResetFilter : public QObject {
public:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::MouseMove && g_nWaitDepth == 0 && QApplication::overrideCursor()) {
            DropOverrideCursor();
            g_hCurrentCursor = nullptr;
        }
        return QObject::eventFilter(pWatched, pEvent);
    }
};

// The filter is installed once, on the first SetCursor after an application object exists, and
// qApp owns it.
void InstallCursorResetFilter()
{
    static CursorResetFilter* pFilter = nullptr;
    if (!pFilter && qApp) {
        pFilter = new CursorResetFilter;
        pFilter->setParent(qApp);
        qApp->installEventFilter(pFilter);
    }
}
} // namespace

// Any earlier override is removed before the new one is set, so at most one is on Qt's stack; a
// null handle just removes it.
HCURSOR SetCursor(HCURSOR hCursor)
{
    HCURSOR previous = g_hCurrentCursor;
    g_hCurrentCursor = hCursor;
    InstallCursorResetFilter();
    DropOverrideCursor();
    if (hCursor)
        QApplication::setOverrideCursor(AfxQCursorOf(hCursor));
    return previous;
}

HCURSOR GetCursor()
{
    return g_hCurrentCursor;
}

// Nested wait cursors share one depth count, and only the last Restore removes the cursor.
CWaitCursor::CWaitCursor()
{
    ++g_nWaitDepth;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
}

CWaitCursor::~CWaitCursor()
{
    Restore();
}

// The depth never drops below zero; reaching zero removes the override and forgets the current
// cursor.
void CWaitCursor::Restore()
{
    if (g_nWaitDepth == 0)
        return;
    if (--g_nWaitDepth == 0) {
        DropOverrideCursor();
        g_hCurrentCursor = nullptr;
    }
}
