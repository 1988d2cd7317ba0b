/*
 * The message boxes are built from QMessageBox and run modally. Every file prompt goes through
 * runDialog, which forces Qt's widget dialog and accepts any typed name. runDialog also feeds the
 * dialog's file model the patterns that patternsOf reads from the chosen filter, and it returns
 * the first selected path, or nothing. The description of the all-pictures filter lives in a
 * function-local static: setAllPicturesDescription replaces it, and allPicturesFilter reads it on
 * each call.
 */
#include "ui/widgets/Prompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

namespace prompts {

bool askYesNo(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // Yes is the default button, so pressing Enter answers yes.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void notify(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

void tell(QWidget* parent, const QString& title, const QString& text, bool warning) {
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, title, text,
                    QMessageBox::Ok, parent);
    box.exec();
}

namespace {

// The patterns of a filter "Description (*.jpg;*.bmp)": the dialog itself splits them at
// blanks only, so patterns joined by ";" would list no file at all.
QStringList patternsOf(const QString& filter) {
    // The last parentheses are taken, so a description that has its own parentheses still yields
    // the pattern list: "Pictures (old) (*.bmp;*.gif)" gives "*.bmp;*.gif".
    const qsizetype open = filter.lastIndexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    // A filter without a ")" after its last "(" yields no patterns.
    if (open < 0 || close < open) return {};
    static const QRegularExpression separators(QStringLiteral("[; ]+"));
    // Runs of semicolons and blanks both separate, and empty pieces are dropped: "*.jpg; *.bmp"
    // gives "*.jpg" and "*.bmp".
    return filter.mid(open + 1, close - open - 1).split(separators, Qt::SkipEmptyParts);
}

// Qt's dialog goes into a folder whose name is typed; this one can take that name as its answer.
class NameDialog : public QFileDialog {
public:
    NameDialog(QWidget* parent, const QString& title, bool folderIsAnswer)
        : QFileDialog(parent, title), m_folderIsAnswer(folderIsAnswer) {}

protected:
    void accept() override {
        if (m_folderIsAnswer) {
            // The name field is found by its object name; when it is absent the typed text is
            // empty, and the dialog accepts as Qt's own does.
            const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            const QString typed = edit ? edit->text() : QString();
            const QStringList files = selectedFiles();
            // The dialog closes with the folder only when a name was typed without a trailing
            // slash and it selects exactly one existing folder. QDialog::accept skips
            // QFileDialog's step that would enter that folder: typing "skins" where a folder of
            // that name exists returns its path, while "skins/" goes into it.
            if (!typed.isEmpty() && !typed.endsWith(u'/') && files.size() == 1 &&
                QFileInfo(files.first()).isDir()) {
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    bool m_folderIsAnswer;
};

QString& allPicturesDescription() {
    static QString description = QStringLiteral("Toutes les images");
    return description;
}

std::optional<QString> runDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                 const QString& title, const QString& proposedName,
                                 const QStringList& filters, int chosenFilter = 0,
                                 bool folderIsAnswer = false) {
    NameDialog dialog(parent, title, folderIsAnswer);
    // The widget dialog is needed for the child lookups below and in NameDialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // The typed file need not exist (an open dialog reports the name and the handler decides).
    dialog.setFileMode(QFileDialog::AnyFile);
    // The caller decides what to do about an existing file, so the dialog asks nothing.
    if (mode == QFileDialog::AcceptSave) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filters);  // shown exactly as given
    dialog.selectNameFilter(filters.value(chosenFilter));
    // The dialog lists files by the chosen filter's patterns, read as patternsOf reads them.
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (model) {
        // The patterns are set for the filter shown first and again for each filter the user
        // picks, replacing the dialog's own reading, which splits at blanks only.
        model->setNameFilters(patternsOf(filters.value(chosenFilter)));
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, model,
            [model](const QString& chosen) { model->setNameFilters(patternsOf(chosen)); });
    }
    if (!proposedName.isEmpty()) dialog.selectFile(proposedName);
    // Window modality blocks only the window that asks.
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // Cancelling, an empty selection or an empty first path all give nothing; only the first
    // selected path is returned.
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    return files.first();
}

}  // namespace

std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& proposedName,
                                const QString& filter) {
    return runDialog(parent, QFileDialog::AcceptOpen, title, proposedName, {filter});
}

std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& proposedName,
                                const QStringList& filters) {
    return runDialog(parent, QFileDialog::AcceptOpen, title, proposedName, filters);
}

std::optional<QString> openPicture(QWidget* parent, const QString& title, const QString& filter) {
    // Any picture is listed at first; the narrower filter stays offered.
    return runDialog(parent, QFileDialog::AcceptOpen, title, QString(),
                     {filter, allPicturesFilter()}, 1);
}

QString allPicturesFilter() {
    QStringList patterns;
    // Each format Qt can read becomes a lowercase pattern; duplicates are removed and the list is
    // sorted, so the formats bmp, JPG and jpg give "*.bmp *.jpg".
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format).toLower());
    patterns.removeDuplicates();
    patterns.sort();
    // The description is read at each call, so one set later shows in the next dialog.
    return allPicturesDescription() + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

void setAllPicturesDescription(const QString& description) {
    allPicturesDescription() = description;
}

std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& proposedName,
                                const QString& filter) {
    return runDialog(parent, QFileDialog::AcceptSave, title, proposedName, {filter});
}

std::optional<QString> saveFolder(QWidget* parent, const QString& title,
                                  const QString& proposedName, const QString& filter) {
    // Filter 0 is chosen and folderIsAnswer is set, so NameDialog may return an existing folder.
    return runDialog(parent, QFileDialog::AcceptSave, title, proposedName, {filter}, 0, true);
}

}  // namespace prompts
