/*
 * Remembers the current piece and mood, and logs a change only when a request differs from them.
 */
#include "host/Music.hpp"

#include "host/Log.hpp"

namespace atelier::host {

void Music::crossFadeTo(const std::string& id) {
    if (id == current_) return;
    current_ = id;
    rt_.service<Log>().record("music", id, "crossfade");
}

void Music::setMusicAndMood(const std::string& id, const std::string& mood, bool quickFade) {
    // `quickFade` is not compared: asking again with another fade speed logs nothing.
    if (id == current_ && mood == mood_) return;
    current_ = id;
    mood_ = mood;
    rt_.service<Log>().record("music", id, (mood.empty() ? std::string("no mood") : "mood " + mood) + (quickFade ? ", quick fade" : ""));
}

}  // namespace atelier::host
