#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>

// Files and bytes shared by the tests, with and without windows.

// Writes `bytes` to `path`, making its folders and replacing what was there.
bool writeBytes(const QString& path, const QByteArray& bytes);

// The bytes of `path`; empty when it cannot be read.
QByteArray readBytes(const QString& path);

// Copies the folder `from` with everything in it, hidden files included, to `to`.
bool copyTree(const QString& from, const QString& to);

// Every file below `folder` (hidden ones included) with its bytes, by path relative to it: a
// folder compared byte for byte before and after.
QMap<QString, QByteArray> filesWithBytes(const QString& folder);

// A file of the program data in the source tree ("Defaut/skin.ini"); the folder itself, with a
// closing "/", when `relative` is empty.
QString sourceData(const QString& relative = {});

// `image` encoded in `format` ("BMP", "PNG", ...); a fixture that cannot be made stops the test.
QByteArray encoded(const QImage& image, const char* format);

// Little-endian numbers appended to hand-made file headers.
void put16(QByteArray& out, quint16 value);
void put32(QByteArray& out, quint32 value);
