#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "core/skin/SkinSaver.h"
#include "core/skinini/SkinIniWriter.h"

class CardDrives;
class Lanceur;
class Skin;
struct WorkingState;

// Saving the whole skin from the last tab: to the collection, onto the card's
// "scshell/skin/" folder or into any folder, plus the card folder's status label.
class SkinSaving : public QObject {
    Q_OBJECT

public:
    // Asks before skin.ini in the layout given would replace WorkingState::SkinIniTarget; true
    // when it may.
    using IniQuestion = std::function<bool(skinini::Layout)>;

    SkinSaving(Lanceur& main, Skin& skin, WorkingState& state, CardDrives& drives,
               IniQuestion mayReplaceIni);

    // Creates SaveFolder + SaveSkinName and writes every picture, skin.ini and the jingles into
    // it, counting on the progress bar. Tells the user how it ended; the caller hides the bar.
    // True when the whole skin was written.
    bool SkinSaver();
    // Saves the whole skin into the skin folder `folder`, where it lives, as the other saves do
    // but without asking whether to replace it: progress and messages. True when it was
    // written.
    bool saveInto(const QString& folder);

signals:
    // The whole skin was written into `folder`.
    void saved(const QString& folder);

private:
    void saveToCollection();
    void saveToCard();
    void saveAs();
    // Writes the whole skin, as a save writes it, into a .zip the user names, to be shared.
    void exportZip();

    // Runs the saver under the skin's title and hides the progress bar afterwards.
    void saveUnderTitle();
    bool saveAndHideProgress();

    // The checks made before anything is asked or written: a name the card cannot hold, a
    // read-only volume, too little room. False, with the user told why, when the skin cannot
    // be written there.
    bool mayWrite(const QString& destination, const QString& name);
    // Says why a save was refused before it began.
    void tellRefusal(const skinsaver::Result& result);

    QString text(QStringView key) const;
    QString messageTitle() const;

    Lanceur& m_main;
    Skin& m_skin;
    WorkingState& m_state;
    CardDrives& m_drives;
    IniQuestion m_mayReplaceIni;
    bool m_inPlace = false;  // saving where the skin lives: no replace questions
};
