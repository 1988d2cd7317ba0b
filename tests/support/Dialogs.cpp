/*
 * Records each QFileDialog's offered filters, selected filter and model patterns as it shows,
 * through an event filter on the whole application; each show overwrites the last, and no event is
 * consumed.
 */
#include "support/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>

DialogWatcher::DialogWatcher() { qApp->installEventFilter(this); }

DialogWatcher::~DialogWatcher() { qApp->removeEventFilter(this); }

bool DialogWatcher::eventFilter(QObject* watched, QEvent* event) {
    auto* dialog = qobject_cast<QFileDialog*>(watched);
    if (dialog && event->type() == QEvent::Show) {
        filters = dialog->nameFilters();
        chosenFilter = dialog->selectedNameFilter();
        // Without a file system model, patterns keeps what an earlier dialog left.
        if (auto* model = dialog->findChild<QFileSystemModel*>()) patterns = model->nameFilters();
    }
    return false;
}
