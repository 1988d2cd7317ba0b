#pragma once

#include <QWidget>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QSlider;
class QToolButton;

// The embedded jingle player: play/pause, stop and a position bar. The media back end is made
// on the first play, so windows that never play a jingle never start it.
class AudioPlayer : public QWidget {
    Q_OBJECT

public:
    explicit AudioPlayer(QWidget* parent);

    // Starts playing the file at `path` (any earlier file stops).
    void play(const QString& path);
    QString source() const { return m_source; }
    QMediaPlayer* player() const { return m_player; }

private:
    void ensurePlayer();

    QString m_source;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    QToolButton* m_playPause;
    QToolButton* m_stop;
    QSlider* m_position;
    QLabel* m_name;
};
