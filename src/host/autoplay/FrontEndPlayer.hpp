#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Object.hpp"
#include "host/LevelInfo.hpp"
#include "host/level/LevelHints.hpp"
#include "host/level/LevelResult.hpp"

namespace atelier::host {

class AutoPlayer;
class Dialog;
class GameNode;
class Scene;

// A player that goes through the whole game as a person would, only by clicking nodes through
// the input path: Play on the title screen; on the map, the page arrows until the page of the
// level to play shows, then its node (the furthest level unlocked, or an endless node when
// asked for); Play in the level's dialog (a due spin first); Play in the chapter's shop; the
// level itself with the automatic player; and after it the result dialog's continue. UI
// tutorials get their hints acknowledged and their buttons pressed, questions get their yes, the
// download question its OK, and any other dialog that opens on its own is closed by its close
// button. It reads what it sees for a moment before each click.
class FrontEndPlayer {
public:
    struct Played {
        LevelInfo level;
        LevelResult result;
    };

    FrontEndPlayer(core::Runtime& rt, double skill, std::uint64_t seed);
    ~FrontEndPlayer();

    // Plays the next endless level instead of the furthest level the next time it is on the map.
    void playEndlessNext() { endlessNext_ = true; }
    // One decision, made before a frame.
    void step();
    // The levels whose result has been shown, in order.
    const std::vector<Played>& played() const { return played_; }
    // Why the run cannot go on (a level that cannot be built, a level still locked), or empty.
    const std::string& failure() const { return failure_; }
    // What it clicked, by name, in order.
    const std::vector<std::string>& clicks() const { return clicks_; }

private:
    Scene* scene() const;
    Dialog* top() const;
    // Clicks the node once it has been seen for the reading time; true when it clicked.
    bool clickAfterReading(GameNode* node, const std::string& what);
    void click(GameNode& node, const std::string& what);
    bool actOnTutorialHint();
    bool clickUnderArrow(const LevelHints::Hint& arrow);
    bool clickAwaitedControl();
    bool onTitle();
    bool onMap();
    bool onLevelDialog(Dialog& dialog);
    void inGame();
    GameNode* nodeToPlay() const;
    double readingMs() const;

    core::Runtime& rt_;
    double skill_;
    std::uint64_t seed_;
    std::unique_ptr<AutoPlayer> levelPlayer_;
    core::ObjectRef levelScene_;
    core::ObjectRef seen_;
    double seenAt_ = 0;
    std::size_t hintSeen_ = static_cast<std::size_t>(-1);
    // Hints a level left behind are not the front end's: only those shown since the scene began count.
    core::ObjectRef lastScene_;
    std::size_t hintFloor_ = 0;
    std::size_t hintsCounted_ = 0;  // the hints there were at the last step
    double hintAt_ = 0;
    bool endlessNext_ = false;
    bool resultCounted_ = false;
    std::vector<Played> played_;
    std::vector<std::string> clicks_;
    std::string failure_;
};

}  // namespace atelier::host
