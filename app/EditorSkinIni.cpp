// skin.ini: reading it into the fields, writing it from them, and the colour rule that
// recolours a field's swatch and the previews whenever its text changes.
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/Editor.h"
#include "app/ReadRefusal.h"
#include "core/colours/ColourNotation.h"
#include "core/colours/ColourRows.h"
#include "core/preview/SkinPreview.h"
#include "core/skin/SafeWrite.h"
#include "core/skin/SkinLoader.h"
#include "core/skinini/SkinIniReader.h"
#include "core/skinini/SkinIniWriter.h"
#include "core/state/FileLookup.h"
#include "core/state/RegularFile.h"
#include "core/state/SkinLayout.h"
#include "ui/ini/ColourRowLayout.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/CodePageValidator.h"
#include "ui/widgets/Names.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PreviewView.h"
#include "ui/widgets/Prompts.h"

namespace {

// Trims the blanks (spaces only) at both ends of the title when it loses the focus.
class TrimOnFocusOut : public QObject {
public:
    using QObject::QObject;

protected:
    // On focus-out, the filter counts the spaces at each end and keeps the middle. Only the space
    // character counts, so tabs and other blanks stay. For example, "  Ma skin " has start 2 and
    // end 9, which leaves "Ma skin".
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            // The filter is installed only on the finishing step's title field (see
            // wireSkinIniSteps), so the watched object is always a QLineEdit.
            auto* field = static_cast<QLineEdit*>(watched);
            QString text = field->text();
            qsizetype start = 0;
            while (start < text.size() && text[start] == u' ') ++start;
            qsizetype end = text.size();
            while (end > start && text[end - 1] == u' ') --end;
            // The text is set only when something was cut, so a title without edge spaces emits no
            // textChanged on focus-out.
            if (start > 0 || end < text.size()) field->setText(text.mid(start, end - start));
        }
        // Returning false lets the focus-out still reach the field itself.
        return false;
    }
};

}  // namespace

// The field for a skin text is found on whichever window holds it. Title, Author and LastUpdate
// live on the main window's finishing step; the others live on the colour editor window. Either
// kind yields null until that window or its steps are built, and callers skip null fields.
QLineEdit* Editor::skinField(std::string_view field) const {
    if (field == "Title" || field == "Author" || field == "LastUpdate") {
        if (!m_lanceur->hasSteps()) return nullptr;
        const FinishingControls& info = m_lanceur->finishing();
        if (field == "Title") return info.title;
        if (field == "Author") return info.author;
        return info.lastUpdate;
    }
    // Without the colour editor window, neither the menu background line nor any colour row has a
    // field yet.
    if (!m_ini) return nullptr;
    if (field == skinini::menuBackgroundField) return m_ini->menuBackground().field;
    if (const colourrows::Row* row = colourrows::find(field)) return colourRow(*row).field;
    return nullptr;
}

const ColourRowControls& Editor::colourRow(const colourrows::Row& row) const {
    // The index comes from pointer arithmetic, so the row must be an element of colourrows::all(),
    // as colourrows::find returns. The controls in colourRows() must be in that same order: the
    // third row of all() has offset 2 and takes the third controls.
    return m_ini->colourRows()[std::size_t(&row - colourrows::all().data())];
}

void Editor::limitField(QLineEdit& field, std::string_view name) {
    // Each field's maximum length depends on its name. The validator is parented to the field, so
    // it goes with it.
    field.setMaxLength(skinini::maxFieldLength(name));
    field.setValidator(new CodePageValidator(&field));
}

// The skin is read from whatever SkinIniPath holds, so callers set that path first.
void Editor::SkinIniReader() { skinloader::readIni(m_skin, m_state.SkinIniPath); }

