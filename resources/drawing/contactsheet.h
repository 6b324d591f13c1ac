// A sheet of every generated image, read back from its file and shown as it will appear.
#pragma once

#include "imageentry.h"

#include <QImage>
#include <utility>

QImage ContactSheet(const std::vector<std::pair<QString, std::vector<ImageEntry>>>& programs, const QString& outputFolder);
