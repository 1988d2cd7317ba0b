#include "core/skin/SkinSaver.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStorageInfo>
#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "core/skin/FolderSwap.h"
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

QString withSlash(QString folder) {
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

// Qt's own resolution where no screen is known (100 dots per inch), written in every bitmap's
// header. Left to Qt, it would be the screen's, so that the same skin saved by the editor, by the
// command line or into a zip would differ in those bytes.
constexpr int bitmapDotsPerMeter = 3937;

// The card's shell reads uncompressed bottom-up BMPs only; Qt writes RGB32 that way, in 24 bits.
bool writeBitmapTo(folderswap::Staging& staging, const QString& relative, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDotsPerMeterX(bitmapDotsPerMeter);
    rgb.setDotsPerMeterY(bitmapDotsPerMeter);
    if (!rgb.save(&buffer, "BMP")) return false;
    return staging.writeFile(relative, bytes);
}

// Both paths name one file: the same file on the same device, however they are spelt. Letter
// case counts only where the file system itself ignores it.
bool sameFile(const QString& a, const QString& b) {
    std::error_code error;
    const bool same = std::filesystem::equivalent(std::filesystem::path(a.toStdU16String()),
                                                  std::filesystem::path(b.toStdU16String()), error);
    return !error && same;
}

// The jingle `source` is the one the skin folder `folder` already holds as `file`: it stays
// where it is. (A link standing there is replaced by a copy, however it points to the jingle.)
bool jingleInPlace(const QString& source, const QString& folder, std::string_view file) {
    const QString standing = filelookup::findFile(withSlash(folder), qs(file));
    return !standing.isEmpty() && sameFile(source, standing) && !QFileInfo(standing).isSymLink();
}

struct Jingle {
    Skin::Jingle which;
    std::string_view file;
    Stage stage;
};
constexpr Jingle jingles[] = {{Skin::Jingle::Startup, skinlayout::startupJingle, Stage::StartupJingle},
                              {Skin::Jingle::Shutdown, skinlayout::shutdownJingle, Stage::ShutdownJingle}};

// Writes every file of the skin into the hidden folder in the order the card's shell expects,
// counting the steps; `result.stage` follows what is being written. False at the first file
// that could not be written. The last step is left to the caller, which counts it once the
// folder is in place.
bool writeFiles(const Skin& skin, skinini::Layout layout, const Questions& questions,
                folderswap::Staging& staging, Result& result) {
    auto advance = [&questions](int steps) {
        if (questions.advance) questions.advance(steps);
    };
    auto picture = [&skin](std::string_view working) {
        return skin.picture(qs(working)).displayed();
    };

    result.stage = Stage::MenuPictures;
    for (std::string_view file : screenWriteOrder) {
        const skinlayout::ScreenPicture& screen = screenByFile(file);
        if (!writeBitmapTo(staging, qs(screen.file), picture(screen.file))) return false;
        advance(1);
    }
    if (skin.menuPicture() &&
        !writeBitmapTo(staging, qs(skinlayout::submenu.file), picture(skinlayout::submenu.file)))
        return false;
    advance(1);

    result.stage = Stage::Icons;
    const QString icons = qs(skinlayout::iconFolder) + u'/';
    for (const skinlayout::Icon& icon : skinlayout::icons) {
        if (!writeBitmapTo(staging, icons + qs(icon.base) + QStringLiteral(".bmp"),
                           picture(icon.file)))
            return false;
        advance(1);
    }

    result.stage = Stage::Commands;
    for (const skinlayout::CommandBitmap* command : commandWriteOrder()) {
        if (!writeBitmapTo(staging, qs(command->written), picture(command->read))) return false;
        advance(1);
    }

    // A skin.ini the user keeps stays as the old folder holds it.
    result.stage = Stage::SkinIni;
    const QString oldIni = staging.oldFile(qs(skinlayout::skinIni));
    result.iniPath = staging.targetPath(qs(skinlayout::skinIni));
    if (!oldIni.isEmpty() && questions.replaceIni &&
        !questions.replaceIni(staging.targetPath(QFileInfo(oldIni).fileName()))) {
        result.iniPath = staging.targetPath(QFileInfo(oldIni).fileName());
    } else {
        const QByteArray bytes = skinini::format(
            layout, [&skin](std::string_view field) { return skin.text(qs(field)); });
        if (!staging.writeFile(qs(skinlayout::skinIni), bytes)) return false;
    }
    advance(1);

    // A jingle saved back into the folder it was loaded from stays as it is: it moves into the
    // new folder with the rest of what the skin does not write.
    for (const Jingle& jingle : jingles) {
        result.stage = jingle.stage;
        const QString source = skin.jingle(jingle.which);
        if (!source.isEmpty() && QFileInfo(source).isFile() &&
            !jingleInPlace(source, staging.target(), jingle.file) &&
            !staging.copyFile(source, qs(jingle.file)))
            return false;
        if (jingle.which != Skin::Jingle::Shutdown) advance(1);
    }
    return true;
}

// A folder standing where the skin writes a file, or a file where it makes its "ico" folder, in
// the skin folder it replaces: such an entry is the user's, not a file of the skin, and is
// never thrown away with the old skin. False, with the entry and the stage it belongs to in
// `result`, when there is one.
bool findBlocker(const Skin& skin, const QString& folder, Result& result) {
    const QString slashed = withSlash(folder);
    auto blocks = [&](const QString& relative, Stage stage) {
        const QString standing = filelookup::findNoCase(slashed, relative);
        const QFileInfo info(standing);
        if (standing.isEmpty() || info.isSymLink() || !info.isDir()) return false;
        result.stage = stage;
        result.failure = {standing, QStringLiteral("a folder stands where the file should be")};
        return true;
    };
    for (std::string_view file : screenWriteOrder)
        if (blocks(qs(file), Stage::MenuPictures)) return true;
    if (skin.menuPicture() && blocks(qs(skinlayout::submenu.file), Stage::MenuPictures))
        return true;
    const QString icons = filelookup::findNoCase(slashed, qs(skinlayout::iconFolder));
    const QFileInfo iconInfo(icons);
    if (!icons.isEmpty() && !iconInfo.isSymLink() && !iconInfo.isDir()) {
        result.stage = Stage::Icons;
        result.failure = {icons, QStringLiteral("a file stands where the folder %1 should be")
                                     .arg(qs(skinlayout::iconFolder))};
        return true;
    }
    for (const skinlayout::Icon& icon : skinlayout::icons)
        if (blocks(qs(skinlayout::iconFolder) + u'/' + qs(icon.base) + QStringLiteral(".bmp"),
                   Stage::Icons))
            return true;
    for (const skinlayout::CommandBitmap* command : commandWriteOrder())
        if (blocks(qs(command->written), Stage::Commands)) return true;
    if (blocks(qs(skinlayout::skinIni), Stage::SkinIni)) return true;
    for (const Jingle& jingle : jingles)
        if (!skin.jingle(jingle.which).isEmpty() && blocks(qs(jingle.file), jingle.stage))
            return true;
    return false;
}

// The nearest folder of `path` that exists: where a save would make its folders.
QString existingAncestor(const QString& path) {
    QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    while (!info.exists() && !info.isRoot()) info.setFile(info.absolutePath());
    return info.absoluteFilePath();
}

// The size `bytes` takes in blocks of `block` bytes.
qint64 inBlocks(qint64 bytes, qint64 block) {
    return block > 0 ? (bytes + block - 1) / block * block : bytes;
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

NameRule nameRule(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..") return NameRule::Empty;
    if (name.size() > 255) return NameRule::TooLong;
    for (const QChar c : name)
        if (c.unicode() < 32 || QStringView(u"\\/:*?\"<>|").contains(c)) return NameRule::Character;
    if (name.endsWith(u'.') || name.endsWith(u' ')) return NameRule::TrailingDot;
    // The devices of DOS keep their names whatever follows a dot: "con.txt" is CON.
    const QString stem = name.section(u'.', 0, 0).toUpper();
    static const QStringList reserved = [] {
        QStringList names{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                          QStringLiteral("NUL")};
        for (int i = 1; i <= 9; ++i)
            names << QStringLiteral("COM%1").arg(i) << QStringLiteral("LPT%1").arg(i);
        return names;
    }();
    if (reserved.contains(stem)) return NameRule::Reserved;
    return NameRule::Fine;
}

QString ruleText(NameRule rule) {
    switch (rule) {
        case NameRule::Fine:
            return {};
        case NameRule::Empty:
            return QStringLiteral("it is empty, \".\" or \"..\"");
        case NameRule::Character:
            return QStringLiteral(
                "it holds a character no folder name may hold (\\ / : ? \" < > |, the "
                "asterisk) or a control character");
        case NameRule::TrailingDot:
            return QStringLiteral("it ends with a dot or a space");
        case NameRule::Reserved:
            return QStringLiteral(
                "it is a name the system keeps for a device (CON, PRN, AUX, NUL, COM1 to COM9, "
                "LPT1 to LPT9)");
        case NameRule::TooLong:
            return QStringLiteral("it is longer than 255 characters");
    }
    return {};
}

QStringView ruleKey(NameRule rule) {
    switch (rule) {
        case NameRule::Fine:
            return {};
        case NameRule::Empty:
            return u"Code01059";
        case NameRule::Character:
            return u"Code01060";
        case NameRule::TrailingDot:
            return u"Code01061";
        case NameRule::Reserved:
            return u"Code01062";
        case NameRule::TooLong:
            return u"Code01063";
    }
    return {};
}

bool canNameFolder(const QString& name) { return nameRule(name) == NameRule::Fine; }

qint64 bytesNeeded(const Skin& skin, const QString& folder, qint64 blockSize) {
    auto bitmap = [blockSize](QSize size) {
        const qint64 row = (qint64(size.width()) * 3 + 3) / 4 * 4;
        return inBlocks(54 + row * size.height(), blockSize);
    };
    auto pictureSize = [&skin](std::string_view file) {
        return skin.picture(qs(file)).size();
    };
    // The folder and its "ico" folder, and skin.ini (a few kilobytes).
    qint64 total = 2 * inBlocks(1, blockSize) + inBlocks(8 * 1024, blockSize);
    for (const skinlayout::ScreenPicture& screen : skinlayout::screenPictures)
        total += bitmap(pictureSize(screen.file));
    if (skin.menuPicture()) total += bitmap(pictureSize(skinlayout::submenu.file));
    for (const skinlayout::Icon& icon : skinlayout::icons) total += bitmap(pictureSize(icon.file));
    for (const skinlayout::CommandBitmap& command : skinlayout::commandBitmaps)
        total += bitmap(pictureSize(command.read));
    for (const Jingle& jingle : jingles) {
        const QString source = skin.jingle(jingle.which);
        const QFileInfo info(source);
        if (!source.isEmpty() && info.isFile() && !jingleInPlace(source, folder, jingle.file))
            total += inBlocks(info.size(), blockSize);
    }
    return total;
}

Result check(const Skin& skin, const QString& destination, const QString& name) {
    Result result;
    result.name = name;
    result.folder = destination + name;
    result.rule = nameRule(name);
    if (result.rule != NameRule::Fine) {
        result.outcome = Outcome::BadName;
        return result;
    }
    const QStorageInfo volume(existingAncestor(destination));
    if (volume.isValid() && volume.isReady()) {
        if (volume.isReadOnly()) {
            result.outcome = Outcome::ReadOnly;
            return result;
        }
        const QString standing = filelookup::findNoCase(withSlash(destination), name);
        result.needed = bytesNeeded(skin, standing.isEmpty() ? result.folder : standing,
                                    volume.blockSize());
        result.available = volume.bytesAvailable();
        if (result.available >= 0 && result.needed > result.available) {
            result.outcome = Outcome::NoRoom;
            return result;
        }
    }
    result.outcome = Outcome::Done;
    return result;
}

Result save(const Skin& skin, const QString& destination, const QString& name,
            skinini::Layout layout, const Questions& questions) {
    Result result = check(skin, destination, name);
    if (result.outcome != Outcome::Done) return result;
    result.outcome = Outcome::Failed;
    auto advance = [&questions](int steps) {
        if (questions.advance) questions.advance(steps);
    };

    // A folder of that name (letter case aside) is the skin to replace. What a save cut short
    // there left is settled first, so that the question is about the skin that is really there.
    folderswap::recoverAll(destination);
    const QString standing = filelookup::findNoCase(withSlash(destination), name);
    result.replacing = !standing.isEmpty() && QFileInfo(standing).isDir();
    if (result.replacing && questions.replaceFolder && !questions.replaceFolder()) {
        result.outcome = Outcome::Refused;
        return result;
    }

    if (result.replacing && findBlocker(skin, standing, result)) return result;

    folderswap::Staging staging;
    if (!staging.begin(destination, name)) {
        result.failure = staging.failure();
        return result;
    }
    result.folder = staging.target();
    result.replacing = staging.replacing();
    if (!staging.makeFolder(qs(skinlayout::iconFolder))) {
        result.failure = staging.failure();
        return result;
    }
    if (!result.replacing) advance(2);

    const bool written = writeFiles(skin, layout, questions, staging, result);
    if (!written || !staging.commit()) {
        if (written) result.stage = Stage::Folder;  // the swap itself failed
        result.failure = staging.failure();
        result.swapped = staging.swapped();
        return result;
    }
    advance(1);  // the last step ends once the skin is in place
    result.outcome = Outcome::Done;
    return result;
}

}  // namespace skinsaver
