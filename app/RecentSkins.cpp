#include "app/RecentSkins.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include "core/archive/SkinArchive.h"

namespace {

// One spelling per folder: absolute, cleaned, without the closing "/".
QString folderKey(const QString& folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// A skin folder, or an archive a skin was opened from.
bool isSkin(const QString& path) {
    const QFileInfo file(path);
    return !path.isEmpty() &&
           (file.isDir() || (file.isFile() && SkinArchive::isArchiveName(file.fileName())));
}

}  // namespace

RecentSkins::RecentSkins(QComboBox& list, const AppPaths& paths,
                         std::function<void(const QString&)> open)
    : m_list(list), m_paths(paths), m_open(std::move(open)) {
    connect(&m_list, &QComboBox::activated, this, &RecentSkins::open);
    read();
    show();
}

QString RecentSkins::file() const { return m_paths.userData() + QStringLiteral("Recents.txt"); }

void RecentSkins::read() {
    m_folders.clear();
    QFile in(file());
    if (!in.open(QIODevice::ReadOnly)) return;
    // A file written by hand may hold anything: blank lines, repeats, relative or long lists.
    const QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty() || QDir::isRelativePath(line)) continue;
        const QString folder = folderKey(line);
        if (!m_folders.contains(folder)) m_folders.append(folder);
        if (m_folders.size() == kept) break;
    }
}

void RecentSkins::write() const {
    const AppPaths& paths = m_paths;
    if (!paths.makeUserFolder(paths.userData())) return;
    QSaveFile out(file());
    if (!out.open(QIODevice::WriteOnly)) return;
    for (const QString& folder : m_folders) out.write(folder.toUtf8() + '\n');
    out.commit();  // a list that cannot be written leaves the last one as it was
}

void RecentSkins::remember(const QString& folder) {
    if (!isSkin(folder)) return;
    const QString key = folderKey(folder);
    // The default skin is where every new skin starts from, not a skin of the user's.
    if (key == folderKey(m_paths.defaultSkin())) return;
    // The list is read again first: another running editor may have added to it meanwhile.
    read();
    m_folders.removeAll(key);
    m_folders.prepend(key);
    while (m_folders.size() > kept) m_folders.removeLast();
    write();
    show();
}

void RecentSkins::show() {
    QComboBox* list = &m_list;
    list->clear();
    QStringList shown;
    for (const QString& folder : m_folders)
        if (isSkin(folder)) shown.append(folder);
    // Skins of the same name are told apart by the folder they lie in, after the name.
    QHash<QString, int> named;
    for (const QString& folder : shown) ++named[QFileInfo(folder).fileName().toCaseFolded()];
    for (const QString& folder : shown) {
        const QFileInfo skin(folder);
        QString caption = skin.fileName();
        if (named.value(caption.toCaseFolded()) > 1)
            caption += QStringLiteral("  (") + QDir::toNativeSeparators(skin.path()) + u')';
        list->addItem(caption, folder);
        list->setItemData(list->count() - 1, QDir::toNativeSeparators(folder), Qt::ToolTipRole);
    }
    list->setCurrentIndex(-1);
}

void RecentSkins::open(int index) {
    QComboBox* list = &m_list;
    const QString folder = list->itemData(index).toString();
    if (!isSkin(folder)) {
        // Gone since the list was filled: it is no longer offered.
        show();
        return;
    }
    m_open(folder);
}
