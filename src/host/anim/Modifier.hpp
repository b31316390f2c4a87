#pragma once

#include <optional>
#include <vector>

#include "core/Bind.hpp"
#include "core/Object.hpp"

namespace atelier::host {

class AnimationEngine;
class GameNode;

// One piece of an animation and the handle data holds on it. A modifier has work of its own
// (steps, a fade, a wait, a task), parts that run beside that work and that it waits for, and
// the modifiers chained after it with `atEnd`, which start when it has ended and get the time
// it left over. The animation engine owns every modifier; a finished or removed one is
// destroyed at the end of the animation phase, so handles to it then read as nil.
//
// A modifier bound to a node whose node has gone ends quietly: its remaining work is dropped
// without effects, its parts are discarded, and what is chained after it still starts, so a
// chain never stalls on a node that left.
class Modifier : public core::Object {
public:
    static constexpr int kInitialized = 1;
    static constexpr int kIsDone = 2;

    Modifier(core::Runtime& rt, core::ClassInfo* cls);

    // The node the modifier acts on: its own, else the one of the modifier it belongs to.
    GameNode* node() const;
    void setNode(GameNode* node);
    const core::Str& name() const { return name_; }
    void setName(core::Str n) { name_ = std::move(n); }
    const core::Value& client() const { return client_; }
    void setClient(core::Value c) { client_ = std::move(c); }
    int flags() const { return flags_; }
    bool isDone() const { return (flags_ & kIsDone) != 0; }
    bool isRemoved() const { return removed_; }

    // Each returns the modifier it was given: the new end to chain on.
    // `add`: the part starts when this one starts, and this one ends only after it.
    Modifier& add(Modifier& part);
    // `also`: starts together with this one, beside it (in the same group, or after the same one).
    Modifier& also(Modifier& other);
    // `atEnd`: starts when this one has ended.
    Modifier& atEnd(Modifier& next);
    // Stops and discards this modifier with its parts and all that is chained after it.
    void remove();
    bool hasChildren() const { return !parts_.empty(); }
    virtual bool hasContents() const { return hasChildren() || !ownDone_; }

    // Runs for dt ms from engine time `at`: the time left over once it has ended, else nothing.
    std::optional<double> advance(double dt, double at);
    AnimationEngine& engine() const { return *engine_; }

    static void bind(core::ClassBuilder<Modifier>& b);

protected:
    // The modifier's own work; the base has none and ends at once.
    virtual std::optional<double> runOwn(double dt, double at);
    virtual void onStart() {}
    bool ownDone() const { return ownDone_; }

private:
    friend class AnimationEngine;
    enum class Link { None, Top, Part, Next };
    void endQuietly();
    static void discardAll(std::vector<Modifier*>& list);
    void linkTo(Modifier* holder, Link link);
    void unlink();
    bool follows(const Modifier& other) const;  // other holds this one, directly or further up

    AnimationEngine* engine_;
    Modifier* holder_ = nullptr;  // Part: the modifier it belongs to; Next: the one it waits for
    Link link_ = Link::None;
    std::vector<Modifier*> parts_;
    std::vector<Modifier*> next_;
    core::ObjectRef node_;
    bool hasNode_ = false;
    int flags_ = 0;
    bool ownDone_ = false;
    bool removed_ = false;
    core::Str name_;
    core::Value client_;
};

}  // namespace atelier::host
