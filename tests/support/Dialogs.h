#pragma once

#include <QObject>
#include <QStringList>

// Records the filters of every file dialog that shows while it lives.
class DialogWatcher : public QObject {
public:
    DialogWatcher();
    ~DialogWatcher() override;

    QStringList filters;   // as offered to the user
    QStringList patterns;  // what the dialog lists files by
    QString chosenFilter;  // the filter chosen as it opens

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
