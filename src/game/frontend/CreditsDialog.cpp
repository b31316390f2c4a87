/*
 * Describes a full-screen credits dialog as nested tables and fits the resulting nodes to the
 * screen. The description carries fixed styles and names, while sizes and positions that depend on
 * the screen are left to `layout`, which finds the nodes by those same names. Init only connects
 * the close button. Each lookup is guarded, so a child absent from the description is passed over
 * and the others are still placed.
 */
#include "game/frontend/CreditsDialog.hpp"

#include "core/Runtime.hpp"
#include "game/frontend/frontendNames.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "host/nodes/NodeWorld.hpp"

namespace atelier::game {

namespace n = frontendNames;
using core::Table;
using core::TablePtr;
using core::Value;

TablePtr CreditsDialog::description(core::Runtime& rt) {
    const TablePtr setups = rt.global(n::setups).asTable();
    const bool phone = rt.global(n::isPhone).truthy();
    // Without the `setups` table the preset is nil and the button has only the fields given here.
    // The phone scale turns its 120 units into 180, which `layout` takes into account through the
    // node's scale.
    TablePtr close = withPreset(setups ? setups->get("btn") : Value(), {{"class", "Button"}, {"name", "button_close"}, {"image", "images/gui/common_components/btn_x"},
                                                                        {"scale", phone ? 1.5 : 1}, {"width", 120}, {"height", 120}, {"anchor", "center"}});
    return Table::of(
        {{"class", "CreditsDialog"},
         {"name", "credits"},
         {"modal", true},
         {"autoCenter", true},
         {"anchor", "center"},
         {"startDelay", 2000},
         {"endDelay", 2000},
         {"nameSpacing", 70},
         {"postHeadSpacing", 160},
         {"headFont", "fonts/saffrel_headings"},
         {"nameFont", "fonts/saffrel_content"},
         {"headerSetup", Table::of({{"textSize", 42}, {"color0", 16767874}, {"color1", 1783672}, {"lineHeight", 60}})},
         {"nameSetup", Table::of({{"textSize", 42}, {"color0", 16777215}, {"color1", 274569}})},
         {"children",
          Table::list({Value(Table::of({{"class", "BorderSprite"}, {"name", "background"}, {"image", "images/gui/dialog_credits/bg_overlay"}, {"border", 10}, {"anchor", "center"}})),
                       Value(Table::of({{"class", "ParticleEffect"}, {"name", "confetti"}, {"library", "particles/effects"}, {"emitter", "confetti_rain"}, {"scale", 1.5},
                                        {"loop", true}})),
                       Value(Table::of({{"class", "Sprite"},
                                        {"children", Table::list({Value(Table::of({{"class", "ScrollPanel"}, {"name", "credits_roll"}, {"width", 800}, {"scale", 1.4},
                                                                                   {"contentClipping", false}, {"scrollLockY", true}, {"scrollTickDistance", 20},
                                                                                   {"outOfBoundsMultiplier", 0}, {"anchor", "top"},
                                                                                   {"children", Table::list({Value(Table::of({{"class", "GameNode"}, {"name", "content"},
                                                                                                                              {"children", Table::list({Value(Table::of({{"class", "Sprite"},
                                                                                                                                                                         {"name", "credits_logo"},
                                                                                                                                                                         {"image", "images/gui/screen_start/plumo_logo"},
                                                                                                                                                                         {"scale", 0.9}}))})}}))})}}))})}})),
                       Value(close),
                       Value(Table::of({{"class", "Sprite"}, {"name", "bottomFade"}, {"image", "images/gui/dialog_credits/bottom_fadeout"}, {"alpha", 0.6}, {"anchor", "bottom"}}))})}});
}

void CreditsDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    const core::ObjectRef self = ref();
    if (host::GameNode* close = getChild(n::button_close)) {
        // The handler goes straight onto the button node. It holds a reference to the dialog, not
        // `this`, and checks it on each click, so a click after the dialog is gone closes nothing.
        close->rawset(n::onClick, Value(core::makeFunction(n::onClick, [self](const core::Values&) -> core::Values {
            if (auto* d = self.as<CreditsDialog>()) d->close();
            return {true};
        })));
    }
}

void CreditsDialog::layout() {
    core::Runtime& rt = runtime();
    const host::NodeWorld& screen = rt.service<host::NodeWorld>();
    const double w = screen.unitWidth(), h = screen.unitHeight();
    // The dialog takes the screen's size first, because the close button below is placed from the
    // dialog's own width and height.
    setWidth(w);
    setHeight(h);
    if (host::GameNode* roll = getChild(n::credits_roll)) {
        // Positions count from the middle of the screen with negative y upwards: on a screen 1200
        // high the roll starts at -600, the top edge, and is 1020 high before its own scale.
        roll->setY(-h / 2);
        roll->setHeight(0.85 * h);
    }
    if (host::GameNode* fade = getChild(n::bottomFade)) {
        fade->setWidth(w);
        fade->setHeight(h);
        // Puts the fade at the bottom edge, which matches the `bottom` anchor in the description.
        fade->setY(h / 2);
    }
    if (host::GameNode* background = getChild(n::background)) {
        // The 40 extra units let the centred background reach 20 past each edge, so its border
        // stays out of sight.
        background->setWidth(w + 40);
        background->setHeight(h + 40);
    }
    if (host::GameNode* close = getChild(n::button_close)) {
        const double m = rt.global(n::isPhone).truthy() ? 225 : 150;
        // The scaled size is needed here, since the button's plain width stays 120 on a phone too.
        const double bw = close->width() * close->scaleX(), bh = close->height() * close->scaleY();
        // On a screen of 2000 by 1200 the button is 120 wide and the margin 150, so x = 1000 - 60
        // - 150 = 790 and y = -600 + 120 + 150 = -330. On a phone, with 180 and 225, it lands at
        // 685 and -195. Across, half the button's size is taken off; downwards, its full height is
        // added.
        close->setPosition({width() / 2 - bw / 2 - m, -height() / 2 + bh + m});
    }
    // The effect starts from the top edge, whatever the screen's height.
    if (host::GameNode* confetti = getChild(n::confetti)) confetti->setY(-h / 2);
}

void CreditsDialog::bind(core::ClassBuilder<CreditsDialog>& b) { b.field<&CreditsDialog::isFinal>("isFinal"); }

}  // namespace atelier::game
