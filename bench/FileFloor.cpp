// The floors of trelvane-cli's commands: a program started the way the command line starts
// that only reads or decodes the files it is given, then ends. Started by the benchmark as
//   trelvane_bench_files read FILE...    (a plain program: every file's bytes, as check reads)
//   trelvane_bench_files decode FILE...  (a graphical one drawing in memory, as render starts:
//                                         every file decoded with QImage)
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    const bool decode = argc > 1 && std::strcmp(argv[1], "decode") == 0;
    if (argc < 2 || (!decode && std::strcmp(argv[1], "read") != 0)) return 2;
    std::unique_ptr<QCoreApplication> app;
    if (decode) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    int status = 0;
    for (const QString& path : QCoreApplication::arguments().mid(2)) {
        if (decode) {
            if (QImage(path).isNull()) status = 1;
        } else {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly) || file.readAll().size() != file.size()) status = 1;
        }
    }
    return status;
}
