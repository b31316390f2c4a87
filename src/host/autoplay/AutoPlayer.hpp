#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/AbsentRead.hpp"
#include "core/Object.hpp"
#include "host/autoplay/GesturePlayer.hpp"

namespace atelier::host {

class Customer;
class GameNode;
class IngredientButton;
class Level;
class Station;
class Task;

// A player that plays a level as a person would, only by clicking nodes through the input path.
// It sees what needs doing (a customer waiting at a register, an order to serve, a dirty table,
// an empty source to restock), turns to the need it noticed first, and acts after a reaction
// time; it does one thing at a time, waiting until the heroine is free, and never clicks a
// target that already has work coming; a hidden mouse out of its hole it clicks before anything
// else, when the heroine is free to notice it. Its skill (0 to 1) sets how quickly it reacts and how
// often it hesitates or turns to another need than the oldest. It minds a challenge that asks
// for single checkouts by checking each customer out first. A running minigame takes all its
// attention: it plays the minigame's gestures with the pointer (`GesturePlayer`), with more
// slips the lower its skill. A booster the level offers and the player holds is fired from its
// button as soon as it is ready while two customers wait; when nobody waits and the shop is all
// but empty it calls the next customer early with the HUD's button. A story that waits for a
// click gets one once its prompt has shown a moment. In a tutorial it follows the hints: it
// acknowledges a got-it hint once it has read it and clicks what a hint points at; before the
// shift that and the minigames are all it does; the hints of a tutorial over a tailor level it
// reads and acknowledges before it plays on. Its own random source is seeded, so one seed
// and one skill play the same shift every time.
class AutoPlayer {
public:
    static constexpr double kDefaultSkill = 0.7;

    explicit AutoPlayer(core::Runtime& rt, double skill = kDefaultSkill, std::uint64_t seed = 1);

    // One decision, made before a frame, on the engine's clock; true when it clicked something.
    bool step();
    // Plays frames of `frameMs` until the level has its result or `limitMs` have passed; the ms played.
    double play(double frameMs, double limitMs);
    // The nodes clicked so far, by name, in order.
    const std::vector<std::string>& clicks() const { return clicks_; }
    double skill() const { return skill_; }

private:
    // Something the player sees needs doing, and the click that does it now (none when it
    // cannot be done yet: the product is not to be had, the tray is full).
    struct Need {
        std::uint64_t key;   // the object the need is about, and its kind
        double since;        // when the player first saw it
        core::ObjectRef click;
    };

