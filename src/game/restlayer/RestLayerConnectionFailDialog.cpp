/*
 * Describes the connection-failure panel as a blueprint table and controls its visibility. setup
 * publishes the instance as a global and gives the continue button a click handler that leads back
 * to hide. show and reset share seenBefore, which survives hiding: after show and hide, another
 * show leaves the panel hidden until reset has been called.
 */
#include "game/restlayer/RestLayerConnectionFailDialog.hpp"

#include "core/Runtime.hpp"
#include "game/restlayer/restLayerNames.hpp"
#include "game/scenes/sharedBlueprints.hpp"

namespace atelier::game {

namespace n = restLayerNames;
using core::Table;
using core::TablePtr;
using core::Value;

TablePtr RestLayerConnectionFailDialog::blueprint(core::Runtime& rt) {
    // Null when the `setups` global is not a table; the lookups below then pass an empty Value and
    // withPreset adds no preset keys.
    const TablePtr setups = rt.global(n::setups).asTable();
    auto text = [&setups](const char* name, const char* id, double size, std::initializer_list<std::pair<Value, Value>> more) {
        TablePtr t = withPreset(setups ? setups->get("outline") : Value(), {{"class", "Label"}, {"name", name}, {"textId", id}, {"color0", 16777215}, {"color1", 658065},
                                                                            {"textSize", size}, {"anchor", "center"}});
        // Applied last, so these entries win over both the preset and the defaults above; the
        // title gets its y of 80 this way.
        for (const auto& [k, v] : more) t->set(k, v);
        return Value(t);
    };
    TablePtr button = withPreset(setups ? setups->get("btn") : Value(), {{"class", "Button"}, {"name", "button_continue"}, {"image", "images/gui/btn"}, {"y", 500},
                                                                         {"width", 300}, {"height", 100}, {"anchor", "center"}});
    button->set("children", Table::list({text("txt_continue", "CONNECTION_FAIL_DIALOG_BUTTON_CONTINUE", 40, {})}));
    return Table::of({{"class", "RestLayerConnectionFailDialog"},
                      {"image", "images/gui/plumodialog/dialog_slice"},
                      {"border", 52},
                      {"width", 800},
                      {"height", 600},
                      {"anchor", "top"},
                      {"x", 1024},
                      {"y", 150},
                      {"visible", false},
                      {"children", Table::list({text("header_txt", "CONNECTION_FAIL_DIALOG_TITLE", 65, {{"y", 80}}),
                                                text("desc_txt", "CONNECTION_FAIL_DIALOG_DESC", 35, {{"y", 250}, {"maxWidth", 750}, {"wordWrap", true}}),
                                                Value(button)})}});
}

void RestLayerConnectionFailDialog::setup() {
    runtime().setGlobal(n::RestLayerConnectionFailDialogInstance, Value(this));
    seenBefore = false;
    if (host::GameNode* next = getChild(n::button_continue)) {
        // The handler keeps an ObjectRef and checks the cast before calling hide, instead of
        // capturing a raw `this`.
        const core::ObjectRef self = ref();
        next->rawset(n::onClick, Value(core::makeFunction(n::onClick, [self](const core::Values&) -> core::Values {
            if (auto* d = self.as<RestLayerConnectionFailDialog>()) d->hide();
            return {true};
        })));
    }
}

void RestLayerConnectionFailDialog::show() {
    // Only the first call since setup or reset changes visibility; the flag is set either way.
    if (!seenBefore) setVisible(true);
    seenBefore = true;
}

void RestLayerConnectionFailDialog::hide() { setVisible(false); }

// Clears the flag only: a visible panel stays visible, and a hidden one waits for the next show.
void RestLayerConnectionFailDialog::reset() { seenBefore = false; }

void RestLayerConnectionFailDialog::bind(core::ClassBuilder<RestLayerConnectionFailDialog>& b) {
    using T = RestLayerConnectionFailDialog;
    b.field<&T::seenBefore>("seenBefore");
    b.method<&T::setup>("setup");
    b.method<&T::show>("show");
    b.method<&T::hide>("hide");
    b.method<&T::reset>("reset");
}

}  // namespace atelier::game
