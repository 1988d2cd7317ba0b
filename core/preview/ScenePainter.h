#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRegion>

class PreviewScene;
class QPainter;

// Draws a preview scene: its two 256x192 screens at their places, each element clipped to its
// own screen. The windows paint their previews with it and the photo studio's picture is made
// with it, so that a screenshot shows exactly what the window shows.
namespace scenepainter {

inline constexpr QSize screenSize(256, 192);

struct Places {
    QPoint upper;  // top-left of the upper screen
    QPoint lower;  // top-left of the lower screen
};

// The font the miniature's texts are drawn in.
QFont previewFont();

// Draws every shown element of `scene`. With a non-empty `exposed` region (in the painter's
// coordinates) only the elements that reach into it are drawn: a window repainting the area a
// change touched leaves the rest of its scene alone.
void paint(QPainter& painter, const PreviewScene& scene, const Places& places,
           const QRegion& exposed = QRegion());

// The photo studio's picture: the handheld with the scene in its two screen windows, as the
// studio's screenshot keeps it.
inline constexpr QSize studioSize(536, 563);
inline constexpr Places studioPlaces{QPoint(143, 41), QPoint(143, 327)};
// With `deviceColours`, the two screens show the console's colours (toDeviceColours).
QImage renderStudio(const PreviewScene& scene, bool deviceColours = false);

// Gives the screens at `places` in `image` the console's colours.
void showDeviceColours(QImage& image, const Places& places);

// The pixels as the console shows them: each channel cut to its top five bits and widened back
// to eight for the screen.
QImage toDeviceColours(const QImage& image);

}  // namespace scenepainter
