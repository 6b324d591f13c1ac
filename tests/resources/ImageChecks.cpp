/*
 * Implements the shared image checks. ReadStoredBitmap validates a BMP field by field and turns
 * its bottom-up rows into a QImage, and ReadStoredPng decodes only data that starts with the PNG
 * signature. ExpectTableRegistered looks each table entry up under its resource type and compares
 * the stored picture with what RenderImage draws for it. AllPixels compares every pixel of an
 * inclusive rectangle with one colour.
 */
#include "ImageChecks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Reads four bytes as a little-endian unsigned value, as BMP headers store them.
uint32_t U32(const BYTE* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t U16(const BYTE* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

// Cursor leaves the switch and, like any unnamed value, ends at the final return.
AfxResourceType RegisteredType(ImageKind kind)
{
    switch (kind) {
    case ImageKind::Bitmap:
        return AfxResourceType::Bitmap;
    case ImageKind::Icon:
        return AfxResourceType::Icon;
    case ImageKind::Cursor:
        break;
    }
    return AfxResourceType::Cursor;
}

} // namespace

StoredBitmap ReadStoredBitmap(const AFX_RESOURCE_DATA* resource)
{
    if (!resource)
        return {"not registered", {}};
    const BYTE* data = resource->pData;
    const size_t size = resource->nSize;
    // 54 bytes is the 14-byte file header plus the 40-byte info header, the least any accepted
    // file can hold.
    if (size < 54 || data[0] != 'B' || data[1] != 'M')
        return {"no BMP file header", {}};
    const int32_t width = int32_t(U32(data + 18)), height = int32_t(U32(data + 22));
    // Offsets 2, 10 and 14 hold the file size, the offset of the pixel bits and the info header
    // size; 18 and 22 hold width and height.
    if (U32(data + 2) != size || U32(data + 10) != 54 || U32(data + 14) != 40)
        return {"file size, bits offset or info header size wrong", {}};
    // A negative height would mean top-down rows, and those are rejected.
    if (width <= 0 || height <= 0)
        return {"not a bottom-up bitmap", {}};
    // Offset 26 holds the plane count, 28 the bits per pixel, 30 the compression (0 is BI_RGB).
    if (U16(data + 26) != 1 || U16(data + 28) != 24 || U32(data + 30) != 0)
        return {"not 24-bit BI_RGB", {}};
    // Each row is padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded to 16.
    const size_t rowSize = (size_t(width) * 3 + 3) & ~size_t(3);
    // Offset 34 holds the image size, which must equal the padded rows exactly, as must the rest
    // of the file.
    if (54 + rowSize * size_t(height) != size || U32(data + 34) != rowSize * size_t(height))
        return {"pixel data size wrong", {}};
    QImage image(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row) {
        const BYTE* pixel = data + 54 + rowSize * size_t(row);
        for (int x = 0; x < width; ++x, pixel += 3)
            image.setPixel(x, height - 1 - row, qRgb(pixel[2], pixel[1], pixel[0]));
    }
    return {"", image};
}

QImage ReadStoredPng(const AFX_RESOURCE_DATA* resource)
{
    // A null resource, short data or a wrong signature gives a null QImage, which callers test
    // with isNull.
    if (!resource || resource->nSize < 8 || std::memcmp(resource->pData, "\x89PNG\r\n\x1a\n", 8) != 0)
        return {};
    return QImage::fromData(resource->pData, int(resource->nSize), "PNG");
}

void ExpectTableRegistered(const std::vector<ImageEntry>& table)
{
    ASSERT_FALSE(table.empty());
    for (const ImageEntry& spec : table) {
        SCOPED_TRACE(ImageFileName(spec).toStdString());
        const AFX_RESOURCE_DATA* resource = AfxFindResourceData(RegisteredType(spec.kind), UINT(spec.id));
        ASSERT_NE(resource, nullptr);
        const QImage drawn = RenderImage(spec);
        if (spec.kind == ImageKind::Bitmap) {
            StoredBitmap stored = ReadStoredBitmap(resource);
            ASSERT_EQ(stored.error, "");
            // For an upside-down entry, the file shows the drawn picture flipped vertically.
            const QImage expected = spec.order == RowOrder::UpsideDown ? drawn.mirrored(false, true) : drawn;
            EXPECT_TRUE(stored.displayed == expected.convertToFormat(QImage::Format_RGB32));
        } else {
            const QImage png = ReadStoredPng(resource);
            ASSERT_FALSE(png.isNull());
            EXPECT_EQ(png.size(), QSize(32, 32));
            EXPECT_TRUE(png.convertToFormat(QImage::Format_ARGB32) == drawn);
        }
    }
}

bool AllPixels(const QImage& image, const QRect& r, QColor colour)
{
    // Both bounds are inclusive, matching QRect's right and bottom (left + width - 1).
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != colour.rgb())
                return false;
    return true;
}
