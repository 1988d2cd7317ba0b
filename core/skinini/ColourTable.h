#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <span>
#include <string_view>

// The fields skin.ini fills and is written from, and the staging table the reader keeps.
namespace skinini {

// How the reader keeps a value: the whole text between the first "=" and the next one, or its
// first six characters.
enum class Kept { Whole, FirstSix };

struct KeyRule {
    std::string_view key;  // also the objectName of the field that receives it
    Kept kept;
};

// The 34 keys the reader tests, in the order a line is tested against them.
std::span<const KeyRule> keyRules();

// The nine whole comment lines the reader recognises, each with the field it fills
// (";MWC_MenuText" fills MWC_MenuText; the menu background line fills menu_background).
struct CommentLine {
    std::string_view line;
    std::string_view field;
};
std::span<const CommentLine> commentLines();

inline constexpr std::string_view menuBackgroundField = "menu_background";
inline constexpr std::string_view menuBackgroundLine =
    ";menu background file name:submenu.bmp,size:170*170";

// The 35 fields in the order the reader fills them: Title, Author, LastUpdate, the 31 colour
// keys in reading order, then menu_background.
std::span<const std::string_view> fieldOrder();

// The card's shell reads skin.ini lines of at most this many characters (line end aside); a
// longer line stops it.
inline constexpr int maxLineLength = 128;

// The most characters `field` may hold so that the line written from it stays within
// maxLineLength: the line less the key and its "=" (Title 122, Author 121, LastUpdate 117, ...),
// the whole line for menu_background. -1 for a name that is no field.
int maxFieldLength(std::string_view field);

// The eight menu keys, in the order of the written menu block.
std::span<const std::string_view> menuKeys();

// The staging table: one slot per field, empty at start; a read overwrites only the slots of
// the keys it meets, so a key missing from a file keeps what an earlier read left.
class ColourSlots {
public:
    ColourSlots();
    QString slot(std::string_view field) const;
    void setSlot(std::string_view field, const QString& text);

private:
    QList<QString> m_slots;
};

using FieldSetter = std::function<void(std::string_view field, const QString& text)>;
using FieldGetter = std::function<QString(std::string_view field)>;

}  // namespace skinini
