/*
 * Creates the window's four scratch picture boxes, all placed at the origin, each with its own
 * size and background colour. The window only holds them, and the header's accessors hand out
 * references to them.
 */
#include "ui/scratch/LanceurAPP.h"

#include "ui/widgets/Form.h"
#include "ui/widgets/PictureBox.h"

LanceurAPP::LanceurAPP()
    : EditorWindow(QStringLiteral("LanceurAPP"), QStringLiteral("Trelvane SCDS1"),
                   QSize(780, 595)) {
    m_mainCapture =
        form::pictureBox(this, QStringLiteral("ScreenshotTemp"), QRect(0, 0, 780, 565), Qt::white);
    m_mainCutOut = form::pictureBox(this, QStringLiteral("Screenshot"), QRect(0, 0, 273, 401),
                                    QColor(128, 128, 128));
    m_studioCapture = form::pictureBox(this, QStringLiteral("ScreenshotTemp2"),
                                       QRect(0, 0, 780, 595), QColor(64, 64, 64));
    m_studioCutOut = form::pictureBox(this, QStringLiteral("Screenshot2"), QRect(0, 0, 536, 563),
                                      QColor(192, 192, 192));
}
