// skingen: draws the default skin, the sample skins of the collection and the editor's own
// pictures. Usage: skingen <data folder> <picture resources folder> <companion PNG folder>
//        skingen --preview <folder>   (each skin's two screens, three times enlarged, to look at)
#include <QCoreApplication>
#include <QPainter>
#include <QStringList>
#include <cstdio>

#include "EditorPictures.h"
#include "Palette.h"
#include "SkinWriter.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "--preview") {
        for (const Palette& palette : palettes()) {
            const EditorPictures pictures(palette);
            QImage both(256, 192 * 2, QImage::Format_RGB32);
            QPainter p(&both);
            p.drawImage(0, 0, pictures.sampleUpperScreen());
            p.drawImage(0, 192, pictures.sampleLowerScreen());
            p.end();
            const QString name = palette.location.section('/', -1);
            if (!both.scaled(768, 1152).save(args[2] + "/" + name + ".png")) return 1;
        }
        return 0;
    }
    if (args.size() != 4) {
        std::fprintf(stderr,
                     "usage: skingen <data folder> <resources folder> <companion folder>\n");
        return 2;
    }
    const std::vector<Palette> skins = palettes();
    for (const Palette& palette : skins) {
        SkinWriter writer(palette, args[1], args[3]);
        if (!writer.write()) return 1;
        std::printf("skin %s written\n", qPrintable(palette.location));
    }
    if (!EditorPictures(skins.front()).writeAll(args[2])) {
        std::fprintf(stderr, "cannot write the editor's pictures into %s\n", qPrintable(args[2]));
        return 1;
    }
    std::printf("editor pictures written\n");
    return 0;
}
