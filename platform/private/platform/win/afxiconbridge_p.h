// The Qt side of icons and cursors, for the layer's own sources only.
#pragma once

#include "platform/core/afxtypes.h"

#include <QCursor>
#include <QPixmap>

// Null pixmap for an unknown handle.
QPixmap AfxPixmapOfIcon(HICON hIcon);
QCursor AfxQCursorOf(HCURSOR hCursor);
