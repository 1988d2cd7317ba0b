/*
 * Looks for the jingle module under its built-in file name, first beside the executable and then
 * in the install's module folder. It loads the first file found and asks the module's exported
 * factory for a back end, which the caller then owns.
 */
#include "ui/widgets/JingleBackend.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace jinglebackend {

std::unique_ptr<JingleBackend> load() {
    const QString here = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral(TRELVANE_JINGLES_MODULE);
    QStringList errors;
    const QString installed = here + QStringLiteral("/" TRELVANE_MODULE_FOLDER);
    // A folder whose file fails to load, lacks the factory or makes no back end adds its error,
    // and the search goes on to the next folder.
    for (const QString& folder : {here, installed}) {
        const QString path = folder + u'/' + name;
        if (!QFileInfo(path).isFile()) continue;
        // The module stays loaded for the rest of the run: the back end's code lives in it.
        QLibrary module(QFileInfo(path).canonicalFilePath());
        if (auto make =
                reinterpret_cast<MakeJingleBackend>(module.resolve(makeJingleBackendSymbol)))
            if (JingleBackend* backend = make()) return std::unique_ptr<JingleBackend>(backend);
        errors << module.errorString();
    }
    qWarning("The jingles cannot be played: %s",
             qPrintable(errors.isEmpty()
                            ? QStringLiteral("%1 is not in %2 or %3").arg(name, here, installed)
                            : errors.join(QStringLiteral("; "))));
    return nullptr;
}

}  // namespace jinglebackend
