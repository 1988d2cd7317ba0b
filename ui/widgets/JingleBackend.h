#pragma once

#include <QString>
#include <functional>
#include <memory>

// What plays a jingle: the media back end, in a module of its own (plugins/jingles) loaded at
// the first play, so that the editor starts without the media libraries and the sound system's
// clients they bring.
class JingleBackend {
public:
    // What the player reports while it plays; each may be left empty.
    struct Listener {
        std::function<void(qint64 milliseconds)> durationChanged;
        std::function<void(qint64 milliseconds)> positionChanged;
        std::function<void(bool playing)> playingChanged;
    };

    virtual ~JingleBackend() = default;
    virtual void setListener(Listener listener) = 0;
    // The file to play next; stops what played.
    virtual void setSource(const QString& path) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setPosition(qint64 milliseconds) = 0;
    virtual bool isPlaying() const = 0;
};

// The function the module exports under the name makeJingleBackendSymbol.
using MakeJingleBackend = JingleBackend* (*)();
inline constexpr char makeJingleBackendSymbol[] = "trelvane_make_jingle_backend";

namespace jinglebackend {

// Loads the module from the program's own folder (the build tree) or from the module folder of
// an install (../lib/<architecture>/trelvane from bin/), never from anywhere else, and makes a
// back end. Nullptr, with a warning on standard error, when the module cannot be loaded.
std::unique_ptr<JingleBackend> load();

}  // namespace jinglebackend
