#pragma once

#include <QObject>
#include <QString>
#include <string_view>

#include "core/skin/Skin.h"

class AppPaths;
class AudioPlayer;
class LanguageTexts;
class Lanceur;
struct JingleControls;

// The startup and shutdown jingles: which file will become each one (taken from a collection
// skin or imported from anywhere) and playing it in the embedded player. Nothing is copied
// until the skin is saved.
class Jingles : public QObject {
public:
    // Works the jingle controls of `main` on `skin`; the collection and the default skin are
    // found through `paths`, the import dialog speaks `texts`.
    Jingles(Lanceur& main, Skin& skin, const AppPaths& paths, const LanguageTexts& texts);

private:
    using Source = Skin::Jingle;

    void wire(const JingleControls& controls, Source source, std::string_view file);
    // Makes `candidate` the source when it is a regular file within the jingles' limit, else
    // the default skin's jingle when that is one, and plays whichever it took. With neither,
    // nothing changes.
    void take(Source source, std::string_view file, const QString& candidate);
    void import(Source source, std::string_view file);
    // Plays the source's file; a path with no regular file behind it (nothing, a named pipe, a
    // device) never reaches the player.
    void play(Source source);

    AudioPlayer* player() const;

    Lanceur& m_main;
    Skin& m_skin;
    const AppPaths& m_paths;
    const LanguageTexts& m_texts;
};
