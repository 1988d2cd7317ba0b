#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

#include "core/state/AppPaths.h"

class QComboBox;

// The skins opened or saved last, offered in the first tab's list CbRecents: folder names,
// newest first, those no longer there left out. Choosing one opens it as a double click on the
// collection opens a collection skin. The list lives in the user's data (Recents.txt: one
// folder a line, UTF-8), apart from the options.
class RecentSkins : public QObject {
public:
    // Shows the list in `list`, kept under `paths`' user data; a choice is handed to `open` (a
    // skin folder, or an archive a skin was opened from).
    RecentSkins(QComboBox& list, const AppPaths& paths, std::function<void(const QString&)> open);

    // How many skins the list remembers.
    static constexpr int kept = 8;

    // Puts the skin folder or archive `folder`, just opened or saved, at the top.
    void remember(const QString& folder);

private:
    void read();
    void write() const;
    // Fills the list with the remembered folders that are there.
    void show();
    void open(int index);
    QString file() const;

    QComboBox& m_list;
    const AppPaths& m_paths;
    std::function<void(const QString&)> m_open;
    QStringList m_folders;  // newest first, without the closing "/"
};
