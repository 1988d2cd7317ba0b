#pragma once

#include <QObject>

class LanceurINI;

// The colour editor's RGB picker: three sliders make a colour shown as a skin colour text and
// a swatch, and the "+" button of each colour row copies that text into its field, whose own
// change rule then recolours the swatch and the previews.
class ColourPicker : public QObject {
public:
    explicit ColourPicker(LanceurINI& window);

private:
    // Shows the colour of the three sliders in the swatch and the text box.
    void showPickedColour();

    LanceurINI& m_window;
};
