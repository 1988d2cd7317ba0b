#include "ui/scratch/LanceurAPP.h"

#include "ui/widgets/Form.h"
#include "ui/widgets/PictureBox.h"

LanceurAPP::LanceurAPP()
    : EditorWindow(QStringLiteral("LanceurAPP"), QStringLiteral("Trelvane SCDS1"),
                   QSize(780, 595)) {
    form::pictureBox(this, QStringLiteral("ScreenshotTemp"), QRect(0, 0, 780, 565), Qt::white);
    form::pictureBox(this, QStringLiteral("Screenshot"), QRect(0, 0, 273, 401),
                     QColor(128, 128, 128));
    form::pictureBox(this, QStringLiteral("ScreenshotTemp2"), QRect(0, 0, 780, 595),
                     QColor(64, 64, 64));
    form::pictureBox(this, QStringLiteral("Screenshot2"), QRect(0, 0, 536, 563),
                     QColor(192, 192, 192));
}
