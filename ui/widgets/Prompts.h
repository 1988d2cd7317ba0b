#pragma once

#include <QString>
#include <optional>

class QWidget;

// The editor's message boxes and file dialogs: Qt's own, modal on the window that asks, so that
// what they show is the same on every desktop.
namespace prompts {

// A question with the question icon and the buttons Yes and No. True for Yes.
bool askYesNo(QWidget* parent, const QString& title, const QString& text);

// A notice: the information icon and OK alone, for there is nothing to choose.
void notify(QWidget* parent, const QString& title, const QString& text);

// A message with OK alone, for what the user can only take note of: an information icon, or the
// warning icon when `warning` is set (something asked for was not done).
void tell(QWidget* parent, const QString& title, const QString& text, bool warning = false);

// A file dialog with one filter ("description (*.ini)" and its pattern). Empty when cancelled.
std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& proposedName,
                                const QString& filter);
// The same with several filters, the first one chosen.
std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& proposedName,
                                const QStringList& filters);
// A file dialog for a picture: `filter` first, as given, then "Toutes les images" listing every
// picture format Qt reads here, which is the filter chosen when the dialog opens.
std::optional<QString> openPicture(QWidget* parent, const QString& title, const QString& filter);
// The second filter of openPicture: "Toutes les images (*.bmp *.gif *.jpeg ...)".
QString allPicturesFilter();
// The description of that filter in the interface language ("Toutes les images" until set).
void setAllPicturesDescription(const QString& description);
// Asks nothing about an existing file.
std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& proposedName,
                                const QString& filter);
// A save dialog for a folder to be made or replaced: the typed name may be that of an existing
// folder, which is then the answer rather than a place to go into ("name/" still goes in).
std::optional<QString> saveFolder(QWidget* parent, const QString& title,
                                  const QString& proposedName, const QString& filter);

}  // namespace prompts
