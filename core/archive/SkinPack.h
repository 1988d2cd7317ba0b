#pragma once

#include <QImage>
#include <QString>

#include "core/skin/SafeWrite.h"
#include "core/skin/SkinSaver.h"
#include "core/skinini/SkinIniWriter.h"

class Skin;

// A skin packed into one .zip to be shared: one top folder named after the skin, holding the
// skin exactly as the saver writes it (the same bytes as a save into a folder), and beside its
// skin.ini a preview.png of the photo studio's standard view. The zip opens again as a
// SkinArchive. Written with libarchive.
namespace skinpack {

// The picture laid beside skin.ini.
inline constexpr auto previewFile = "preview.png";
// The private folders a skin is saved into to be zipped start so ("trelvane-pack-XXXXXX").
inline constexpr auto workFolderPrefix = "trelvane-pack-";

// What stopped a pack.
enum class Problem {
    None,
    Name,   // the name is no name a folder can take
    Save,   // the saver could not write the skin into the temporary folder
    Zip,    // the zip could not be made from the saved files
    Write,  // the zip could not be written where it was asked
};

struct Result {
    Problem problem = Problem::None;
    skinsaver::Stage stage = skinsaver::Stage::Folder;  // with Problem::Save, what was written
    safewrite::Failure failure;  // the file that could not be written, and why (Save, Write)
    QString reason;              // libarchive's words (Zip)

    bool written() const { return problem == Problem::None; }
    // What went wrong in one English sentence ("could not write /x/Nuit.zip: No space left on
    // device"); empty when the zip was written.
    QString message() const;
};

// The name of the top folder for the skin folder `folder`: the Title of its skin.ini (cut to
// what the card's shell reads, as the loader cuts it), else `fallback` (the folder's own name,
// or an archive's). The Title is taken even when the saver would refuse it, so that a pack can
// say why it was refused.
QString nameFor(const QString& folder, const QString& fallback);

// The photo studio's standard view of `skin`, as `trelvane-cli render` draws it. Needs a
// QGuiApplication (the view has text).
QImage preview(const Skin& skin);

// Writes `skin` into the zip `zipPath` under the top folder `name`, skin.ini in `layout`, with
// preview.png beside it. The skin is saved by skinsaver::save into a private temporary folder
// and those files are zipped; the zip replaces `zipPath` only once it is complete (a link
// standing there is replaced, never written through). `zipPath`'s folder must exist.
Result pack(const Skin& skin, const QString& name, skinini::Layout layout, const QString& zipPath);

}  // namespace skinpack
