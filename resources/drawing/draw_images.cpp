// Build tool: draws the programs' bitmaps, icons and cursors into
// <output>/<program>/, bitmaps as .bmp, icons and cursors as 32 x 32 .png.
// Usage: draw_images <output folder> [<contact sheet .png>]
#include "bmpfile.h"
#include "contactsheet.h"
#include "imageentry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

// Writes to path.tmp and renames it into place only after every byte is written, so a failed write
// leaves any earlier file at path as it was; the remove is needed because QFile::rename does not
// replace an existing file.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path + QStringLiteral(".tmp"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    QFile::remove(path);
    return QFile::rename(path + QStringLiteral(".tmp"), path);
}

QByteArray Encode(const ImageEntry& spec, const QImage& seen)
{
    // Bitmaps go through the BMP encoder with their row order; icons and cursors become PNG in
    // memory and keep their transparency.
    if (spec.kind == ImageKind::Bitmap)
        return EncodeBmp24(seen, spec.order);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    seen.save(&buffer, "PNG");
    return png;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Exit codes: 2 for wrong usage, 1 for a failed write, 0 on success.
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <output folder> [<contact sheet .png>]\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const std::vector<std::pair<QString, std::vector<ImageEntry>>> programs = {
        {QStringLiteral("zentavo"), ZentavoImageTable()},
        {QStringLiteral("orvada"), OrvadaImageTable()},
        {QStringLiteral("rozora"), RozoraImageTable()},
    };
    for (const auto& [program, table] : programs) {
        const QString folder = output + u'/' + program;
        // Creates the folder and any missing parents before the first write into it.
        QDir().mkpath(folder);
        for (const ImageEntry& spec : table) {
            const QString path = folder + u'/' + ImageFileName(spec);
            if (!WriteFile(path, Encode(spec, RenderImage(spec)))) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    // The contact sheet reads back the files just written, so it is made only after every table
    // has been written.
    if (argc == 3 && !ContactSheet(programs, output).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
