/*
 * Builds skin.ini text from the caller's field getter in a fixed layout. The layout runs from the
 * SkinInfo block, through the colour keys in blank-line-separated groups, to the menu block, the
 * menu background line and the window sections with constant values. The lines are joined with CR
 * LF and encoded through the code page. Layout changes only the menu block: SP4 puts each key's
 * commented name before it, while SP3 leaves these out.
 */
#include "core/skinini/SkinIniWriter.h"

#include <QFileInfo>
#include <QStringList>
#include <array>

#include "core/text/CodePage.h"

namespace skinini {

namespace {

// The keys are ASCII, which Latin-1 conversion leaves unchanged.
QString text(std::string_view ascii) { return QString::fromLatin1(ascii.data(), ascii.size()); }

// One "Key=value" line for each key, in the order they stand in the file.
void appendValues(QStringList& lines, const FieldGetter& field,
                  std::initializer_list<std::string_view> keys) {
    // Values are written exactly as the getter returns them, without checks or trimming.
    for (const std::string_view key : keys) lines << text(key) + u'=' + field(key);
}

constexpr std::array<std::string_view, 10> kWindowSections{
    "[OverrideWindowRect_About]",       "[OverrideWindowRect_Help]",
    "[OverrideWindowRect_PlayControl]", "[OverrideWindowRect_FileSelect]",
    "[OverrideWindowRect_PicView]",     "[OverrideWindowRect_TextView]",
    "[OverrideWindowRect_Progress]",    "[OverrideWindowRect_SetNext]",
    "[OverrideWindowRect_FileInfo]",    "[OverrideWindowRect_DateTime]",
};

const QString kRule = QStringLiteral("; --------------------");

}  // namespace

QByteArray format(Layout layout, const FieldGetter& field) {
    QStringList lines;
    lines << QString() << QStringLiteral("[SkinInfo]") << QString();
    appendValues(lines, field, {"Title", "Author", "LastUpdate"});
    lines << QString() << kRule << QString() << QStringLiteral("[ColorCoordination]") << QString()
          << QStringLiteral("; Changes the color of the MoonShell Skin. (RRGGBB hex format)")
          << QStringLiteral("; Be sure to remove the semicolon before any line you wish to change.")
          << QStringLiteral(";") << QString();
    appendValues(lines, field, {"DesktopBG"});
    lines << QString();
    appendValues(lines, field,
                 {"TitleA_Bright", "TitleA_Dark", "TitleA_BG", "TitleA_Text", "TitleA_TextShadow"});
    lines << QString();
    appendValues(lines, field, {"TitleD_Bright", "TitleD_Dark", "TitleD_BG", "TitleD_Text"});
    lines << QString();
    appendValues(lines, field, {"ScrollBar"});
    lines << QString();
    appendValues(lines, field, {"FrameBright", "FrameDark"});
    lines << QString();
    appendValues(lines, field, {"ClientBG", "ClientText"});
    lines << QString();
    appendValues(lines, field,
                 {"FileSelectBG", "FileSelectText", "FileSelectCursor", "FileSelectPlay"});
    lines << QString();
    appendValues(lines, field, {"TextViewBG", "TextViewText"});
    lines << QString();
    appendValues(lines, field, {"ProgressEnd", "ProgressLast"});
    lines << QString();

    // A menu field holding its own commented key keeps the key switched off in the file.
    for (const std::string_view key : menuKeys()) {
        // For example, with MWC_MenuText holding ";MWC_MenuText", SP4 writes ";MWC_MenuText" twice
        // and SP3 writes it once. Any other value gives "MWC_MenuText=value".
        const QString comment = u';' + text(key);
        if (layout == Layout::SP4) lines << comment;
        const QString value = field(key);
        lines << (value == comment ? comment : text(key) + u'=' + value);
    }
    // The menu background is a whole line of its own, written without a key or "=".
    lines << field(menuBackgroundField);

    lines << kRule << QString()
          << QStringLiteral(
                 "; This will change the default positions for the windows in MoonShell.")
          << QString();
    for (std::size_t i = 0; i < kWindowSections.size(); ++i) {
        lines << text(kWindowSections[i]);
        // The first nine sections all get -1 for x, y, w and h. Only the last, DateTime, gets its
        // own constants.
        if (i + 1 < kWindowSections.size())
            lines << QStringLiteral("x=-1") << QStringLiteral("y=-1") << QStringLiteral("w=-1")
                  << QStringLiteral("h=-1");
        else
            lines << QStringLiteral("x=0") << QStringLiteral("y=178") << QStringLiteral("w=268")
                  << QStringLiteral("h=0");
        lines << QString();
    }
    lines << kRule << QString();

    QString all;
    // The last line also ends with CR LF, so the file ends with a line break.
    for (const QString& line : lines) all += line + QStringLiteral("\r\n");
    return codepage::encode(all);
}

}  // namespace skinini
