#pragma once

#include <string>

#include "core/Runtime.hpp"

namespace atelier::host {

// The music that plays: one stream at a time, with a mood (a variation of the same piece).
// Nothing is heard; every change is recorded in the host log.
class Music {
public:
    explicit Music(core::Runtime& rt) : rt_(rt) {}

    const std::string& currentId() const { return current_; }
    const std::string& mood() const { return mood_; }

    // Fades over to another piece; the same piece again changes nothing.
    void crossFadeTo(const std::string& id);
    // A piece and its mood; an empty mood means none. `quickFade` shortens the change.
    void setMusicAndMood(const std::string& id, const std::string& mood, bool quickFade);

private:
    core::Runtime& rt_;
    std::string current_;
    std::string mood_;
};

}  // namespace atelier::host
