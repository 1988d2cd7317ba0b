// The jingle player's media back end: Qt Multimedia, loaded by the editor at the first play.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

#include "ui/widgets/JingleBackend.h"

namespace {

// Adapts QMediaPlayer to JingleBackend: each call is passed straight to the player, and the
// player's signals are forwarded to whichever Listener callbacks are set.
class MediaBackend final : public JingleBackend {
public:
    MediaBackend() {
        // The player plays into m_output, which is why the output must outlive it.
        m_player.setAudioOutput(&m_output);
        // Each forwarder checks its callback first, so a listener may leave any of them empty;
        // setListener can swap them at any time.
        QObject::connect(&m_player, &QMediaPlayer::durationChanged, [this](qint64 d) {
            if (m_listener.durationChanged) m_listener.durationChanged(d);
        });
        QObject::connect(&m_player, &QMediaPlayer::positionChanged, [this](qint64 p) {
            if (m_listener.positionChanged) m_listener.positionChanged(p);
        });
        QObject::connect(&m_player, &QMediaPlayer::playbackStateChanged,
                         [this](QMediaPlayer::PlaybackState s) {
                             // Paused and stopped both report false here, as isPlaying does.
                             if (m_listener.playingChanged)
                                 m_listener.playingChanged(s == QMediaPlayer::PlayingState);
                         });
    }

    void setListener(Listener listener) override { m_listener = std::move(listener); }
    void setSource(const QString& path) override {
        // Stops playback before the source changes.
        m_player.stop();
        m_player.setSource(QUrl::fromLocalFile(path));
    }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    void setPosition(qint64 milliseconds) override { m_player.setPosition(milliseconds); }
    bool isPlaying() const override {
        return m_player.playbackState() == QMediaPlayer::PlayingState;
    }

private:
    // The output is declared first so that it outlives the player that plays into it.
    QAudioOutput m_output;
    QMediaPlayer m_player;
    Listener m_listener;
};

}  // namespace

// Unmangled exported entry point; the caller owns the returned backend.
extern "C" Q_DECL_EXPORT JingleBackend* trelvane_make_jingle_backend() { return new MediaBackend; }
