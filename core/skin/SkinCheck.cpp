/*
 * Checks a skin folder against what the card reads and returns a list of findings. Checker::run()
 * walks the layout's screen pictures, submenu, command bitmaps and icons, then skin.ini and both
 * jingles. Each file is looked up, letter case aside, through a folder index, and a required file
 * that is not found becomes a finding. FileBytes supplies bytes either from `known` (bytes already
 * held, by path) or from the file, mapped or read. examine() judges pictures by their headers
 * alone, and skin.ini is scanned line by line for settings, line lengths and line ends.
 */
#include "core/skin/SkinCheck.h"

#include <QSet>
#include <QSize>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include "core/pictures/BmpHeader.h"
#include "core/pictures/ImageFile.h"
#include "core/skinini/ColourTable.h"
#include "core/state/FileLookup.h"
#include "core/state/RegularFile.h"
#include "core/state/SkinLayout.h"
#include "core/text/StringViews.h"
#include "core/text/TextFile.h"

namespace skincheck {

namespace {

QString sizeText(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The bytes of one file, mapped rather than read so that a large file costs no memory, or
// taken from the bytes already read of it. Only a regular file within `limit` is opened.
class FileBytes {
public:
    // Bytes held in `known` under the same path take the place of the disk; m_copy holds them so
    // m_view stays valid.
    FileBytes(const QString& path, const QHash<QString, QByteArray>& known, qint64 limit) {
        if (const auto it = known.constFind(path); it != known.constEnd()) {
            m_open = true;
            m_copy = *it;
            m_view = m_copy;
            return;
        }
        m_file.emplace(path, limit);
        // A file that cannot be opened leaves open() false, and error() gives the reason
        // RegularFile reports.
        if (!m_file->isOpen()) return;
        m_open = true;
        const qint64 size = m_file->size();
        // An empty file counts as open with no bytes, which examine() then reports as an empty
        // file.
        if (size <= 0) return;
        // The mapping belongs to m_file, which this object owns, so the view lasts as long as the
        // object.
        if (uchar* mapped = m_file->file().map(0, size)) {
            m_view = QByteArrayView(mapped, size);
        } else if (std::optional<QByteArray> bytes = m_file->readAll()) {
            m_copy = std::move(*bytes);
            m_view = m_copy;
        } else {
            m_open = false;  // grown past the limit
        }
    }

    bool open() const { return m_open; }
    // Empty when the bytes came from `known`.
    QString error() const { return m_file ? m_file->reason() : QString(); }
    QByteArrayView bytes() const { return m_view; }

private:
    std::optional<RegularFile> m_file;
    QByteArray m_copy;
    QByteArrayView m_view;
    bool m_open = false;
};

// What is known of a picture file once its bytes are looked at.
struct PictureFacts {
    QStringList problems;       // what keeps the card from reading it, one clause each
    std::optional<QSize> size;  // its size, when its headers tell one
};

// A picture of another format found under a bitmap's name: its format, and its size when its
// headers tell one. Read from the headers alone: nothing is decoded.
struct ForeignPicture {
    QString format;
    std::optional<QSize> size;
};

// The caller must make sure `at + 1` lies inside `bytes`.
quint16 bigEndian16(QByteArrayView bytes, qsizetype at) {
    return quint16((quint8(bytes[at]) << 8) | quint8(bytes[at + 1]));
}

// The size in the start-of-frame segment of a JPEG stream, found by walking its segments.
std::optional<QSize> jpegSize(QByteArrayView bytes) {
    // Starts after the first two bytes, which foreignPicture() has already matched.
    qsizetype at = 2;
    // Each pass needs at least a marker and a two-byte length.
    while (at + 4 <= bytes.size()) {
        // Anything other than a marker byte where one is due ends the walk with no size.
        if (quint8(bytes[at]) != 0xFF) return std::nullopt;
        const quint8 marker = quint8(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length follows
            at += 2;
            continue;
        }
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            // The frame segment holds the height at offset 5 and the width at offset 7 after the
            // marker, so QSize takes them in that order.
            return QSize(bigEndian16(bytes, at + 7), bigEndian16(bytes, at + 5));
        }
        // Skips the segment: the marker's two bytes plus its length. A length of 16 at offset 2
        // moves `at` to 20.
        at += 2 + bigEndian16(bytes, at + 2);
    }
    return std::nullopt;
}

std::optional<ForeignPicture> foreignPicture(QByteArrayView bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        ForeignPicture png{QStringLiteral("PNG"), std::nullopt};
        // The IHDR chunk comes first: big-endian 32-bit width and height.
        if (bytes.size() >= 24 && bytes.sliced(12, 4) == "IHDR") {
            const qint64 width = qFromBigEndian<quint32>(bytes.data() + 16);
            const qint64 height = qFromBigEndian<quint32>(bytes.data() + 20);
            // A size beyond int's range stays unknown instead of wrapping.
            if (width <= std::numeric_limits<int>::max() &&
                height <= std::numeric_limits<int>::max())
                png.size = QSize(int(width), int(height));
        }
        return png;
    }
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return ForeignPicture{QStringLiteral("JPEG"), jpegSize(bytes)};
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) {
        ForeignPicture gif{QStringLiteral("GIF"), std::nullopt};
        // Width and height follow the six-byte signature as little-endian 16-bit values.
        if (bytes.size() >= 10)
            gif.size = QSize(qFromLittleEndian<quint16>(bytes.data() + 6),
                             qFromLittleEndian<quint16>(bytes.data() + 8));
        return gif;
    }
    return std::nullopt;
}

