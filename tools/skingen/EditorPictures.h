#pragma once

#include <QImage>
#include <QString>

#include "Palette.h"

// The pictures the editor shows itself (compiled into it as resources): the welcome banner,
// the sponsor badge, the picture of the saving tab, the handheld of the photo studio with the
// two masks cut from it, the sample game icon, the four nudge arrows and the program's icon.
class EditorPictures {
public:
    // Where the studio's two screens lie on the handheld picture.
    static constexpr int handheldWidth = 540;
    static constexpr int handheldHeight = 563;
    static constexpr int screenX = 143;
    static constexpr int upperScreenY = 41;
    static constexpr int lowerScreenY = 327;
    static inline const QColor backdrop{224, 224, 228};

    // `skin` is the palette whose screens the banner shows.
    explicit EditorPictures(const Palette& skin);

    QImage welcome() const;
    QImage sponsor() const;
    QImage saving() const;
    QImage handheld() const;
    // The masks: rows of the handheld picture, five columns wider, padded with the backdrop.
    static QImage mask(const QImage& handheld, int y, int height);
    QImage gameIcon() const;
    // A 17x17 nudge button; `direction` is one of 'u', 'd', 'l', 'r'.
    static QImage arrow(char direction);

    // The program's icon, `size` pixels square: the open handheld with a skin on its upper
    // screen and colour swatches on the lower one, a paintbrush across it. Drawn anew at each
    // size rather than scaled, so the small icons stay sharp.
    static QImage appIcon(int size);
    static constexpr int appIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

    // Writes every picture as PNG into `folder`. False on the first write that fails.
    bool writeAll(const QString& folder) const;

    // The skin's upper and lower screens laid out as the shell shows them, at 256x192.
    QImage sampleUpperScreen() const;
    QImage sampleLowerScreen() const;

private:
    const Palette& m_skin;
};
