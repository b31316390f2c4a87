#pragma once

#include "host/level/LevelObject.hpp"

namespace atelier::host {

// The engine's character ("Character", and "MirtCharacter" for the game's characters): an
// object that walks and works. It queues its tasks on the task system as their actor; a click
// on it selects it, and the selected character is the one the engine sends to work.
class Character : public LevelObject {
public:
    Character(core::Runtime& rt, core::ClassInfo* cls);

    double walkSpeed = 300;
    bool selected = false;
    bool blockWork = false;
    double actorWorkDurationMultiplier = 1;

    virtual core::Value addTask(const core::Value& desc);
    virtual core::Value addTaskAtFront(const core::Value& desc);
    // False only when `workActive` is false (a value or an operation).
    virtual bool isWorkActive();
    core::Value cpp_onClick() override;
    // Called by the engine when the character joins a level through `add`.
    virtual void onCreated() {}

    static void bind(core::ClassBuilder<Character>& b);

private:
    core::Value queue(const core::Value& desc, bool atFront);
};

}  // namespace atelier::host
