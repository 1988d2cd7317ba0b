#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <optional>

#include "app/VolumeWatch.h"

class LanguageTexts;
class QComboBox;
class QLabel;

// The card's drive on "Etape Final": the list of mounted volumes (removable ones first),
// whether the chosen one holds the shell's skin folder ("scshell/skin"), and the list
// following cards as they are plugged in and pulled out.
//
// The volumes are listed and looked at by a VolumeWatch, away from the window's thread: what
// the list, the status and the automatic choice show is what the last answers said, and a
// volume that takes more than a second to answer is shown as not answering and never chosen.
class CardDrives : public QObject {
    Q_OBJECT

public:
    using Source = VolumeWatch::Source;

    CardDrives(QComboBox& list, QLabel& status, const LanguageTexts& texts, Source source);

    // Lists the volumes mounted now and looks at each afresh; the list, keeping the selected
    // volume where it is still there, changes when they answer.
    void refresh();
    // Says on the status label whether the selected volume holds the shell's skin folder, once
    // it has answered (after the list, when a refresh is going on); the status then follows
    // what the volume says.
    void check();
    // The selected volume's root folder; empty when none is selected.
    QString selectedRoot() const;
    // Looks at every listed volume afresh and, once they have answered, selects the first that
    // holds the shell's skin folder and can be written to, unless the selected one does.
    void selectCardVolume();
    // Brings the list into step with the volumes mounted now: a new volume appears, and one
    // that went away leaves the list, its selection with it. The listed volumes are looked at
    // again, so that one that stops answering is shown so. followed() tells of a change.
    void follow();
    // The status and the list's notes in the language in use.
    void retranslate();

signals:
    // Following changed the list: a volume came or went, stopped answering or answers again.
    void followed();

private:
    // What the volume of a root last said.
    struct State {
        std::optional<VolumeProbe> probe;  // its last answer
        bool silent = false;               // a probe has gone unanswered past the limit
    };

    void listed(const QList<CardVolume>& volumes, const QString& currentRoot);
    void probed(const QString& root, const VolumeProbe& probe);
    void notAnswering(const QString& root);
    // The volume of `root` answered or stopped answering: the choice waiting for it goes on.
    void settled(const QString& root);
    // Lists `volumes`, selecting `keep` where it is listed, else the first.
    void fill(const QList<CardVolume>& volumes, const QString& keep);
    void probeAll();
    // Probes every listed volume for the choice selectCardVolume() asked for, which is made
    // once they have answered or gone silent.
    void awaitAnswers();
    // Selects the first listed volume that may take the skin, unless the selected one may.
    void choose();
    bool mayTakeSkin(const QString& root) const;
    QString shown(const CardVolume& volume) const;
    void showItem(const QString& root);
    void showStatus();
    // The status before any check: "not checked".
    void resetStatus();

    QComboBox& m_list;
    QLabel& m_status;
    const LanguageTexts& m_texts;
    VolumeWatch m_watch;
    QList<CardVolume> m_volumes;    // as listed, removable ones first
    QHash<QString, State> m_state;  // of the listed volumes, by root
    bool m_refreshing = false;      // the next listing's answer is a refresh's
    bool m_refreshAgain = false;    // a refresh came while another listing was going on
    bool m_checked = false;         // the status tells what the selected volume says
    bool m_choosing = false;        // selectCardVolume() waits for the volumes to answer
    QSet<QString> m_awaited;        // the volumes the choice waits for
};
