/*
 * Serializes a QImage into an uncompressed 24-bit BMP byte array. The picture is first converted
 * to RGB888. The 14-byte file header and the 40-byte info header are then written little-endian
 * through PutU16 and PutU32. Each row follows as blue, green, red bytes, padded to a multiple of
 * four.
 */
#include "bmpfile.h"

#include <cstdint>

namespace {

void PutU16(QByteArray& out, uint16_t v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void PutU32(QByteArray& out, uint32_t v)
{
    PutU16(out, uint16_t(v & 0xFFFF));
    PutU16(out, uint16_t(v >> 16));
}

} // namespace

QByteArray EncodeBmp24(const QImage& seen, RowOrder order)
{
    const QImage image = seen.convertToFormat(QImage::Format_RGB888);
    const uint32_t width = uint32_t(image.width()), height = uint32_t(image.height());
    // Rows pad up to four bytes: a width of 5 gives 15 bytes, which rounds up to 16.
    const uint32_t rowSize = (width * 3 + 3) & ~3u;
    const uint32_t headersSize = 14 + 40;
    QByteArray out;
    out.reserve(int(headersSize + rowSize * height));
    out.append("BM", 2);
    PutU32(out, headersSize + rowSize * height);
    PutU32(out, 0);             // reserved
    PutU32(out, headersSize);   // offset to the bits
    PutU32(out, 40);
    PutU32(out, width);
    PutU32(out, height);        // positive: bottom-up
    PutU16(out, 1);             // planes
    PutU16(out, 24);
    PutU32(out, 0);             // BI_RGB
    PutU32(out, rowSize * height);
    PutU32(out, 3780);          // 96 dots per inch
    PutU32(out, 3780);
    PutU32(out, 0);
    PutU32(out, 0);
    for (uint32_t fileRow = 0; fileRow < height; ++fileRow) {
        // The first stored row is the lowest one seen on an upright display.
        const uint32_t y = order == RowOrder::Upright ? height - 1 - fileRow : fileRow;
        const uchar* pixel = image.constScanLine(int(y));
        for (uint32_t x = 0; x < width; ++x, pixel += 3) {
            // BMP stores blue, green, red, while RGB888 scan lines hold red, green, blue, so the
            // three bytes go out reversed.
            out.append(char(pixel[2]));
            out.append(char(pixel[1]));
            out.append(char(pixel[0]));
        }
        // Adds the zero bytes between 3 * width and rowSize, for example 1 byte for width 5.
        out.append(QByteArray(int(rowSize - width * 3), '\0'));
    }
    return out;
}
