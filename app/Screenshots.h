#pragma once

#include <QObject>

class Editor;
class EditorWindow;
class PictureBox;
class QWidget;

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
    // Captures `area` of `source` through the scratch pictures and writes the cut-out. False
    // when no file could be written.
    bool TakeScreenshot(QWidget& source, PictureBox& capture, PictureBox& cutOut, const QRect& area);
    // Takes a screenshot and tells the user on `window` how it went.
    void shoot(EditorWindow& window, QWidget& source, PictureBox& capture, PictureBox& cutOut, const QRect& area);
    void openFolder(EditorWindow& window);

    Editor& m_editor;
};
