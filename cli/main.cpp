// trelvane-cli: checks, converts, renders and packs skins from the command line.
#include <QGuiApplication>
#include <QTextStream>
#include <cstring>
#include <memory>

#include "cli/Command.h"
#include "core/archive/SkinArchive.h"
#include "core/archive/SkinPack.h"
#include "core/state/PrivateFolder.h"
#include "core/state/RuntimeFolder.h"

int main(int argc, char** argv) {
    const RuntimeFolder runtime;
    // Only drawing a skin (render, and pack for its preview) needs the fonts of a graphical
    // application, and then it draws in memory: no display is ever needed. The other commands
    // stay a plain program.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && (std::strcmp(argv[1], "render") == 0 || std::strcmp(argv[1], "pack") == 0)) {
#ifndef Q_OS_WIN
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        // On Windows the system's own platform serves: it too draws in memory without a
        // window, and it finds the system's fonts, where the offscreen one would look for
        // fonts in Qt's own folder only.
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QString::fromLatin1(cli::programName));
    // The private folders of runs killed part-way (an archive unpacked, a skin saved to be
    // zipped) go at the next run.
    PrivateFolder::removeAbandoned(QString::fromLatin1(SkinArchive::workFolderPrefix));
    PrivateFolder::removeAbandoned(QString::fromLatin1(skinpack::workFolderPrefix));
    QTextStream out(stdout);
    QTextStream err(stderr);
    cli::Streams io{out, err};
    const int status = cli::run(QCoreApplication::arguments().mid(1), io);
    out.flush();
    err.flush();
    return status;
}
