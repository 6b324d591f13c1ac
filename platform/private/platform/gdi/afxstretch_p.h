// Resampling with GDI's stretch modes.
#pragma once

#include <QImage>

// Shrinks the axes where the target is smaller: BLACKONWHITE ANDs and WHITEONBLACK ORs the pixels
// that a shrink folds together (thin dark or light lines survive), COLORONCOLOR keeps the nearest,
// HALFTONE averages. Axes that grow are left for the caller to replicate.
QImage AfxShrinkImage(const QImage& source, int nTargetWidth, int nTargetHeight, int nStretchMode);
