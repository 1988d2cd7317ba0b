/*
 * Packs a skin into a zip for sharing. pack() checks the folder name, saves the skin through
 * skinsaver into a private temporary folder and renders a PNG preview. It then walks the saved
 * tree in sorted order, feeding each folder and file into a Zip that libarchive builds in memory,
 * and writes the bytes to zipPath through safewrite. Each failing stage returns a Result whose
 * problem names the stage and whose failure or reason holds the detail; message() turns that into
 * one sentence. nameFor() takes a display name from a skin.ini Title.
 */
#include "core/archive/SkinPack.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "core/archive/LibArchive.h"
#include "core/archive/Utf8Names.h"
#include "core/skin/Skin.h"
#include "core/skin/SkinRender.h"
#include "core/skinini/ColourTable.h"
#include "core/state/PrivateFolder.h"
#include "core/skinini/SkinIniReader.h"
#include "core/state/FileLookup.h"
#include "core/state/SkinLayout.h"
#include "core/text/StringViews.h"

namespace skinpack {

namespace {

struct WriterDeleter {
    // Frees the writer whether or not finish() closed it, so an early return from pack() leaves
    // nothing open.
    void operator()(archive* a) const { la().archive_write_free(a); }
};
using Writer = std::unique_ptr<archive, WriterDeleter>;

// Write callback: grows the QByteArray passed as client and reports every byte as taken, so
// libarchive never sees a short write.
la_ssize_t appendTo(archive*, void* client, const void* buffer, size_t length) {
    static_cast<QByteArray*>(client)->append(static_cast<const char*>(buffer), qsizetype(length));
    return la_ssize_t(length);
}

// Falls back to a fixed text when libarchive gives a null or empty message.
QString archiveReason(archive* a) {
    const char* text = la().archive_error_string(a);
    return text && *text ? QString::fromLocal8Bit(text) : QStringLiteral("unknown error");
}

// A zip built in memory, entry by entry: a skin is a few MiB at most.
class Zip {
public:
    // When libarchive::load() reports false no writer is made, m_ok stays false and reason() is
    // empty.
    Zip() : m_archive(libarchive::load() ? la().archive_write_new() : nullptr) {
        archive* a = m_archive.get();
        m_ok = a && la().archive_write_set_format_zip(a) == ARCHIVE_OK &&
               // Names in UTF-8, marked so, whatever this computer's locale.
               la().archive_write_set_options(a, "zip:hdrcharset=UTF-8") == ARCHIVE_OK &&
               // Nothing but the zip itself: no padding after it to a whole block.
               la().archive_write_set_bytes_in_last_block(a, 1) == ARCHIVE_OK &&
               la().archive_write_open2(a, &m_bytes, nullptr, appendTo, nullptr, nullptr) ==
                   ARCHIVE_OK;
    }

    // Adds a folder entry ("Nuit/ico/").
    bool addFolder(const QString& path, const QDateTime& time) {
        // The trailing "/" together with the folder type marks a folder entry; it carries no data.
        return add(path + u'/', AE_IFDIR, 0755, time, {});
    }
    bool addFile(const QString& path, const QDateTime& time, const QByteArray& bytes) {
        return add(path, AE_IFREG, 0644, time, bytes);
    }

    // Ends the zip; its bytes, or a null array when it could not be made.
    QByteArray finish() {
        // Once any add failed, m_ok is false and the zip is never closed, so no partial bytes are
        // returned.
        if (!m_ok || la().archive_write_close(m_archive.get()) != ARCHIVE_OK) {
            m_ok = false;
            return {};
        }
        return m_bytes;
    }

    QString reason() const { return m_archive ? archiveReason(m_archive.get()) : QString(); }

private:
    // Failure is sticky: after one header or data write fails, later calls do nothing and return
    // false.
    bool add(const QString& path, int type, int permissions, const QDateTime& time,
             const QByteArray& bytes) {
        if (!m_ok) return false;
        std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(la().archive_entry_new(),
                                                                       la().archive_entry_free);
        la().archive_entry_set_pathname_utf8(entry.get(), path.toUtf8().constData());
        la().archive_entry_set_filetype(entry.get(), unsigned(type));
        la().archive_entry_set_perm(entry.get(), permissions);
        // Whole seconds only; the nanosecond part is zero.
        la().archive_entry_set_mtime(entry.get(), time.toSecsSinceEpoch(), 0);
        la().archive_entry_set_size(entry.get(), bytes.size());
        // Data is written only when there is some, so folder entries and empty files stop at the
        // header; a write counts only if all bytes went through.
        m_ok = la().archive_write_header(m_archive.get(), entry.get()) == ARCHIVE_OK &&
               (bytes.isEmpty() || la().archive_write_data(m_archive.get(), bytes.constData(),
                                                           size_t(bytes.size())) == bytes.size());
        return m_ok;
    }

