#pragma once

#include <QString>
#include <functional>

#include "core/skin/SafeWrite.h"
#include "core/skinini/SkinIniWriter.h"

class Skin;

// Writing a whole skin folder: the six screens, the menu background when the skin has a picture
// for it, the ten icons in "ico", the 24 command bitmaps, skin.ini and the jingles, each file
// under its fixed name. The skin is written whole beside the folder it replaces and swapped in
// (see FolderSwap.h): a save leaves the old skin whole or the new one whole.
namespace skinsaver {

// The steps a whole save counts, and what the saver asks of whoever runs it.
inline constexpr int totalSteps = 46;

struct Questions {
    // The skin folder exists already: may it be written over?
    std::function<bool()> replaceFolder;
    // The skin.ini at the path given exists already: may it be replaced? No leaves it and the
    // save goes on.
    std::function<bool(const QString& iniPath)> replaceIni;
    // `steps` more steps are done.
    std::function<void(int steps)> advance;
};

enum class Outcome {
    Done,
    Refused,   // the user would not replace the skin there
    Failed,    // a file could not be written: nothing changed (unless Result::swapped)
    BadName,   // the folder's name is none the card can hold: nothing was asked or written
    ReadOnly,  // the destination's volume is read-only: nothing was asked or written
    NoRoom,    // the skin does not fit on the destination's volume: nothing was asked or written
};

// The rules of a folder name on the card (a FAT file system, read by Windows too).
enum class NameRule {
    Fine,
    Empty,        // empty, "." or ".."
    Character,    // one of \ / : * ? " < > | or a control character
    TrailingDot,  // ends with a dot or a space
    Reserved,     // CON PRN AUX NUL COM1-COM9 LPT1-LPT9, any case, any extension
    TooLong,      // more than 255 characters
};

// What a save was writing: the skin folder itself, then each kind of file in turn.
enum class Stage { Folder, MenuPictures, Icons, Commands, SkinIni, StartupJingle, ShutdownJingle };

struct Result {
    Outcome outcome = Outcome::Failed;
    Stage stage = Stage::Folder;  // where it failed
    safewrite::Failure failure;   // the file that could not be written, and why
    QString iniPath;              // the skin.ini written or kept
    QString name;                 // the skin folder's name, as given
    QString folder;               // the skin folder written (or that would have been)
    bool replacing = false;       // a skin folder stood there already
    bool swapped = false;         // with Failed: the new skin took the old one's place
    NameRule rule = NameRule::Fine;  // with BadName
    qint64 needed = 0;               // with NoRoom: the bytes the skin takes on the volume
    qint64 available = 0;            // and those the volume has free
};

// The language key of a stage's name, as the error message shows it: "Code01048" ("Images des
// menus"), "Code01015" ("Image Icônes"), "Code01016", "Code01017", "Code01018", "Code01019";
// empty for the folder itself.
QStringView stageKey(Stage stage);
// The built-in French name of a stage: "Images des menus", "Image Icônes", "Image Commandes",
// "Skin.ini", "Audio StartUp", "Audio ShutDown"; empty for the folder itself.
QString stageName(Stage stage);

// Which rule of the card's folder names `name` breaks, if any.
NameRule nameRule(const QString& name);
// The rule in English words ("it ends with a dot or a space"), and the language key of the
// same words in the interface's language.
QString ruleText(NameRule rule);
QStringView ruleKey(NameRule rule);
// A skin folder's name is one the card can hold.
bool canNameFolder(const QString& name);

// What the skin takes on a volume whose allocation unit is `blockSize` bytes, written into
// `folder` (a jingle that stays where it is takes nothing more).
qint64 bytesNeeded(const Skin& skin, const QString& folder, qint64 blockSize);

// The checks made before anything is asked or written: the folder's name, a read-only volume
// and the room on it. The outcome is Done when the save may go on.
Result check(const Skin& skin, const QString& destination, const QString& name);

// Saves `skin` into the folder `name` inside `destination` (ending with "/"), skin.ini in
// `layout`, after check(). What an earlier save cut short left there is finished or rolled
// back first.
Result save(const Skin& skin, const QString& destination, const QString& name,
            skinini::Layout layout, const Questions& questions);

}  // namespace skinsaver
