/*
 * Runs a door's swing as a chain of timed tasks. init settles the frame time and brings the
 * default animation into table form, which every later swing reads its animation name from. A
 * click and the first-enter trigger both end in swing, which starts the animation and then the
 * sound.
 */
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
    // Asks the setup itself, since the field holds 150 even when nothing was given; a null setup
    // gives nil.
    const auto given = [&](const core::Str& key) { return setup ? setup->get(key) : Value(); };
    if (!revolvingSound.isString()) revolvingSound = n::defaultRevolvingSound;
    // Must come before the animation table is filled below, which uses the result.
    if (!given(n::defaultFrameTime).isNumber()) defaultFrameTime = given(n::revolvingFrameTime).asNumber(kFrameTime);
    setClickable(false);
    set(n::doHighlight, false);
    // The default animation holds its first frame and runs once a swing.
    Value anim = get(n::defaultAnim);
    if (anim.isTable()) {
        anim = core::copy(anim.asTable());  // the layout's table may serve other doors
        set(n::defaultAnim, anim);
    } else {
        Value name = get(n::defaultAnimation);
        if (!name.isString()) {
            // Without a name in defaultAnimation, a plain string in defaultAnim serves as the name
            // and is stored there too.
            name = anim;
            if (name.isString()) set(n::defaultAnimation, name);
        }
        anim = Table::of({{n::animation, name}});
        set(n::defaultAnim, anim);
    }
    anim.asTable()->set(n::cycles, 1);
    anim.asTable()->set(n::holdFirstFrameTime, -defaultFrameTime);
}

Value OpenCloseDoor::onClick() {
    swing();
    return true;
}

void OpenCloseDoor::handleTrigger(const Value& type, const Value& /*params*/) {
    // The type check comes first because asStr is meant for strings; other triggers are ignored.
    if (type.isString() && type.asStr() == n::triggerOnFirstEnter) swing();
}

void OpenCloseDoor::swing() {
    ops::playOpenCloseAnimation(*this);
    playSample(revolvingSound);
}

// Read anew for each swing, so a replaced defaultAnim counts from the next one; nil when it is not
// a table.
Value OpenCloseDoor::animationName() const {
    const TablePtr anim = get(n::defaultAnim).asTable();
    return anim ? anim->get(n::animation) : Value();
}

void OpenCloseDoor::playOpenCloseAnimation() {
    // Clearing the door's tasks first makes a repeated trigger restart the swing instead of
    // queueing a second one behind it.
    if (host::TaskSystem* system = host::TaskSystem::of(runtime())) system->cancelAllTasksFor(this);
    const Value name = animationName();
    const auto run = [&](double ms, bool backwards) {
        TablePtr desc = Table::of({{n::class_, n::PlayAnimationTask},
                                   {n::animation, name},
                                   {n::duration, ms},
                                   {n::cycles, 1},
                                   {n::frameTime, defaultFrameTime},
                                   {n::whenFinished, n::stay}});
        if (backwards) desc->set(n::backwards, true);
        return desc;
    };
    // With the default durations this is 500 opening, 500 open and 500 closing, 1500 in all. The
    // closing run is the same animation played backwards.
    const TablePtr list = Table::list({run(openAnimationDuration, false),
                                       Table::of({{n::class_, n::Task}, {n::duration, openedDoorTime}}),
                                       run(closeAnimationDuration, true)});
    call(n::addTasks, {list});
}

void OpenCloseDoor::bind(core::ClassBuilder<OpenCloseDoor>& b) {
    using T = OpenCloseDoor;
    b.field<&T::revolvingSound>("revolvingSound");
    b.field<&T::defaultFrameTime>("defaultFrameTime");
    b.field<&T::openedDoorTime>("openedDoorTime");
    b.field<&T::openAnimationDuration>("openAnimationDuration");
    b.field<&T::closeAnimationDuration>("closeAnimationDuration");
    b.method<&T::handleTrigger>("handleTrigger");
    b.op(ops::playOpenCloseAnimation);
}

}  // namespace atelier::game
