/*
 * Turns one coloured swatch into a yes-or-no choice judged against the owner's `correct` list. The
 * owner's setup call gives scale and colour, setupPicker tints the button and hooks its click, and
 * InitCoordinates places the swatch in a grid three wide. A click then ends in buttonClick, which
 * either marks the swatch as wrong and leaves it usable, or fades it out, reports the step and has
 * the owner refresh its check box.
 */
#include "game/minigames/MiniGamePicking.hpp"

#include <cmath>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/minigames/miniGameNames.hpp"

namespace atelier::game {

namespace n = miniGameNames;
using core::Table;
using core::TablePtr;
using core::Value;

TablePtr MiniGamePicking::blueprint(core::Runtime& rt) {
    return Table::of({{n::class_, "MiniGamePicking"},
                      {n::children, Table::list({holder(n::beforeImages, true), holder(n::afterImages, false),
                                                 withPreset(rt, n::silent_btn,
                                                            {{n::class_, n::Button},
                                                             {n::name, n::button},
                                                             {n::image, "images/gui/TailorMG/materials/fabric_default"}})})}});
}

// Without a button nothing is set, neither colour nor click. A scale that is not a number leaves
// the blueprint's scale in place.
void MiniGamePicking::setupPicker(const Value& scale, const Value& colour) {
    host::GameNode* btn = node(n::button);
    if (!btn) return;
    // The reference must be taken because the rename below ends lookups by the old name; inputNode
    // uses it from here on.
    button_ = btn->ref();
    colourName = colour;
    btn->setName(core::Str("button_" + (colour.isString() ? colour.asString() : colour.describe())));
    if (scale.isNumber()) btn->setScale(scale.asNumber());
    const TablePtr assets = runtime().global(n::tailorAssetTable).asTable();
    const TablePtr colours = assets ? assets->get(n::colors).asTable() : nullptr;
    host::Color tint;
    // The tint is applied when the asset table knows the colour and its value converts; otherwise
    // the button keeps its own colour.
    if (colours && host::colorFromValue(colours->get(colour), tint)) btn->setColor(tint);
    // Creates the owner's counter just when it is nil, so pickers set up later do not reset a
    // count already begun.
    if (core::Object* o = owner(); o && o->get(n::buttonsClicked).isNil()) o->set(n::buttonsClicked, 0);
    const core::ObjectRef self = ref();
    btn->rawset(n::onClick, Value(core::makeFunction(n::onClick, [self](const core::Values&) -> core::Values {
        if (auto* me = self.as<MiniGamePicking>()) me->buttonClick();
        return {true};
    })));
}

// Fills rows of three from a zero-based index. Index 4 gives column 1 and row 1, so with x 100 and
// ex 50 the swatch stands at x 150, one ey below the first row.
void MiniGamePicking::InitCoordinates(double index, const Value& itemValue) {
    const TablePtr item = itemValue.asTable();
    if (!item) return;
    const auto i = static_cast<long long>(index);
    const auto column = static_cast<double>(i % 3);
    const auto row = std::floor(static_cast<double>(i) / 3);
    setX(item->get(n::x).asNumber(0) + item->get(n::ex).asNumber(0) * column);
    setY(item->get(n::y).asNumber(0) + item->get(n::ey).asNumber(0) * row);
}

void MiniGamePicking::buttonClick() {
    core::Object* o = owner();
    auto* btn = inputNode();
    // Clicks are ignored once the owner has all its steps or this swatch has been taken.
    if (!o || !btn || o->get(n::allStepsDone).truthy() || done_) return;
    bool wanted = false;
    // Without a `correct` list no colour is wanted, and the click counts as wrong.
    if (const TablePtr correct = o->get(n::correct).asTable()) {
        for (const Value& c : correct->array()) wanted = wanted || c == colourName;
    }
    if (!wanted) {
        // The cross is a child of the button, so it appears on the swatch; it fades for 500 ms and
        // its second step removes it, so repeated wrong clicks do not pile up nodes.
        host::GameNode& mark = btn->newChild(Table::of({{n::class_, n::Sprite}, {n::image, "images/gui/TailorMG/materials/wrong_x"}}));
        animate(mark, {Value(Table::of({{n::alpha, 0}, {n::duration, 500}, {n::sound, "sound/plumo6/sfx/wrong"}})),
                       Value(Table::of({{n::remove, true}}))});
        return;
    }
    playSample(Value("sound/gameplay/hero/product_clicked"));
    // Disabled at once, as the swatch stays on screen for the 1000 ms of its fade.
    btn->setEnabled(false);
    animate(*btn, {Value(Table::of({{n::alpha, 0}, {n::duration, 1000}}))});
    reportStep(*this);
    // Called after the report, so the owner's stepDone has already run when the check box is
    // refreshed.
    core::callIfBound(o, n::UpdateCheckBox);
}

namespace {
// Takes scale and colour as two arguments, unlike the single item of the shared setup.
core::Values setupFromArgs(MiniGamePicking& p, const core::Values& a) {
    p.setupPicker(core::arg(a, 0), core::arg(a, 1));
    return {};
}
}  // namespace

void MiniGamePicking::bind(core::ClassBuilder<MiniGamePicking>& b) {
    bindElement(b);
    // Binds the name `setup` again after bindElement, so script calls are meant to reach
    // setupPicker and not the empty base method.
    b.rawMethod<&setupFromArgs>("setup");
    b.method<&MiniGamePicking::InitCoordinates>("InitCoordinates");
    b.method<&MiniGamePicking::buttonClick>("buttonClick");
    b.readOnly<&MiniGamePicking::colourName>("colourName");
}

}  // namespace atelier::game
