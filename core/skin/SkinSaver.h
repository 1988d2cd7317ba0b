#pragma once

#include <QString>
#include <functional>

#include "core/skin/SafeWrite.h"
#include "core/skinini/SkinIniWriter.h"

class Skin;

// Writing a whole skin folder: the six screens, the menu background when the skin has a picture
// for it, the ten icons in "ico", the 24 command bitmaps, skin.ini and the jingles, each file
// under its fixed name and replaced only once its new content is complete.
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

enum class Outcome { Done, Refused, Failed };

// What a save was writing: the skin folder itself, then each kind of file in turn.
enum class Stage { Folder, MenuPictures, Icons, Commands, SkinIni, StartupJingle, ShutdownJingle };

struct Result {
    Outcome outcome = Outcome::Failed;
    Stage stage = Stage::Folder;  // where it failed
    safewrite::Failure failure;   // the file that could not be written, and why
    QString iniPath;              // the skin.ini written or kept
};

// The language key of a stage's name, as the error message shows it: "Code01048" ("Images des
// menus"), "Code01015" ("Image Icônes"), "Code01016", "Code01017", "Code01018", "Code01019";
// empty for the folder itself.
QStringView stageKey(Stage stage);
// The built-in French name of a stage: "Images des menus", "Image Icônes", "Image Commandes",
// "Skin.ini", "Audio StartUp", "Audio ShutDown"; empty for the folder itself.
QString stageName(Stage stage);

// A skin folder's name is one path component: empty, ".", ".." or a name holding a separator
// or NUL is no name a folder can take.
bool canNameFolder(const QString& name);

// Saves `skin` into the folder `name` inside `destination` (ending with "/"), skin.ini in
// `layout`.
Result save(const Skin& skin, const QString& destination, const QString& name,
            skinini::Layout layout, const Questions& questions);

}  // namespace skinsaver
