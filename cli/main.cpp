// trelvane-cli: checks (and later converts and renders) skin folders from the command line.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "cli/Command.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(cli::programName));
    QTextStream out(stdout);
    QTextStream err(stderr);
    cli::Streams io{out, err};
    const int status = cli::run(QCoreApplication::arguments().mid(1), io);
    out.flush();
    err.flush();
    return status;
}
