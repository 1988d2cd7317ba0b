// `trelvane-cli check` on a skin folder made from the input (skincheck::check).
//
// The input is a list of records, each a selector byte, a 16-bit little-endian length and that
// many bytes. The selector's low six bits pick a file of the layout (or one the layout does not
// name), bit 6 writes its name in capitals, bit 7 makes a folder of that name instead of a
// file. Names that differ only in letter case are made once: a FAT card cannot hold both.
//
// Rules:
// - every finding names a file of the layout table, as the table names it, or one in the
//   folder; fileCount is the number of distinct files named;
// - a required file of the layout is reported missing, once, exactly when no file of its name
//   (letter case aside) is in the folder; submenu.bmp never is;
// - a bitmap is reported as one the card cannot read exactly when inspect does not find a
//   complete, uncompressed, bottom-up 8- or 24-bit picture with a 40-byte header and one plane,
//   and of a wrong size exactly when its headers announce pixels at another size than its place;
// - skin.ini is reported for long lines exactly when a line has more than 128 characters, and
//   for line ends exactly when a line ends in LF alone or the last one has no line end;
// - the check changes nothing in the folder.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QSet>
#include <QSize>
#include <QString>
#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <vector>

#include "FuzzCheck.h"
#include "core/pictures/BmpHeader.h"
#include "core/skin/SkinCheck.h"
#include "core/skinini/ColourTable.h"
#include "core/state/SkinLayout.h"
#include "core/text/StringViews.h"

using skincheck::Finding;
using skincheck::Kind;

