#pragma once

#include <QObject>

class Editor;
class EditorWindow;
class PictureBox;
class QImage;

// Screenshots of the main preview and of the photo studio, written as BMP files into
// DATA/ScreenShots, and the button that opens that folder.
class Screenshots : public QObject {
    Q_OBJECT

public:
    explicit Screenshots(Editor& editor);

    // The file a screenshot taken now is written to, or an empty string when the skin's title
    // cannot stand in a file name.
    QString targetFile() const;

private:
    // Takes the picture `shot` through the scratch pictures and writes the cut-out. False when
    // no file could be written.
    bool TakeScreenshot(const QImage& shot, PictureBox& capture, PictureBox& cutOut);
    // Takes a screenshot and tells the user on `window` how it went.
    void shoot(EditorWindow& window, const QImage& shot, PictureBox& capture, PictureBox& cutOut);
    void openFolder(EditorWindow& window);

    Editor& m_editor;
};
