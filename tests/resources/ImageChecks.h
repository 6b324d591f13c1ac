// Checks shared by the tests of the programs' images: a strict reader of the BMP files the
// resource loader takes, and the comparison of every table entry with its registered file.
#pragma once

#include "platform/afx.h"
#include "resources/drawing/imageentry.h"

#include <QImage>
#include <string>

struct StoredBitmap {
    std::string error;    // empty when the file has exactly the expected layout
    QImage displayed;     // as an ordinary viewer shows the file: first row on top
};

// Accepts only "BM", a 40-byte info header, BI_RGB, 24 bits, bottom-up rows padded to four bytes.
StoredBitmap ReadStoredBitmap(const AFX_RESOURCE_DATA* resource);
QImage ReadStoredPng(const AFX_RESOURCE_DATA* resource);

// Every entry of the table is registered, in the expected format, with the picture it draws
// (rows reversed where the entry is stored upside down).
void ExpectTableRegistered(const std::vector<ImageEntry>& table);

// Every pixel of the rectangle has the colour.
bool AllPixels(const QImage& image, const QRect& r, QColor colour);