namespace {

struct LayoutFile {
    QString name;        // as the layout table names it
    QList<QSize> sizes;  // the sizes of its place, for a picture
    bool picture = false;
    bool required = true;
};

std::vector<LayoutFile> layoutFiles() {
    std::vector<LayoutFile> files;
    for (const skinlayout::ScreenPicture& screen : skinlayout::screenPictures)
        files.push_back({qs(screen.file), {QSize(screen.width, screen.height)}, true, true});
    files.push_back({qs(skinlayout::submenu.file),
                     {QSize(skinlayout::submenu.width, skinlayout::submenu.height)},
                     true,
                     false});
    for (int i = 0; i < int(skinlayout::commandBitmaps.size()); ++i) {
        const skinlayout::CommandBitmap& command = skinlayout::commandBitmaps[size_t(i)];
        LayoutFile file{qs(command.read), {QSize(command.width, command.height)}, true, true};
        if (i == skinlayout::progressBackIndex || i == skinlayout::progressFillIndex)
            file.sizes << QSize(skinlayout::smallProgressWidth, command.height);
        files.push_back(file);
    }
    for (const skinlayout::Icon& icon : skinlayout::icons)
        files.push_back({qs(skinlayout::iconFolder) + u'/' + qs(icon.base) + QStringLiteral(".bmp"),
                         {QSize(skinlayout::iconSize, skinlayout::iconSize)},
                         true,
                         true});
    files.push_back({qs(skinlayout::skinIni), {}, false, true});
    files.push_back({qs(skinlayout::startupJingle), {}, false, true});
    files.push_back({qs(skinlayout::shutdownJingle), {}, false, true});
    return files;
}

const std::vector<LayoutFile>& layout() {
    static const std::vector<LayoutFile> files = layoutFiles();
    return files;
}

// Names the layout does not hold, which the check must leave alone.
const QStringList kOtherNames{QStringLiteral("readme.txt"), QStringLiteral("ico/extra.bmp")};

struct Made {
    QString relative;  // as made in the folder
    QByteArray bytes;
    bool folder = false;
};

// Makes the folder's files from the records of the input; returns them by lower-case name.
QMap<QString, Made> makeFolder(const QString& root, const uint8_t* data, size_t size) {
    QMap<QString, Made> made;
    QString iconFolder;  // the icon folder's name as first made, so that it is made once
    size_t at = 0;
    while (at + 3 <= size) {
        const quint8 selector = data[at];
        const size_t length = std::min<size_t>(data[at + 1] | data[at + 2] << 8, size - at - 3);
        const QByteArray bytes(reinterpret_cast<const char*>(data + at + 3), qsizetype(length));
        at += 3 + length;

        const qsizetype count = qsizetype(layout().size()) + kOtherNames.size();
        const qsizetype pick = (selector & 0x3F) % count;
        QString name = pick < qsizetype(layout().size())
                           ? layout()[size_t(pick)].name
                           : kOtherNames[pick - qsizetype(layout().size())];
        if (selector & 0x40) name = name.toUpper();
        const qsizetype slash = name.indexOf(u'/');
        if (slash >= 0) {
            if (iconFolder.isEmpty()) iconFolder = name.first(slash);
            name = iconFolder + name.sliced(slash);
        }
        const QString key = name.toLower();
        if (made.contains(key) || made.contains(key.section(u'/', 0, 0))) continue;

        const Made file{name, bytes, bool(selector & 0x80)};
        const QString path = root + u'/' + name;
        if (slash >= 0) FUZZ_CHECK(QDir().mkpath(QFileInfo(path).path()), path);
        if (file.folder)
            FUZZ_CHECK(QDir().mkpath(path), path);
        else
            FUZZ_CHECK(fuzzcheck::writeFile(path, bytes), path);
        made.insert(key, file);
    }
    return made;
}

// Every entry below `root` with its size and time of change.
QStringList snapshot(const QString& root) {
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries << QStringLiteral("%1 %2 %3 %4")
                       .arg(info.filePath())
                       .arg(info.isDir())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

QString describe(const QList<Finding>& findings) {
    QString text;
    for (const Finding& f : findings)
        text += QStringLiteral("\n      %1 (%2): %3").arg(f.file).arg(int(f.kind)).arg(f.message);
    return text;
}

bool has(const QList<Finding>& findings, const QString& file, Kind kind) {
    return std::any_of(findings.begin(), findings.end(),
                       [&](const Finding& f) { return f.file == file && f.kind == kind; });
}

bool cardReads(const bmpheader::Header& h) {
    return h.complete && h.headerSize == 40 && h.planes == 1 &&
           (h.bitCount == 8 || h.bitCount == 24) && h.compression == bmpheader::Rgb && !h.topDown;
}

void checkPicture(const QList<Finding>& findings, const LayoutFile& file, const Made& made) {
    const bmpheader::Header* h = nullptr;
    const std::optional<bmpheader::Header> header = bmpheader::inspect(made.bytes);
    if (header) h = &*header;
    const QString what = made.relative + describe(findings);
    FUZZ_CHECK(has(findings, made.relative, Kind::BitmapForm) == !(h && cardReads(*h)), what);
    if (!made.bytes.startsWith("BM")) return;  // sizes of other formats come from their own headers
    const bool sized =
        h && h->width > 0 && h->height > 0 && h->width <= INT_MAX && h->height <= INT_MAX;
    const bool wrongSize = sized && !file.sizes.contains(QSize(int(h->width), int(h->height)));
    FUZZ_CHECK(has(findings, made.relative, Kind::PictureSize) == wrongSize, what);
}

void checkSkinIni(const QList<Finding>& findings, const Made& made) {
    bool longLine = false;
    bool lineEnd = false;
    const QList<QByteArray> lines = made.bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const bool last = i + 1 == lines.size();
        if (last && line.isEmpty()) break;  // the file ends with its line end
        if (line.size() - (line.endsWith('\r') ? 1 : 0) > skinini::maxLineLength) longLine = true;
        if (last || !line.endsWith('\r')) lineEnd = true;
    }
    const QString what = made.relative + describe(findings);
    FUZZ_CHECK(has(findings, made.relative, Kind::LongLine) == longLine, what);
    FUZZ_CHECK(has(findings, made.relative, Kind::LineEnd) == lineEnd, what);
    FUZZ_CHECK(has(findings, made.relative, Kind::NoSettings) == !made.bytes.contains('='), what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString root = fuzzcheck::scratchFolder() + QStringLiteral("/skin");
    QDir(root).removeRecursively();
    FUZZ_CHECK(QDir().mkpath(root), root);
    const QMap<QString, Made> made = makeFolder(root, data, size);

    const QStringList before = snapshot(root);
    const QList<Finding> findings = skincheck::check(root);
    FUZZ_CHECK(snapshot(root) == before, QStringLiteral("the check changed the folder"));

    std::set<QString> files;
    QSet<QString> layoutNames;
    for (const LayoutFile& file : layout()) layoutNames.insert(file.name);
    for (const Finding& finding : findings) {
        FUZZ_CHECK(!finding.message.isEmpty(), finding.file);
        FUZZ_CHECK(
            layoutNames.contains(finding.file) || QFileInfo::exists(root + u'/' + finding.file),
            finding.file + describe(findings));
        files.insert(finding.file);
    }
    FUZZ_CHECK(skincheck::fileCount(findings) == int(files.size()), describe(findings));

    for (const LayoutFile& file : layout()) {
        const auto it = made.constFind(file.name.toLower());
        const bool present = it != made.constEnd() && !it->folder;
        const auto missing = std::count_if(findings.begin(), findings.end(), [&](const Finding& f) {
            return f.kind == Kind::MissingFile && f.file == file.name;
        });
        FUZZ_CHECK(missing == (file.required && !present ? 1 : 0), file.name + describe(findings));
        if (!present) continue;
        if (file.picture) checkPicture(findings, file, *it);
        if (file.name == qs(skinlayout::skinIni)) checkSkinIni(findings, *it);
    }
    return 0;
}
