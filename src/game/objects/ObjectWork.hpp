#pragma once

#include <utility>

#include "core/Bind.hpp"
#include "core/Function.hpp"
#include "core/Value.hpp"
#include "host/level/LevelObject.hpp"

namespace atelier::game {

// The game's work protocol of a level object, mixed into every level object class (see
// `WorkObject`): the worker choice, the work task, the one-worker claim, availability, the work
// start with its duration and keyword animations, the refusal, the worker-side hooks, finish and
// cancel, and the minigame entry points. Operations reach their siblings through the object, so
// a function stored on one object under an operation's name is what the others consult.
class ObjectWork {
public:
    virtual ~ObjectWork() = default;

    // The level object this protocol belongs to.
    virtual host::LevelObject& self() = 0;

    // --- hooks shared with the engine's object (the mixin routes the engine's virtuals here) ---
    virtual core::Value getWorkPos(const core::Value& actor);
    virtual core::Value onClick();
    virtual core::Value getWorkCharacter();
    virtual core::Value addWorkTaskFor(const core::Value& worker, bool atFront);
    virtual core::Value getWorkTarget(const core::Value& worker);
    virtual core::Value onWorkStart(const core::Value& task);
    virtual void onWorkFinish(const core::Value& task);
    virtual void onWorkCancel(const core::Value& task);
    virtual void onActorWorkStart(const core::Value& task, bool accepted);
    virtual void onActorWorkFinish(const core::Value& task);
    virtual void onActorWorkCancel(const core::Value& task);
    virtual void onLevelInitialized();
    virtual void onLevelStart();
    virtual void onLevelEnd();

    // --- the game's operations ---
    virtual core::Value onClickAddWorkTask();
    virtual void setWorkAvailable(const core::Value& flag);
    virtual void defaultOnWorkStart(const core::Value& task, const core::Value& keyword, const core::Value& duration);
    virtual double getWorkDurationWith(const core::Value& actor, const core::Value& keyword);
    virtual void playAnimationWithKeyword(const core::Value& keyword, const core::Value& actor, const core::Value& duration);
    virtual bool hasWorkAvailableFor(const core::Value& actor);
    virtual bool allowWorkOnBy(const core::Value& actor);
    virtual bool allowWork(const core::Value& actor);
    virtual bool canOrStartWorkOnBy(const core::Value& actor);
    virtual void endWorkOnBy(const core::Value& actor);
    virtual bool doWrongAnimation(const core::Value& task, const core::Value& animation);
    virtual bool doWrongAnimationOnCharacter(const core::Value& character, const core::Value& animation);
    virtual void defaultOnWorkFinish(const core::Value& task);
    virtual void characterOnWorkFinish(const core::Value& task);
    virtual bool createWorkMiniGame();
    virtual bool createMiniGameIngredient(const core::Value& minigameId, const core::Value& position, const core::Value& anchor,
                                          const core::Value& productName);
    virtual bool hasActiveWorkMiniGame();
    virtual bool hasActiveIngredientMiniGame();

    // The protocol of a level object, or null for an object without it.
    static ObjectWork* of(core::Object* object);
    // Binds the protocol's fields and operations on the "Object" class (and its two empty
    // level hooks on "SpriteExt"), and installs `getDirectionBetween`.
    static void bindOn(core::Runtime& rt);

    // --- fields (setup keys, with their defaults) ---
    core::Value workPosRelative;
    core::Str workSoundId{""};
    bool workSoundLooping = false;
    double workCycles = -1;
    double workFrameTime = 100;
    core::Value workDirection{"auto"};
    core::Value workParticleId;
    core::Value workParticle;
    bool addWorkTasksAtFront = false;
    bool showWorkExclamationMark = false;
    double wrongDuration = 800;
    core::Value wrongAnimation{"shakeno"};
    double wrongCycles = 2;
    core::Value wrongWhenFinished{"default"};
    double wrongFrameTime = -1;
    bool wrongIsBlocking = false;
    core::Value wrongDirection;
    core::Value wrongSoundId;
    core::Value hasWorkAvailable;  // nil: no availability switch
    core::Value workMiniGameID;
    core::Value workMiniGameLocation;
    core::Value idleAnimations;
    core::Value initialClickable;
    core::Value activeMiniGame;
    bool isDoingWrongAnimation = false;

protected:
    // The setup-dependent defaults; the mixin's `init` calls it after the base's.
    void applyWorkDefaults(const core::TablePtr& setup);