    Level* level() const;
    bool heroBusy() const;
    std::vector<Need> needs(double nowMs);
    void addNeed(std::vector<Need>& out, double nowMs, int kind, const core::Object& about, GameNode* click);
    // Both look through the level's objects as `needs` gathered them once for the frame.
    GameNode* sourceFor(const std::vector<GameNode*>& objects, const core::Str& product) const;
    GameNode* restockerFor(const std::vector<GameNode*>& objects, const IngredientButton& source) const;
    // The click that brings a wanted product nearer: its source (for a compound, the source of
    // its next part), the bin holding that source, or the restocker of that source run dry.
    GameNode* clickFor(const std::vector<GameNode*>& objects, const core::Str& want) const;
    // The button of a restocker's open chooser that picks `source`, if the chooser is open.
    GameNode* chooserButtonFor(const GameNode& restocker, const IngredientButton& source) const;
    // The challenge's own needs, one kind each: a broken object to repair, a hidden object to
    // find, and what a running event task asks for (its object, or first the product it wants).
    void repairNeeds(std::vector<Need>& out, double nowMs, const std::vector<GameNode*>& objects);
    void findNeeds(std::vector<Need>& out, double nowMs);
    // What is kept about the level's objects between decisions: `objects` are `from`'s as the
    // tree stood at `version`, and all kept is dropped for another level or tree.
    struct KeptObjects {
        const Level* level = nullptr;
        std::uint64_t version = 0;
        std::vector<GameNode*> hidden;  // the hidden objects among them
        std::vector<core::AbsentRead*> brokenReads;  // each object's in `brokenReads_`, in order
    };
    void keep(const std::vector<GameNode*>& objects, const Level& from, std::uint64_t version);
    // `node->get("isBroken").truthy()`, remembered for each object that reads it as nothing
    // (most objects cannot break).
    static bool readsBroken(const GameNode& node, core::AbsentRead& read);
    // A saboteur that has sneaked close to what it is after is shooed away.
    void shooNeeds(std::vector<Need>& out, double nowMs);
    static constexpr double kSaboteurNearby = 700;
    // `askIfBound(task, "getRequestClick")` as a node, through the task's remembered read: most
    // running tasks ask for nothing.
    GameNode* requestClickOf(Task& task);
    std::unordered_map<std::uint64_t, core::AbsentRead> requestReads_;  // by task id
    void taskRequestNeeds(std::vector<Need>& out, double nowMs, const std::vector<GameNode*>& objects, const std::vector<core::Str>& carried, bool room);
    // A mouse a mouse event has out is caught on sight, after a reaction, whatever the heroine
    // does: the click needs no worker. True when it clicked.
    bool catchEventMouse(double nowMs);
    // A timed attention bar of an event sequence is answered on sight, after a reaction, though
    // the heroine works: the click queues her work behind what she does. Not while a compound is
    // in the making, which other work would break off; a less skilled player overlooks it now
    // and then (the heroine's needs take it up when she is free). True when it clicked.
    bool answerTimedBar(double nowMs);
    static constexpr double kNever = 1e300;
    // True when a task of anyone is already on its way to work on the node.
    bool workComing(const GameNode& node) const;
    bool clickable(const GameNode& node) const;
    void click(GameNode& node);
    double chance();
    double reactionMs();
    // The HUD's button that calls the next customer early, while it is offered and shown.
    GameNode* nextCustomerButton() const;
    // Nobody waits for the player, and at most one group is in the shop, settled there a while.
    bool shopIsQuiet(double nowMs);
    static constexpr double kSettleMs = 4000;
    // Customers waiting for the player: ordering, or ready to pay. Counted once a decision:
    // nothing changes while one is made until it clicks, and a click ends it.
    int waitingCustomers() const;
    std::uint64_t steps_ = 0;  // decisions begun
    mutable std::uint64_t waitingCountedAt_ = ~std::uint64_t{0};
    mutable int waiting_ = 0;
    // The customers among the level's system nodes and its stations, in the level's order,
    // sorted out again only once the tree has changed.
    struct Cast {
        const Level* level = nullptr;
        std::uint64_t version = 0;
        std::vector<Customer*> customers;
        std::vector<Station*> stations;
        std::vector<core::AbsentRead*> dirtyReads;  // each station's in `dirtyReads_`, in order
    };
    const Cast& cast() const;
    // Fires the first booster the level offers that is ready and held, by its button, when two
    // customers or more wait at once; true when it clicked one.
    bool fireBooster();
    // Clicks on through a story once its click prompt has shown a while; true when it clicked.
    bool readStory(const Level& lv, double nowMs);
    // Acts on the hint a running tutorial shows, after reading it; true while one shows.
    bool followHint(double nowMs);
    // Over a tailor level the game's own tutorial explains the minigame with text and sprite
    // hints, the level paused or the time bar stopped: each is read and acknowledged before
    // anything else is played. True while one shows.
    bool readScreenTutorialHint(double nowMs);
    static constexpr double kHintReadingMs = 1200;

    core::Runtime& rt_;
    double skill_;
    std::uint64_t random_;
    std::vector<std::string> clicks_;
    std::unordered_map<std::uint64_t, double> seen_;  // need key -> when first seen
    std::unordered_map<std::uint64_t, double> groupsSeen_;  // customer group -> when first seen
    core::ObjectRef planned_;                          // the click the player is about to make
    double plannedAt_ = -1;
    int settle_ = 0;  // frames to wait after a click, until the heroine has taken it up
    // A tailor level's finished-product reveal is looked at a moment, then clicked on.
    bool continueReveal(double nowMs);

    GesturePlayer gestures_;
    core::ObjectRef reveal_;
    double revealSeenAt_ = 0;
    static constexpr double kReadingMs = 600;
    double promptSince_ = -1;  // when the story's click prompt showed, or -1
    core::ObjectRef story_;    // the level's story stage, as found at storyVersion_
    const Level* storyFor_ = nullptr;
    std::uint64_t storyVersion_ = 0;
    mutable Cast cast_;
    // `station->get("isDirty")`, remembered for each station that reads it as nothing; by id.
    mutable std::unordered_map<std::uint64_t, core::AbsentRead> dirtyReads_;
    KeptObjects kept_;
    std::unordered_map<std::uint64_t, core::AbsentRead> brokenReads_;  // by object id; the entries stay put
    std::vector<Task*> running_;  // the running tasks, gathered afresh for each look
    // Room for the lists of one decision, kept for the next.
    std::vector<Customer*> orderingRoom_;
    std::vector<core::Str> carriedRoom_;
    std::vector<GameNode*> objectsRoom_;
    std::size_t hintSeen_ = static_cast<std::size_t>(-1);  // the hint being read, by its number
    std::size_t screenHintSeen_ = static_cast<std::size_t>(-1);
    double screenHintActAt_ = 0;
    double hintActAt_ = 0;
    core::ObjectRef mouseSeen_;  // the event's mouse the player has noticed
    double mouseClickAt_ = 0;
    core::ObjectRef barSeen_;  // the object of the timed bar the player has noticed
    double barClickAt_ = 0;
    double barCredit_ = 0.5;  // grows by the skill with every bar; a whole one is a bar attended
};

}  // namespace atelier::host
