#pragma once

#include <array>

#include "core/state/SkinLayout.h"
#include "ui/widgets/EditorWindow.h"

class PictureBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class TabControl;

// The command and icon chooser: the working pictures of the 24 command bitmaps and the ten
// file-type icons, the collection lists that replace them and the progress-bar size.
class LanceurCommandesIcones : public EditorWindow {
    Q_OBJECT

public:
    LanceurCommandesIcones();

    TabControl* pages() const { return m_pages; }
    QPushButton* backButton() const { return m_back; }        // cmdBACK
    QComboBox* commandSets() const { return m_commandSets; }  // CbCommandes
    // The icons' collection lists, one per skinlayout::icons, in that order.
    const std::array<QComboBox*, skinlayout::icons.size()>& iconLists() const {
        return m_iconLists;
    }
    // The working pictures of the command bitmaps and of the icons, in the order of
    // skinlayout::commandBitmaps and skinlayout::icons.
    const std::array<PictureBox*, skinlayout::commandBitmaps.size()>& commandPictures() const {
        return m_commandPictures;
    }
    const std::array<PictureBox*, skinlayout::icons.size()>& iconPictures() const {
        return m_iconPictures;
    }
    // The progress bar's sizes: 16 pixels wide (OptCmd01) or full width (OptCmd02).
    QRadioButton* smallProgress() const { return m_smallProgress; }
    QRadioButton* largeProgress() const { return m_largeProgress; }

private:
    void buildCommands(QWidget* page);
    void buildIcons(QWidget* page);

    TabControl* m_pages;
    QPushButton* m_back;
    QComboBox* m_commandSets = nullptr;
    std::array<QComboBox*, skinlayout::icons.size()> m_iconLists{};
    std::array<PictureBox*, skinlayout::commandBitmaps.size()> m_commandPictures{};
    std::array<PictureBox*, skinlayout::icons.size()> m_iconPictures{};
    QRadioButton* m_smallProgress = nullptr;
    QRadioButton* m_largeProgress = nullptr;
};
