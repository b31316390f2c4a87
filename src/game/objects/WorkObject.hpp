#pragma once

#include "game/objects/ObjectWork.hpp"

namespace atelier::game {

// An engine level-object class (B) with the game's work protocol: the engine's hooks are routed
// to `ObjectWork`, and the protocol reaches the engine's own operations of B (its `cpp_` ones).
// Every engine class on "Object" is extended in place with this, so all level objects share one
// protocol while keeping their engine behaviour.
template <class B>
class WorkObject : public B, public ObjectWork {
public:
    using B::B;

    host::LevelObject& self() override { return *this; }

    void init(const core::TablePtr& setup) override {
        B::init(setup);
        applyWorkDefaults(setup);
    }

    core::Value getWorkPos(const core::Value& actor) override { return ObjectWork::getWorkPos(actor); }
    core::Value onClick() override { return ObjectWork::onClick(); }
    core::Value getWorkCharacter() override { return ObjectWork::getWorkCharacter(); }
    core::Value addWorkTaskFor(const core::Value& worker, bool atFront) override { return ObjectWork::addWorkTaskFor(worker, atFront); }
    core::Value getWorkTarget(const core::Value& worker) override { return ObjectWork::getWorkTarget(worker); }
    core::Value onWorkStart(const core::Value& task) override { return ObjectWork::onWorkStart(task); }
    void onWorkFinish(const core::Value& task) override { ObjectWork::onWorkFinish(task); }
    void onWorkCancel(const core::Value& task) override { ObjectWork::onWorkCancel(task); }
    void onActorWorkStart(const core::Value& task, bool accepted) override { ObjectWork::onActorWorkStart(task, accepted); }
    void onActorWorkFinish(const core::Value& task) override { ObjectWork::onActorWorkFinish(task); }
    void onActorWorkCancel(const core::Value& task) override { ObjectWork::onActorWorkCancel(task); }
    void onLevelInitialized() override { ObjectWork::onLevelInitialized(); }
    void onLevelStart() override { ObjectWork::onLevelStart(); }
    void onLevelEnd() override { ObjectWork::onLevelEnd(); }

    // The protocol's names are bound once on "Object" (`ObjectWork::bindOn`).
    static void bind(core::ClassBuilder<WorkObject>& /*b*/) {}

protected:
    core::Value engineGetWorkPos(const core::Value& actor) override { return B::getWorkPos(actor); }
    core::Value engineGetWorkCharacter() override { return B::cpp_getWorkCharacter(); }
    core::Value engineGetWorkTarget(const core::Value& worker) override { return B::getWorkTarget(worker); }
    bool engineOnWorkStart(const core::Value& task) override { return B::cpp_onWorkStart(task); }
    void engineOnWorkFinish(const core::Value& task) override { B::cpp_onWorkFinish(task); }
    void engineOnLevelInitialized() override { B::cpp_onLevelInitialized(); }
};

}  // namespace atelier::game
