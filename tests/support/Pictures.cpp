#include "support/Pictures.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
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

DialogWatcher::DialogWatcher() { qApp->installEventFilter(this); }

DialogWatcher::~DialogWatcher() { qApp->removeEventFilter(this); }

bool DialogWatcher::eventFilter(QObject* watched, QEvent* event) {
    auto* dialog = qobject_cast<QFileDialog*>(watched);
    if (dialog && event->type() == QEvent::Show) {
        filters = dialog->nameFilters();
        chosenFilter = dialog->selectedNameFilter();
        if (auto* model = dialog->findChild<QFileSystemModel*>()) patterns = model->nameFilters();
    }
    return false;
}
