#include "ui/widgets/AudioPlayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QLabel>
#include <QMediaPlayer>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

AudioPlayer::AudioPlayer(QWidget* parent) : QWidget(parent) {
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
    m_playPause->setEnabled(false);
    m_stop->setEnabled(false);

    connect(m_playPause, &QToolButton::clicked, this, [this] {
        if (!m_player) return;
        if (m_player->playbackState() == QMediaPlayer::PlayingState)
            m_player->pause();
        else
            m_player->play();
    });
    connect(m_stop, &QToolButton::clicked, this, [this] {
        if (m_player) m_player->stop();
    });
}

void AudioPlayer::ensurePlayer() {
    if (m_player) return;
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::durationChanged, this,
            [this](qint64 d) { m_position->setRange(0, static_cast<int>(d)); });
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 p) {
        if (!m_position->isSliderDown()) m_position->setValue(static_cast<int>(p));
    });
    connect(m_position, &QSlider::sliderMoved, m_player,
            [this](int p) { m_player->setPosition(p); });
    connect(
        m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState s) {
            m_playPause->setIcon(style()->standardIcon(
                s == QMediaPlayer::PlayingState ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
        });
}

void AudioPlayer::play(const QString& path) {
    ensurePlayer();
    m_source = path;
    m_name->setText(QFileInfo(path).fileName());
    m_playPause->setEnabled(true);
    m_stop->setEnabled(true);
    m_position->setEnabled(true);
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
}
