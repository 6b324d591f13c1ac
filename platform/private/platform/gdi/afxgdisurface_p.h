// Where a device context's drawing goes, for the layer's own sources. A surface without a painter
// accepts drawing and drops it.
#pragma once

#include "platform/core/afxstr.h"
#include "platform/gdi/afxgdidefs.h"

#include <QImage>

class QPainter;

class AfxSurface {
public:
    virtual ~AfxSurface() = default;
    // The painter to draw with now (identity transform, device pixels), or null to drop.
    virtual QPainter* Painter() = 0;
    // Ends an open painter so the pixels can be read (memory and image surfaces).
    virtual void Flush() {}
    // The pixels, for surfaces that can be a blit source or be read back.
    virtual QImage Pixels() { return QImage(); }

    // Print job calls; surfaces that are no printer refuse them.
    virtual int StartDoc(const CString&) { return SP_ERROR; }
    virtual int StartPage() { return SP_ERROR; }
    virtual int EndPage() { return SP_ERROR; }
    virtual int EndDoc() { return SP_ERROR; }
    virtual int AbortDoc() { return SP_ERROR; }
    // Why the last of them failed, where the surface can say (a PDF file's error); "" otherwise.
    virtual CString FailureText() const { return CString(); }
};
