#include "core/state/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

RuntimeFolder::RuntimeFolder() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Only the freedesktop platforms have the variable; elsewhere Qt finds its own place.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    // Made with the rights 0700 that Qt asks of a runtime folder.
    m_folder =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/runtime-XXXXXX"));
    if (m_folder->isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_folder->path()));
    else
        m_folder.reset();
#endif
}
