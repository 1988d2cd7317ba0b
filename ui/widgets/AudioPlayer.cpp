/*
 * Builds the jingle player's controls at fixed pixel positions and drives a JingleBackend from
 * them. The controls stay disabled until play() names a file. play() first calls ensureBackend(),
 * which tries jinglebackend::load() once and, when it succeeds, wires the back end's listener to
 * the slider and the play/pause icon. Each button and slider handler checks m_backend, since
 * loading can fail.
 */
#include "ui/widgets/AudioPlayer.h"

#include <QFileInfo>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

AudioPlayer::AudioPlayer(QWidget* parent) : QWidget(parent) {
    // With auto-fill the widget paints its own Window colour, so the dark palette below shows
    // behind the controls.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(32, 32, 36));
    pal.setColor(QPalette::WindowText, QColor(230, 230, 230));
    setPalette(pal);

    m_playPause = new QToolButton(this);
    m_playPause->setObjectName(QStringLiteral("WMP1Play"));
    m_playPause->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    m_playPause->setGeometry(2, 2, 22, 22);
    m_stop = new QToolButton(this);
    m_stop->setObjectName(QStringLiteral("WMP1Stop"));
    m_stop->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    m_stop->setGeometry(26, 2, 22, 22);
    m_position = new QSlider(Qt::Horizontal, this);
    m_position->setGeometry(52, 4, 184, 18);
    m_position->setEnabled(false);
    m_name = new QLabel(this);
    m_name->setGeometry(4, 26, 232, 17);
    // Disabled until play() has a file and the back end is known to load.
    m_playPause->setEnabled(false);
    m_stop->setEnabled(false);

    connect(m_playPause, &QToolButton::clicked, this, [this] {
        if (!m_backend) return;
        // Toggles by asking the back end, so the button follows the real playing state.
        if (m_backend->isPlaying())
            m_backend->pause();
        else
            m_backend->play();
    });
    connect(m_stop, &QToolButton::clicked, this, [this] {
        if (m_backend) m_backend->stop();
    });
    // sliderMoved fires only on a user drag, not on the listener's setValue, so position updates
    // never seek back.
    connect(m_position, &QSlider::sliderMoved, this, [this](int p) {
        if (m_backend) m_backend->setPosition(p);
    });
}

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::ensureBackend() {
    // The flag is set before loading, so a failed load is not retried on every play and canPlay()
    // stays false.
    if (m_loadTried) return;
    m_loadTried = true;
    m_backend = jinglebackend::load();
    if (!m_backend) return;
    JingleBackend::Listener listener;
    listener.durationChanged = [this](qint64 d) { m_position->setRange(0, static_cast<int>(d)); };
    listener.positionChanged = [this](qint64 p) {
        // Skipped while the user holds the thumb, so it does not jump from under the drag.
        if (!m_position->isSliderDown()) m_position->setValue(static_cast<int>(p));
    };
    listener.playingChanged = [this](bool playing) {
        m_playPause->setIcon(
            style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    };
    m_backend->setListener(std::move(listener));
}

void AudioPlayer::play(const QString& path) {
    ensureBackend();
    m_source = path;
    m_name->setText(QFileInfo(path).fileName());
    // Without the media back end the file is named but cannot be played.
    m_playPause->setEnabled(canPlay());
    m_stop->setEnabled(canPlay());
    m_position->setEnabled(canPlay());
    if (!m_backend) return;
    // The source is set before play() so playback starts on the new file.
    m_backend->setSource(path);
    m_backend->play();
}