QString headerName(quint32 size) {
    switch (size) {
        case 12:
            return QStringLiteral("an OS/2 1.x information header (12 bytes)");
        case 64:
            return QStringLiteral("an OS/2 2.x information header (64 bytes)");
        case 108:
            return QStringLiteral("a V4 information header (108 bytes)");
        case 124:
            return QStringLiteral("a V5 information header (124 bytes)");
        default:
            return QStringLiteral("a %1-byte information header").arg(size);
    }
}

QString compressionName(quint32 compression) {
    switch (compression) {
        case bmpheader::Rle8:
            return QStringLiteral("RLE8 compression");
        case bmpheader::Rle4:
            return QStringLiteral("RLE4 compression");
        case bmpheader::BitFields:
            return QStringLiteral("bit-field colour masks");
        case 4:
            return QStringLiteral("JPEG data inside");
        case 5:
            return QStringLiteral("PNG data inside");
        default:
            return QStringLiteral("compression method %1").arg(compression);
    }
}

// Why the pixel data a header announces is not all in the file, or nothing when it is (or when
// the layout is one whose data cannot be measured, which is reported on its own).
QString missingData(const bmpheader::Header& h) {
    // Nothing is measured when the header already found the data complete, or when a bad size or
    // an oversized colour table is reported on its own.
    if (h.complete || h.width <= 0 || h.height <= 0 || h.colours > 256) return {};
    if (h.compression == bmpheader::Rle8 || h.compression == bmpheader::Rle4) {
        const bool matching = (h.compression == bmpheader::Rle8 && h.bitCount == 8) ||
                              (h.compression == bmpheader::Rle4 && h.bitCount == 4);
        // RLE data can be judged only when the bit count matches the compression; otherwise
        // nothing is added here.
        return matching ? QStringLiteral("compressed pixel data that ends before the picture does")
                        : QString();
    }
    if ((h.compression != bmpheader::Rgb && h.compression != bmpheader::BitFields) ||
        h.bitCount == 0)
        return {};
    // Rows are padded to four bytes: 100 pixels at 24 bits take (2400 + 31) / 32 * 4 = 300 bytes,
    // and 101 pixels take 304.
    const qint64 rowBytes = (h.width * h.bitCount + 31) / 32 * 4;
    // The bytes from the pixel data's start to the file's end, never negative.
    const qint64 held = std::max<qint64>(0, h.fileSize - h.dataStart);
    // Keeps the multiplication below within qint64.
    if (h.height > std::numeric_limits<qint64>::max() / rowBytes)
        return QStringLiteral(
                   "pixel data cut short (the header announces more than any file "
                   "holds, the file holds %1 bytes)")
            .arg(held);
    const qint64 announced = rowBytes * h.height;
    if (held >= announced) return {};
    return QStringLiteral("pixel data cut short (the header announces %1 bytes, the file holds %2)")
        .arg(announced)
        .arg(held);
}

