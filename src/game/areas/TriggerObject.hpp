#pragma once

#include "core/Bind.hpp"
#include "host/nodes/SpriteExt.hpp"

namespace atelier::game {

// An invisible rectangle that watches which characters stand in it. Each tick it compares who
// is inside with the tick before and sends "<prefix>_onEnter" and "<prefix>_onLeave" (with the
// character) and "<prefix>_onFirstEnter" and "<prefix>_onLastLeave" as "object" triggers to its
// named targets, and as level triggers of their own type when `fireToLevel` is set. The area
// is `left`, `top` and the node's `width` and `height`, in the characters' coordinates; the
// left and top edges are inside, the right and bottom ones are not.
class TriggerObject : public host::SpriteExt {
public:
    using SpriteExt::SpriteExt;

    void init(const core::TablePtr& setup) override;
    void onTick(double dt) override;

    // Tells the targets (and the level) about one kind of change; the kind must be a text.
    virtual void fireTrigger(const core::Value& kind, const core::Value& characterName, const core::Value& character);
    double getNumCharactersInside() const;
    // Whether a point lies in the area.
    bool contains(double x, double y) const;

    double left = 0;
    double top = 0;
    core::Value triggerPrefix{"trigger"};
    core::Value active{true};
    core::Value fireToLevel;
    core::Value charactersInside;

    static void bind(core::ClassBuilder<TriggerObject>& b);

private:
    void watch();
    // `fireTrigger` through the object, so data may take it over.
    void fire(const core::Str& kind, const core::Value& characterName, const core::Value& character);
    core::Str typeOf(const core::Str& kind) const;
};

namespace ops {
// Named apart from the level's own "fireTrigger", which is another class's operation.
inline const core::Op<&TriggerObject::fireTrigger> fireAreaTrigger{"fireTrigger"};
}  // namespace ops

}  // namespace atelier::game