bool Editor::mayReplaceIni(skinini::Layout layout) {
    // A target that does not exist yet is written without asking.
    if (!QFileInfo::exists(m_state.SkinIniTarget)) return true;
    const QString title = QStringLiteral("Trelvane: ") + m_state.TextTable.text(u"Code01006");
    const QString question =
        m_state.TextTable.text(u"Code01007") + u'\n' +
        m_state.TextTable.text(layout == skinini::Layout::SP4 ? u"Code01008" : u"Code01014");
    // On "no" the user is told that nothing was written, and the caller gets false.
    if (prompts::askYesNo(m_lanceur.get(), title, question)) return true;
    prompts::notify(m_lanceur.get(), title, m_state.TextTable.text(u"Code01009"));
    return false;
}

bool Editor::SkinIniWriter(skinini::Layout layout) {
    // A refusal returns true, so false from this method means only that the write itself failed.
    if (!mayReplaceIni(layout)) return true;  // refused: nothing written, nothing failed
    // The bytes come from the skin's texts, not from the fields, so a field not yet built still
    // contributes its text.
    const QByteArray bytes =
        skinini::format(layout, [this](std::string_view field) { return m_skin.text(qs(field)); });
    if (!safewrite::writeFile(m_state.SkinIniTarget, bytes)) return false;
    // The saved notice shows only while IniSavedNotice is "oui", which the save button sets before
    // each write.
    if (m_state.IniSavedNotice == u"oui")
        prompts::notify(m_lanceur.get(),
                        QStringLiteral("Trelvane: ") + m_state.TextTable.text(u"Code01006"),
                        m_state.TextTable.text(u"Code01010"));
    return true;
}

void Editor::wireSkinIni() {
    // The colour editor's swatches and text sample show the skin's colour texts; the previews
    // follow the skin by themselves.
    connect(&m_skin, &Skin::textChanged, this, [this](const QString& field, const QString& text) {
        // Only colour fields have a row; other texts, such as Title, fall through.
        if (const colourrows::Row* row = colourrows::find(field.toStdString()))
            showColourRow(*row, text);
    });
    // The text sample lies on the skin's text-reader picture, so that its colour is judged
    // against what the card shows behind it.
    const QString reader = qs(skinlayout::textReaderScreen.file);
    // Before the colour editor window exists this does nothing. The windowBuilt connection below
    // catches up once the window is built, so the sample never misses the picture.
    auto showReader = [this, reader] {
        if (m_ini) m_ini->textViewPicture()->setImage(m_skin.picture(reader).displayed());
    };
    connect(&m_skin, &Skin::pictureChanged, this, [showReader, reader](const QString& name) {
        if (name == reader) showReader();
    });
    connect(this, &Editor::windowBuilt, this, [this, showReader](const EditorWindow& window) {
        if (&window == m_ini.get()) showReader();
    });
}

