#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The editor's two data folders. Program data (the default skin, the sample skins, the shipped
// language files) is only ever read; user data (the user's own skins, screenshots, the options
// file and the language files the user adds) is written. In portable use both are the one
// DATA folder beside the executable. Every folder value ends with "/" and is followed directly
// by a file name.
class AppPaths {
public:
    AppPaths() = default;
    AppPaths(QString programData, QString userData);
    // Everything in the one folder `data` (portable use).
    static AppPaths portable(const QString& data) { return AppPaths(data, data); }

    const QString& programData() const { return m_programData; }
    const QString& userData() const { return m_userData; }
    bool isPortable() const { return m_programData == m_userData; }

    QString defaultSkin() const { return m_programData + QStringLiteral("Defaut/"); }
    QString sampleCollection() const { return m_programData + QStringLiteral("Collection/"); }
    QString shippedLanguages() const { return m_programData + QStringLiteral("Language/"); }
    QString userCollection() const { return m_userData + QStringLiteral("Collection/"); }
    QString userLanguages() const { return m_userData + QStringLiteral("Language/"); }
    QString screenShots() const { return m_userData + QStringLiteral("ScreenShots/"); }
    QString optionsFile() const { return m_userData + QStringLiteral("Options.ini"); }
    // What the editor may make again at any time (the collection's thumbnails): in the user's
    // data unless the system's cache folder is given.
    QString cache() const {
        return m_cache.isEmpty() ? m_userData + QStringLiteral("Cache/") : m_cache;
    }
    void setCache(const QString& folder);

    // The folder of the collection skin `name`: the user's own where the user's collection
    // holds that name, else the sample skin of that name.
    QString collectionSkin(const QString& name) const;
    // The language file of `name`: the user's own where there is one, else the shipped one.
    QString languageFile(const QString& name) const;

    // Makes `folder` (one of the user's folders above) where it is missing, so that the
    // user's data folder appears on first need. In portable use nothing is made: the DATA
    // folder is left as the user keeps it. False when the folder is not there afterwards.
    bool makeUserFolder(const QString& folder) const;

private:
    QString m_programData;
    QString m_userData;
    QString m_cache;
};

// Where the data of an executable in `executableFolder` lies, tried in this order:
// - a file "portable" beside the executable: everything in the DATA beside it;
// - a DATA folder beside the executable (the build tree): program data there, user data in
//   `userDataFolder`;
// - an installed tree, "../share/trelvane/DATA" from the executable's folder: program data
//   there, user data in `userDataFolder`.
// A DATA folder counts only when it holds the default skin. `searched` names every DATA folder
// that was looked at, for the message when none was found.
struct DataSearch {
    std::optional<AppPaths> paths;
    QStringList searched;
};
DataSearch findAppPaths(const QString& executableFolder, const QString& userDataFolder);
