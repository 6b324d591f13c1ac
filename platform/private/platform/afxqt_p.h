// The Qt headers most of the layer's sources use, precompiled once for all of them (the layer's
// build only: nothing outside platform/ sees Qt).
#pragma once

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>
