#include "support/Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

QImage filled(QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

bool samePixels(const QImage& a, const QImage& b) {
    return !a.isNull() && a.size() == b.size() &&
           a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

void saveImage(const QString& path, const QImage& image, const char* format) {
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY2(image.save(path, format), qPrintable(path));
}
