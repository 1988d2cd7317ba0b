/*
 * Normalises folder paths to end with "/" and resolves file locations, preferring the user's data
 * over the program data for collection skins and language files. findAppPaths tries the candidate
 * DATA folders in turn, recording each one it looks at. It accepts a folder only when that folder
 * holds the Defaut folder.
 */
#include "core/state/AppPaths.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString asFolder(QString path) {
    // An empty path stays empty rather than becoming "/".
    if (!path.isEmpty() && !path.endsWith(u'/')) path += u'/';
    return path;
}

bool holdsProgramData(const QString& data) {
    // Relies on `data` already ending with "/".
    return QFileInfo(data + QStringLiteral("Defaut")).isDir();
}

}  // namespace

AppPaths::AppPaths(QString programData, QString userData)
    : m_programData(asFolder(std::move(programData))), m_userData(asFolder(std::move(userData))) {}

void AppPaths::setCache(const QString& folder) { m_cache = asFolder(folder); }

QString AppPaths::collectionSkin(const QString& name) const {
    const QString own = userCollection() + name;
    // An empty name is the collection folder itself, never a skin of the user's.
    if (!name.isEmpty() && QFileInfo::exists(own)) return own + u'/';
    return sampleCollection() + name + u'/';
}

QString AppPaths::languageFile(const QString& name) const {
    const QString file = name + QStringLiteral(".ini");
    const QString own = userLanguages() + file;
    if (QFileInfo::exists(own)) return own;
    return shippedLanguages() + file;
}

bool AppPaths::makeUserFolder(const QString& folder) const {
    // In portable use this only reports whether the folder is already there.
    if (!isPortable()) QDir().mkpath(folder);
    return QFileInfo(folder).isDir();
}

DataSearch findAppPaths(const QString& executableFolder, const QString& userDataFolder) {
    DataSearch search;
    const QDir exe(executableFolder);
    const QString beside = QDir::cleanPath(exe.absoluteFilePath(QStringLiteral("DATA"))) + u'/';
    search.searched.append(beside);
    // Once "portable" is found, the search ends here, and paths stays empty if this DATA folder is
    // unusable; the installed tree is not tried.
    if (QFileInfo(exe.absoluteFilePath(QStringLiteral("portable"))).isFile()) {
        if (holdsProgramData(beside)) search.paths = AppPaths::portable(beside);
        return search;
    }
    if (holdsProgramData(beside)) {
        search.paths = AppPaths(beside, userDataFolder);
        return search;
    }
    const QString installed =
        QDir::cleanPath(exe.absoluteFilePath(QStringLiteral("../share/trelvane/DATA"))) + u'/';
    search.searched.append(installed);
    if (holdsProgramData(installed)) search.paths = AppPaths(installed, userDataFolder);
    return search;
}
