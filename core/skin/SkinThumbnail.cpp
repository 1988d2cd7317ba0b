#include "core/skin/SkinThumbnail.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "core/preview/DisplayOptions.h"
#include "core/preview/PreviewLayout.h"
#include "core/preview/PreviewScene.h"
#include "core/preview/ScenePainter.h"
#include "core/preview/SkinPreview.h"
#include "core/skin/SafeWrite.h"
#include "core/skin/Skin.h"
#include "core/skin/SkinRender.h"

namespace skinthumbnail {

namespace {

// The PNG text key the stamp is kept under, beside the pixels.
const QString stampKey = QStringLiteral("TrelvaneStamp");

QString cleanFolder(const QString& folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// One file per skin folder, named after its path.
QString cacheFile(const QString& cacheFolder, const QString& folder) {
    const QByteArray key =
        QCryptographicHash::hash(cleanFolder(folder).toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(cacheFolder).filePath(QString::fromLatin1(key) + QStringLiteral(".png"));
}

}  // namespace

QByteArray stamp(const QString& folder) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(cleanFolder(folder).toUtf8());
    // The skin's own files and those of its "ico" folder; the names sorted, so that the order
    // the system lists them in does not matter.
    for (const QString& sub : {QString(), QStringLiteral("ico")}) {
        const QDir dir(QDir(folder).filePath(sub));
        const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QFileInfo& file : files) {
            hash.addData((sub + u'/' + file.fileName()).toUtf8());
            hash.addData(QByteArray::number(file.size()) + ' ' +
                         QByteArray::number(file.lastModified().toMSecsSinceEpoch()) + '\n');
        }
    }
    return hash.result().toHex();
}

QImage render(const QString& folder, const QString& defaultSkin) {
    const QString own = cleanFolder(folder) + u'/';
    Skin skin;
    skinrender::open(skin, defaultSkin, defaultSkin);
    if (own != cleanFolder(defaultSkin) + u'/') skinrender::open(skin, own, defaultSkin);

    PreviewScene scene(nullptr, PreviewScene::Kind::Studio);
    previewlayout::build(scene);
    skinpreview::show(scene, skin);
    displayoptions::showView(scene, displayoptions::View::Standard);
    QImage upper(scenepainter::screenSize, QImage::Format_RGB32);
    upper.fill(Qt::black);
    {
        QPainter painter(&upper);
        // The lower screen is drawn out of sight, below the upper one.
        scenepainter::paint(painter, scene,
                            {QPoint(0, 0), QPoint(0, scenepainter::screenSize.height() * 2)});
    }
    return upper.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage cached(const QString& cacheFolder, const QString& folder, const QString& defaultSkin,
              bool* rendered) {
    const QByteArray current = stamp(folder);
    const QString file = cacheFile(cacheFolder, folder);
    {
        // The reader holds the file open: it must be closed before the file is replaced below,
        // which Windows refuses while the file is open.
        QImageReader reader(file, "png");
        if (reader.canRead() && reader.text(stampKey).toLatin1() == current) {
            QImage kept = reader.read();
            if (!kept.isNull()) {
                if (rendered) *rendered = false;
                return kept;
            }
        }
    }
    QImage made = render(folder, defaultSkin);
    if (rendered) *rendered = true;
    made.setText(stampKey, QString::fromLatin1(current));
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    if (QDir().mkpath(cacheFolder) && made.save(&out, "PNG")) safewrite::writeFile(file, bytes);
    return made;
}

}  // namespace skinthumbnail