    Writer m_archive;
    QByteArray m_bytes;
    bool m_ok = false;
};

}  // namespace

QString Result::message() const {
    switch (problem) {
        case Problem::None:
            return {};
        case Problem::Name:
            return QStringLiteral("\"%1\" cannot name a folder on the card: %2")
                .arg(failure.path, failure.reason);
        case Problem::Save:
            return QStringLiteral("could not save the skin to pack it: %1").arg(failure.message());
        case Problem::Zip:
            return QStringLiteral("could not make the zip: %1").arg(reason);
        case Problem::Write:
            return QStringLiteral("could not write %1").arg(failure.message());
    }
    return {};
}

// Returns fallback when no skin.ini is found in folder, it cannot be read, or its Title is empty;
// a Title longer than the field's maximum is cut to it.
QString nameFor(const QString& folder, const QString& fallback) {
    const QString ini = filelookup::findFile(folder, qs(skinlayout::skinIni));
    skinini::ColourSlots table;
    if (ini.isEmpty() || !skinini::readFile(ini, table)) return fallback;
    const QString title = table.slot("Title").left(skinini::maxFieldLength("Title"));
    return title.isEmpty() ? fallback : title;
}

QImage preview(const Skin& skin) {
    return skinrender::studio(skin, displayoptions::View::Standard, false);
}

Result pack(const Skin& skin, const QString& name, skinini::Layout layout, const QString& zipPath) {
    Result result;
    // The name is checked before anything is written to disk.
    if (!skinsaver::canNameFolder(name)) {
        result.problem = Problem::Name;
        result.failure = {name, skinsaver::ruleText(skinsaver::nameRule(name))};
        return result;
    }
    PrivateFolder work(QString::fromLatin1(workFolderPrefix));
    if (!work.isValid()) {
        result.problem = Problem::Save;
        result.failure = {work.path(), work.errorString()};
        return result;
    }
    // The saver makes the skin's folder, named name, inside root.
    const QString root = work.path() + u'/';
    const skinsaver::Result saved = skinsaver::save(skin, root, name, layout, {});
    if (saved.outcome != skinsaver::Outcome::Done) {
        result.problem = Problem::Save;
        result.stage = saved.stage;
        result.failure = saved.failure;
        return result;
    }

    QByteArray previewBytes;
    QBuffer buffer(&previewBytes);
    buffer.open(QIODevice::WriteOnly);
    // The preview is encoded before the zip is started, so a failure here leaves nothing half
    // built.
    if (!preview(skin).save(&buffer, "PNG")) {
        result.problem = Problem::Zip;
        result.reason = QStringLiteral("the preview could not be encoded");
        return result;
    }

    // Every folder and file the saver wrote, in name order, the preview beside skin.ini.
    const QString top = root + name;
    QStringList paths;
    // Hidden is included so dot-files the saver wrote are packed too.
    QDirIterator it(top, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) paths << QDir(root).relativeFilePath(it.next());
    // A folder's path is a prefix of its contents' paths, so sorting puts each folder entry before
    // what it holds.
    paths.sort();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const Utf8Names names;
    Zip zip;
    // The iterator does not yield top itself, so its entry is added first.
    bool added = zip.addFolder(name, QFileInfo(top).lastModified());
    for (const QString& path : std::as_const(paths)) {
        const QFileInfo info(root + path);
        if (info.isDir()) {
            added = added && zip.addFolder(path, info.lastModified());
            continue;
        }
        QFile file(info.filePath());
        // An unreadable file ends packing as a Save problem, even when an earlier add had already
        // failed.
        if (!file.open(QIODevice::ReadOnly)) {
            result.problem = Problem::Save;
            result.failure = {info.filePath(), file.errorString()};
            return result;
        }
        added = added && zip.addFile(path, info.lastModified(), file.readAll());
    }
    // The preview takes the current UTC time, since it has no file on disk to date it.
    added = added && zip.addFile(name + u'/' + QString::fromLatin1(previewFile), now, previewBytes);
    const QByteArray bytes = added ? zip.finish() : QByteArray();
    // Both a failed add and a failed finish() end here with a null array and libarchive's reason.
    if (bytes.isNull()) {
        result.problem = Problem::Zip;
        result.reason = zip.reason();
        return result;
    }
    // On success problem stays None; writeFile fills result.failure only when it fails.
    if (!safewrite::writeFile(zipPath, bytes, &result.failure)) result.problem = Problem::Write;
    return result;
}

}  // namespace skinpack
