/*
 * Runs a language change from the click to the rebuilt scene. onClick creates the choice dialog
 * and hooks its apply button to apply, which either closes the choice, asks for confirmation or
 * goes straight to switchLocale. The new locale is never copied into the button: it is read from
 * the dialog held in `languageDialog` and compared with the one in the settings. Handlers hold a
 * reference object and cast it when they run.
 */
#include "game/frontend/LanguageButton.hpp"

#include "core/Runtime.hpp"
#include "game/frontend/LanguageDialog.hpp"
#include "game/frontend/frontendNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/Scene.hpp"

namespace atelier::game {

namespace n = frontendNames;
using core::Value;

// The fallback covers a locale that is no string. A string without an entry in the table, or a
// missing table, gives an empty result.
std::string LanguageButton::languageNameId(core::Runtime& rt, const Value& locale) {
    const core::TablePtr names = rt.global(n::langTextTable).asTable();
    const Value id = names ? names->get(locale.isString() ? locale : Value("en_US")) : Value();
    return id.isString() ? id.asString() : std::string();
}

void LanguageButton::init(const core::TablePtr& setup) {
    Button::init(setup);
    const Value scene = setup ? setup->get(n::realoadScene) : Value();
    // A button whose setup names no scene rebuilds the map.
    reloadScene = scene.isString() ? scene : Value(n::map);
    showWarning = setup && setup->get(n::showWarning).truthy();
}

Value LanguageButton::storedLanguage() const {
    const core::TablePtr settings = runtime().global(n::settings).asTable();
    return settings ? settings->get(n::language) : Value();
}

Value LanguageButton::onClick() {
    core::Runtime& rt = runtime();
    host::Dialog* dialog = createDialog(rt, n::languageselector);
    if (!dialog) return Value(true);
    languageDialog = Value(dialog);
    // Hooked up before the dialog opens, so the apply button works from the moment it is shown.
    if (host::GameNode* applyButton = dialog->getChild(n::button_apply)) {
        const core::ObjectRef self = ref();
        applyButton->rawset(n::onClick, Value(core::makeFunction(n::onClick, [self](const core::Values&) -> core::Values {
            if (auto* b = self.as<LanguageButton>()) b->apply();
            return {true};
        })));
    }
    openDialog(rt, *dialog);
    return Value(true);
}

// False without a dialog or with an empty choice. If the settings hold no language, even a chosen
// `en_US` counts as a change.
bool LanguageButton::hasLanguageChanged() const {
    const auto* dialog = languageDialog.as<LanguageDialog>();
    if (!dialog) return false;
    const Value chosen = dialog->currentLanguage;
    return chosen.isString() && !chosen.asString().empty() && chosen != storedLanguage();
}

// A dialog that belongs to a scene is taken out through that scene; one without a scene closes
// itself.
void LanguageButton::closeChoice() {
    auto* dialog = languageDialog.as<host::Dialog>();
    if (!dialog) return;
    if (host::Scene* scene = dialog->scene()) {
        scene->removeDialog(*dialog);
    } else {
        dialog->close();
    }
}

void LanguageButton::apply() {
    if (!hasLanguageChanged()) {
        closeChoice();
        return;
    }
    if (showWarning) {
        showWarningDialog();
        return;
    }
    switchLocale();
}

void LanguageButton::showWarningDialog() {
    host::Scene* scene = currentScene(runtime());
    // Without a scene or a registered question dialog the language stays as it is.
    if (!scene || !dialogRegistered(runtime(), n::yes_no)) return;
    host::Dialog& warning = scene->createYesNoDialog(Value("MAP_WARNING"));
    warningDialog = Value(&warning);
    const core::ObjectRef self = ref(), warningRef = warning.ref();
    // The choice is checked again at the answer, because it is read from the dialog and not fixed
    // when the question was asked.
    warning.rawset(n::yes, Value(core::makeFunction(n::yes, [self](const core::Values&) -> core::Values {
        if (auto* b = self.as<LanguageButton>(); b && b->hasLanguageChanged()) b->switchLocale();
        return {};
    })));
    // "No" drops both the question and the choice behind it.
    warning.rawset(n::no, Value(core::makeFunction(n::no, [self, warningRef](const core::Values&) -> core::Values {
        if (auto* w = warningRef.as<host::Dialog>()) w->close();
        if (auto* b = self.as<LanguageButton>()) b->closeChoice();
        return {};
    })));
    scene->openDialog(warning);
}

// The order matters: the locale is set and loaded first, then stored, and the scene is rebuilt
// last, so that its texts are made in the new language.
void LanguageButton::switchLocale() {
    core::Runtime& rt = runtime();
    const auto* dialog = languageDialog.as<LanguageDialog>();
    if (!dialog) return;
    const Value stored = storedLanguage();
    // With no stored language the event reports English as the old one, for example
    // `&old=en_US&new=de_DE`.
    const std::string before = stored.isString() ? stored.asString() : "en_US";
    const std::string after = rt.toText(dialog->currentLanguage);
    rt.call(rt.path("Brim.trackEvent"), {Value("switch_language"), Value("&old=" + before + "&new=" + after)});
    rt.call(rt.path("Brim.SetGameLocaleID"), {Value(after)});
    rt.call(rt.path("Brim.LoadNewLocale"), {Value(after)});
    if (const core::TablePtr settings = rt.global(n::settings).asTable()) {
        settings->set(n::language, Value(after));
        settings->set(n::languageSet, Value(true));
        // The settings table is passed to its own function as the first argument, and saved before
        // the scene changes.
        rt.call(settings->get(n::saveToRegistry), {Value(settings)});
    }
    rt.call(rt.path("Brim.createAndGotoScene"), {reloadScene});
}

void LanguageButton::bind(core::ClassBuilder<LanguageButton>& b) {
    using T = LanguageButton;
    b.field<&T::reloadScene>("reloadScene");
    b.field<&T::showWarning>("showWarning");
    b.field<&T::languageDialog>("languageDialog");
    b.field<&T::warningDialog>("warningDialog");
    b.method<&T::hasLanguageChanged>("hasLanguageChanged");
    b.method<&T::switchLocale>("switchLocale");
    b.method<&T::showWarningDialog>("showWarningDialog");
}

}  // namespace atelier::game
