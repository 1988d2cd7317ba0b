#pragma once

#include <array>
#include <vector>

#include "ui/widgets/EditorWindow.h"

class ImageElement;
class PictureBox;
class PreviewView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class Shape;
class TabControl;

// One colour row: the skin.ini field, the "+" that copies the picked colour into it, and the
// swatch that shows its colour.
struct ColourRowControls {
    QLineEdit* field = nullptr;
    QPushButton* plus = nullptr;
    Shape* swatch = nullptr;
};

// The drop-down menu's background on the first page: a colour or a picture.
struct MenuBackgroundControls {
    QLineEdit* field = nullptr;            // menu_background
    QRadioButton* colour = nullptr;        // Option1: the plain colour
    QRadioButton* picture = nullptr;       // Option2: a picture
    QComboBox* list = nullptr;             // Cbsunmenu: a collection skin's picture
    QPushButton* import = nullptr;         // CmdImportImagesubmenu
    std::array<QPushButton*, 4> arrows{};  // up, down, left, right
    QSlider* slider = nullptr;             // SliderS: the arrows' step
    PictureBox* working = nullptr;         // Imgsubmenu
    PictureBox* source = nullptr;          // ImgsubmenuTemp, hidden
};

// The RGB picker: a slider and a value box per channel, the colour as skin.ini writes it and
// its swatch.
struct ColourPickerControls {
    std::array<QSlider*, 3> sliders{};   // Rouge01, Vert01, Bleu01
    std::array<QLineEdit*, 3> values{};  // Rouge01a, Vert01a, Bleu01a
    QLineEdit* picked = nullptr;         // TailleSC
    Shape* swatch = nullptr;             // Couleur01
};

// The skin.ini colour editor: three pages of colour rows, the drop-down menu background, the
// preview miniature and the RGB picker.
class LanceurINI : public EditorWindow {
    Q_OBJECT

public:
    LanceurINI();

    TabControl* pages() const { return m_pages; }
    PreviewView* preview() const override { return m_preview; }
    QPushButton* backButton() const { return m_back; }  // CmdBack
    // One per colourrows::all(), in that order.
    const std::vector<ColourRowControls>& colourRows() const { return m_rows; }
    const MenuBackgroundControls& menuBackground() const { return m_menuBackground; }
    const ColourPickerControls& picker() const { return m_picker; }
    // The text view's sample line on the third page (TTextViewText).
    QLabel* textViewSample() const { return m_textViewSample; }
    // The picture under that line: the skin's text reader (imgC_TextA).
    ImageElement* textViewPicture() const { return m_textViewPicture; }

private:
    void buildColourRows();
    void buildMenuBackground(QWidget* page);
    void buildTextViewSample(QWidget* page);
    void buildPicker();

    TabControl* m_pages;
    PreviewView* m_preview;
    QPushButton* m_back;
    std::vector<ColourRowControls> m_rows;
    MenuBackgroundControls m_menuBackground;
    ColourPickerControls m_picker;
    QLabel* m_textViewSample = nullptr;
    ImageElement* m_textViewPicture = nullptr;
};
