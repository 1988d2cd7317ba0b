#pragma once

#include <QObject>
#include <QString>

class Editor;

// Saving the whole skin from the last tab: to the collection, onto the card's
// "scshell/skin/" folder or into any folder, plus the card folder's status label.
class SkinSaving : public QObject {
public:
    explicit SkinSaving(Editor& editor);

    // Creates SaveFolder + SaveSkinName and writes every picture, skin.ini and the jingles into
    // it, counting on the progress bar. Tells the user how it ended; the caller hides the bar.
    // True when the whole skin was written.
    bool SkinSaver();
    // Saves the whole skin into the skin folder `folder` (the one it was opened from), as the
    // other saves do: replace question, progress and messages. True when it was written.
    bool saveInto(const QString& folder);

private:
    void saveToCollection();
    void saveToCard();
    void saveAs();
    // Writes the whole skin, as a save writes it, into a .zip the user names, to be shared.
    void exportZip();
    void showCardStatus();

    // Runs the saver under the Title's name and hides the progress bar afterwards.
    void saveUnderTitle();
    bool saveAndHideProgress();

    QString text(QStringView key) const;
    QString messageTitle() const;

    Editor& m_editor;
};
