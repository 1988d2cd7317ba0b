#pragma once

#include <QObject>
#include <QStringList>

class Editor;

// The skins opened or saved last, offered in the first tab's list CbRecents: folder names,
// newest first, those no longer there left out. Choosing one opens it as a double click on the
// collection opens a collection skin. The list lives in the user's data (Recents.txt: one
// folder a line, UTF-8), apart from the options.
class RecentSkins : public QObject {
public:
    explicit RecentSkins(Editor& editor);

    // How many skins the list remembers.
    static constexpr int kept = 8;

private:
    void remember(const QString& folder);
    void read();
    void write() const;
    // Fills the list with the remembered folders that are there.
    void show();
    void open(int index);
    QString file() const;

    Editor& m_editor;
    QStringList m_folders;  // newest first, without the closing "/"
};
