/*
 * Checks each press of a numbered button against a click counter kept on the owner. setup finds
 * the button node, renames it after its ordinal, places it and gives it a click handler that leads
 * to buttonClick. There a matching ordinal advances the counter, swaps the before and after
 * pictures, steps the linked strips and reports the step. The buttons know nothing of each other;
 * the owner's counter alone ties them together.
 */
#include "game/minigames/MiniGameButton.hpp"

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "game/minigames/miniGameNames.hpp"
#include "host/nodes/Label.hpp"

namespace atelier::game {

namespace n = miniGameNames;
using core::Table;
using core::TablePtr;
using core::Value;

// Goes through the stored reference, since setup renames the node and it no longer carries the
// name `button`.
host::GameNode* MiniGameButton::inputNode() const { return button_.as<host::GameNode>(); }

TablePtr MiniGameButton::blueprint(core::Runtime& rt) {
    return Table::of({{n::class_, "MiniGameButton"},
                      {n::children, Table::list({holder(n::beforeImages, true), holder(n::afterImages, false),
                                                 withPreset(rt, n::silent_btn,
                                                            {{n::class_, n::Button},
                                                             {n::name, n::button},
                                                             {n::image, "images/gui/minigames/mg_default_btn"},
                                                             {n::children, Table::list({withPreset(rt, n::outline,
                                                                                                   {{n::class_, n::Label},
                                                                                                    {n::name, n::ordinal_text},
                                                                                                    {n::color1, 9979137},
                                                                                                    {n::anchor, n::center},
                                                                                                    {n::textSize, 80}})})}})})}});
}

void MiniGameButton::setup(const Value& itemValue) {
    const TablePtr item = itemValue.asTable();
    if (!item) return;
    // An item without an ordinal gets 0, which a count starting from 0 can never match, so the
    // numbers have to begin at 1.
    ordinal = static_cast<int>(item->get(n::ordinal).asInt(0));
    host::GameNode* btn = node(n::button);
    button_ = btn ? btn->ref() : core::ObjectRef();
    if (auto* label = dynamic_cast<host::Label*>(getChild(n::ordinal_text))) label->setText(std::to_string(ordinal));
    if (btn) btn->setName(core::Str("button" + std::to_string(ordinal)));
    takePosition(item);
    sound = item->get(n::sound);
    if (btn && item->get(n::scale).isNumber()) btn->setScale(item->get(n::scale).asNumber());
    frameStripFrame = static_cast<int>(item->get(n::frameStripFrame).asInt(0));
    takeTrait(item);
    // The first button set up creates the counter; a value already there is kept, so later buttons
    // do not reset it.
    if (core::Object* o = owner(); o && o->get(n::buttonsClicked).isNil()) o->set(n::buttonsClicked, 0);
    if (btn) {
        const core::ObjectRef self = ref();
        btn->rawset(n::onClick, Value(core::makeFunction(n::onClick, [self](const core::Values&) -> core::Values {
            if (auto* me = self.as<MiniGameButton>()) me->buttonClick();
            return {true};
        })));
    }
    setupImages(item);
    // A strip may say where each numbered button stands.
    const std::vector<host::GameNode*> linked = strips();
    // Comes after takePosition, so the strip's place for this ordinal overrides the item's. A
    // coordinate missing there keeps its current value, and just the first strip is asked.
    if (!linked.empty()) {
        const TablePtr places = linked.front()->get(n::buttonPosition).asTable();
        const TablePtr place = places ? places->get(Value(ordinal)).asTable() : nullptr;
        if (place) {
            setX(place->get(Value(1)).asNumber(x()));
            setY(place->get(Value(2)).asNumber(y()));
        }
    }
}

void MiniGameButton::buttonClick() {
    core::Object* o = owner();
    host::GameNode* btn = inputNode();
    if (!o || !btn || done_) return;
    const double clicked = o->get(n::buttonsClicked).asNumber(0);
    // With two buttons clicked the counter is 2: button 3 passes and raises it to 3, while button
    // 4 fails (2 + 1 is not 4) and leaves it unchanged.
    if (clicked + 1 != ordinal) {
        flash(*btn, host::Color{1, 1, 0, 0}, 500, "sound/plumo6/sfx/wrong");
        return;
    }
    o->set(n::buttonsClicked, clicked + 1);
    if (!sound.isNil()) playSample(sound);
    btn->setVisible(false);
    if (host::GameNode* before = node(n::beforeImages)) before->setVisible(false);
    if (host::GameNode* after = node(n::afterImages)) after->setVisible(true);
    stepStripsByCount(frameStripFrame);
    reportStep(*this);
}

void MiniGameButton::setItemVisible(bool visible) {
    // A finished button stays hidden even when the element is shown again.
    if (host::GameNode* btn = inputNode()) btn->setVisible(visible && !done_);
}

void MiniGameButton::bind(core::ClassBuilder<MiniGameButton>& b) {
    bindElement(b);
    b.field<&MiniGameButton::ordinal>(n::ordinal);
    b.method<&MiniGameButton::buttonClick>("buttonClick");
}

}  // namespace atelier::game
