/*
 * Writes one skin from a palette into two folder trees, the data folder and the companion folder,
 * each the palette's location under its root. write() paints the screen pictures with SkinPainter,
 * the icons with IconPainter and the command bitmaps. Each picture goes through bmp(), which
 * flattens transparency onto the key green. The icons and two of the command bitmaps also go
 * through companion(), which saves a PNG with binary alpha. skin.ini, built by skinIni(), comes
 * last, and the first failure stops everything, leaving the files already written on disk.
 */
#include "SkinWriter.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "IconPainter.h"
#include "Pixels.h"
#include "SkinPainter.h"
#include "core/skin/SafeWrite.h"
#include "core/skinini/SkinIniWriter.h"
#include "core/state/SkinLayout.h"

namespace {

// Takes the view's bytes as Latin-1 with its explicit length, so the view need not end in a null
// byte.
QString text(std::string_view s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// Six upper-case hex digits without '#', each channel padded to two: (10, 200, 255) gives
// "0AC8FF".
QString hex6(const QColor& c) {
    return QStringLiteral("%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

}  // namespace

// Both folders end in '/', so the relative names given to bmp() and companion() are simply
// appended.
SkinWriter::SkinWriter(const Palette& palette, const QString& dataRoot,
                       const QString& companionRoot)
    : m_p(palette),
      m_folder(dataRoot + "/" + palette.location + "/"),
      m_companions(companionRoot + "/" + palette.location + "/") {}

bool SkinWriter::bmp(const QImage& img, const QString& relative) {
    const QString path = m_folder + relative;
    // Creates any missing sub-folder first, such as the icon folder, since saving does not create
    // folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!px::saveBmp(px::flatten(img, px::keyGreen), path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool SkinWriter::companion(const QImage& img, const QString& relative) {
    const QString path = m_companions + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!px::binaryAlpha(img).save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The order is screens, icons, command bitmaps, then skin.ini.
bool SkinWriter::write() {
    const SkinPainter painter(m_p);
    const IconPainter icons(m_p);

    for (const auto& screen : skinlayout::screenPictures) {
        const QImage img = painter.screen(screen.file);
        // Q_ASSERT checks the painted size against the layout only in debug builds.
        Q_ASSERT(img.width() == screen.width && img.height() == screen.height);
        if (!bmp(img, text(screen.file))) return false;
    }

    const QString ico = text(skinlayout::iconFolder) + "/";
    for (const auto& icon : skinlayout::icons) {
        const QImage img = icons.icon(icon.base);
        if (!bmp(img, ico + text(icon.base) + ".bmp")) return false;
        if (!companion(img, ico + text(icon.base) + ".png")) return false;
    }

    // An index loop, because the close button and the check mark are recognised by their position
    // in commandBitmaps.
    for (std::size_t i = 0; i < skinlayout::commandBitmaps.size(); ++i) {
        const auto& command = skinlayout::commandBitmaps[i];
        const QImage img = painter.command(command.read, command.width, command.height);
        if (!bmp(img, text(command.written))) return false;
        if (int(i) == skinlayout::closeButtonIndex || int(i) == skinlayout::checkMarkIndex) {
            // Keeps the text before the first dot of the written name, so the companion gets
            // ".png" in place of its extension.
            const QString base = text(command.written).section('.', 0, 0);
            if (!companion(img, base + ".png")) return false;
        }
    }

    const QString ini = m_folder + text(skinlayout::skinIni);
    if (!safewrite::writeFile(ini, skinIni(m_p))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(ini));
        return false;
    }
    return true;
}

QByteArray SkinWriter::skinIni(const Palette& palette) {
    // Title, Author and LastUpdate are written as text, the menu background field as a fixed line,
    // and any other field is looked up as a palette colour and written in hex6 form.
    return skinini::format(skinini::Layout::SP4, [&palette](std::string_view field) -> QString {
        if (field == "Title") return palette.title;
        if (field == "Author") return palette.author;
        if (field == "LastUpdate") return palette.lastUpdate;
        if (field == skinini::menuBackgroundField) return text(skinini::menuBackgroundLine);
        return hex6(palette.key(field));
    });
}