// Collects every problem instead of stopping at the first, so one finding lists them all. The size
// is kept whenever the headers tell one, even when the file has other problems.
PictureFacts examine(QByteArrayView bytes) {
    PictureFacts facts;
    if (bytes.isEmpty()) {
        facts.problems << QStringLiteral("an empty file");
        return facts;
    }
    // A file of another known format is named by that format, and its size still reaches the size
    // check.
    if (!bytes.startsWith("BM")) {
        const std::optional<ForeignPicture> foreign = foreignPicture(bytes);
        if (!foreign) {
            facts.problems << QStringLiteral("not a BMP file");
            return facts;
        }
        facts.problems << QStringLiteral("%1 content, not a BMP").arg(foreign->format);
        facts.size = foreign->size;
        return facts;
    }

    const std::optional<bmpheader::Header> header = bmpheader::inspect(bytes);
    if (!header) {
        facts.problems << QStringLiteral("BMP headers that are cut short or of no known kind");
        return facts;
    }
    const bmpheader::Header& h = *header;
    if (h.headerSize != 40)
        facts.problems
            << QStringLiteral("%1 (the card reads the 40-byte one)").arg(headerName(h.headerSize));
    if (h.planes != 1) facts.problems << QStringLiteral("%1 planes, not 1").arg(h.planes);
    if (h.bitCount != 8 && h.bitCount != 24)
        facts.problems
            << QStringLiteral("%1 bits per pixel (the card reads 8 or 24)").arg(h.bitCount);
    if (h.compression != bmpheader::Rgb) facts.problems << compressionName(h.compression);
    if (h.topDown) facts.problems << QStringLiteral("rows stored top-down");
    // A zero or negative size leaves the size unknown, so no size finding follows.
    if (h.width <= 0 || h.height <= 0) {
        facts.problems << QStringLiteral("no pixels (%1 by %2)").arg(h.width).arg(h.height);
    } else if (h.width <= std::numeric_limits<int>::max() &&
               h.height <= std::numeric_limits<int>::max()) {
        facts.size = QSize(int(h.width), int(h.height));
    }
    if (h.colours > 256)
        facts.problems
            << QStringLiteral("a colour table of %1 entries, more than 256").arg(h.colours);
    const QString missing = missingData(h);
    if (!missing.isEmpty()) facts.problems << missing;
    return facts;
}

