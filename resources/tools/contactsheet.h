// A sheet of every generated image, read back from its file and shown as it will appear.
#pragma once

#include "imagespec.h"

#include <QImage>
#include <utility>

QImage ContactSheet(const std::vector<std::pair<QString, std::vector<ImageSpec>>>& programs, const QString& outputFolder);
