#include "core/skin/SkinSaver.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "core/skin/SafeWrite.h"
#include "core/skin/Skin.h"
#include "core/state/FileLookup.h"
#include "core/state/SkinLayout.h"
#include "core/text/LanguageKeys.h"
#include "core/text/StringViews.h"

namespace skinsaver {

namespace {

// The screen pictures in the order they are written.
constexpr std::array<std::string_view, 6> screenWriteOrder{
    "logo.bmp", "c_text.bmp", "client.bmp", "c_file.bmp", "desktop.bmp", "scmenu.bmp"};

const skinlayout::ScreenPicture& screenByFile(std::string_view file) {
    return *std::find_if(skinlayout::screenPictures.begin(), skinlayout::screenPictures.end(),
                         [file](const skinlayout::ScreenPicture& s) { return s.file == file; });
}

// The command bitmaps are written in the order of their written names, letter case aside.
std::array<const skinlayout::CommandBitmap*, skinlayout::commandBitmaps.size()>
commandWriteOrder() {
    std::array<const skinlayout::CommandBitmap*, skinlayout::commandBitmaps.size()> order{};
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = &skinlayout::commandBitmaps[i];
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) {
        return qs(a->written).compare(qs(b->written), Qt::CaseInsensitive) < 0;
    });
    return order;
}

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

QString withSlash(QString folder) {
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

// Where `name` goes in `folder` (ending with "/"). A file already there under another letter
// case is the same file on the card: it is rewritten in place rather than doubled.
QString destinationOf(const QString& folder, const QString& name) {
    const QString existing = filelookup::findNoCase(folder, name);
    return existing.isEmpty() ? folder + name : existing;
}

// Qt's own resolution where no screen is known (100 dots per inch), written in every bitmap's
// header. Left to Qt, it would be the screen's, so that the same skin saved by the editor, by the
// command line or into a zip would differ in those bytes.
constexpr int bitmapDotsPerMeter = 3937;

// The card's shell reads uncompressed bottom-up BMPs only; Qt writes RGB32 that way, in 24 bits.
bool writeBitmapTo(safewrite::Batch& batch, const QString& path, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDotsPerMeterX(bitmapDotsPerMeter);
    rgb.setDotsPerMeterY(bitmapDotsPerMeter);
    if (!rgb.save(&buffer, "BMP")) return false;
    return batch.writeFile(path, bytes);
}

// Both paths name one file: the same file on the same device, however they are spelt. Letter
// case counts only where the file system itself ignores it.
bool sameFile(const QString& a, const QString& b) {
    std::error_code error;
    const bool same = std::filesystem::equivalent(std::filesystem::path(a.toStdU16String()),
                                                  std::filesystem::path(b.toStdU16String()), error);
    return !error && same;
}

// Writes every file of the skin into `batch` in the order the card's shell expects, counting
// the steps; `result.stage` follows what is being written. False at the first file that could
// not be written. The last step is left to the caller, which counts it once the files are in
// place.
bool writeFiles(const Skin& skin, const QString& folder, skinini::Layout layout,
                const Questions& questions, safewrite::Batch& batch, QHash<QString, Stage>& stageOf,
                Result& result) {
    auto advance = [&questions](int steps) {
        if (questions.advance) questions.advance(steps);
    };
    auto picture = [&skin](std::string_view working) {
        return skin.picture(qs(working)).displayed();
    };
    auto writeBitmap = [&](const QString& path, const QImage& image) {
        stageOf.insert(path, result.stage);
        return writeBitmapTo(batch, path, image);
    };

    result.stage = Stage::MenuPictures;
    for (std::string_view file : screenWriteOrder) {
        const skinlayout::ScreenPicture& screen = screenByFile(file);
        if (!writeBitmap(destinationOf(folder, qs(screen.file)), picture(screen.file)))
            return false;
        advance(1);
    }
    if (skin.menuPicture() && !writeBitmap(destinationOf(folder, qs(skinlayout::submenu.file)),
                                           picture(skinlayout::submenu.file)))
        return false;
    advance(1);

    result.stage = Stage::Icons;
    const QString found = filelookup::findNoCase(folder, qs(skinlayout::iconFolder));
    const QString iconFolder = found.isEmpty() ? folder + qs(skinlayout::iconFolder) : found;
    const QFileInfo iconInfo(iconFolder);
    if (iconInfo.isSymLink()) {
        // A link in place of "ico" would send the icons elsewhere: a real folder replaces it.
        if (!safewrite::replaceLinkedFolder(iconFolder, &result.failure)) return false;
    } else if (iconInfo.exists() && !iconInfo.isDir()) {
        result.failure = {iconFolder, QStringLiteral("a file stands where the folder %1 should be")
                                          .arg(qs(skinlayout::iconFolder))};
        return false;
    }
    const QString icons = withSlash(iconFolder);
    for (const skinlayout::Icon& icon : skinlayout::icons) {
        if (!writeBitmap(destinationOf(icons, qs(icon.base) + QStringLiteral(".bmp")),
                         picture(icon.file)))
            return false;
        advance(1);
    }

    result.stage = Stage::Commands;
    for (const skinlayout::CommandBitmap* command : commandWriteOrder()) {
        if (!writeBitmap(destinationOf(folder, qs(command->written)), picture(command->read)))
            return false;
        advance(1);
    }

    result.stage = Stage::SkinIni;
    result.iniPath = destinationOf(folder, qs(skinlayout::skinIni));
    const QString& iniPath = result.iniPath;
    if (!QFileInfo::exists(iniPath) || !questions.replaceIni || questions.replaceIni(iniPath)) {
        const QByteArray bytes = skinini::format(
            layout, [&skin](std::string_view field) { return skin.text(qs(field)); });
        stageOf.insert(iniPath, result.stage);
        if (!batch.writeFile(iniPath, bytes)) return false;
    }
    advance(1);

    // A jingle saved back into the folder it was loaded from is left as it is.
    // (A link standing there is replaced by a copy, however it points to the jingle.)
    const std::tuple<Skin::Jingle, std::string_view, Stage> jingles[] = {
        {Skin::Jingle::Startup, skinlayout::startupJingle, Stage::StartupJingle},
        {Skin::Jingle::Shutdown, skinlayout::shutdownJingle, Stage::ShutdownJingle}};
    for (const auto& [which, file, jingleStage] : jingles) {
        result.stage = jingleStage;
        const QString source = skin.jingle(which);
        if (!source.isEmpty() && QFileInfo(source).isFile()) {
            const QString jingle = destinationOf(folder, qs(file));
            stageOf.insert(jingle, result.stage);
            const bool inPlace = sameFile(source, jingle) && !QFileInfo(jingle).isSymLink();
            if (!inPlace && !batch.copyFile(source, jingle)) return false;
        }
        if (which != Skin::Jingle::Shutdown) advance(1);
    }
    return true;
}

}  // namespace