// "3", "3 and 5", "1-40, 45 and 50": consecutive line numbers as ranges, at most ten ranges.
QString lineList(const QList<int>& lines) {
    QStringList ranges;
    for (qsizetype i = 0; i < lines.size();) {
        qsizetype j = i;
        while (j + 1 < lines.size() && lines[j + 1] == lines[j] + 1) ++j;
        ranges << (j == i ? QString::number(lines[i])
                          : QStringLiteral("%1-%2").arg(lines[i]).arg(lines[j]));
        i = j + 1;
    }
    constexpr qsizetype shown = 10;
    // Twelve ranges show the first ten followed by "and 2 more ranges".
    if (ranges.size() > shown) {
        const qsizetype more = ranges.size() - shown;
        ranges.resize(shown);
        return ranges.join(QStringLiteral(", ")) +
               QStringLiteral(" and %1 more range%2").arg(more).arg(more == 1 ? "" : "s");
    }
    // A single range needs no "and".
    if (ranges.size() == 1) return ranges.first();
    const QString last = ranges.takeLast();
    return ranges.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

class Checker {
public:
    // The folder always ends in a slash, and an empty one becomes "./", so relativeOf() can strip
    // it as a prefix.
    Checker(const QString& folder, const QHash<QString, QByteArray>& known)
        : m_folder(folder.isEmpty()        ? QStringLiteral("./")
                   : folder.endsWith(u'/') ? folder
                                           : folder + u'/'),
          m_known(known) {}

    QList<Finding> run() {
        for (const skinlayout::ScreenPicture& screen : skinlayout::screenPictures)
            picture(qs(screen.file), {QSize(screen.width, screen.height)}, true);
        picture(qs(skinlayout::submenu.file),
                {QSize(skinlayout::submenu.width, skinlayout::submenu.height)}, false);
        for (int i = 0; i < int(skinlayout::commandBitmaps.size()); ++i) {
            const skinlayout::CommandBitmap& command = skinlayout::commandBitmaps[size_t(i)];
            QList<QSize> sizes{QSize(command.width, command.height)};
            // The two progress-bar bitmaps also accept the small width.
            if (i == skinlayout::progressBackIndex || i == skinlayout::progressFillIndex)
                sizes << QSize(skinlayout::smallProgressWidth, command.height);
            picture(qs(command.read), sizes, true);
        }
        for (const skinlayout::Icon& icon : skinlayout::icons)
            picture(qs(icon.file), {QSize(skinlayout::iconSize, skinlayout::iconSize)}, true);
        skinIni();
        present(qs(skinlayout::startupJingle));
        present(qs(skinlayout::shutdownJingle));
        return m_findings;
    }

private:
    void add(const QString& file, Kind kind, const QString& message) {
        m_findings.append({file, kind, message});
    }

    // The path of the file the layout names `relative`, letter case aside, relative to the
    // folder as it is found; empty (with a finding when `required`) when there is none.
    QString find(const QString& relative, bool required) {
        const QString path = m_files.findFile(m_folder, relative);
        if (path.isEmpty()) {
            if (required)
                add(relative, Kind::MissingFile,
                    QStringLiteral("Missing: the card uses the default skin's file in its place."));
            return {};
        }
        return path;
    }

    QString relativeOf(const QString& path) const {
        // A path outside the folder is reported whole.
        return path.startsWith(m_folder) ? path.mid(m_folder.size()) : path;
    }

    // A jingle is only copied, never looked into; it must be a file that can be.
    void present(const QString& relative) {
        const QString path = find(relative, true);
        if (path.isEmpty()) return;
        // Only opening is tried, within the jingle limit; nothing is read.
        const RegularFile file(path, RegularFile::jingleLimit);
        if (!file.isOpen())
            add(relativeOf(path), Kind::Unopenable,
                QStringLiteral("Could not be opened: %1.").arg(file.reason()));
    }

    void picture(const QString& relative, const QList<QSize>& sizes, bool required) {
        const QString path = find(relative, required);
        if (path.isEmpty()) return;
        const QString file = relativeOf(path);
        const FileBytes bytes(path, m_known, imagefile::fileLimit());
        if (!bytes.open()) {
            add(file, Kind::Unopenable,
                QStringLiteral("Could not be opened: %1.").arg(bytes.error()));
            return;
        }
        const PictureFacts facts = examine(bytes.bytes());
        // All form problems go into one finding, joined with semicolons.
        if (!facts.problems.isEmpty())
            add(file, Kind::BitmapForm,
                QStringLiteral("Not a bitmap the card reads: %1.")
                    .arg(facts.problems.join(QStringLiteral("; "))));
        // The size is checked even when the form is wrong: a PNG of the wrong size gives both
        // findings.
        if (facts.size && !sizes.contains(*facts.size)) {
            QStringList wanted;
            for (QSize size : sizes) wanted << sizeText(size);
            add(file, Kind::PictureSize,
                QStringLiteral("%1 pixels; its place on the card takes %2.")
                    .arg(sizeText(*facts.size), wanted.join(QStringLiteral(" or "))));
        }
    }

    // skin.ini is single-byte text: every byte is one character, so lines are measured in
    // bytes, their line end aside.
    void skinIni() {
        const QString path = find(qs(skinlayout::skinIni), true);
        if (path.isEmpty()) return;
        const QString file = relativeOf(path);
        const FileBytes bytes(path, m_known, textfile::maxBytes);
        if (!bytes.open()) {
            add(file, Kind::Unopenable,
                QStringLiteral("Could not be opened: %1.").arg(bytes.error()));
            return;
        }
        const std::string_view text(bytes.bytes().data(), size_t(bytes.bytes().size()));
        // With no '=' anywhere, the finding distinguishes a file of nothing but whitespace from
        // one that holds text without any setting.
        if (text.find('=') == std::string_view::npos) {
            // Nothing the shell could read as a setting: every colour would be missing.
            add(file, Kind::NoSettings,
                text.find_first_not_of(" \t\r\n") == std::string_view::npos
                    ? QStringLiteral("Is empty; the shell would find no colours at all.")
                    : QStringLiteral("Holds no key=value line; the shell would find no colours "
                                     "at all."));
        }
        QList<int> longLines;
        QList<int> lfOnly;  // ended by a line feed without a carriage return before it
        qsizetype longest = 0;
        bool lastUnended = false;  // the file stops inside its last line
        int number = 0;
        // Each pass takes one line up to the next LF. A file that ends in LF gives no extra empty
        // line, because the loop stops when `start` reaches the end.
        for (size_t start = 0; start < text.size();) {
            ++number;
            const size_t lf = text.find('\n', start);
            const size_t end = lf == std::string_view::npos ? text.size() : lf;
            const bool cr = end > start && text[end - 1] == '\r';
            const qsizetype length = qsizetype(end - start) - (cr ? 1 : 0);
            // The length leaves out a CR before the LF, so a line of maxLineLength bytes followed
            // by CR LF is not long.
            if (length > skinini::maxLineLength) {
                longLines << number;
                longest = std::max(longest, length);
            }
            // A last line without an LF is noted once and is not also counted among the lines
            // ended by LF alone.
            if (lf == std::string_view::npos) {
                lastUnended = true;
                break;
            }
            if (!cr) lfOnly << number;
            start = lf + 1;
        }
        // One long line is named with its length; several are listed with the longest length.
        if (longLines.size() == 1) {
            add(file, Kind::LongLine,
                QStringLiteral("Line %1 has %2 characters; the card reads at most %3 on a line.")
                    .arg(longLines.first())
                    .arg(longest)
                    .arg(skinini::maxLineLength));
        } else if (!longLines.isEmpty()) {
            add(file, Kind::LongLine,
                QStringLiteral("Lines %1 are longer than the %2 characters the card reads on a "
                               "line (the longest has %3).")
                    .arg(lineList(longLines))
                    .arg(skinini::maxLineLength)
                    .arg(longest));
        }
        QStringList ends;
        if (!lfOnly.isEmpty())
            ends << (lfOnly.size() == 1 ? QStringLiteral("line %1 ends in LF alone")
                                        : QStringLiteral("lines %1 end in LF alone"))
                        .arg(lineList(lfOnly));
        if (lastUnended) ends << QStringLiteral("line %1, the last, has no line end").arg(number);
        if (!ends.isEmpty()) {
            QString message = ends.join(QStringLiteral(" and "));
            // `ends` is non-empty here, so the first clause, which begins in lower case, can be
            // capitalised.
            message[0] = message[0].toUpper();
            add(file, Kind::LineEnd,
                message + QStringLiteral("; the card reads lines that end in CR LF."));
        }
    }

    QString m_folder;
    const QHash<QString, QByteArray>& m_known;
    filelookup::FolderIndex m_files;  // the folder and "ico" each listed once
    QList<Finding> m_findings;
};

}  // namespace

// Each call builds a new Checker, so no folder index or findings carry over between calls.
QList<Finding> check(const QString& folder, const QHash<QString, QByteArray>& known) {
    return Checker(folder, known).run();
}

// Counts the distinct files named: three findings on skin.ini and one on a bitmap count 2.
int fileCount(const QList<Finding>& findings) {
    QSet<QString> files;
    for (const Finding& finding : findings) files.insert(finding.file);
    return int(files.size());
}

}  // namespace skincheck
