#pragma once

#include "game/objects/WorkObject.hpp"
#include "host/nodes/Button.hpp"

namespace atelier::game {

// The protocol every gesture element of a minigame keeps. An element is a small node tree built
// from its blueprint in `minigames` and set up from one item of its minigame's description; it
// reads the pointer, judges when its gesture is done, reports its step exactly once to its
// owner (the minigame named by the global `CallBackActive`), and moves the frame strips that
// picture the progress. The owner drives any element through the same calls, whatever its kind.
class MiniGameElement : public WorkObject<host::LevelObject> {
public:
    using WorkObject::WorkObject;

    // Takes the item's keys, once, right after the element was added to its owner.
    virtual void setup(const core::Value& item);
    // Shows or hides the element's working nodes (never its pictures or strips).
    virtual void setItemVisible(bool visible);
    // Where, relative to the owner, the step's particle plays.
    virtual core::Value getCompletePosition();
    void SetLinkedFrameStripsVisible(bool visible);
    void SetButtonEnabled(bool enabled);

    // What the log calls this kind of step ("button", "circle", ...).
    virtual const char* kind() const = 0;
    bool done() const { return done_; }

    // The strip nodes the owner gave for the item's `linkedFrameStrip`; nil without any.
    core::Value linkedFrameStrips;
    bool hasTrait = false;

    template <class T>
    static void bindElement(core::ClassBuilder<T>& b);

    // Blueprint pieces: a preset of `setups` with the node's own keys over it, and a picture holder.
    static core::TablePtr withPreset(core::Runtime& rt, const core::Str& preset, std::initializer_list<std::pair<core::Value, core::Value>> own);
    static core::TablePtr holder(const core::Str& name, bool visible);

protected:
    // The node `SetButtonEnabled` acts on.
    virtual host::GameNode* inputNode() const;
    host::GameNode* node(const core::Str& name) const { return getChild(name); }
    host::Button* buttonNode(const core::Str& name) const { return dynamic_cast<host::Button*>(getChild(name)); }
    core::Object* owner() const;
    core::Value ownerField(const core::Str& name) const;

    void takePosition(const core::TablePtr& item);
    void takeTrait(const core::TablePtr& item);
    // The item's before and after pictures into their holders, then its strips.
    void setupImages(const core::TablePtr& item);
    void linkStrips(const core::TablePtr& item);
    std::vector<host::GameNode*> strips() const;

    // The three rules by which elements move their strips.
    void stepStripsByCount(int jumpTo = 0);
    void stepStripsFull(double fraction);
    void stepStripsSpread(double fraction);

    // Marks the element done and reports the step to the owner, once.
    void reportStep(core::Object& reporter);

    // Makes one of the element's nodes call back into the element on a pointer event; the
    // handler is given the node, the pointer's global x and y and the engine's flag.
    using PointerHandler = void (MiniGameElement::*)(host::GameNode& node, double x, double y, bool flag);
    void onPointer(host::GameNode& node, const core::Str& event, PointerHandler handler);
    // A tint animated from `from` back to white over `ms`, optionally with a sound.
    void flash(host::GameNode& node, const host::Color& from, double ms, const char* sound);

    bool done_ = false;
};

template <class T>
void MiniGameElement::bindElement(core::ClassBuilder<T>& b) {
    b.template method<&MiniGameElement::setup>("setup");
    b.template method<&MiniGameElement::setItemVisible>("setItemVisible");
    b.template method<&MiniGameElement::getCompletePosition>("getCompletePosition");
    b.template method<&MiniGameElement::SetLinkedFrameStripsVisible>("SetLinkedFrameStripsVisible");
    b.template method<&MiniGameElement::SetButtonEnabled>("SetButtonEnabled");
    b.template field<&MiniGameElement::linkedFrameStrips>("linkedFrameStrips");
    b.template field<&MiniGameElement::hasTrait>("hasTrait");
    b.template getter<&MiniGameElement::done>("done");
}

}  // namespace atelier::game
