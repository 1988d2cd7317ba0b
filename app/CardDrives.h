#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class LanguageTexts;
class QComboBox;
class QLabel;

// A mounted volume offered in the card's drive list.
struct CardVolume {
    QString name;            // what the list shows beside the root
    QString root;            // the volume's root folder
    bool removable = false;  // a card in a reader, a stick: listed first
};

// The card's drive on "Etape Final": the list of mounted volumes (removable ones first),
// whether the chosen one holds the shell's skin folder ("scshell/skin"), and the list
// following cards as they are plugged in and pulled out.
class CardDrives : public QObject {
public:
    struct Source {
        std::function<QList<CardVolume>()> volumes;  // the volumes mounted now
        std::function<QString()> currentRoot;        // the volume the list shows at start
    };

    CardDrives(QComboBox& list, QLabel& status, const LanguageTexts& texts, Source source);

    // Lists the volumes mounted now, keeping the selected one where it is still there.
    void refresh();
    // Says on the status label whether the selected volume holds the shell's skin folder.
    void check();
    // The selected volume's root folder; empty when none is selected.
    QString selectedRoot() const;
    // Selects the first listed volume that holds the shell's skin folder, unless the selected
    // one does, and shows its status.
    void selectCardVolume();
    // Brings the list into step with the volumes mounted now: a new volume appears, and one
    // that went away leaves the list, its selection with it. True when anything changed.
    bool follow();
    // The status says what the last check found in the language in use.
    void retranslate();

private:
    // The status before any check: "not checked".
    void resetStatus();

    QComboBox& m_list;
    QLabel& m_status;
    const LanguageTexts& m_texts;
    Source m_source;
    QStringList m_roots;                // the volumes follow() last saw
    std::optional<bool> m_folderFound;  // what the last check found
};
