// Windows BMP files as the resource loader reads them: BITMAPFILEHEADER, a 40-byte
// BITMAPINFOHEADER, BI_RGB, 24 bits per pixel, rows bottom-up and padded to four bytes.
#pragma once

#include "imageentry.h"

#include <QByteArray>
#include <QImage>

// `seen` is the picture as it is seen; UpsideDown stores its rows reversed.
QByteArray EncodeBmp24(const QImage& seen, RowOrder order);
