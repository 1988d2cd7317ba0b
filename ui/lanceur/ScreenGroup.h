#pragma once

#include <QPoint>
#include <QString>
#include <array>

class QWidget;

// One screen picture's group on a picture tab: heading, collection list, "Importer", file line,
// and for the movable screens the step slider and the arrow cross.
struct ScreenGroupLayout {
    const char* headingKey;
    const char* fileKey;
    QString list;
    QString import;
    QPoint heading;
    int listWidth;
    int importX;
    int sliderWidth;  // 0: not movable
    QString slider;
    std::array<QString, 4> arrows;  // up, down, left, right
};

void buildScreenGroup(QWidget* page, const ScreenGroupLayout& g);