QStringView stageKey(Stage stage) {
    switch (stage) {
        case Stage::Folder:
            return {};
        case Stage::MenuPictures:
            return u"Code01048";
        case Stage::Icons:
            return u"Code01015";
        case Stage::Commands:
            return u"Code01016";
        case Stage::SkinIni:
            return u"Code01017";
        case Stage::StartupJingle:
            return u"Code01018";
        case Stage::ShutdownJingle:
            return u"Code01019";
    }
    return {};
}

QString stageName(Stage stage) { return languagekeys::builtinText(stageKey(stage)); }

bool canNameFolder(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

Result save(const Skin& skin, const QString& destination, const QString& name,
            skinini::Layout layout, const Questions& questions) {
    Result result;
    auto advance = [&questions](int steps) {
        if (questions.advance) questions.advance(steps);
    };
    const QString target = destination + name;
    const QString folder = withSlash(target);
    if (canNameFolder(name) && isFolder(target)) {
        // Replacing: nothing is created, not even a missing "ico" folder.
        if (questions.replaceFolder && !questions.replaceFolder()) {
            result.outcome = Outcome::Refused;
            return result;
        }
    } else {
        if (!canNameFolder(name)) {
            result.failure = {target, QStringLiteral("no name a folder can take")};
            return result;
        }
        for (const QString& made : {target, folder + qs(skinlayout::iconFolder)}) {
            std::error_code error;
            std::filesystem::create_directory(
                std::filesystem::path(QFile::encodeName(made).toStdString()), error);
            if (error || !QFileInfo(made).isDir()) {
                result.failure = {made, error ? QString::fromLocal8Bit(error.message().c_str())
                                              : QStringLiteral("a file stands there")};
                return result;
            }
        }
        advance(2);
    }

    // The files are written one after the other into temporary files and put in place
    // together, with one flush of the card for all of them instead of one for each file. When a
    // write fails, the files written before it are still put in place and the rest are not, as
    // if each had been put in place as soon as it was written.
    safewrite::Batch batch;
    QHash<QString, Stage> stageOf;  // which stage wrote each file
    const bool written = writeFiles(skin, folder, layout, questions, batch, stageOf, result);
    if (!batch.commit()) {
        if (written) result.stage = stageOf.value(batch.failure().path, result.stage);
        if (result.failure.isEmpty()) result.failure = batch.failure();
        return result;
    }
    if (!written) {
        if (result.failure.isEmpty()) result.failure = batch.failure();
        return result;
    }
    advance(1);  // the last step ends once every file is in place

    result.outcome = Outcome::Done;
    return result;
}

}  // namespace skinsaver