void Editor::wireSkinIniSteps() {
    Lanceur& main = *m_lanceur;

    connect(main.finishing().openIni, &QPushButton::clicked, this, [this] {
        const std::optional<QString> chosen = prompts::openFile(
            m_lanceur.get(),
            QStringLiteral("Trelva SCDS1: ") + m_state.TextTable.text(u"Code01028"),
            QStringLiteral("skin.ini"),
            m_state.TextTable.text(u"Code01029") + QStringLiteral(" (*.ini)"));
        if (!chosen) return;
        // A skin.ini that is not read (a named pipe, say) changes nothing.
        if (readrefusal::refused(m_lanceur.get(), m_state.TextTable, *chosen, RegularFile::anySize))
            return;
        m_state.SkinIniPath = *chosen;
        // The edit spans the whole read, so every text it changes undoes as one step.
        Skin::Edit edit(m_skin, Skin::EditKind::Open, QStringLiteral("skin.ini"));
        SkinIniReader();
        m_lanceur->saving().saveIni->setEnabled(true);
        m_lanceur->saving().saveAs->setEnabled(true);
    });

    auto* collectionIni = main.finishing().collectionIni;
    connect(collectionIni, &QComboBox::activated, this, [this, collectionIni](int index) {
        const QString folder = m_state.paths.collectionSkin(collectionIni->itemText(index));
        const QString candidate = filelookup::findNoCase(folder, QStringLiteral("skin.ini"));
        // A collection skin without a skin.ini of its own, whatever its letter case, reads the
        // default skin's skin.ini instead.
        m_state.SkinIniPath = !candidate.isEmpty() && QFileInfo(candidate).isFile()
                                  ? candidate
                                  : m_state.DefaultSkin() + QStringLiteral("skin.ini");
        Skin::Edit edit(m_skin, Skin::EditKind::Choice, QStringLiteral("skin.ini"));
        SkinIniReader();
        m_lanceur->saving().saveIni->setEnabled(true);
    });

    connect(main.saving().saveIni, &QPushButton::clicked, this, [this] {
        // The main window stays disabled through the dialog and the write; drops on it are ignored
        // meanwhile (see wireDrops).
        m_lanceur->setEnabled(false);
        const std::optional<QString> target = prompts::saveFile(
            m_lanceur.get(),
            QStringLiteral("Trelva SCDS1: ") + m_state.TextTable.text(u"Code01030"),
            QStringLiteral("skin.ini"),
            m_state.TextTable.text(u"Code01031") + QStringLiteral(" (*.ini)"));
        if (target) {
            m_state.SkinIniTarget = *target;
            m_state.IniSavedNotice = QStringLiteral("oui");
            SkinIniWriter(m_skin.iniLayout());  // a failed write ends the click silently
        }
        m_lanceur->setEnabled(true);
    });

    // The layout skin.ini is written in is the skin's; saving straight onto the card is offered
    // in the SP4 layout only.
    const SavingControls& saving = main.saving();
    auto showLayout = [saving](skinini::Layout layout) {
        const bool sp4 = layout == skinini::Layout::SP4;
        (sp4 ? saving.sp4Layout : saving.sp3Layout)->setChecked(true);
        for (QWidget* card :
             {static_cast<QWidget*>(saving.drives), static_cast<QWidget*>(saving.saveToCard),
              static_cast<QWidget*>(saving.refreshDrives)})
            card->setEnabled(sp4);
    };
    // A click on either option is one Mode step. The new layout is read from whether the SP4
    // option is checked, and iniLayoutChanged then runs showLayout again.
    for (QRadioButton* option : {saving.sp4Layout, saving.sp3Layout})
        connect(option, &QRadioButton::clicked, &m_skin, [this, saving] {
            Skin::Edit edit(m_skin, Skin::EditKind::Mode, QStringLiteral("layout"));
            m_skin.setIniLayout(saving.sp4Layout->isChecked() ? skinini::Layout::SP4
                                                              : skinini::Layout::SP3);
        });
    connect(&m_skin, &Skin::iniLayoutChanged, this, showLayout);
    // The options and card controls start out matching the skin's current layout.
    showLayout(m_skin.iniLayout());

    // The filter is parented to the editor, which owns it.
    main.finishing().title->installEventFilter(new TrimOnFocusOut(this));
    connect(main.finishing().today, &QPushButton::clicked, this, [this] {
        const QDate today = m_setup.now().date();
        // Day and month are not zero-padded, so a single-digit day or month stays one digit.
        m_lanceur->finishing().lastUpdate->setText(
            QStringLiteral("%1/%2/%3").arg(today.day()).arg(today.month()).arg(today.year()));
    });
}

void Editor::showColourRow(const colourrows::Row& row, const QString& text) {
    const std::optional<QColor> c = skinpreview::colourOf(row, text);
    // A text that is no colour, or a colour editor not yet built, changes nothing, and the swatch
    // keeps its last colour.
    if (!c || !m_ini) return;
    colourRow(row).swatch->setFillColour(*c);
    // The text-view sample of the colour editor's third page (the menu background, also the
    // editor's own, follows the skin's picture).
    if (row.field == colourrowlayout::textViewSampleField) {
        QLabel* sample = m_ini->textViewSample();
        QPalette pal = sample->palette();
        pal.setColor(QPalette::WindowText, *c);
        sample->setPalette(pal);
    }
}
