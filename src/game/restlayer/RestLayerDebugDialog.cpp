/*
 * Builds a column of buttons and connects each to an operation on one of the two status pieces.
 * The panel holds no pointer to those pieces: a click looks the target up by its global name, so
 * panel and target can be created in either order. Button names in the blueprint and in the wiring
 * table must match, as setup finds the buttons by name.
 */
#include "game/restlayer/RestLayerDebugDialog.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/restlayer/restLayerNames.hpp"

namespace atelier::game {

namespace n = restLayerNames;
using core::Table;
using core::TablePtr;
using core::Value;

// The panel is the developers' own: its captions are plain words, not texts of the game.
TablePtr RestLayerDebugDialog::blueprint(core::Runtime& /*rt*/) {
    TablePtr children = Table::list({Value(Table::of({{"class", "Label"}, {"name", "header_txt"}, {"text", "Rest Layer"}, {"y", 60}, {"anchor", "center"}}))});
    const std::pair<const char*, const char*> buttons[] = {{"button_show", "show"}, {"button_hide", "hide"}, {"button_faildiag", "faildialog"},
                                                           {"button_faildiag_hide", "hide faildialog"}, {"button_faildiag_reset", "reset faildialog"}};
    // Buttons are 100 high and 120 apart, so the five stand at y 180, 300, 420, 540 and 660.
    double y = 180;
    for (const auto& [name, caption] : buttons) {
        children->append(Value(Table::of({{"class", "Button"}, {"name", name}, {"image", "images/gui/btn"}, {"y", y}, {"width", 400}, {"height", 100}, {"anchor", "center"},
                                          {"label", Table::of({{"class", "Label"}, {"text", caption}})}})));
        y += 120;
    }
    return Table::of({{"class", "RestLayerDebugDialog"}, {"image", "images/gui/plumodialog/dialog_slice"}, {"border", 52}, {"width", 600}, {"height", 800},
                      {"anchor", "top"}, {"x", 1950}, {"y", 50}, {"children", children}});
}

void RestLayerDebugDialog::setup() {
    core::Runtime& rt = runtime();
    struct Wiring {
        const char* button;
        const core::Str* instance;
        const core::Str* operation;
    };
    const Wiring wiring[] = {{"button_show", &n::RestLayerConnectionStatusInstance, &n::show},
                             {"button_hide", &n::RestLayerConnectionStatusInstance, &n::hide},
                             {"button_faildiag", &n::RestLayerConnectionFailDialogInstance, &n::show},
                             {"button_faildiag_hide", &n::RestLayerConnectionFailDialogInstance, &n::hide},
                             {"button_faildiag_reset", &n::RestLayerConnectionFailDialogInstance, &n::reset}};
    for (const Wiring& w : wiring) {
        host::GameNode* button = getChild(core::Str(w.button));
        // A button left out of the blueprint is skipped and the others are still wired.
        if (!button) continue;
        // Copied because the closure outlives the loop and the local wiring table that `w` refers
        // to.
        const core::Str instance = *w.instance, operation = *w.operation;
        // Captures the runtime by reference, so the runtime must outlive the handler.
        button->rawset(n::onClick, Value(core::makeFunction(n::onClick, [&rt, instance, operation](const core::Values&) -> core::Values {
            // Read on each click, so the instance that published itself last under the name is the
            // one that answers.
            core::callIfBound(rt.global(instance), operation, {});
            return {true};
        })));
    }
}

void RestLayerDebugDialog::bind(core::ClassBuilder<RestLayerDebugDialog>& b) { b.method<&RestLayerDebugDialog::setup>("setup"); }

}  // namespace atelier::game