    // The engine's own operations of the object's class (the `cpp_` ones).
    virtual core::Value engineGetWorkPos(const core::Value& actor) = 0;
    virtual core::Value engineGetWorkCharacter() = 0;
    virtual core::Value engineGetWorkTarget(const core::Value& worker) = 0;
    virtual bool engineOnWorkStart(const core::Value& task) = 0;
    virtual void engineOnWorkFinish(const core::Value& task) = 0;
    virtual void engineOnLevelInitialized() = 0;

private:
    host::Level* level();
    // Releases the claim when `actor` holds it; keeps another holder's.
    void releaseClaimOf(core::Object* actor);
};

// An operation called on the protocol itself (its own code holds only the mixin): the function
// stored on the level object it belongs to takes over, as for any declared operation. Found by
// the descriptors' call through the argument's namespace.
template <class R, class... P, class... A>
R callOp(ObjectWork& w, const core::Str& name, R (ObjectWork::*member)(P...), A&&... args) {
    host::LevelObject& self = w.self();
    if (core::FunctionPtr f = self.replacement(name)) {
        return core::detail::resultFrom<R>(f->call(core::detail::replacementArgs(self, args...)));
    }
    return (w.*member)(std::forward<A>(args)...);
}

// The protocol's operations that data may replace on one object, declared once. `bindOn` binds
// the game's own on "Object"; the engine binds the hooks it shares with the protocol. Call them
// on any object with the protocol: `ops::allowWork(object, actor)`.
namespace ops {
inline const core::Op<&ObjectWork::getWorkCharacter> getWorkCharacter{"getWorkCharacter"};
inline const core::Op<&ObjectWork::addWorkTaskFor> addWorkTaskFor{"addWorkTaskFor"};
inline const core::Op<&ObjectWork::getWorkTarget> getWorkTarget{"getWorkTarget"};
inline const core::Op<&ObjectWork::onClickAddWorkTask> onClickAddWorkTask{"onClickAddWorkTask"};
inline const core::Op<&ObjectWork::setWorkAvailable> setWorkAvailable{"setWorkAvailable"};
inline const core::Op<&ObjectWork::defaultOnWorkStart> defaultOnWorkStart{"defaultOnWorkStart"};
inline const core::Op<&ObjectWork::getWorkDurationWith> getWorkDurationWith{"getWorkDurationWith"};
inline const core::Op<&ObjectWork::playAnimationWithKeyword> playAnimationWithKeyword{"playAnimationWithKeyword"};
inline const core::Op<&ObjectWork::hasWorkAvailableFor> hasWorkAvailableFor{"hasWorkAvailableFor"};
inline const core::Op<&ObjectWork::allowWorkOnBy> allowWorkOnBy{"allowWorkOnBy"};
inline const core::Op<&ObjectWork::allowWork> allowWork{"allowWork"};
inline const core::Op<&ObjectWork::canOrStartWorkOnBy> canOrStartWorkOnBy{"canOrStartWorkOnBy"};
inline const core::Op<&ObjectWork::endWorkOnBy> endWorkOnBy{"endWorkOnBy"};
inline const core::Op<&ObjectWork::doWrongAnimation> doWrongAnimation{"doWrongAnimation"};
inline const core::Op<&ObjectWork::doWrongAnimationOnCharacter> doWrongAnimationOnCharacter{"doWrongAnimationOnCharacter"};
inline const core::Op<&ObjectWork::defaultOnWorkFinish> defaultOnWorkFinish{"defaultOnWorkFinish"};
inline const core::Op<&ObjectWork::characterOnWorkFinish> characterOnWorkFinish{"characterOnWorkFinish"};
inline const core::Op<&ObjectWork::createWorkMiniGame> createWorkMiniGame{"createWorkMiniGame"};
inline const core::Op<&ObjectWork::createMiniGameIngredient> createMiniGameIngredient{"createMiniGameIngredient"};
inline const core::Op<&ObjectWork::hasActiveWorkMiniGame> hasActiveWorkMiniGame{"hasActiveWorkMiniGame"};
inline const core::Op<&ObjectWork::hasActiveIngredientMiniGame> hasActiveIngredientMiniGame{"hasActiveIngredientMiniGame"};
}  // namespace ops

// "up" when b stands higher than a (its worldFloor, else worldY, else screenY is smaller), else "down".
core::Str getDirectionBetween(const core::Value& a, const core::Value& b);

}  // namespace atelier::game
