#pragma once

#include <QWidget>

#include <memory>

#include "ui/widgets/JingleBackend.h"

class QLabel;
class QSlider;
class QToolButton;

// The embedded jingle player: play/pause, stop and a position bar. The media back end is loaded
// on the first play, so a run that plays no jingle never loads the media libraries.
class AudioPlayer : public QWidget {
    Q_OBJECT

public:
    explicit AudioPlayer(QWidget* parent);

    // Starts playing the file at `path` (any earlier file stops).
    void play(const QString& path);
    QString source() const { return m_source; }
    // The media back end could be loaded: the buttons play the jingle.
    bool canPlay() const { return m_backend != nullptr; }
    ~AudioPlayer() override;

private:
    void ensureBackend();

    QString m_source;
    std::unique_ptr<JingleBackend> m_backend;
    bool m_loadTried = false;
    QToolButton* m_playPause;
    QToolButton* m_stop;
    QSlider* m_position;
    QLabel* m_name;
};
