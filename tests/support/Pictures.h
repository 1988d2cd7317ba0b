#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

// Small pictures and checks shared by the window tests.

// A picture of one colour.
QImage filled(QSize size, const QColor& colour);

// The same pixels, transparency included, whatever the two formats.
bool samePixels(const QImage& a, const QImage& b);

// Writes `image` to `path` (folders made as needed) in `format`; fails the test when it cannot.
void saveImage(const QString& path, const QImage& image, const char* format = "BMP");

// Records the filters of every file dialog that shows while it lives.
class DialogWatcher : public QObject {
public:
    DialogWatcher();
    ~DialogWatcher() override;

    QStringList filters;   // as offered to the user
    QStringList patterns;  // what the dialog lists files by
    QString chosenFilter;  // the filter chosen as it opens

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
