#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;
class ImageElement;
class PictureBox;
class Shape;

// Builders for the controls of the windows: each control is placed at its pixel position and
// carries its name as objectName, so that the handlers, the text applier and the tests find it.
namespace form {

enum class LabelLook {
    Plain,    // normal text
    Heading,  // bold: group titles
    Title,    // larger bold: the title of a tab or window
    Note,     // wrapped text
};

QLabel* label(QWidget* parent, const QString& name, const QString& text, QRect r,
              LabelLook look = LabelLook::Plain);
QPushButton* button(QWidget* parent, const QString& name, const QString& text, QRect r);
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& text, QRect r,
                    bool checked);
QRadioButton* option(QWidget* parent, const QString& name, const QString& text, QRect r,
                     bool checked);
// A drop-down list showing `restingText` while nothing is chosen.
QComboBox* dropDown(QWidget* parent, const QString& name, const QString& restingText, QRect r);
QListWidget* listBox(QWidget* parent, const QString& name, QRect r);
QLineEdit* field(QWidget* parent, const QString& name, QRect r,
                 Qt::Alignment alignment = Qt::AlignLeft);
QSlider* slider(QWidget* parent, const QString& name, QRect r, int minimum, int maximum, int value,
                int largeStep);
PictureBox* pictureBox(QWidget* parent, const QString& name, QRect r, const QColor& background);
ImageElement* image(QWidget* parent, const QString& name, QRect r);
Shape* shape(QWidget* parent, const QString& name, QRect r, const QColor& fill,
             const QColor& border);
// A plain container (groups option buttons: they exclude each other within one container).
QWidget* panel(QWidget* parent, const QString& name, QRect r);

// The 65x65 grey square with the four 17x17 black arrow buttons (up, down, left, right names);
// returns the buttons in that order.
std::array<QPushButton*, 4> arrowCross(QWidget* parent, QPoint at,
                                       const std::array<QString, 4>& upDownLeftRight,
                                       const QString& squareName = {});

}  // namespace form
