#include "game/areas/OpenCloseDoor.hpp"

#include "core/Runtime.hpp"
#include "core/tableHelpers.hpp"
#include "game/areas/areaNames.hpp"
#include "host/tasks/TaskSystem.hpp"

namespace atelier::game {

namespace n = areaNames;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

void OpenCloseDoor::init(const TablePtr& setup) {
    WorkObject::init(setup);
    const auto given = [&](const core::Str& key) { return setup ? setup->get(key) : Value(); };
    if (!revolvingSound.isString()) revolvingSound = Value(n::defaultRevolvingSound);
    if (!given(n::defaultFrameTime).isNumber()) defaultFrameTime = given(n::revolvingFrameTime).asNumber(kFrameTime);
    setClickable(false);
    set(n::doHighlight, Value(false));
    // The default animation holds its first frame and runs once a swing.
    Value anim = get(n::defaultAnim);
    if (anim.isTable()) {
        anim = Value(core::copy(anim.asTable()));  // the layout's table may serve other doors
        set(n::defaultAnim, anim);
    } else {
        Value name = get(n::defaultAnimation);
        if (!name.isString()) {
            name = anim;
            if (name.isString()) set(n::defaultAnimation, name);
        }
        anim = Value(Table::of({{Value(n::animation), name}}));
        set(n::defaultAnim, anim);
    }
    anim.asTable()->set(Value(n::cycles), Value(1));
    anim.asTable()->set(Value(n::holdFirstFrameTime), Value(-defaultFrameTime));
}

Value OpenCloseDoor::onClick() {
    swing();
    return Value(true);
}

void OpenCloseDoor::handleTrigger(const Value& type, const Value& /*params*/) {
    if (type.isString() && type.asStr() == n::triggerOnFirstEnter) swing();
}

void OpenCloseDoor::swing() {
    core::callOp(*this, n::playOpenCloseAnimation, &OpenCloseDoor::playOpenCloseAnimation);
    playSample(revolvingSound);
}

Value OpenCloseDoor::animationName() const {
    const TablePtr anim = get(n::defaultAnim).asTable();
    return anim ? anim->get(n::animation) : Value();
}

void OpenCloseDoor::playOpenCloseAnimation() {
    if (host::TaskSystem* system = host::TaskSystem::of(runtime())) system->cancelAllTasksFor(Value(this));
    const Value name = animationName();
    const auto run = [&](double ms, bool backwards) {
        TablePtr desc = Table::of({{Value(n::class_), Value(n::PlayAnimationTask)},
                                   {Value(n::animation), name},
                                   {Value(n::duration), Value(ms)},
                                   {Value(n::cycles), Value(1)},
                                   {Value(n::frameTime), Value(defaultFrameTime)},
                                   {Value(n::whenFinished), Value(n::stay)}});
        if (backwards) desc->set(Value(n::backwards), Value(true));
        return desc;
    };
    const TablePtr list = Table::list({Value(run(openAnimationDuration, false)),
                                       Value(Table::of({{Value(n::class_), Value(n::Task)}, {Value(n::duration), Value(openedDoorTime)}})),
                                       Value(run(closeAnimationDuration, true))});
    call(n::addTasks, {Value(list)});
}

void OpenCloseDoor::bind(core::ClassBuilder<OpenCloseDoor>& b) {
    using T = OpenCloseDoor;
    b.field(n::revolvingSound, &T::revolvingSound);
    b.field(n::defaultFrameTime, &T::defaultFrameTime);
    b.field(n::openedDoorTime, &T::openedDoorTime);
    b.field(n::openAnimationDuration, &T::openAnimationDuration);
    b.field(n::closeAnimationDuration, &T::closeAnimationDuration);
    b.method(n::handleTrigger, &T::handleTrigger);
    b.method(n::playOpenCloseAnimation, &T::playOpenCloseAnimation);
}

}  // namespace atelier::game
