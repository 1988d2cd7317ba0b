#pragma once

#include <QString>

// The folders the editor keeps beside its own executable. `appFolder` has no trailing
// separator; every folder value below ends with "/" and is followed directly by a file name.
class AppPaths {
public:
    explicit AppPaths(QString appFolder = {});

    const QString& appFolder() const { return m_appFolder; }
    QString dataFolder() const { return m_appFolder + QStringLiteral("/DATA/"); }
    QString defaultSkin() const { return m_appFolder + QStringLiteral("/DATA/Defaut/"); }
    QString collection() const { return m_appFolder + QStringLiteral("/DATA/Collection/"); }
    QString languages() const { return m_appFolder + QStringLiteral("/DATA/Language/"); }
    QString screenShots() const { return m_appFolder + QStringLiteral("/DATA/ScreenShots/"); }
    QString optionsFile() const { return m_appFolder + QStringLiteral("/DATA/Options.ini"); }
    QString languageFile(const QString& name) const {
        return languages() + name + QStringLiteral(".ini");
    }

private:
    QString m_appFolder;
};
