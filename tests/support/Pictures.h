#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// Small pictures and checks shared by the tests, with and without windows.

// A picture of one colour.
QImage filled(QSize size, const QColor& colour);

// The same pixels, transparency included, whatever the two formats.
bool samePixels(const QImage& a, const QImage& b);

// Writes `image` to `path` (folders made as needed) in `format`; fails the test when it cannot.
void saveImage(const QString& path, const QImage& image, const char* format = "BMP");
