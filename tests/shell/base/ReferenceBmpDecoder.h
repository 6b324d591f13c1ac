// What ImageMagick, a decoder of its own, makes of a .bmp file: the reference that drawn bitmaps
// are compared with pixel by pixel.
#pragma once

#include "platform/afx.h"

#include <QProcess>
#include <QStringList>

#include <string>
#include <vector>

struct ReferencePicture {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<COLORREF> pixels;   // top row first

    COLORREF At(int x, int y) const { return pixels[size_t(y) * size_t(nWidth) + size_t(x)]; }
};

// Empty when ImageMagick could not read the file.
inline ReferencePicture DecodeWithImageMagick(const std::string& strPath)
{
    ReferencePicture picture;
    QProcess convert;
    convert.start("convert", QStringList{QString::fromStdString("bmp:" + strPath), "-format", "%w %h\n", "-write",
                                        "info:-", "-depth", "8", "rgb:-"});
    if (!convert.waitForFinished(20000) || convert.exitStatus() != QProcess::NormalExit || convert.exitCode() != 0)
        return picture;
    const QByteArray output = convert.readAllStandardOutput();
    const qsizetype nLineEnd = output.indexOf('\n');
    const QList<QByteArray> size = output.left(nLineEnd).split(' ');
    if (nLineEnd < 0 || size.size() != 2)
        return picture;
    const int nWidth = size[0].toInt(), nHeight = size[1].toInt();
    const QByteArray rgb = output.mid(nLineEnd + 1);
    if (rgb.size() != qsizetype(nWidth) * nHeight * 3)
        return picture;
    picture.nWidth = nWidth;
    picture.nHeight = nHeight;
    for (qsizetype i = 0; i < rgb.size(); i += 3)
        picture.pixels.push_back(RGB(BYTE(rgb[i]), BYTE(rgb[i + 1]), BYTE(rgb[i + 2])));
    return picture;
}
